#pragma once

#include "platform/core/Fields.h"

namespace ct {

/// A character's look, the variants bought for it, and its bodily state.
struct CharacterCustomizationData {
    int hairId = 0;
    int topId = 0;
    int bottomId = 0;
    Color hairColor;
    std::vector<int> purchasedHairs;
    std::vector<int> purchasedTops;
    std::vector<int> purchasedBottoms;
    float stamina = 0;  ///< Fitness, 0..1: how long it can run. Training raises it.
    float hunger = 0;   ///< 0..1.
    float thirst = 0;   ///< 0..1.

    /// Copies everything, the purchase lists as lists of their own.
    void Inherit(const CharacterCustomizationData& other) { *this = other; }
    void Fields(FieldList& fields);
};

/// What a character owns. A record made from another holds the other's very list, so that what is added to the one
/// is in the other too.
struct InventoryData {
    Shareable<std::vector<std::string>> entries;  ///< An item's name for each unit of it.

    /// Takes the list of `inheritFrom` itself; with none, keeps its own.
    void Inherit(const InventoryData* inheritFrom) {
        if (inheritFrom) entries.Share(inheritFrom->entries);
    }
    /// Takes one unit out; false when there is none.
    bool Remove(std::string_view itemName);
    void Fields(FieldList& fields);
};

/// All that is kept of a character: in the save, and in a room's spawn data. A new record has neither part, and then
/// the template's own values hold.
struct CharacterData {
    int characterId = 0;
    std::optional<CharacterCustomizationData> customizationData;
    std::optional<InventoryData> inventoryData;

    /// A part that `other` lacks keeps its values; the inventory takes the list of `other`'s.
    void Inherit(const CharacterData& other);
    void Fields(FieldList& fields);
};

}  // namespace ct
