#pragma once

#include "game/vehicle/DriverBoneTransformInfo.h"

namespace ct {

class CharacterComponents;

/// A bench with a barbell. It lays its character down with the hands on the bar.
class MuscleTrainer : public Component {
public:
    Ref<SceneObject> barbell;
    Ref<SceneObject> barbellUnusedPos, barbellLowerPos, barbellUpperPos;
    Ref<SceneObject> leftHandTarget, rightHandTarget;
    Ref<SceneObject> leftHandPole, rightHandPole;
    Ref<SceneObject> enterMarker;  ///< Also where the player gets up.
    Ref<SceneObject> camPos;
    Ref<SceneObject> pelvisPos;
    int muscleTrainerId = 0;                         ///< Unique in the map.
    std::vector<DriverBoneTransformInfo> boneInfos;  ///< The lying pose.

    Ref<CharacterComponents> occupyingCharacter;
    bool occupied = false;
    float pumpRatio = 0;  ///< The bar's height, 0..1.

    /// Does nothing while it is taken.
    void Occupy(Ref<CharacterComponents> character);
    void Deoccupy();
    /// For another player's word that they got up: it counts only from the one who lies there.
    void DeoccupyBy(Ref<CharacterComponents> character);

    // For authoring, with a character placed below the bench.
    void ReadBoneInfos();
    void AlignCharacter();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void LayDown(CharacterComponents& character);
};

}  // namespace ct
