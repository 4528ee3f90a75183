/*
 * Sets up a taxi job at a waiting place and keeps its passenger turned to the player's car.
 * Initialize must run first: it takes over the place's pose, then spawns the passenger and the
 * marker under this object. OnFrame does nothing until both a passenger and a car exist.
 */
#include "game/world/TaxiMission.h"

#include "game/gameplay/PlayerSpawner.h"
#include "game/vehicle/CarComponents.h"
#include "game/world/Pedestrian.h"
#include "game/world/TaxiDestination.h"
#include "game/world/TaxiPosition.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float kCastFromMetres = 2;
constexpr float kCastReachMetres = 5;
constexpr int kPassengerModels = 4;
constexpr float kTurnPerSecond = 4;

}  // namespace

Vec3 TaxiMission::OnGround(Vec3 point) {
    // The ray starts 2 m up and is 5 m long, so it finds ground from 2 m above the point to 3 m
    // below it.
    const auto hit = Physics::Raycast(point + kUp * kCastFromMetres, kDown, kCastReachMetres, kAllLayers);
    return hit ? hit->point : point;
}

void TaxiMission::Initialize(Ref<TaxiPosition> position, Ref<TaxiDestination> destination) {
    myPosition = position;
    myDestination = destination;
    // Has to come before the two places below, which are worked out from this object's own
    // position and facing.
    Object().SetPose(position->Position(), position->Rotation());
    const Vec3 passengerPlace = OnGround(Position());
    const Vec3 markerPlace = OnGround(Position() + Object().Forward() * markerOffset);

    const std::string model = Format("Pedestrians/Pedestrian{}", Random::Shared().Range(0, kPassengerModels));
    character = Resources::Spawn(model, passengerPlace, Rotation(), Object()).Get<Pedestrian>();
    character->StopMovement();
    myInteractionMarker = Resources::Spawn("TaxiMarker", markerPlace, Rotation(), Object());
}

void TaxiMission::Fields(FieldList& fields) {
    CT_STATE_FIELDS(fields, myPosition, myDestination, character, myInteractionMarker);
}

void TaxiMission::OnFrame() {
    const Ref<CarComponents> car = PlayerSpawner::Car();
    if (!character || !car) return;
    const Quat facing = LookRotation(ProjectOnPlane(car->Position() - character->Position(), kUp));
    // Covers a share of the remaining angle each frame, about 0.07 of it at 60 frames a second, so
    // the turn slows as it ends.
    character->Object().SetRotation(Lerp(character->Rotation(), facing, kTurnPerSecond * Time::Delta()));
}

}  // namespace ct
