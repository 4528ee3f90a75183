/*
 * Shows one content holder at a time and colours the tab image of the same index to match.
 */
#include "game/menu/ChangelogScreenController.h"

namespace ct {

void ChangelogScreenController::Fields(FieldList& fields) {
    CT_FIELDS(fields, screenParent, versionButtonImages, contentHolders, selectedVersionButtonImageColor,
              deselectedVersionButtonImageColor);
}

void ChangelogScreenController::OnCreate() {
    Close();
    Instance = this;
}

void ChangelogScreenController::Initialize() {
    screenParent->SetActive(true);
    OpenVersionHolder(static_cast<int>(contentHolders.size()) - 1);
}

void ChangelogScreenController::OpenVersionHolder(int id) {
    // With no holders, Initialize passes -1 and the loop does nothing; any other id out of range
    // hides every holder.
    for (int i = 0; i < std::ssize(contentHolders); ++i) {
        contentHolders[i]->SetActive(i == id);
        versionButtonImages.at(i)->color =
            i == id ? selectedVersionButtonImageColor : deselectedVersionButtonImageColor;
    }
}

}  // namespace ct
