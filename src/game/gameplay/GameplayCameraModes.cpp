/*
 * Works out the camera's position, rotation and field of view for the follow, look-at, interior,
 * third-person and first-person views. Apart from LookAt, the view methods turn swipes into a
 * target angle, ease a remembered angle towards it by the frame's time and build a View from the
 * result. Those angles live in members between calls, so a second call in one frame would ease
 * twice. The two walking views share one pair of angles, which ResetWalkingView sets. Follow and
 * ThirdPerson shorten their distance when something solid is in the way.
 */
#include "game/gameplay/GameplayCamera.h"

#include "game/character/CharacterInfo.h"
#include "game/character/CharacterMovementController.h"
#include "game/gameplay/PlayerSpawner.h"
#include "game/gameplay/Swipe.h"
#include "game/vehicle/CarCameraSettings.h"
#include "game/vehicle/CarController.h"
#include "platform/physics/RigidBody.h"

namespace ct {
namespace {

constexpr float kLeastSwipe = 0.1f;  // Degrees in a frame.
constexpr float kSwipeHoldsSeconds = 2;
/// In m/s: the camera looks along the nose up to the first speed, and along the travel from the second.
constexpr float kRollingSpeed = 3, kTravellingSpeed = 10;
constexpr float kLowestPitch = -5, kHighestPitch = 80;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
// The vector holds yaw first while Euler takes pitch first, hence the swap.
Quat Look(Vec2 yawAndPitch) { return Euler(yawAndPitch.y, yawAndPitch.x, 0); }
// Angles wrap, so easing from 350 to 10 goes through 0 and not back through 180.
Vec2 EaseAngles(Vec2 from, Vec2 to, float share) {
    return {LerpAngle(from.x, to.x, share), LerpAngle(from.y, to.y, share)};
}
bool IsRecent(float swipeTime) { return Time::Now() - swipeTime < kSwipeHoldsSeconds; }
// A positive pitch looks down, so the vertical axis is negated: a positive axis raises the view.
Vec2 CharacterSwipeDelta() { return {VirtualInput::Axis("CharacterRotateX"), -VirtualInput::Axis("CharacterRotateY")}; }

}  // namespace

// Sets the eased angles along with their targets, so the view starts behind the car without
// swinging there. The player's car must exist. It starts from the close view's distance and pitch;
// Follow then eases to whichever settings it is given.
void GameplayCamera::InitDrivingCamera() {
    followDistance = followCloseSettings.distance;
    followX = followXTarget = PlayerSpawner::Car()->Object().EulerAngles().y;
    followY = followYTarget = followCloseSettings.targetAngleY;
    movedCamera = false;
    movedCameraLastTime = 0;
}

GameplayCamera::View GameplayCamera::Follow(const CarComponents& car, const DrivingFollowCameraSettings& settings,
                                            float currentFov) {
    constexpr float kHeightEasing = 8;  // Per second.
    const CarController& controller = *car.carController();
    const CarCameraSettings& anchors = *car.carCameraSettings();
    const bool reversing = controller.reverse || controller.gear < 0;
    // Has to come first: it sets the targets that the easing below moves towards.
    AimFollow(car, settings, reversing);

    const float ease = Time::Delta() * settings.rotSpeed;
    // DeltaAngle makes the pitch signed, so 350 counts as -10. A third of it is added to the
    // target below: a nose 12 degrees down tilts the view 4 degrees further.
    const float carPitch = DeltaAngle(0, car.Object().EulerAngles().x);
    followX = LerpAngle(followX, followXTarget, ease);
    followY = LerpAngle(followY, followYTarget + carPitch / 3, ease);
    followDistance = Lerp(followDistance, settings.distance * anchors.followDistanceMult, ease);
    vertOffsetSmooth = Lerp(vertOffsetSmooth, settings.vertOffset, kHeightEasing * Time::Delta());

    const Quat rotation = Look({followX, followY});
    const Vec3 pivot = anchors.followCamTargetPos->Position() + kUp * vertOffsetSmooth;
    const Vec3 wanted = pivot - rotation * kForward * followDistance;
    return {AvoidWalls(pivot, wanted), rotation, FollowFov(car, settings, reversing, currentFov)};
}

// Sets the target angles, either by hand or automatically. While `movedCamera` is false the
// automatic angle overwrites whatever the swipe has just added, so a swipe of up to kLeastSwipe in
// a frame has no effect.
void GameplayCamera::AimFollow(const CarComponents& car, const DrivingFollowCameraSettings& settings, bool reversing) {
    const Vec2 swipe = SwipeDelta() * settings.swipeSpeed;
    const Vec3 velocity = car.rb()->Velocity();
    followXTarget += swipe.x + settings.autoRotationSpeed * Time::Delta();
    followYTarget += swipe.y;
    if (Length(swipe) > kLeastSwipe) {
        movedCamera = true;
        movedCameraLastTime = Time::Now();
    }
    // Both the wait and some speed are required, so a view chosen around a parked car stays until
    // the car drives off.
    if (Time::Now() - movedCameraLastTime > settings.customAngleCancelTime && Length(velocity) > kRollingSpeed)
        movedCamera = false;
    // Circling counts as moving the camera by hand; otherwise the automatic angle would overwrite
    // the rotation in the same frame.
    if (settings.autoRotationSpeed != 0) movedCamera = true;

    if (!movedCamera) {
        // At 6.5 m/s the share is (6.5 - 3) / 7 = 0.5. In reverse it is 0, so the nose alone gives
        // the direction, and the 180 degrees added below turn the view to the rear.
        const float travelling = reversing ? 0 : InverseLerp(kRollingSpeed, kTravellingSpeed, Length(Flat(velocity)));
        const Vec3 direction = Lerp(Flat(car.Object().Forward()), Flat(velocity), travelling);
        followXTarget = SignedAngle(kForward, direction, kUp) + (reversing ? 180.f : 0.f);
        followYTarget = settings.targetAngleY;
    }
    followYTarget = Clamp(followYTarget, kLowestPitch, kHighestPitch);
}

float GameplayCamera::FollowFov(const CarComponents& car, const DrivingFollowCameraSettings& settings, bool reversing,
                                float currentFov) {
    constexpr float kAccelerationEasing = 2, kFovEasing = 4;  // Per second.
    const CarController& controller = *car.carController();
    const float push = InverseLerp(settings.accelerationMinValue, settings.accelerationMaxValue,
                                   std::abs(controller.linearAcceleration));
    // Eased before the early return, so the ratio keeps following the car in reverse and is up to
    // date when forward driving resumes.
    smoothAccelerationRatio = Lerp(smoothAccelerationRatio, push, kAccelerationEasing * Time::Delta());
    if (reversing || Time::Scale() <= 0) return settings.fov;

    // Pulling away is felt most when slow, and braking when fast.
    const float top = settings.accelerationFovMaxSpeed;
    // The sign picks widening or narrowing. With a full ratio at 100 km/h and the default settings
    // the weight is 0.5 either way: pulling away aims for 55 + 9 * 0.5 = 59.5 degrees, braking for
    // 55 - 5 * 0.5 = 52.5.
    const bool pulling = controller.linearAcceleration > 0;
    const float weight = pulling ? InverseLerp(top, 0, controller.speedKmh) : InverseLerp(0, top, controller.speedKmh);
    const float goal =
        Lerp(settings.fov, pulling ? settings.accelerationFov : settings.brakingFov, smoothAccelerationRatio * weight);
    return Lerp(currentFov, goal, kFovEasing * Time::Delta());
}

// The position is passed through unchanged, so the camera stands where it was and only turns and
// zooms. By the default curve the view narrows from 55 degrees at 5 m to 25 at 30 m, which keeps a
// departing car large in the picture.
GameplayCamera::View GameplayCamera::LookAt(const CarComponents& car, const View& current) const {
    const Quat toCar = LookRotation(car.carCameraSettings()->followCamTargetPos->Position() - current.position);
    const float fov = lookAtFovCurve.Evaluate(Distance(current.position, car.Position()));
    return {current.position, Lerp(current.rotation, toCar, Time::Delta() * lookAtRotSpeed),
            Lerp(current.fov, fov, Time::Delta() * lookAtFovDamping)};
}

GameplayCamera::View GameplayCamera::Interior(const CarComponents& car) {
    constexpr float kSwayEasing = 5;  // Per second.
    const DrivingInteriorCameraSettings& settings = interiorSettings;
    const bool recent = IsRecent(lastInteriorSwipeTime);
    // Two seconds after the button was last held, the view drifts back to straight ahead.
    if (!recent) interiorTarget = {};
    // A new hold starts from the eased angle, because the target has just been reset and adding to
    // it would pull the view towards the centre. Holding still also renews the time, so the view
    // stays turned for as long as the button is down.
    if (VirtualInput::Held(swipeButton)) {
        // The first frame of a swipe only takes hold of the view.
        interiorTarget = recent ? interiorTarget + SwipeDelta() * settings.swipeSpeed : interior;
        lastInteriorSwipeTime = Time::Now();
    }
    const Vec2 limits{settings.xLimit, settings.yLimit};
    interiorTarget = glm::clamp(interiorTarget, -limits, limits);
    interior = Lerp(interior, interiorTarget, (recent ? settings.swipeRotSpeed : settings.rotSpeed) * Time::Delta());
    smoothCarAcceleration = Lerp(smoothCarAcceleration, car.carController()->acceleration, kSwayEasing * Time::Delta());

    // The head moves against the acceleration. With the default settings 5 m/s² shifts it 0.03 m,
    // and from 10 m/s² on the limit of 0.06 m holds.
    const SceneObject& seat = *car.carCameraSettings()->InteriorCamPos();
    const Vec3 sway =
        ClampLength(smoothCarAcceleration * settings.accelerationMoveMult, settings.accelerationMoveLimit);
    return {seat.Position() - sway, seat.Rotation() * Look(interior), settings.fov};
}

// Sets target and eased angle together, so the view does not swing round from its old direction.
// The player's character must exist.
void GameplayCamera::ResetWalkingView() {
    charFollow = charFollowTarget = {PlayerSpawner::Character()->Object().EulerAngles().y,
                                     character3rdPersonSettings.targetAngleY};
}

GameplayCamera::View GameplayCamera::ThirdPerson(const CharacterComponents& character) {
    const Character3rdPersonCameraSettings& settings = character3rdPersonSettings;
    const bool recent = IsRecent(lastCharSwipeTime);
    if (!recent) charFollowTarget = {character.Object().EulerAngles().y, settings.targetAngleY};
    // After two seconds without a real swipe, a button still held pins the target to the current
    // angle, undoing the reset above, so the view rests under a still finger. The next swipe
    // beyond kLeastSwipe makes the hold recent again, and later frames add to the target.
    if (VirtualInput::Held(characterSwipeButton)) {
        const Vec2 swipe = CharacterSwipeDelta() * settings.swipeSpeed;
        charFollowTarget = recent ? charFollowTarget + swipe : charFollow;
        if (Length(swipe) > kLeastSwipe) lastCharSwipeTime = Time::Now();
    }
    charFollowTarget.y = Clamp(charFollowTarget.y, settings.minAngleY, settings.maxAngleY);

    // By itself it swings behind a character who is moving, unless that is toward the camera.
    const Vec3 move = character.charMoveController()->moveVectorSmooth;
    // A z of -1 is straight toward the camera and gives 0, -0.75 gives 0.5, and from -0.5 up the
    // swing is full. The second factor fades it out below a length of 0.1, so a standing character
    // leaves the view where it is.
    const float swing = Clamp01((Normalized(move).z + 1) * 2) * Clamp01(Length(move) / 0.1f);
    charFollow = EaseAngles(charFollow, charFollowTarget,
                            (recent ? settings.swipeRotSpeed : swing) * Time::Delta() * settings.rotSpeed);

    const Vec3 pivot = character.Position() + kUp * settings.height;
    return OverTheHead(character, pivot, Look(charFollow), settings.distance);
}

GameplayCamera::View GameplayCamera::OverTheHead(const CharacterComponents& character, Vec3 pivot, Quat rotation,
                                                 float distance) const {
    constexpr float kCloseMetres = 1.1f;  // Along the line; any nearer and the camera starts to rise.
    constexpr float kMostRiseMetres = 0.7f;
    constexpr float kLookAtHeight = 1.45f;  // Above the feet, where a risen camera looks.
    constexpr float kSteepestPitch = 65;    // Steeper, and the player is only a head of hair.
    const Vec3 back = rotation * -kForward;
    // Measured before anything else, since it decides between the plain view and the risen one.
    const float reach = ClearReach(pivot, pivot + back * distance);
    const float fov = character3rdPersonSettings.fov;
    if (reach >= kCloseMetres) return {pivot + back * reach, rotation, fov};

    // Pulled in along the line it would end up in the back of the head, so it climbs the wall instead, as far as
    // the ceiling lets it, and looks down at the player.
    const float closeness = 1 - reach / kCloseMetres;
    // Half the close distance, a reach of 0.55 m, gives a closeness of 0.5 and a rise of up to
    // 0.35 m, less under a low ceiling.
    const Vec3 raised = pivot + kUp * ClearReach(pivot, pivot + kUp * (kMostRiseMetres * closeness));
    // The way back is measured again from the raised point, where the wall may be nearer. The
    // smaller reach wins, so the camera never stands further back than the first line allowed.
    const Vec3 eye = raised + back * std::min(reach, ClearReach(raised, raised + back * distance));
    const Vec3 toHead = character.Position() + kUp * kLookAtHeight - eye;
    // Positive when the eye is above the point it looks at, matching the sign of a pitch that
    // looks down.
    const float downToHead = glm::degrees(std::atan2(-toHead.y, Length(Flat(toHead))));
    const Vec3 angles = EulerAngles(rotation);
    const float pitch = DeltaAngle(0, angles.x);
    // The pitch can only steepen, never flatten. At a closeness of 0 it equals the plain pitch, so
    // crossing kCloseMetres causes no jump. std::clamp needs its lower bound to be no greater than
    // its upper, so `maxAngleY` must not exceed kSteepestPitch.
    const float steeper = Lerp(pitch, std::clamp(downToHead, pitch, kSteepestPitch), closeness);
    return {eye, Euler(steeper, angles.y, 0), fov};
}

// Nothing here turns the view back behind the character: it stays where the swipes left it. The
// swipe speed comes from the third-person settings, as this mode has none of its own, while the
// pitch limits are its own.
GameplayCamera::View GameplayCamera::FirstPerson(const CharacterComponents& character) {
    const Character1stPersonCameraSettings& settings = character1stPersonSettings;
    if (VirtualInput::Held(characterSwipeButton))
        charFollowTarget += CharacterSwipeDelta() * character3rdPersonSettings.swipeSpeed;
    charFollowTarget.y = Clamp(charFollowTarget.y, settings.minAngleY, settings.maxAngleY);
    charFollow = EaseAngles(charFollow, charFollowTarget, Time::Delta() * settings.rotSpeed);
    return {character.characterInfo()->fpsCameraPosition->Position(), Look(charFollow), settings.fov};
}

}  // namespace ct
