/*
 * Tests the save store and what is built on it: money, missions, the player's name, settings and
 * play time. Keys written through SaveManager are listed with their types in a registry, itself
 * stored under KeysData, and an export contains the keys listed there. Many tests export or make
 * up a text, import it and compare. A good import replaces all that was stored, while a refused
 * one must leave it untouched.
 */
#include <gmock/gmock.h>

#include "game/character/CharacterData.h"
#include "game/character/HouseData.h"
#include "game/foundation/GameFinances.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/PlayTimeCounter.h"
#include "game/foundation/SaveManager.h"
#include "game/menu/SettingsController.h"
#include "platform/storage/Preferences.h"
#include "support/TestGame.h"

namespace ct {
namespace {

class Save : public testing::Test {
protected:
    TestGame game;
};

TEST_F(Save, TheRegistryListsItselfFirstAndKeepsAKeysFirstType) {
    SaveManager::SetInt("a", 1);
    SaveManager::SetFloat("a", 2);
    // The second write was a float, yet the registry keeps type 1 from the first write.
    EXPECT_EQ(SaveManager::GetString("KeysData"),
              R"({"keysList":[{"key":"KeysData","valueType":0},{"key":"a","valueType":1}]})");
    SaveManager::DeleteKey("a");
    EXPECT_FALSE(SaveManager::HasKey("a"));
    EXPECT_EQ(SaveManager::GetFloat("a", -1), -1);
}

TEST_F(Save, AnImportRestoresTheExportAndNothingElse) {
    SaveManager::SetMoney(1234);
    SaveManager::SetPlayTimeSeconds(12.5f);
    // The accented letter and the quotes must survive the escaping in the exported JSON.
    SaveManager::SetPlayerName("Zoë \"Z\"");
    // Written past SaveManager, so the registry does not list it. It must neither be exported nor
    // survive the import.
    Preferences::SetInt("unregistered", 1);
    const std::string exported = SaveManager::ExportPlayerPrefsData();
    // An entry carries the fields that its type does not use as well, here an empty s and an f of
    // 0.
    EXPECT_THAT(exported, testing::HasSubstr(R"({"key":"Money","type":3,"s":"","i":1234,"f":0)"));

    SaveManager::SetMoney(1);
    SaveManager::SetInt("later", 1);
    ASSERT_TRUE(SaveManager::ImportPlayerPrefsData(exported));
    EXPECT_EQ(SaveManager::ExportPlayerPrefsData(), exported);
    EXPECT_EQ(SaveManager::Money(), 1234);
    EXPECT_FALSE(SaveManager::HasKey("later"));
    EXPECT_EQ(SaveManager::GetInt("later") + SaveManager::GetInt("unregistered"), 0);
}

TEST_F(Save, AnImportWithoutEntriesFailsAndChangesNothing) {
    // Several texts below begin with a good entry that sets the money to 9. If an import applied
    // entries before it had read them all, the 5 would be gone.
    SaveManager::SetMoney(5);
    for (const char* text : {"", "{}", "[]", "7", "garbage", R"({"playerPrefsKeys":[]})", R"({"playerPrefsKeys":3})",
                             R"({"playerPrefsKeys":[1,{}]})", R"({"playerPrefsKeys":[{"key":"Money")",
                             // One entry that cannot be read spoils the whole document.
                             R"({"playerPrefsKeys":[{"key":"Money","type":3,"i":9},{"kez":"XP","type":1,"i":3}]})",
                             R"({"playerPrefsKeys":[{"key":"Money","type":3,"i":9},{"key":"XP","typo":1,"i":3}]})",
                             R"({"playerPrefsKeys":[{"key":"Money","type":3,"i":9},{"key":"XP","type":"1"}]})",
                             R"({"playerPrefsKeys":[{"key":"Money","type":3,"i":9},{"key":"XP","type":1,"i":"3"}]})",
                             R"({"playerPrefsKeys":[{"key":"Money","type":3,"i":9},{"key":"Name","type":0,"s":3}]})",
                             R"({"playerPrefsKeys":[{"key":"Money","type":3,"i":9},2]})"}) {
        EXPECT_FALSE(SaveManager::ImportPlayerPrefsData(text)) << text;
        ASSERT_EQ(SaveManager::Money(), 5) << text;
    }
}

TEST_F(Save, AnImportSkipsAnEntryOfAnUnknownType) {
    // Type 7 can be read but is not known, so that one entry is dropped and the rest is kept. An
    // entry that cannot be read spoils the whole import instead.
    ASSERT_TRUE(SaveManager::ImportPlayerPrefsData(
        R"({"playerPrefsKeys":[{"key":"Money","type":3,"i":9},{"key":"Later","type":7,"i":3}]})"));
    EXPECT_EQ(SaveManager::Money(), 9);
    EXPECT_EQ(SaveManager::GetInt("Later", -1), -1);
}

/// Every key that the store holds stays in the export, whatever became of the registry.
TEST_F(Save, ADamagedRegistryIsMendedFromTheStore) {
    const std::string money = R"({"key":"Money","valueType":3})", cars = R"({"key":"CarGuids","valueType":0})";
    // In order: an empty registry, one cut short, one with a key that is not stored in place of
    // Money, wrong types for Money, for CarGuids and for KeysData itself, and a list under another
    // name.
    const std::string registries[] = {
        "",
        R"({"keysList":[{"key":"KeysData","valueType":0},)" + money + "," + cars,
        R"({"keysList":[{"key":"KeysData","valueType":0},{"key":"Monex","valueType":3},)" + cars + "]}",
        R"({"keysList":[{"key":"KeysData","valueType":0},{"key":"Money","valueType":1},)" + cars + "]}",
        R"({"keysList":[{"key":"KeysData","valueType":0},)" + money + R"(,{"key":"CarGuids","valueType":1}]})",
        R"({"keysList":[{"key":"KeysData","valueType":4},)" + money + "," + cars + "]}",
        R"({"keysLisz":[{"key":"KeysData","valueType":0},)" + money + "," + cars + "]}",
    };
    for (const std::string& registry : registries) {
        SCOPED_TRACE(registry);
        SaveManager::SetMoney(1234);
        SaveManager::AddCarGuid("Car_0123456789");
        // The damaged registry goes in as the KeysData entry of an otherwise good import. Dump
        // quotes and escapes it, so that it can stand as a string inside the JSON.
        ASSERT_TRUE(SaveManager::ImportPlayerPrefsData(
            Format(R"({{"playerPrefsKeys":[{{"key":"KeysData","type":0,"s":{}}},{{"key":"Money","type":3,"i":1234}},)"
                   R"({{"key":"CarGuids","type":0,"s":"{{\"list\":[\"Car_0123456789\"]}}"}}]}})",
                   Json(registry).Dump())));
        const PlayerPrefsData exported(SaveManager::ExportPlayerPrefsData());
        const auto entry = [&](std::string_view key) {
            const auto found = std::ranges::find(exported.playerPrefsKeys, key, &PlayerPrefsKey::key);
            // A missing key gives a default entry, so that the checks below fail instead of
            // reading past the end.
            return found == exported.playerPrefsKeys.end() ? PlayerPrefsKey() : *found;
        };
        EXPECT_EQ(entry("Money").i, 1234);
        // The type must be right as well as the value, even where the registry gave Money as 1 or
        // did not list it.
        EXPECT_EQ(entry("Money").type, ValueType::ProtectedInt);
        EXPECT_THAT(entry("CarGuids").s, testing::HasSubstr("Car_0123456789"));
        EXPECT_EQ(SaveManager::OwnedCarsCount(), 1);
    }
}

