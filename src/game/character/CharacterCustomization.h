#pragma once

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterData.h"
#include "game/character/IdList.h"

namespace ct {

class Renderer;

/// The variants of the hair, the top or the bottom.
struct CharacterArea {
    std::vector<Ref<Renderer>> options;

    /// Shows that one alone, or none for an id that there is not.
    void Apply(int id) const;
    void Fields(FieldList& fields) { CT_FIELDS(fields, options); }
};

/// Holds a character's live look and shows it. In free play it also lets hunger and thirst grow.
class CharacterCustomization : public CharacterPart {
public:
    static constexpr float starvingRate = 0.5f;  ///< Thousandths per second, at full effort.
    static constexpr float thirstRate = 1;

    CharacterArea hairArea, topArea, bottomArea;
    CharacterCustomizationData data;

    void ApplyCustomization();
    void ApplyData(const CharacterCustomizationData& other);
    void ApplyHairColor(Color color);

    bool IsHairPurchased(int id) const { return HoldsId(data.purchasedHairs, id); }
    bool IsTopPurchased(int id) const { return HoldsId(data.purchasedTops, id); }
    bool IsBottomPurchased(int id) const { return HoldsId(data.purchasedBottoms, id); }
    void SetHairPurchased(int id) { AddId(data.purchasedHairs, id); }
    void SetTopPurchased(int id) { AddId(data.purchasedTops, id); }
    void SetBottomPurchased(int id) { AddId(data.purchasedBottoms, id); }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, hairArea, topArea, bottomArea, data); }
    void OnFrame() override;
    void OnEdited() override { ApplyCustomization(); }
};

}  // namespace ct
