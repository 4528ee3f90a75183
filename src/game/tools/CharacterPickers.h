#pragma once

#include "platform/ui/Controls.h"

namespace ct {

/// A prototype of the character screen: its buttons only switch prepared objects on and off. The choice of hair, top
/// and bottom is shared by all the characters.
///
/// Its fields are named by a pattern: "Button" + character, "Button" + slot + number, each character, and the
/// character's prefix + slot + option, as in ButtonMale_01, ButtonHair3, Male_01 and Male_01Hair3.
class CharacterPicker : public Component {
public:
    struct Pattern {
        std::vector<std::string> characters;  ///< None where there is only one to dress.
        std::vector<std::string> partPrefixes;
        std::vector<std::string> slots;
        int options;
        int firstButtonNumber;
    };

    const Pattern pattern;
    std::vector<Ref<Button>> characterButtons;
    std::vector<Ref<Button>> optionButtons;  ///< By slot, then option.
    std::vector<Ref<SceneObject>> characters;
    std::vector<Ref<SceneObject>> parts;  ///< By character, then slot, then option.

    void ChooseCharacter(int character);
    void ChooseOption(int slot, int option);

    void Fields(FieldList& fields) override;
    void OnStart() override;

protected:
    explicit CharacterPicker(Pattern given);
};

class CharaCustomFull : public CharacterPicker {
public:
    CharaCustomFull();
};

class CharaCustomFull_new : public CharaCustomFull {};

class CharaCustom : public CharacterPicker {
public:
    CharaCustom()
        : CharacterPicker({{"Character1", "Character2"}, {"Char1", "Char2"}, {"Hair", "Top", "Bottom"}, 3, 1}) {}
};

class CharCustom : public CharacterPicker {
public:
    CharCustom() : CharacterPicker({{}, {"Char1"}, {"Top", "Bottom"}, 3, 1}) {}
};

class Custom : public CharCustom {};

/// Tries a character's options in the editor: changing a number shows that option.
class CharSetupHelper : public Component {
public:
    std::vector<Ref<SceneObject>> bottoms, tops, hairs;
    int bottom = 0, top = 0, hair = 0;

    /// Fills the lists with the renderers below it, by the words in their names.
    void Find();

    void Fields(FieldList& fields) override;
    void OnEdited() override;
};

}  // namespace ct
