/*
 * Looks items up in the shared catalogue and turns their text ids into lines of the current
 * language.
 */
#include "game/character/InventorySettings.h"

#include "game/foundation/LanguageManager.h"
#include "platform/scene/Resources.h"

namespace ct {

std::string InventoryProp::DisplayedName() const { return LanguageManager::GetString(Line{displayedNameStringId - 1}); }
std::string InventoryProp::Description() const { return LanguageManager::GetString(Line{descriptionStringId - 1}); }

void InventoryProp::Fields(FieldList& fields) {
    CT_FIELDS(fields, name, displayedNameStringId, descriptionStringId, type, sprite, price);
}

const InventorySettings& InventorySettings::Shared() { return Resources::Data<InventorySettings>("InventorySettings"); }

// Returns the first match if a name occurs twice. The pointer leads into propsList and holds only
// while that list is unchanged.
const InventoryProp* InventorySettings::GetProp(std::string_view propName) const {
    const auto found = std::ranges::find(propsList, propName, &InventoryProp::name);
    return found == propsList.end() ? nullptr : &*found;
}

}  // namespace ct
