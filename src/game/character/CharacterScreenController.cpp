/*
 * Lets the player browse bodies, hair, tops and bottoms on the menu character. The preview is
 * written onto that character, while savedCharacterData holds the look to fall back on. Install
 * saves the preview and refreshes that copy; ChangeState and Leave write the copy back over the
 * character. Initialize has to run first, as it supplies both the character and the copy. The view
 * follows through the four events and asks for ids, counts and prices in return.
 */
#include "game/character/CharacterScreenController.h"

#include "game/character/CharacterDataHolder.h"
#include "game/character/CharacterInfo.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/menu/CameraTapZone.h"
#include "game/menu/MenuCamera.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuUI.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

using State = CharacterControllerState;

// Body ids run from 0 to 4, as ChoiceCount wraps the selection at this number.
constexpr int kBodies = 5;
constexpr float kFadeSpeed = 4;
constexpr float kTurnEasePerSecond = 5;

// The state is used as an index, so the array must keep the order of CharacterControllerState: Top
// is 2 and yields topId. The record must hold customization data, as value() is called without a
// check.
int WornId(const CharacterData& record, State state) {
    const CharacterCustomizationData& look = record.customizationData.value();
    return std::array{record.characterId, look.hairId, look.topId, look.bottomId}[static_cast<int>(state)];
}

}  // namespace

const CharacterResources& CharacterResources::Shared() {
    return Resources::Data<CharacterResources>("CharacterResources");
}

void CharacterScreenController::Fields(FieldList& fields) {
    CT_FIELDS(fields, characterPos, characterCamPos, hairCamPos, topCamPos, bottomCamPos, rotationSpeed);
    CT_STATE_FIELDS(fields, state, character, selectedId, angle);
}

void CharacterScreenController::Initialize(Ref<CharacterComponents> menuCharacter) {
    character = menuCharacter;
    character->Object().SetPose(characterPos->Position(), characterPos->Rotation());
    angle = smoothAngle = 0;
    // Needed before ChangeState, which starts by reverting the character to this copy.
    CacheSavedData();
    ChangeState(State::Character);
    MenuCamera::Instance->SetFixedValues(*characterCamPos, true);
    FadeScreenController::Activate(kFadeSpeed);
    OnInitialized();
}

void CharacterScreenController::ChangeState(State newState) {
    state = newState;
    // Drops whatever was previewed, even when newState equals the old one. It may replace the
    // character, so it comes before OnStateChanged, whose listeners read from the character.
    Revert();
    const std::array poses{characterCamPos, hairCamPos, topCamPos, bottomCamPos};
    MenuCamera::Instance->SetFixedValues(*poses[static_cast<int>(state)], false);
    selectedId = WornId(savedCharacterData, state);
    OnStateChanged();
}

void CharacterScreenController::Leave() {
    FadeScreenController::Activate(kFadeSpeed);
    Revert();
    MenuUI::Instance->OpenHome();
}

void CharacterScreenController::OnFrame() {
    if (MenuController::Instance->menuState != MenuState::Character) return;
    // Closes a share of the gap per frame: 0.1 of it for a frame of 0.02 s. The clamp keeps frames
    // longer than 0.2 s from overshooting.
    smoothAngle += (angle - smoothAngle) * Clamp01(Time::Delta() * kTurnEasePerSecond);
    character->Object().SetRotation(characterPos->Rotation() * Euler(0, smoothAngle, 0));
    // Checked only after the rotation is applied, so that the turn still eases out once the finger
    // is lifted.
    if (!VirtualInput::Held(CameraTapZone::kButton)) return;
    // Counts a lone touch only; with two or more, just the tap zone's drag turns the character.
    const float finger = Input::Touches().size() == 1 ? Input::Touches()[0].delta.x : 0;
    angle -= (CameraTapZone::RightDragDelta().x + finger) * rotationSpeed;
}

// The pointer leads into the present character's customization, so it must not be kept across
// SpawnCharacter, which replaces that character.
const CharacterArea* CharacterScreenController::area() const {
    const CharacterCustomization& look = *character->characterCustomization();
    switch (state) {
        case State::Hair: return &look.hairArea;
        case State::Top: return &look.topArea;
        case State::Bottom: return &look.bottomArea;
        default: return nullptr;
    }
}

