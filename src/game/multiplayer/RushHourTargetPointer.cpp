#include "game/multiplayer/RushHourTargetPointer.h"

#include "game/gameplay/GameplayCamera.h"
#include "game/multiplayer/RushHourController.h"
#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"

namespace ct {

void RushHourTargetPointer::Fields(FieldList& fields) {
    CT_FIELDS(fields, marker, arrow, distanceText, edgeMargin, markerHeight, arrowRadius);
}

RushHourTargetPointer::Placement RushHourTargetPointer::Place(Vec3 onScreen, Vec2 size, float margin) {
    // Off the view, the flag circles the car on a ring that keeps clear of the pedals, the toolbar and the board.
    constexpr Vec2 kRingMiddle{0.5f, 0.56f}, kRingRadii{0.36f, 0.24f};  // Shares of the screen.
    const Vec2 pixel{onScreen.x, onScreen.y};
    const bool ahead = onScreen.z > 0;
    if (ahead && pixel.x >= margin && pixel.y >= margin && pixel.x <= size.x - margin && pixel.y <= size.y - margin)
        return {.pixel = pixel, .inView = true, .arrowDegrees = 180};
    const Vec2 middle = kRingMiddle * size, radii = kRingRadii * size;
    // Behind the camera the projection comes out mirrored through the middle of the screen.
    Vec2 away = (pixel - size / 2.f) * (ahead ? 1.f : -1.f);
    if (Length(away) < 1e-3f) away = {0, -1};  // Right behind: at the bottom, where the car's tail points.
    const Vec2 onRing = away / Length(away / radii);
    return {.pixel = middle + onRing, .arrowDegrees = std::atan2(-away.x, away.y) * kRadToDeg};
}

void RushHourTargetPointer::OnLateFrame() {
    const RushHourController* round = RushHourController::Instance.Pointer();
    const Ref<Camera> camera = GameplayCamera::Viewer();
    const bool shown = round && round->currentState == RushHourState::Gameplay && round->target &&
                       round->target->Object().ActiveSelf() && camera;
    marker->Object().SetActive(shown);
    if (!shown) return;
    const Vec3 point = round->target->Position() + kUp * markerHeight;
    const Placement placement = Place(camera->WorldToScreen(point), camera->TargetSize(), edgeMargin);
    marker->SetScreenPosition(placement.pixel);
    // The arrow stands on the side of the flag that faces the target, and points at it.
    const float turn = placement.arrowDegrees * kDegToRad;
    arrow->SetAnchoredPosition(Vec2{-std::sin(turn), std::cos(turn)} * arrowRadius);
    arrow->Object().SetLocalEulerAngles({0, 0, placement.arrowDegrees});
    const Vec3 across = ProjectOnPlane(round->target->Position() - camera->Position(), kUp);
    const float metres = Length(across);
    const int whole = static_cast<int>(std::round(metres));
    if (whole != shownMetres) distanceText->SetText(Format("{} m", shownMetres = whole));
}

}  // namespace ct
