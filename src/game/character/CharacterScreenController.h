#pragma once

#include "game/character/CharacterCustomization.h"

namespace ct {

/// What is being chosen: the body, or one of the things it wears.
enum class CharacterControllerState { Character, Hair, Top, Bottom };

/// One price for everything of a category.
struct CharacterResources {
    int characterPrice = 0, topPrice = 0, bottomPrice = 0, hairPrice = 0;

    static const CharacterResources& Shared();
    void Fields(FieldList& fields) { CT_FIELDS(fields, characterPrice, topPrice, bottomPrice, hairPrice); }
};

/// The menu's dressing room. A choice is previewed on the menu's character, and lasts only when it is installed:
/// a change of category, or leaving, brings the saved look back.
class CharacterScreenController : public Component {
public:
    static inline Ref<CharacterScreenController> Instance;

    const CharacterResources* characterRes = &CharacterResources::Shared();
    CharacterControllerState state = CharacterControllerState::Character;
    Ref<CharacterComponents> character;
    Ref<SceneObject> characterPos;  ///< The stand.
    Ref<SceneObject> characterCamPos, hairCamPos, topCamPos, bottomCamPos;
    float rotationSpeed = 0.5f;  ///< Degrees for a pixel of swipe.
    Event<> OnStateChanged, OnItemChanged, OnInitialized, OnItemPurchased;
    int selectedId = 0;

    void Initialize(Ref<CharacterComponents> menuCharacter);
    void ChangeState(CharacterControllerState newState);
    void Leave();

    void NextItem() { Preview((selectedId + 1) % ChoiceCount()); }
    void PrevItem() { Preview((selectedId > 0 ? selectedId : ChoiceCount()) - 1); }
    void SetHairColor(Color c);
    void Buy();
    void GetForAds();
    void Install();

    int ChoiceCount() const;
    bool IsItemInstalled() const;
    bool IsItemPurchased() const;
    int GetPrice() const;

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

private:
    /// The variants of the category; null for bodies.
    const CharacterArea* area() const;
    void Preview(int id);
    void Revert();
    void SpawnCharacter(int id);
    void AddToPurchasedList();
    void CacheSavedData();

    CharacterData savedCharacterData;
    float angle = 0, smoothAngle = 0;  ///< Degrees: the turn that is wanted, and the one shown.
};

}  // namespace ct
