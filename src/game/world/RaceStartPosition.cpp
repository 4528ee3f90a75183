#include "game/world/RaceStartPosition.h"

#include "game/gameplay/GameplayTypes.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/vehicle/CarState.h"
#include "platform/physics/Collider.h"

namespace ct {
namespace {

constexpr float kTopSpeed = 400 / 3.6f;  ///< m/s.
constexpr float kMostAcceleration = 20;  ///< m/s², about twice what a tyre can take.
/// A car touches the finish with its nose or its side while its middle is still this far away, m.
constexpr float kCarReach = 3;

}  // namespace

void RaceStartPosition::Fields(FieldList& fields) {
    CT_FIELDS(fields, leftLanePos, rightLanePos, treeLights, finishTrigger);
    CT_OPTIONAL_FIELDS(fields, frontalCollider);
}

void RaceStartPosition::UpdateLights(CountdownState state) {
    for (int i = 0; i < std::ssize(treeLights); ++i) treeLights[i]->SetActive(static_cast<int>(state) > i);
}

bool RaceStartPosition::IsFree() const {
    if (!MultiplayerManager::Instance) return true;
    return std::ranges::none_of(MultiplayerManager::Instance->otherPlayerCars,
                                [](const Ref<CarComponents>& car) { return car && car->carState()->inRaceStartPos; });
}

bool RaceStartPosition::ReachesFinish(Vec3 from, Vec3 to) const {
    // Clips the way, in the trigger's own frame, to the box grown by a car's reach.
    const SceneObject& box = finishTrigger->Object();
    const Vec3 start = box.InverseTransformPoint(from) - finishTrigger->center;
    const Vec3 way = box.InverseTransformPoint(to) - finishTrigger->center - start;
    const Vec3 half = finishTrigger->size / 2.f + kCarReach;
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            if (std::abs(start[axis]) > half[axis]) return false;
            continue;
        }
        float in = (-half[axis] - start[axis]) / way[axis], out = (half[axis] - start[axis]) / way[axis];
        if (in > out) std::swap(in, out);
        enter = std::max(enter, in);
        leave = std::min(leave, out);
        if (enter > leave) return false;
    }
    return true;
}

float RaceStartPosition::FastestSeconds() const {
    const SceneObject& box = finishTrigger->Object();
    const Vec3 start = box.InverseTransformPoint(leftLanePos->Position()) - finishTrigger->center;
    const Vec3 outside = glm::max(glm::abs(start) - (finishTrigger->size / 2.f + kCarReach), Vec3{0});
    return FastestSeconds(Length(outside));
}

float RaceStartPosition::FastestSeconds(float metres) {
    // Full acceleration up to the top speed, and the top speed from there.
    const float accelerating = kTopSpeed * kTopSpeed / (2 * kMostAcceleration);
    if (metres <= accelerating) return std::sqrt(2 * metres / kMostAcceleration);
    return kTopSpeed / kMostAcceleration + (metres - accelerating) / kTopSpeed;
}

}  // namespace ct
