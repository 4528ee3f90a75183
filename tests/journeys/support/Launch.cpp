/*
 * Brings a game into a known state, by pressing through its dialogs and by handing it saves
 * through the cloud folder. RestartWith merges new values into the current save, restarts the game
 * on the result and ends in ReachMenu. Saved looks values up in the same list of typed entries
 * that RestartWith writes.
 */
#include "journeys/support/Launch.h"

namespace ct {
namespace {

// The numbers are those stored as an entry's type, and they index kFieldOfType, so the order must
// stay.
enum StoredType { kText, kInt, kFloat, kProtectedInt };
constexpr std::string_view kFieldOfType[] = {"s", "i", "f", "i"};

/// Presses the first thing that stands in the way; false when nothing does.
bool ClearTheWay(Player& player) {
    // The region's Confirm stands before the region itself: Europe is pressed while Confirm cannot
    // be, and the next poll confirms it.
    for (const std::string_view button : {"Consent/Box/Buttons/Accept", "AdCard/Card", "Languages/Box/Confirm",
                                          "Changelog/Box/Close", "Regions/Box/Confirm", "Regions/Box/List/eu"}) {
        if (!player.CanPress(button)) continue;
        player.Tap(player.Find(button)->rect.Center());
        return true;
    }
    return false;
}

}  // namespace

void ReachMenu(Player& player) {
    constexpr int kQuietPolls = 7;  // Past the fade, the menu's ad and the day's check.
    int quiet = 0;
    player.WaitUntil("the menu", [&] {
        // A press or another scene starts the count again, so seven polls in a row must find the
        // menu clear.
        quiet = ClearTheWay(player) || player.Scene() != "Menu" ? 0 : quiet + 1;
        return quiet >= kQuietPolls;
    });
}

void WatchAd(Player& player) {
    player.WaitUntil(
        "a rewarded ad", [&] { return player.CanPress("CloseAd"); }, 2);
    player.WaitUntil(
        "the ad's end", [&] { return !player.CanPress("CloseAd"); }, 6);
    player.Wait(0.2f);
}

void Acknowledge(Player& player) { player.Press("MessageBox/Box/Ok"); }

Json Saved(Player& player, std::string_view key) {
    const Json save = player.Save();
    for (const Json& entry : save["playerPrefsKeys"]) {
        if (entry["key"].String() == key) return entry[kFieldOfType[entry["type"].Int()]];
    }
    return {};
}

void RestartWith(Player& player, const Json& values) {
    Json entries = Json::Array(), registry = Json::Array();
    const auto list = [&](const std::string& key, int type) {
        registry.Add(Json::Object({{"key", key}, {"valueType", type}}));
    };
    const auto add = [&](const std::string& key, int type, const Json& value) {
        entries.Add(Json::Object({{"key", key}, {"type", type}, {kFieldOfType[type], value}}));
    };
    const Json save = player.Save();
    for (const Json& entry : save["playerPrefsKeys"]) {
        // Replaced keys are left out here and added below, so that they are not listed twice.
        if (values.Has(entry["key"].String())) continue;
        list(entry["key"].String(), entry["type"].Int());
        entries.Add(entry);
    }
    for (const std::string& key : values.Keys()) {
        const Json& value = values[key];
        // Money alone is stored as protected; otherwise 7 becomes an int and 0.5 a float.
        const int type = key == "Money" ? kProtectedInt : value.IsString() ? kText : value.IsInteger() ? kInt : kFloat;
        list(key, type);
        add(key, type, value);
    }
    // This comes last, when the registry is complete.
    add("KeysData", kText, Json::Object({{"keysList", registry}}).Dump());

    // It comes in as a longer-played cloud copy, which is then taken away again.
    player.Quit();
    const Path cloudDir = player.options.cloudDir.empty() ? player.DataDir() / "cloud" : player.options.cloudDir;
    WriteCloudCopy(cloudDir, 1e9, Json::Object({{"playerPrefsKeys", entries}}).Dump());
    player.Restart();
    player.WaitForScene("Menu");
    // Left in place, its 1e9 seconds could win over later progress at the next restart.
    std::filesystem::remove(cloudDir / "CloudSaveFileName.save");
    ReachMenu(player);
}

void WriteCloudCopy(const Path& cloudDir, double playedSeconds, std::string_view content) {
    const std::string header = Json::Object({{"playedSeconds", playedSeconds}}).Dump();
    // A failed assertion leaves only this function; the caller goes on.
    ASSERT_TRUE(WriteFile(cloudDir / "CloudSaveFileName.save", Format("{}\n{}", header, content)));
}

}  // namespace ct
