#pragma once

#include "game/character/HouseData.h"
#include "platform/ui/Graphic.h"

namespace ct {

class Renderer;

enum class HousePropPlacementState { Placed, Placing, CantBePlaced };

/// An entry of one of the house editor's catalogues.
struct HousePropPrefab {
    Ref<SceneObject> prop;  ///< Its template, as the catalogue was made.
    std::string path;       ///< Of its template; a placed prop's record keeps it.
    Sprite sprite;

    /// Empty when there is no such template.
    Ref<SceneObject> GetPrefab() const;
    void Fields(FieldList& fields) { CT_FIELDS(fields, prop, path, sprite); }
};

/// Something that the player places in or around a house. It notices the obstacles that its trigger touches, shows by
/// the colour of its shadow whether it may be put down, and hands itself to the house editor when it is tapped.
class HouseProp : public Component {
public:
    HousePropData propData;
    bool collidesWithWalls = false;

    void ChangeState(HousePropPlacementState newState);
    /// For authoring: takes the last renderer below it whose material has "Shadow" in its name.
    void FindShadow();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;

protected:
    virtual std::string_view ObstacleTag() const = 0;
    /// Whether the house editor shows the page for this kind of prop.
    virtual bool IsPageOpen() const = 0;
    /// The main one first.
    virtual std::array<Ref<Renderer>*, 2> Shadows() = 0;
    bool AnswersTaps() const;

private:
    HousePropPlacementState state = HousePropPlacementState::Placed;
    bool updatedState = false;
    float lastTriggerStayTime = 0;
};

class FurnitureProp : public HouseProp {
public:
    static constexpr std::string_view kObstacleTag = "FurnitureObstacle";

    Ref<Renderer> meshRenderer, shadowRenderer, extraShadowRenderer;

    // For authoring.
    void FindRenderer();
    /// Takes a FurnitureOnMouseDownHandler off the main renderer: the prop's own trigger takes the taps.
    void AddCollider();
    /// Makes every box below it an obstacle's trigger.
    void ChangeCollider();

    void Fields(FieldList& fields) override;
    void OnTapped() override;

protected:
    std::string_view ObstacleTag() const override { return kObstacleTag; }
    bool IsPageOpen() const override;
    std::array<Ref<Renderer>*, 2> Shadows() override { return {&shadowRenderer, &extraShadowRenderer}; }
};

/// Marks a piece of furniture's renderer; it does nothing.
class FurnitureOnMouseDownHandler : public Component {};

class GardenProp : public HouseProp {
public:
    static constexpr std::string_view kObstacleTag = "GardenObstacle";

    Ref<Renderer> shadow;
    std::vector<Ref<Collider>> snapPoints;  ///< Where it joins other props; each is a child.

    void ToggleSnapPoints(bool on);
    /// Where it would meet a neighbour's snap point, if it were at `wantedPos`. It does not move.
    std::optional<Vec3> CheckSnapping(Vec3 wantedPos) const;
    /// For authoring: puts it below a new object of its own name and pose.
    void CreateParent();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnTapped() override;

protected:
    std::string_view ObstacleTag() const override { return kObstacleTag; }
    bool IsPageOpen() const override;
    std::array<Ref<Renderer>*, 2> Shadows() override { return {&shadow, nullptr}; }
};

}  // namespace ct
