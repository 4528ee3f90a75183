#pragma once

#include "platform/ui/Controls.h"

namespace ct {

struct MapInfo;

/// A map's row in the menu's picker, with the player's progress on it.
class MapUIEntry : public Component {
public:
    Ref<Image> image;
    Ref<Label> mapNameText;
    Ref<Label> businessesPurchasedText, secretsFoundText, speedCamsFinishedText;
    Ref<Button> button;
    Ref<SceneObject> lockPanel;
    Ref<Label> xpAmountText;

    /// `onClick` runs only if the player has the XP for the map.
    void Fill(const MapInfo& map, Action<> onClick);

    void Fields(FieldList& fields) override;
};

}  // namespace ct
