/*
 * Declares a menu tile that shows one mission's picture, stars and lock, and remembers which
 * mission to start.
 */
#pragma once

#include "game/world/MissionInfo.h"
#include "platform/ui/Controls.h"

namespace ct {

/// A mission's tile in the menu.
class MissionUiElement : public Component {
public:
    std::vector<Ref<Image>> stars;
    Color activeStarColor = Color::Hex(0xffc83c);
    Color inactiveStarColor{1, 1, 1, 0.25f};
    Ref<Image> image;
    Ref<Button> button;
    Ref<SceneObject> lockPanel;
    // Not owned; null until Setup has run.
    const MissionInfo* myMissionInfo = nullptr;
    int myMissionIndex = 0;

    void Setup(const MissionInfo& info, bool available, int index);
    void OnClick();

    void Fields(FieldList& fields) override;
};

}  // namespace ct
