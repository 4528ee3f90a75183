#pragma once

#include "game/character/CharacterComponents.h"

namespace ct {

class Renderer;

/// The driver's forearms and hands, apart from the rest of the body. The view from the seat hides the body, which
/// would fill it; these stay, so that the player sees their own hands on the wheel. They follow the same bones.
class DriverHands : public CharacterPart {
public:
    std::vector<Ref<Renderer>> hands;    ///< Shown whenever the body is hidden in the seat.
    std::vector<Ref<Renderer>> sleeves;  ///< The arms of each top, by its id, or empty; only the one worn shows.

    void Fields(FieldList& fields) override;
    /// After the cameras, which are what hide the body.
    void OnLateFrame() override;

private:
    bool shown = false;
    int shownTop = -1;
};

}  // namespace ct
