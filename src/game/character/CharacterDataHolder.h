#pragma once

#include "game/character/CharacterComponents.h"
#include "game/character/CharacterData.h"

namespace ct {

/// The gateway between a live character and its record.
class CharacterDataHolder : public CharacterPart {
public:
    CharacterData ExportData() const;
    /// A part that the record lacks stays as it is.
    void ImportData(const CharacterData& data);
    void Save();
    void Load();
};

}  // namespace ct