TEST_F(Save, ARegistryThatMatchesTheStoreIsLeftAsItIs) {
    SaveManager::SetMoney(5);
    SaveManager::SetInt("a", 1);
    SaveManager::SetFloat("a", 2);  // Still listed as Int, as it was first written.
    const std::string exported = SaveManager::ExportPlayerPrefsData();
    ASSERT_TRUE(SaveManager::ImportPlayerPrefsData(exported));
    EXPECT_EQ(SaveManager::ExportPlayerPrefsData(), exported);
    // The value of a is a float listed as Int. That mismatch comes from normal use and must not
    // set off a repair.
    EXPECT_FALSE(game.Logged("mended"));
}

TEST_F(Save, AWipeAlsoForgetsTheRegistry) {
    SaveManager::SetMoney(5);
    SaveManager::DeleteAll();
    SaveManager::SetTutorialDone(true);
    EXPECT_FALSE(SaveManager::HasKey("Money"));
    // The two are the registry itself and the tutorial's flag, which was set after the wipe.
    EXPECT_EQ(PlayerPrefsData(SaveManager::ExportPlayerPrefsData()).playerPrefsKeys.size(), 2u);
}

TEST_F(Save, BadStoredValuesReadAsTheirDefaults) {
    for (const char* key : {"CharacterData", "HousesData", "HouseData1", "CarGuids", "LastPlayDate"})
        SaveManager::SetString(key, "{broken");
    // 99 is out of range for all four. Each must fall back to its default, not to the nearest
    // valid value: the language to 0, the region to -1, the view distance to 1.
    for (const char* key : {"LanguageId", "NetworkRegion", "ViewDistance", "TutorialDone"})
        SaveManager::SetInt(key, 99);
    EXPECT_FALSE(SaveManager::LoadCharacterData().customizationData);
    EXPECT_FALSE(SaveManager::LoadHouseData(1));
    EXPECT_EQ(ToJsonText(SaveManager::LoadHousesData()), ToJsonText(HousesData()));
    EXPECT_EQ(SaveManager::OwnedCarsCount(), 0);
    EXPECT_EQ(SaveManager::LastPlayDate().ticks, 0);
    EXPECT_FALSE(SaveManager::TutorialDone());
    EXPECT_EQ(SettingsController::SelectedLanguageId(), 0);
    EXPECT_EQ(SettingsController::SelectedRegion(), -1);
    EXPECT_EQ(SettingsController::ViewDistance(), 1);
}

