#pragma once

#include "platform/scene/Component.h"

/// Helpers for recording promotional videos, worked by their buttons while the game runs in the editor.
namespace ct {

class CarComponents;
class CharacterComponents;
class StickerProjector;
struct StickersSettings;

/// Moves its object along a line, or in a circle about an anchor.
class VideoCaptureCameraMovement : public Component {
public:
    float linearMoveSpeed = 1;  ///< m/s.
    Vec3 linearMoveDir;
    bool linearMovement = false;
    float rotationSpeed = 15;  ///< Degrees per second.
    Ref<SceneObject> rotationAnchor;
    bool rotatingMovement = false;
    float rotationX = 0;       ///< The yaw, degrees.
    float rotationRadius = 0;  ///< m.

    void MoveForward() { Move(Object().Forward()); }
    void MoveBackwards() { Move(-Object().Forward()); }
    void MoveLeft() { Move(-Object().Right()); }
    void MoveRight() { Move(Object().Right()); }
    void MoveUp() { Move(Object().Up()); }
    void MoveDown() { Move(-Object().Up()); }
    void StartRotatingMovement();
    void StopMovement() { linearMovement = rotatingMovement = false; }

    void Fields(FieldList& fields) override;
    void OnFrame() override;

private:
    void Move(Vec3 direction);
};

/// Shows cars one after another, and puts the stickers back on the garage's car one layer at a time.
class VideoCaptureHelper : public Component {
public:
    float changeRate = 1;  ///< s.
    std::vector<Ref<SceneObject>> cars;
    const StickersSettings* stickerSettings;
    float stickersDelay = 0.2f;  ///< s.
    /// Stands in for the garage's car in a scene without the menu, such as the capture studio.
    Ref<CarComponents> garageCar;

    VideoCaptureHelper();

    void StartChangingCars() { StartRoutine(ChangeCars()); }
    void StartApplyingStickers() { StartRoutine(ApplyStickersCor()); }

    void Fields(FieldList& fields) override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine ChangeCars();
    Routine ApplyStickersCor();
    /// A pair of its own, so that the replay never disturbs the sticker editor's.
    StickerProjector& projector();
    StickerProjector& mirrorProjector();
    Ref<StickerProjector> MakeProjector(bool mirror) const;

    Ref<StickerProjector> _projector, _mirrorProjector;
};

/// Shows characters, their clothes, or any objects, one after another.
class VideoRecordingHelper : public Component {
public:
    std::vector<Ref<CharacterComponents>> characters;
    Ref<CharacterComponents> character;  ///< The one to dress.
    float delay = 0.5f;                  ///< s.
    std::vector<Ref<SceneObject>> objectsToActivate;

    void StartChangingClothes() { StartRoutine(ChangeClothesCor()); }
    void StartActivatingObjects() { StartRoutine(StartActivatingObjectsCor()); }

    void Fields(FieldList& fields) override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine ChangeClothesCor();
    Routine StartActivatingObjectsCor();
};

}  // namespace ct
