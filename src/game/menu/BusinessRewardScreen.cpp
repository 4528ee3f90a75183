/*
 * Pays out the daily profit of the businesses the player owns on all maps, and lists them on a
 * screen. CheckBusinesses collects them and opens the screen if there is something to pay;
 * Initialize fills it and pays at once. The player may then watch an ad to be paid the same sum
 * again, before Close returns to the home menu.
 */
#include "game/menu/BusinessRewardScreen.h"

#include "game/foundation/GameFinances.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/MapsInfo.h"
#include "game/menu/MenuController.h"
#include "game/menu/MenuUI.h"
#include "game/services/AdsController.h"
#include "game/world/Business.h"
#include "platform/ui/Rows.h"

namespace ct {

void BusinessRewardUiEntry::Setup(std::string_view name, std::string_view map, int reward) {
    businessNameText->SetText(name);
    businessMapText->SetText(map);
    rewardText->SetText(Tools::FormatMoney(reward, true));
}

void BusinessRewardScreen::Fields(FieldList& fields) {
    CT_FIELDS(fields, screenParent, rewardEntryPrefab, totalRewardText, doubleRewardButton);
    CT_STATE_FIELDS(fields, totalProfit);
}

void BusinessRewardScreen::CheckBusinesses() {
    totalProfit = 0;
    // The two lists run in parallel: entry i of mapNames is the map of business i. The pointers
    // refer to the shared map data, so nothing is copied.
    std::vector<const BusinessInfo*> businesses;
    std::vector<std::string> mapNames;
    for (const MapInfo& map : MapsInfo::Shared().maps) {
        for (const BusinessInfo& business : map.businessInfos) {
            if (!Business::IsPurchased(business.guid)) continue;
            businesses.push_back(&business);
            mapNames.push_back(map.displayedName);
            totalProfit = totalProfit + business.dailyProfit;
        }
    }
    // With no business owned, or no profit in total, the screen stays closed and nothing is paid.
    if (totalProfit > 0) Initialize(businesses, mapNames);
}

void BusinessRewardScreen::Initialize(const std::vector<const BusinessInfo*>& businesses,
                                      const std::vector<std::string>& mapNames) {
    screenParent->SetActive(true);
    // Clears the rows of an earlier showing, which would otherwise stay above the new ones.
    DestroyRows(spawnedEntries);
    rewardDoubled = false;
    for (size_t i = 0; i < businesses.size(); ++i) {
        spawnedEntries.push_back(AddRowLike(*rewardEntryPrefab));
        spawnedEntries.back()->Setup(businesses[i]->name, mapNames[i], businesses[i]->dailyProfit);
    }
    totalRewardText->SetText(Tools::FormatMoney(totalProfit, true));
    // Paid on opening rather than on closing, so the money does not depend on how the player
    // leaves.
    GameFinances::AddFinances(totalProfit, true);
    // Catching the failure here lets the back button still be set below, so the screen can be
    // closed.
    try {
        MenuController::Instance->ChangeState(MenuState::BusinessReward);
    } catch (const std::exception&) {
        Log::Error("Unknown error");  // The profits are paid; the screen stays open over whichever state there is.
    }
    MenuUI::Instance->SetBackButtonOnClickAction({this, &BusinessRewardScreen::Close});
}

void BusinessRewardScreen::OnFrame() {
    if (IsActive()) doubleRewardButton->interactable = AdsController::RewardedReady();
}

void BusinessRewardScreen::DoubleReward() {
    rewardDoubled = true;
    // Hidden before the ad starts, so it cannot be pressed again meanwhile. The money comes only
    // with the callback.
    doubleRewardButton->Object().SetActive(false);
    AdsController::ShowRewarded({this, &BusinessRewardScreen::DoubleRewardAdWatched}, "BusinessSDoubleReward");
}

void BusinessRewardScreen::DoubleRewardAdWatched() {
    // Adds the same sum once more, not twice: with a profit of 500, opening paid 500 and this pays
    // another 500, which matches the 1000 shown.
    GameFinances::AddFinances(totalProfit, true);
    totalRewardText->SetText(Tools::FormatMoney(2 * totalProfit, true));
}

void BusinessRewardScreen::Close() {
    screenParent->SetActive(false);
    MenuController::Instance->ChangeState(MenuState::Home);
}

}  // namespace ct