int CharacterScreenController::ChoiceCount() const {
    // An area without options still counts as 1, because NextItem takes a remainder by this
    // number. With 3 options, NextItem goes from 2 to 0 and PrevItem from 0 to 2.
    return area() ? std::max(static_cast<int>(area()->options.size()), 1) : kBodies;
}

// Compares ids with the saved copy and takes no account of hair colour, which the view tracks by
// itself.
bool CharacterScreenController::IsItemInstalled() const { return WornId(savedCharacterData, state) == selectedId; }

bool CharacterScreenController::IsItemPurchased() const {
    const CharacterCustomization& look = *character->characterCustomization();
    switch (state) {
        case State::Hair: return look.IsHairPurchased(selectedId);
        case State::Top: return look.IsTopPurchased(selectedId);
        case State::Bottom: return look.IsBottomPurchased(selectedId);
        default: return SaveManager::IsCharacterPurchased(selectedId);
    }
}

int CharacterScreenController::GetPrice() const {
    const CharacterResources& prices = *characterRes;
    // Ordered by the enum, not by the fields of CharacterResources, where hair comes last.
    return std::array{prices.characterPrice, prices.hairPrice, prices.topPrice,
                      prices.bottomPrice}[static_cast<int>(state)];
}

void CharacterScreenController::Preview(int id) {
    selectedId = id;
    CharacterCustomizationData& look = character->characterCustomization()->data;
    switch (state) {
        case State::Character: SpawnCharacter(id); break;
        case State::Hair: look.hairId = id; break;
        case State::Top: look.topId = id; break;
        case State::Bottom: look.bottomId = id; break;
    }
    // Fetched anew instead of through look, which refers to the old character once a body has been
    // swapped.
    character->characterCustomization()->ApplyCustomization();
    OnItemChanged();
}

void CharacterScreenController::SetHairColor(Color c) {
    character->characterCustomization()->data.hairColor = c;
    character->characterCustomization()->ApplyHairColor(c);
}

void CharacterScreenController::Buy() {
    // A refused payment changes nothing; a successful one ends in the same steps as a watched ad.
    if (GameFinances::MakePurchase(GetPrice())) GetForAds();
}

void CharacterScreenController::GetForAds() {
    AddToPurchasedList();
    Install();
    OnItemPurchased();
}

void CharacterScreenController::Install() {
    character->dataHolder()->Save();
    // The copy must be fresh before the event, since listeners compare the selection with it to
    // tell whether the item is installed.
    CacheSavedData();
    OnItemChanged();
}

void CharacterScreenController::AddToPurchasedList() {
    CharacterCustomization& look = *character->characterCustomization();
    switch (state) {
        case State::Character: SaveManager::SetCharacterPurchased(selectedId); break;
        case State::Hair: look.SetHairPurchased(selectedId); break;
        case State::Top: look.SetTopPurchased(selectedId); break;
        case State::Bottom: look.SetBottomPurchased(selectedId); break;
    }
}

void CharacterScreenController::CacheSavedData() { savedCharacterData = character->dataHolder()->ExportData(); }

void CharacterScreenController::Revert() {
    // The body goes first, so that the saved look is written to the character that stays and not
    // to one about to be destroyed.
    SpawnCharacter(savedCharacterData.characterId);
    character->dataHolder()->ImportData(savedCharacterData);
}

void CharacterScreenController::SpawnCharacter(int id) {
    if (character->characterInfo()->characterId == id) return;
    DestroyNow(&character->Object());
    // Only the id differs from the loaded record, so a previewed body appears with the saved
    // clothes.
    CharacterData record = SaveManager::LoadCharacterData();
    record.characterId = id;
    character = Tools::SpawnCharacter(characterPos->Position(), characterPos->Rotation(), record);
    // The menu keeps its own reference, which would otherwise still point to the destroyed
    // character.
    MenuController::Instance->character = character;
}

}  // namespace ct
