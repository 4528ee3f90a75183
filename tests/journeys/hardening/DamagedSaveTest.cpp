#include <gmock/gmock.h>

#include "journeys/support/Launch.h"

// Saves damaged between launches, a byte here and there, as a bad sector, a stray write or a half-synced folder leaves
// them; then the game is started again and looked at as the player sees it.
namespace ct {
namespace {

/// Overwrites every stretch of the file that reads `from` with `to`, of the same length; the count of them.
int Damage(const Path& file, std::string_view from, std::string_view to) {
    EXPECT_EQ(from.size(), to.size());
    std::string bytes = ReadFile(file).value_or("");
    int count = 0;
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()), ++count)
        bytes.replace(at, to.size(), to);
    EXPECT_TRUE(WriteFile(file, bytes));
    return count;
}

/// The other digit in the same place, as one flipped bit or a cheat's edit would leave it.
std::string ChangeFirstDigit(std::string text) {
    const size_t digit = text.find_first_of("0123456789");
    text[digit] = text[digit] == '9' ? '1' : static_cast<char>(text[digit] + 1);
    return text;
}

/// Somebody past the tutorial who has bought a car, and has money left.
class DamagedSave : public testing::Test {
protected:
    DamagedSave() {
        ReachMenu(player);
        RestartWith(player, Json::Object({{"TutorialDone", 1}}));
        for (const char* button : {"Sections/Cars", "Tabs/Dealer", "Buy", "Choice/Yes"}) player.Press(button);
        player.WaitUntil("the purchase", [&] { return Cars() == 1; });
        money = Saved(player, "Money").Int();
        EXPECT_GT(money, 0);
        belongings = Belongings();
        exported = player.Save().Dump();
        player.Quit();
    }

    Path Store() const { return player.DataDir() / "save.sqlite"; }
    Path CloudFile() const { return player.DataDir() / "cloud" / "CloudSaveFileName.save"; }
    /// As the menu shows an amount of money.
    static std::string Shown(int amount) {
        std::string digits = std::to_string(amount);
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
        return digits + " CR";
    }
    /// The sealed record of the money, as it lies in the store's file.
    std::string MoneyRecord() const { return Format("Money{}:", money); }
    /// The save as it was when the money was all but gone: a copy that must not come back.
    std::string PoorerExport() const {
        const std::string entry = Format(R"("key":"Money","type":3,"s":"","i":{})", money);
        std::string poorer = exported;
        return poorer.replace(poorer.find(entry), entry.size(), R"("key":"Money","type":3,"s":"","i":1)");
    }
    int Cars() {
        return static_cast<int>(Json::Parse(Saved(player, "CarGuids").String()).value_or(Json())["list"].Size());
    }
    /// What a player would call the save: the money, and each car with its record.
    Json Belongings() {
        Json belongings = Json::Object({{"Money", Saved(player, "Money")}, {"CarGuids", Saved(player, "CarGuids")}});
        // Held here: a loop over a part of the parsed temporary would read it after it is gone.
        const Json cars = Json::Parse(Saved(player, "CarGuids").String()).value_or(Json());
        for (const Json& guid : cars["list"]) belongings.Set(guid.String(), Saved(player, guid.String()));
        return belongings;
    }
    void Launch() {
        player.Restart();
        ReachMenu(player);
    }

    Player player;
    int money = 0;
    Json belongings;
    std::string exported;  ///< The save, as the cloud copy holds it.
};

TEST_F(DamagedSave, ADamagedMoneyRecordOrALostKeyIsToldAndAGoodCloudCopyRestoresEverything) {
    // An older copy than the save, as the last return from a map left it.
    WriteCloudCopy(CloudFile().parent_path(), 1, exported);
    const std::pair<std::string, std::string> damages[] = {
        {MoneyRecord(), ChangeFirstDigit(MoneyRecord())},
        {"protectionKey", "protectionKez"},
    };
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        player.Quit();
        ASSERT_GT(Damage(Store(), from, to), 0);
        Launch();
        EXPECT_TRUE(player.Sees("was damaged"));
        Acknowledge(player);
        EXPECT_TRUE(player.Sees(Shown(money)));
        EXPECT_EQ(Belongings(), belongings);
    }
    EXPECT_TRUE(std::filesystem::exists(player.DataDir() / "save.sqlite.damaged-2"));

    Launch();
    EXPECT_FALSE(player.Sees("was damaged"));
    EXPECT_EQ(Belongings(), belongings);
}

