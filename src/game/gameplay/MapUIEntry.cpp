/*
 * Fills a map's row from the player's progress and the map's catalogue entry, as a snapshot: XP or
 * progress gained later shows only after another Fill.
 */
#include "game/gameplay/MapUIEntry.h"

#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/gameplay/MapsInfo.h"
#include "game/world/Business.h"
#include "game/world/Secret.h"
#include "game/world/SpeedTrap.h"

namespace ct {
namespace {

template <class Info>
std::string Progress(const std::vector<Info>& points, bool (*isDone)(std::string_view guid)) {
    // Three done of eight give "3/8"; an empty list gives "0/0".
    return Format("{0}/{1}", std::ranges::count_if(points, isDone, &Info::guid), points.size());
}

}  // namespace

void MapUIEntry::Fields(FieldList& fields) {
    CT_FIELDS(fields, image, mapNameText, businessesPurchasedText, secretsFoundText, speedCamsFinishedText, button,
              lockPanel, xpAmountText);
}

void MapUIEntry::Fill(const MapInfo& map, Action<> onClick) {
    // XP equal to the requirement unlocks the map.
    const bool locked = SaveManager::XP() < map.xpRequired;
    lockPanel->SetActive(locked);
    xpAmountText->SetText(Tools::FormatXp(map.xpRequired));
    image->sprite = map.sprite;
    mapNameText->SetText(map.displayedName);
    // A row can be filled again: without this, one press would run the old action as well, and a
    // row that is now locked would keep it.
    button->onClick.Unsubscribe(this);
    if (!locked) button->onClick.Subscribe(this, [onClick = std::move(onClick)] { onClick(); });
    speedCamsFinishedText->SetText(Progress(map.speedTrapInfos, SpeedTrap::IsCompleted));
    businessesPurchasedText->SetText(Progress(map.businessInfos, Business::IsPurchased));
    secretsFoundText->SetText(Progress(map.secretInfos, Secret::IsFound));
}

}  // namespace ct
