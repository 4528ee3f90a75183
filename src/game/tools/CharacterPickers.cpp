/*
 * Buttons, characters and clothing parts are kept in flat lists whose sizes and field names all
 * follow from one Pattern. Fields must name the entries in the same order in which the handlers
 * are bound and the parts are indexed, because position alone ties a button to its objects. A
 * click runs a handler, which calls ChooseCharacter or ChooseOption, and these switch objects
 * through ShowOnly. CharSetupHelper works apart from this, on lists that it gathers by name.
 */
#include "game/tools/CharacterPickers.h"

#include <set>

#include "game/tools/ShowOnly.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

const std::vector<std::string> kFiveCharacters{"Female_01", "Female_02", "Male_01", "Male_02", "Male_03"};

/// A field's name must outlive its list.
std::string_view Lasting(std::string name) {
    // A std::set does not move its strings as it grows, so the views stay valid, and a name asked
    // for again yields the stored one.
    static std::set<std::string> names;
    return *names.insert(std::move(name)).first;
}

}  // namespace

// `parts` is sized from `optionButtons`, so it must stay declared after it. Five characters with
// three slots of five options give 15 option buttons and 75 parts.
CharacterPicker::CharacterPicker(Pattern given)
    : pattern(std::move(given)),
      characterButtons(pattern.characters.size()),
      optionButtons(pattern.slots.size() * pattern.options),
      characters(pattern.characters.size()),
      parts(pattern.partPrefixes.size() * optionButtons.size()) {}

CharaCustomFull::CharaCustomFull()
    : CharacterPicker({kFiveCharacters, kFiveCharacters, {"Hair", "Top", "Bottom"}, 5, 0}) {}

void CharacterPicker::Fields(FieldList& fields) {
    // Works for buttons and parts alike, as the remainder drops the character. In CharaCustomFull
    // part 38 has prefix 38 / 15 = 2, slot 38 / 5 % 3 = 1 and option 38 % 5 = 3, so it is
    // Male_01Top3.
    const auto slotOf = [this](size_t i) { return pattern.slots[i / pattern.options % pattern.slots.size()]; };
    for (size_t i = 0; i < characters.size(); ++i)
        fields.Add(Lasting("Button" + pattern.characters[i]), characterButtons[i]);
    // Only button names are shifted by firstButtonNumber: in CharaCustom, ButtonHair1 goes with
    // part Char1Hair0.
    for (size_t i = 0; i < optionButtons.size(); ++i)
        fields.Add(Lasting(Format("Button{}{}", slotOf(i), i % pattern.options + pattern.firstButtonNumber)),
                   optionButtons[i]);
    // These names live in the picker's own constant pattern, so they need no Lasting.
    for (size_t i = 0; i < characters.size(); ++i) fields.Add(pattern.characters[i], characters[i]);
    for (size_t i = 0; i < parts.size(); ++i)
        fields.Add(
            Lasting(Format("{}{}{}", pattern.partPrefixes[i / optionButtons.size()], slotOf(i), i % pattern.options)),
            parts[i]);
}

void CharacterPicker::OnStart() {
    if (!characters.empty()) ChooseCharacter(0);
}

void CharaCustomFull::OnStart() {
    CharacterPicker::OnStart();
    // Handlers must be listed slot by slot, then by option, to match the buttons. One handler too
    // many makes `at` throw.
    Bind<CharaCustomFull>(
        {&CharaCustomFull::Female_01Click, &CharaCustomFull::Female_02Click, &CharaCustomFull::Male_01Click,
         &CharaCustomFull::Male_02Click, &CharaCustomFull::Male_03Click},
        {&CharaCustomFull::Hair0Click, &CharaCustomFull::Hair1Click, &CharaCustomFull::Hair2Click,
         &CharaCustomFull::Hair3Click, &CharaCustomFull::Hair4Click, &CharaCustomFull::Top0Click,
         &CharaCustomFull::Top1Click, &CharaCustomFull::Top2Click, &CharaCustomFull::Top3Click,
         &CharaCustomFull::Top4Click, &CharaCustomFull::Bottom0Click, &CharaCustomFull::Bottom1Click,
         &CharaCustomFull::Bottom2Click, &CharaCustomFull::Bottom3Click, &CharaCustomFull::Bottom4Click});
}

void CharaCustom::OnStart() {
    CharacterPicker::OnStart();
    Bind<CharaCustom>({&CharaCustom::Character1Click, &CharaCustom::Character2Click},
                      {&CharaCustom::Hair1Click, &CharaCustom::Hair2Click, &CharaCustom::Hair3Click,
                       &CharaCustom::Top1Click, &CharaCustom::Top2Click, &CharaCustom::Top3Click,
                       &CharaCustom::Bottom1Click, &CharaCustom::Bottom2Click, &CharaCustom::Bottom3Click});
}

void CharCustom::OnStart() {
    CharacterPicker::OnStart();
    Bind<CharCustom>({}, {&CharCustom::Top1Click, &CharCustom::Top2Click, &CharCustom::Top3Click,
                          &CharCustom::Bottom1Click, &CharCustom::Bottom2Click, &CharCustom::Bottom3Click});
}

void CharacterPicker::ChooseCharacter(int character) { ShowOnly(characters, character); }

void CharacterPicker::ChooseOption(int slot, int option) {
    // Visits the slot in every character, hidden ones too, so the choice holds when the character
    // changes. With five options and 15 buttons, slot 1 starts at parts 5, 20, 35, 50 and 65.
    for (size_t first = slot * pattern.options; first < parts.size(); first += optionButtons.size())
        ShowOnly(std::span(parts).subspan(first, pattern.options), option);
}

void CharSetupHelper::Fields(FieldList& fields) {
    CT_FIELDS(fields, bottoms, tops, hairs, bottom, top, hair);
    fields.MenuEntry("Find", [this] { Find(); });
}

void CharSetupHelper::Find() {
    for (const auto& [list, word] :
         {std::pair{&bottoms, "Bottom"}, std::pair{&tops, "Top"}, std::pair{&hairs, "Hair"}}) {
        list->clear();
        // Inactive objects are included because OnEdited hides the options not chosen, and a
        // second search would otherwise lose them.
        for (const Ref<Renderer>& renderer : Object().GetAllInChildren<Renderer>(Inactive::Include)) {
            // The match is case-sensitive, and a name that holds two of the words lands in both
            // lists.
            if (renderer->Object().name.find(word) != std::string::npos) list->emplace_back(renderer->Object());
        }
    }
}

void CharSetupHelper::OnEdited() {
    ShowOnly(bottoms, bottom);
    ShowOnly(tops, top);
    ShowOnly(hairs, hair);
}

}  // namespace ct
