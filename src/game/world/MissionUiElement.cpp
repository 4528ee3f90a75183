/*
 * Fills a mission's tile from its record and saved stars, and starts that mission on a click.
 */
#include "game/world/MissionUiElement.h"

#include "game/menu/PlayScreenController.h"

namespace ct {

void MissionUiElement::Fields(FieldList& fields) {
    CT_FIELDS(fields, stars, activeStarColor, inactiveStarColor, image, button, lockPanel);
    CT_STATE_FIELDS(fields, myMissionIndex);
}

void MissionUiElement::Setup(const MissionInfo& info, bool available, int index) {
    button->interactable = available;
    lockPanel->SetActive(!available);
    const int earned = static_cast<int>(info.Result());
    // With two stars earned, images 0 and 1 light up and the third stays dim.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->color = earned > i ? activeStarColor : inactiveStarColor;
    image->sprite = info.missionPic;
    // Keeps the address, so the record must outlive the tile.
    myMissionInfo = &info;
    myMissionIndex = index;
}

void MissionUiElement::OnClick() {
    // A tile that was never set up ignores the click.
    if (myMissionInfo) PlayScreenController::Instance->PlayMission(*myMissionInfo, myMissionIndex);
}

}  // namespace ct