TEST_F(DamagedSave, WithoutACloudCopyADamagedMoneyRecordIsToldOnceAndKeptAside) {
    ASSERT_EQ(Damage(Store(), MoneyRecord(), ChangeFirstDigit(MoneyRecord())), 1);
    const std::string asFound = ReadFile(Store()).value();
    Launch();
    EXPECT_TRUE(player.Sees("was damaged"));
    player.Shot("save-damaged");
    Acknowledge(player);
    EXPECT_TRUE(player.Sees(Shown(0)));
    EXPECT_EQ(Cars(), 1);
    EXPECT_EQ(ReadFile(player.DataDir() / "save.sqlite.damaged-1"), asFound);

    Launch();
    EXPECT_FALSE(player.Sees("was damaged"));
    EXPECT_EQ(Cars(), 1);
}

TEST_F(DamagedSave, ACloudCopyWhoseHeaderIsDamagedCountsAsOldestAndTheNextUploadReplacesIt) {
    const std::pair<std::string, std::string> damages[] = {
        {R"({"playedSeconds")", R"({"playedSecondz")"},    // It lacks its played time.
        {R"({"playedSeconds":)", R"({"playedSeconds";)"},  // It cannot be read at all.
    };
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        WriteCloudCopy(CloudFile().parent_path(), 1e9, PoorerExport());  // It claims to have been played for ever.
        ASSERT_EQ(Damage(CloudFile(), from, to), 1);
        Launch();
        EXPECT_TRUE(player.Sees(Shown(money)));
        EXPECT_EQ(Belongings(), belongings);
        player.Quit();
    }

    Launch();
    for (const char* button : {"Play", "Singleplayer", "Harbourside"}) player.Press(button);
    player.WaitForScene("Harbourside");
    player.WaitUntil("the HUD", [&] { return player.CanPress("Jump"); });
    player.Press("Toolbar/Pause");
    player.Press("Buttons/Menu");
    ReachMenu(player);
    const std::string copy = ReadFile(CloudFile()).value();
    const Json header = Json::Parse(copy.substr(0, copy.find('\n'))).value_or(Json());
    EXPECT_GT(header["playedSeconds"].Double(-1), 0);
    EXPECT_LT(header["playedSeconds"].Double(), 1e9);
    EXPECT_THAT(copy, testing::HasSubstr(Format(R"("key":"Money","type":3,"s":"","i":{})", money)));
}

TEST_F(DamagedSave, ADamagedListOfKeysStillExportsTheMoneyAndTheCars) {
    const std::pair<std::string, std::string> damages[] = {
        {R"({"keysList":[)", R"({"keysList":{)"},            // The list cannot be read.
        {R"({"key":"Money",)", R"({"key":"Monex",)"},        // It names a key that is not there.
        {R"({"key":"CarGuids",)", R"({"key":"CarGuidz",)"},  // The same for the cars.
        {R"("key":"KeysData","valueType":0)", R"("key":"KeysData","valueType":9)"},
    };
    Launch();  // A save that this version wrote is taken as it is.
    EXPECT_FALSE(player.Logged("mended from it"));
    player.Quit();
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        ASSERT_GT(Damage(Store(), from, to), 0);
        Launch();
        EXPECT_FALSE(player.Sees("was damaged"));
        EXPECT_TRUE(player.Sees(Shown(money)));
        EXPECT_EQ(Belongings(), belongings);
        player.Quit();
    }
}

TEST_F(DamagedSave, ACloudCopyWithAnyEntryThatCannotBeReadChangesNothing) {
    std::string damaged = PoorerExport();
    // Every entry after the first has lost the name of its type, as one bad sector would leave them.
    for (size_t at = damaged.find(R"("type")", damaged.find(R"("type")") + 1); at != std::string::npos;
         at = damaged.find(R"("type")", at + 1))
        damaged[at + 2] = 'i';
    WriteCloudCopy(CloudFile().parent_path(), 1e9, damaged);
    Launch();
    EXPECT_TRUE(player.Sees(Shown(money)));
    EXPECT_EQ(Belongings(), belongings);
}

}  // namespace
}  // namespace ct
