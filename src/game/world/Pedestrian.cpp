#include "game/world/Pedestrian.h"

#include "game/gameplay/GameplayCamera.h"
#include "game/world/PedestriansManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

constexpr float kFadeRate = 2;  // Per second.
constexpr float kGravity = -9.81f;
/// Beyond each of these distances from the camera a walker steps and is posed in one frame more of every few, the
/// walkers taking turns: a pixel there spans what it covers in those frames, so it looks the same, and costs less.
constexpr std::array kFewerFramesMetres{30.f, 55.f};

/// Out of the camera's sight a walker steps and is posed as seldom as the farthest ones: nobody sees how finely it
/// moves, and it is posed again in the frame that brings it into view.
constexpr int kUnseenFramesPerStep = static_cast<int>(kFewerFramesMetres.size()) + 1;
constexpr float kFigureMetres = 1;         // From a walker's middle to its head and its feet.
constexpr float kSightMarginDegrees = 10;  // Beyond the corners of the view, for a camera that turns in a frame.

/// Whether a figure whose middle stands there may show in the camera's picture, by a cone around the view's corners.
bool InSight(const Camera& eye, Vec3 middle) {
    const Vec3 offset = middle - eye.Position();
    const float metres = Length(offset);
    if (eye.orthographic || metres <= kFigureMetres) return true;
    const Vec2 size = eye.TargetSize() * eye.viewport.Size();
    const float corner = std::atan(std::tan(eye.fieldOfView * kDegToRad / 2) * std::hypot(1.f, size.x / size.y));
    const float reach = (corner + std::asin(kFigureMetres / metres)) / kDegToRad + kSightMarginDegrees;
    return Angle(offset, eye.Object().Forward()) <= reach;
}

/// In one frame of how many a walker steps, this far from the camera.
int FramesPerStep(float metres, bool seen) {
    if (!seen) return kUnseenFramesPerStep;
    return 1 + static_cast<int>(std::ranges::count_if(kFewerFramesMetres, [&](float it) { return metres >= it; }));
}

Quat Facing(Vec3 direction) { return LookRotation(ProjectOnPlane(direction, kUp)); }

}  // namespace

void PedestrianRenderer::Fields(FieldList& fields) { CT_FIELDS(fields, renderer, opaqueMat, transparentMat); }

void Pedestrian::Fields(FieldList& fields) {
    CT_FIELDS(fields, anim, renderers, characterController, detectionRadius, walkingSpeed, turnSpeed,
              notVisibleDistance, notVisibleTimeToReturnToPool, returnToPoolMinDistance);
    CT_STATE_FIELDS(fields, route, currentRoutePoint, reverse, moving, disappearing, alpha);
}

void Pedestrian::OnStart() {
    for (const int layer :
         {Layer::kPedestrian, Layer::kCharacter, Layer::kTraffic, Layer::kPlayerCar, Layer::kRemoteCar, Layer::kProp})
        Physics::IgnoreLayerCollision(Layer::kPedestrian, layer);
}

void Pedestrian::StartMovement(PedestrianRoute& newRoute, int startRoutePoint, bool inReverse) {
    route = newRoute;
    reverse = inReverse;
    currentRoutePoint = reverse ? route->Before(startRoutePoint) : route->After(startRoutePoint);
    const Vec3 start = route->GetPoint(startRoutePoint, reverse);
    Object().SetPose(start, Facing(route->GetPoint(currentRoutePoint, reverse) - start));
    anim->Play("walk");
    notVisibleTimer = vertVelocity = unwalkedSeconds = 0;
    static int started = 0;
    walkingTurn = started++;
    moving = true;
    disappearing = false;
    const Color cloth = Random::Shared().ColorHsv();
    for (const PedestrianRenderer& part : renderers) part.renderer->properties.SetColor("_ClothColor", cloth);
    SetAlpha(0);
}

void Pedestrian::StopMovement() { anim->Play("idle"); }

void Pedestrian::SetAlpha(float value) {
    alpha = value;
    for (const PedestrianRenderer& part : renderers) {
        part.renderer->properties.SetFloat("_Visiblity", alpha);
        part.renderer->materials.front() = alpha < 1 ? part.transparentMat : part.opaqueMat;
    }
}

void Pedestrian::OnFrame() {
    if (!moving) return;
    Fade();
    unwalkedSeconds += Time::Delta();
    const Camera& eye = *GameplayCamera::Viewer();
    const int every =
        FramesPerStep(Distance(Position(), eye.Position()), InSight(eye, Position() + kUp * kFigureMetres));
    if ((Time::FrameCount() + walkingTurn) % every == 0) Walk(std::exchange(unwalkedSeconds, 0.f));
    anim->framesPerPose = every;
    if (Distance(Position(), route->GetPoint(currentRoutePoint, reverse)) < detectionRadius) TakeNextPoint();
    WatchVisibility();
    if (disappearing && alpha == 0) PedestriansManager::Instance->ReturnToPool(*this);
}

void Pedestrian::Fade() {
    if (disappearing || alpha < 1) SetAlpha(MoveTowards(alpha, disappearing ? 0.f : 1.f, kFadeRate * Time::Delta()));
}

void Pedestrian::Walk(float seconds) {
    SceneObject& body = Object();
    const Vec3 toPoint = route->GetPoint(currentRoutePoint, reverse) - Position();
    body.SetRotation(Lerp(Rotation(), Facing(toPoint), seconds * turnSpeed));
    // Ahead, but tilted to the slope that leads to the point.
    const Vec3 heading = Normalized(ProjectOnPlane(body.Forward(), Cross(body.Right(), toPoint)));
    vertVelocity = characterController->IsGrounded() ? 0 : vertVelocity + kGravity * seconds;
    characterController->Move((heading * walkingSpeed + kUp * vertVelocity) * seconds);
}

void Pedestrian::TakeNextPoint() {
    if (!route->oneWay) {
        currentRoutePoint = reverse ? route->Before(currentRoutePoint) : route->After(currentRoutePoint);
        return;
    }
    const int last = route->Count() - 1, next = currentRoutePoint + (reverse ? -1 : 1);
    if (next >= last || next < 0) reverse = !reverse;
    currentRoutePoint = next > last ? last - 1 : next < 0 ? 1 : next;
}

void Pedestrian::WatchVisibility() {
    const SceneObject& camera = GameplayCamera::Viewer()->Object();
    const Vec3 offset = Position() - camera.Position();
    const bool notVisible = Dot(offset, camera.Forward()) < 0 || Length(offset) > notVisibleDistance;
    notVisibleTimer = notVisible ? notVisibleTimer + Time::Delta() : 0;
    disappearing |= notVisibleTimer > notVisibleTimeToReturnToPool && Length(offset) > returnToPoolMinDistance;
    disappearing |= PedestriansManager::Instance->pedestriansNotAllowed;
}

}  // namespace ct