TEST_F(Save, TheBestMissionNeverGoesDownAndAMadeUpNameIsKept) {
    SaveManager::SetLastFinishedMission(MissionGroup::Racing, 4);
    SaveManager::SetLastFinishedMission(MissionGroup::Racing, 2);
    EXPECT_EQ(SaveManager::GetLastFinishedMission(MissionGroup::Racing), 4);
    // A group without a finished mission gives -1, which keeps it apart from one where mission 0
    // is done.
    EXPECT_EQ(SaveManager::GetLastFinishedMission(MissionGroup::Stunt), -1);
    // No name has been set, so this call makes one up. It has to be stored at once, or the next
    // call would return a different one.
    const std::string name = SaveManager::PlayerName();
    EXPECT_THAT(name, testing::MatchesRegex("User_[a-z0-9]{6}"));
    EXPECT_EQ(SaveManager::PlayerName(), name);
}

TEST_F(Save, TheWalletRefusesWhatItCannotPayAndSaturates) {
    constexpr int kMost = std::numeric_limits<int>::max();
    SaveManager::SetMoney(100);
    EXPECT_FALSE(GameFinances::MakePurchase(101));
    // The refused purchase reports itself in a message box, which needs frames to appear.
    game.Frames(2);
    EXPECT_TRUE(game.Shows(LanguageManager::GetString(FoundationLines::kNotEnoughMoney)));
    EXPECT_TRUE(GameFinances::MakePurchase(100));
    // The purchase has just emptied the wallet. Unlike MakePurchase, this may take it below zero.
    GameFinances::RemoveFinances(30, true);
    EXPECT_EQ(SaveManager::Money(), -30);
    // -30 - 2147483647 lies below the least int, so the balance stops at -2147483648 instead of
    // wrapping round.
    GameFinances::RemoveFinances(kMost, false);
    EXPECT_EQ(SaveManager::Money(), std::numeric_limits<int>::min());
    // From the least int the sums are -1 and then 2147483646. The third would overflow and stops
    // at the maximum.
    for (int i = 0; i < 3; ++i) GameFinances::AddFinances(kMost, false);
    EXPECT_EQ(SaveManager::Money(), kMost);
}

TEST_F(Save, ThePlayTimeGoesOnGrowingPastWhatAFloatCouldAdd) {
    // Near 600000 neighbouring floats are 0.0625 apart. The 500 frames below make 10 s, or 0.02 s
    // each, which is less than half that gap, so adding them to a float one by one would leave it
    // unchanged.
    SaveManager::SetPlayTimeSeconds(600000);
    SceneObject::Create("First").Add<PlayTimeCounter>();
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->Add<PlayTimeCounter>();
    // The second counter removes its own object, so that the time is not counted twice.
    EXPECT_FALSE(second);
    game.Frames(500);
    EXPECT_NEAR(PlayTimeCounter::Instance->playTime, 600010, 0.1);
    // The bound is looser than the one above, because the stored time may lag behind the counter.
    EXPECT_GT(SaveManager::PlayTimeSeconds(), 600005);
}

}  // namespace
}  // namespace ct
