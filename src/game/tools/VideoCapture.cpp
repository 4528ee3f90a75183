/*
 * Drives cameras, cars, stickers and characters for recordings. The camera mover keeps a mode in
 * two flags and applies it each frame, while the other two helpers run coroutines that change one
 * thing, wait, and go on to the next. The buttons in Fields start them all. Starting a sequence
 * does not stop one that is already running; OnDisable ends them.
 */
#include "game/tools/VideoCapture.h"

#include "game/character/CharacterCustomization.h"
#include "game/menu/MenuController.h"
#include "game/stickers/CarStickers.h"
#include "game/stickers/StickerProjector.h"
#include "game/stickers/StickerSystemCore.h"
#include "game/stickers/StickersSettings.h"
#include "game/tools/ShowOnly.h"
#include "platform/scene/Resources.h"

namespace ct {

void VideoCaptureCameraMovement::Fields(FieldList& fields) {
    CT_FIELDS(fields, linearMoveSpeed, linearMoveDir, linearMovement, rotationSpeed);
    CT_OPTIONAL_FIELDS(fields, rotationAnchor);
    CT_FIELDS(fields, rotatingMovement, rotationX, rotationRadius);
    fields.Button("Move forward", [this] { MoveForward(); });
    fields.Button("Move backwards", [this] { MoveBackwards(); });
    fields.Button("Move left", [this] { MoveLeft(); });
    fields.Button("Move right", [this] { MoveRight(); });
    fields.Button("Move up", [this] { MoveUp(); });
    fields.Button("Move down", [this] { MoveDown(); });
    fields.Button("Start rotating movement", [this] { StartRotatingMovement(); });
    fields.Button("Stop movement", [this] { StopMovement(); });
}

// The direction is taken once, when the button is pressed, so turning the object later does not
// bend its path. Either kind of movement switches the other off.
void VideoCaptureCameraMovement::Move(Vec3 direction) {
    linearMoveDir = direction;
    linearMovement = true;
    rotatingMovement = false;
}

void VideoCaptureCameraMovement::StartRotatingMovement() {
    if (!rotationAnchor) return;
    rotatingMovement = true;
    linearMovement = false;
    // Radius and yaw come from the present pose, but not the bearing of the anchor: the first
    // frame places the object so that the anchor is straight ahead, which is a jump unless it
    // faced the anchor already.
    rotationRadius = Distance(Position(), rotationAnchor->Position());
    rotationX = Object().EulerAngles().y;
}

void VideoCaptureCameraMovement::OnFrame() {
    if (linearMovement) Object().SetPosition(Position() + linearMoveDir * (Time::Delta() * linearMoveSpeed));
    if (!rotatingMovement) return;
    rotationX += Time::Delta() * rotationSpeed;
    const Quat rotation = Euler(Object().EulerAngles().x, rotationX, 0);
    // Stepping back from the anchor by the radius, along the view, keeps the anchor in the centre.
    // The pitch is kept, so a camera that looks down circles above the anchor; roll is set to 0.
    Object().SetPose(rotationAnchor->Position() - rotation * kForward * rotationRadius, rotation);
}

VideoCaptureHelper::VideoCaptureHelper() : stickerSettings(&StickersSettings::Shared()) {}

void VideoCaptureHelper::Fields(FieldList& fields) {
    CT_FIELDS(fields, changeRate, cars, stickersDelay);
    CT_OPTIONAL_FIELDS(fields, garageCar);
    fields.Button("Start changing cars", [this] { StartChangingCars(); });
    fields.Button("Start applying stickers", [this] { StartApplyingStickers(); });
}

Routine VideoCaptureHelper::ChangeCars() {
    for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
        ShowOnly(cars, i);
        co_await Seconds(changeRate);
    }
}

// Made on first use and then kept, so later replays share it.
StickerProjector& VideoCaptureHelper::projector() {
    if (!_projector) _projector = MakeProjector(false);
    return *_projector;
}

StickerProjector& VideoCaptureHelper::mirrorProjector() {
    if (!_mirrorProjector) _mirrorProjector = MakeProjector(true);
    return *_mirrorProjector;
}

Ref<StickerProjector> VideoCaptureHelper::MakeProjector(bool mirror) const {
    const Ref<StickerProjector> made =
        Resources::Spawn(stickerSettings->stickerProjectorPrefab).Get<StickerProjector>();
    made->Initialize(mirror);
    // Set after Initialize, so that this value is the one that stays.
    made->flip = false;
    return made;
}

Routine VideoCaptureHelper::ApplyStickersCor() {
    // Where there is a menu its car is used, even if that is null; `garageCar` counts only without
    // one.
    const Ref<CarComponents> shown = MenuController::Instance ? MenuController::Instance->car : garageCar;
    if (!shown) co_return;  // There is no garage car to replay.
    const Ref<CarStickers> car = shown->carStickers();
    car->ClearStickerAtlas();
    co_await Seconds(1);
    // The car and the number of layers are tested again after each wait, as both may change
    // meanwhile. An empty layer still takes its `stickersDelay`.
    for (size_t i = 0; car && i < car->data.stickerLayers.size(); ++i) {
        if (const std::shared_ptr<StickerLayer> layer = car->data.stickerLayers[i])
            StickerSystemCore::BakeLayer(projector(), *car, *layer);
        mirrorProjector().RenderClear();
        projector().RenderClear();
        co_await Seconds(stickersDelay);
    }
}

void VideoRecordingHelper::Fields(FieldList& fields) {
    CT_FIELDS(fields, characters, character, delay, objectsToActivate);
    fields.Button("Change clothes", [this] { StartChangingClothes(); });
    fields.Button("Activate objects", [this] { StartActivatingObjects(); });
}

// First shows each of `characters` in turn, then brings on `character` and goes through hair, top
// and bottom. Three slots of four options make 12 changes, 6 s at a delay of 0.5.
Routine VideoRecordingHelper::ChangeClothesCor() {
    constexpr int kLastOption = 4;
    character->Object().SetActive(false);
    for (size_t shown = 0; shown < characters.size(); ++shown) {
        for (size_t i = 0; i < characters.size(); ++i) characters[i]->Object().SetActive(i == shown);
        co_await Seconds(delay);
    }
    character->Object().SetActive(true);
    const Ref<CharacterCustomization> look = character->Get<CharacterCustomization>();
    const std::array slots{&CharacterCustomizationData::hairId, &CharacterCustomizationData::topId,
                           &CharacterCustomizationData::bottomId};
    // All three start from option 0. A slot stays at its last option while the next one changes,
    // so the look ends with 4 in each.
    for (const auto slot : slots) look->data.*slot = 0;
    look->ApplyCustomization();
    for (const auto slot : slots) {
        for (int option = 1; option <= kLastOption; ++option) {
            co_await Seconds(delay);
            look->data.*slot = option;
            look->ApplyCustomization();
        }
    }
}

Routine VideoRecordingHelper::StartActivatingObjectsCor() {
    // No object has the index -1, so this hides them all. With a delay of 0.5 the third object
    // then appears after 1.5 s.
    ShowOnly(objectsToActivate, -1);
    for (int i = 0; i < static_cast<int>(objectsToActivate.size()); ++i) {
        co_await Seconds(delay);
        ShowOnly(objectsToActivate, i);
    }
}

}  // namespace ct
