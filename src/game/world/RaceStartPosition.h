#pragma once

#include "platform/scene/Component.h"

namespace ct {

enum class CountdownState;
class BoxCollider;

/// The start line of the street race in a room, with its tree of lights, and the course from it to the finish.
class RaceStartPosition : public Component {
public:
    static inline Ref<RaceStartPosition> Instance;

    Ref<SceneObject> leftLanePos;
    Ref<SceneObject> rightLanePos;
    std::array<Ref<SceneObject>, 4> treeLights;  ///< In the order in which they come on.
    Ref<SceneObject> frontalCollider;
    Ref<BoxCollider> finishTrigger;  ///< Tagged "OnlineRaceFinish".

    /// Whether a car whose middle went from `from` to `to` touched the finish on the way, however far apart they are.
    bool ReachesFinish(Vec3 from, Vec3 to) const;
    /// The least time, s, in which a car can drive from the start line to the finish.
    float FastestSeconds() const;
    /// The least time, s, in which a car that stands can cover that many metres: quicker than any car of the game, at
    /// its best tuning.
    static float FastestSeconds(float metres);

    void UpdateLights(CountdownState state);
    /// No other player's car stands in the start area.
    bool IsFree() const;
    /// The line is never barred, so this changes nothing.
    void ToggleFrontalCollider(bool /*on*/) {}

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
};

enum class RacetrackState { None, Occupied };

class RaceController : public Component {
public:
    static inline Ref<RaceController> Instance;

    RacetrackState globalRaceState = RacetrackState::None;

    void Fields(FieldList& fields) override { CT_STATE_FIELDS(fields, globalRaceState); }
    void OnCreate() override { Instance = this; }
};

}  // namespace ct
