/*
 * Checks how numbers, dates and translated lines are written and read. The first tests call the
 * formatting and parsing functions directly with edge cases. The language tests gather the line
 * numbers in use from the source texts and the ad cards, then look each one up in every language
 * file, and finally switch the language under living labels. LinesInUse must find the lines first,
 * since the comparison is only as good as that set.
 */
#include <regex>

#include "game/foundation/DateTime.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tools.h"
#include "game/menu/SettingsController.h"
#include "platform/scene/Resources.h"
#include "platform/services/Ads.h"
#include "platform/ui/Widget.h"
#include "support/Sources.h"
#include "support/TestGame.h"

namespace ct {
namespace {

using namespace Tools;

TEST(Text, NumbersAreWrittenAsThePlayerAndTheNetworkExpect) {
    // Some formats cut and others round: 0.999 stays at 99% and 9.99 s at 0:09.9, so neither
    // claims more than was reached, while 2499.6 N becomes 2,500. The smallest int is here because
    // its positive counterpart does not fit in an int.
    const std::pair<std::string, std::string_view> cases[] = {
        {FormatMoney(1234567, true), "1,234,567 CR"},
        {FormatMoney(-500, false), "-500"},
        {FormatMoney(std::numeric_limits<int>::min(), false), "-2,147,483,648"},
        {FormatRealMoney(1234.5f), "$1,234.50"},
        {FormatXp(12500), "12,500 XP"},
        {FormatPercentage(0.999f), "99%"},
        {FormatBrakesForce(2499.6f), "2,500 N"},
        {FormatRaceTime(65.4f), "1:05.4"},
        {FormatRaceTime(9.99f), "0:09.9"},
        {FormatNormalTime(125), "2m 05s"},
        {RoundFloat(-2.7f, 0), "-2"},
        {RoundFloat(1.25f, 1), "1.2"},
        {RoundFloat(1, 2), "1"},
        {SerializeVector3({1.5f, -2, 0}), "1.5%-2%0"},
        {SerializeVector3({1e7f, 0.00005f, 1234.5678f}), "1E+07%5E-05%1234.568"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Text, WhatIsNoNumberReadsAsZero) {
    // A part that is no number, is empty or overflows gives zero for that component alone, so
    // "1.5%x%3" keeps 1.5 and 3. With too few parts the whole vector is zero, as "1.5%-2" shows.
    const std::pair<const char*, Vec3> cases[] = {{" +1.5 %-2E1%1,000", {1.5f, -20, 1000}},
                                                  {"1.5%-2", {}},
                                                  {"1.5%x%3", {1.5f, 0, 3}},
                                                  {"nan%inf%0x10", {}},
                                                  {"1e99%%2", {0, 0, 2}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(DeserializeVector3(text), expected) << text;
    EXPECT_EQ(DeserializeQuaternion("1%2%3"), Quat());
}

TEST(Text, AServersDateIsReadExactlyAndInLocalTime) {
    // In POSIX notation ONE-1 is a zone one hour ahead of GMT, so 23:59:30 on 5 March becomes
    // 12:59:30 AM on 6 March. The C library takes up the new zone when tzset is called.
    setenv("TZ", "ONE-1", 1);
    tzset();
    EXPECT_EQ(DateTime::ParseHttpDate("Tue, 05 Mar 2024 23:59:30 GMT").value().ToString(), "3/6/2024 12:59:30 AM");
    // Refused are an empty text, a day that does not exist, a zone other than GMT and another date
    // format.
    for (const char* text : {"", "Tue, 31 Feb 2024 23:59:30 GMT", "Tue, 05 Mar 2024 23:59:30 CET", "2024-03-05"})
        EXPECT_FALSE(DateTime::ParseHttpDate(text)) << text;
}

// Returns the first capture group of every match, copied into strings, or an empty list when
// nothing matches.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// Every line that the code names, alone or in a table, or that an ad card uses.
std::set<int> LinesInUse() {
    std::set<int> lines;
    // The first pattern finds constants such as kYes{12}, the second a bare Line{12} or Line(12).
    const std::regex named(R"(\bk\w+\{(\d+)\})"), inTable(R"(\bLine[{(](\d+)[})])");
    for (const std::string& code : SourceTexts()) {
        for (const std::string_view row : Split(code, '\n')) {
            // Cutting the row at the first // keeps numbers in comments out of the set.
            const std::string text(row.substr(0, row.find("//")));
            for (const std::string& index : Matches(text, inTable)) lines.insert(std::stoi(index));
            // A constant of another type can also look like kName{12}, so names count only on rows
            // that declare a Line.
            if (text.find("constexpr Line ") == std::string::npos) continue;
            for (const std::string& index : Matches(text, named)) lines.insert(std::stoi(index));
        }
    }
    for (const AdCreative& card : Resources::Data<std::vector<AdCreative>>("AdCards"))
        lines.insert({card.body.index, card.callToAction.index});
    return lines;
}

TEST(Text, EveryLanguageHasEveryLineInUseWithTheSameArguments) {
    TestGame game;
    const std::regex argument(R"((\{\d+\}))");
    const std::set<int> inUse = LinesInUse();
    // If the scan found nothing, the loops below would pass without checking a line.
    ASSERT_GT(inUse.size(), 200u);
    std::map<int, std::set<std::string>> arguments;
    for (const LanguageInfo& language : LanguageResources::Shared().languages) {
        const std::string file = Resources::Text(language.textFile);
        const std::vector<std::string_view> lines = Split(file, '\n');
        for (const int index : inUse) {
            SCOPED_TRACE(Format("{}, line {}", language.languageName, index));
            // Must stop the test, because the next line reads at this index.
            ASSERT_LT(index, std::ssize(lines));
            EXPECT_NE(lines[index], "");
            const std::vector<std::string> found = Matches(std::string(lines[index]), argument);
            const std::set<std::string> own(found.begin(), found.end());
            // The first language stores its arguments for the line and later ones get that stored
            // set back to compare with. Sets ignore order and repetition, so a translation may
            // move {1} before {0} but not drop it.
            EXPECT_EQ(arguments.try_emplace(index, own).first->second, own);
        }
    }
}

TEST(Text, AHiddenLabelCatchesUpWithTheLanguageAndAMissingLineIsEmpty) {
    TestGame game;
    const Widget screen = Widget::Screen(SceneObject::Create("Screen"));
    const Ref<Label> shown = screen.Text("Shown", FoundationLines::kYes);
    const Ref<Label> hidden = screen.Text("Hidden", FoundationLines::kNo);
    game.Frames();
    // The label is inactive when the language changes, so it has to fetch its new text on being
    // shown again.
    hidden->Object().SetActive(false);
    SaveManager::SetInt("LanguageId", 1);
    SettingsController::OnLanguageChanged();
    EXPECT_EQ(shown->Text(), "Ya");
    hidden->Object().SetActive(true);
    EXPECT_EQ(hidden->Text(), "Tidak");

    EXPECT_EQ(LanguageManager::GetString(Line(100000)), "");
    EXPECT_TRUE(game.Logged("100000"));
    // An unknown escape loses its backslash and keeps the letter, so \q becomes q.
    EXPECT_EQ(LanguageManager::Unescape(R"(a\nb\\\u00e9\q)"), "a\nb\\éq");
}

}  // namespace
}  // namespace ct
