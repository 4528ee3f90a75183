#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"

namespace ct {

/// One row of the room browser.
class RoomUiEntry : public Component {
public:
    Ref<Label> roomNameText, mapNameText, gameModeText, playersCountText;
    Ref<SceneObject> lockIcon;
    Ref<Image> panelImage;
    Ref<Button> button;
    std::string myFullListRoomId;  ///< The service's name for the room.
    Color selectedColor = Theme::kSelected;
    Color deselectedColor = Theme::kControl;

    /// A full room cannot be clicked.
    void Fill(std::string_view roomName, std::string_view mapName, std::string_view gameMode, int playersCount,
              int maxPlayers, bool locked, Action<> onClick, std::string fullListRoomId);
    void SetSelected(bool selected) { panelImage->color = selected ? selectedColor : deselectedColor; }

    void Fields(FieldList& fields) override;
};

}  // namespace ct
