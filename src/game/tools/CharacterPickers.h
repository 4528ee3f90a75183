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
    /// Shows the first character. Each kind then binds its buttons to its handlers, in the order of their fields.
    void OnStart() override;

protected:
    explicit CharacterPicker(Pattern given);

    template <class Picker>
    void Bind(std::initializer_list<void (Picker::*)()> characterHandlers,
              std::initializer_list<void (Picker::*)()> optionHandlers) {
        const auto bind = [this](const std::vector<Ref<Button>>& buttons, const auto& handlers) {
            for (size_t i = 0; const auto handler : handlers) {
                buttons.at(i++)->onClick.Subscribe(this, [this, handler] { (static_cast<Picker*>(this)->*handler)(); });
            }
        };
        bind(characterButtons, characterHandlers);
        bind(optionButtons, optionHandlers);
    }
};

class CharaCustomFull : public CharacterPicker {
public:
    CharaCustomFull();

    void Female_01Click() { ChooseCharacter(0); }
    void Female_02Click() { ChooseCharacter(1); }
    void Male_01Click() { ChooseCharacter(2); }
    void Male_02Click() { ChooseCharacter(3); }
    void Male_03Click() { ChooseCharacter(4); }
    void Hair0Click() { ChooseOption(0, 0); }
    void Hair1Click() { ChooseOption(0, 1); }
    void Hair2Click() { ChooseOption(0, 2); }
    void Hair3Click() { ChooseOption(0, 3); }
    void Hair4Click() { ChooseOption(0, 4); }
    void Top0Click() { ChooseOption(1, 0); }
    void Top1Click() { ChooseOption(1, 1); }
    void Top2Click() { ChooseOption(1, 2); }
    void Top3Click() { ChooseOption(1, 3); }
    void Top4Click() { ChooseOption(1, 4); }
    void Bottom0Click() { ChooseOption(2, 0); }
    void Bottom1Click() { ChooseOption(2, 1); }
    void Bottom2Click() { ChooseOption(2, 2); }
    void Bottom3Click() { ChooseOption(2, 3); }
    void Bottom4Click() { ChooseOption(2, 4); }

    void OnStart() override;
};

class CharaCustomFull_new : public CharaCustomFull {};

class CharaCustom : public CharacterPicker {
public:
    CharaCustom()
        : CharacterPicker({{"Character1", "Character2"}, {"Char1", "Char2"}, {"Hair", "Top", "Bottom"}, 3, 1}) {}

    void Character1Click() { ChooseCharacter(0); }
    void Character2Click() { ChooseCharacter(1); }
    void Hair1Click() { ChooseOption(0, 0); }
    void Hair2Click() { ChooseOption(0, 1); }
    void Hair3Click() { ChooseOption(0, 2); }
    void Top1Click() { ChooseOption(1, 0); }
    void Top2Click() { ChooseOption(1, 1); }
    void Top3Click() { ChooseOption(1, 2); }
    void Bottom1Click() { ChooseOption(2, 0); }
    void Bottom2Click() { ChooseOption(2, 1); }
    void Bottom3Click() { ChooseOption(2, 2); }

    void OnStart() override;
};

class CharCustom : public CharacterPicker {
public:
    CharCustom() : CharacterPicker({{}, {"Char1"}, {"Top", "Bottom"}, 3, 1}) {}

    void Top1Click() { ChooseOption(0, 0); }
    void Top2Click() { ChooseOption(0, 1); }
    void Top3Click() { ChooseOption(0, 2); }
    void Bottom1Click() { ChooseOption(1, 0); }
    void Bottom2Click() { ChooseOption(1, 1); }
    void Bottom3Click() { ChooseOption(1, 2); }

    void OnStart() override;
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
