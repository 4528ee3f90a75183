/*
 * Checks how typed text becomes drawn letters: Arabic letters are joined, right-to-left runs are
 * put in display order, and a layout finds glyphs and breaks rows. The tests of joining and order
 * work on decoded code points alone, while those of fonts and rows run in a TestGame.
 */
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/render/Bidi.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widget.h"
#include "support/TestGame.h"

namespace ct {
namespace {

std::u32string U32(std::string_view text) { return Utf8::Decode(text); }

/// What other players call themselves and their rooms, in the scripts that they write.
constexpr std::string_view kNames[] = {"김민준의 방", "محمد لاعب", "דוד כהן",     "王小明", "さくら",
                                       "Дмитрий",     "Νίκος",     "Zoë & Björn", "สมชาย",  "Speedy 🚗💨"};

TEST(Scripts, EveryScriptThatPlayersWriteIsDrawnWithoutEmptyBoxes) {
    TestGame game;
    Widget screen = Widget::Screen(SceneObject::Create("Screen"));
    Widget column = screen.Column("Names", 8).Size(900, 0);
    for (const std::string_view name : kNames) {
        SCOPED_TRACE(name);
        column.Text(std::string(name), std::string(name), TextStyle::Heading);
        for (const Font font : {Font::Regular, Font::Bold, Font::Racing}) {
            TextLayout layout;
            layout.SetText(std::string(name), font, false);
            for (const TextLayout::Letter& letter : layout.letters) {
                // A space needs no picture, and a taken letter only holds the place of one merged
                // into its neighbour, so neither is looked up.
                if (letter.code == ' ' || letter.code == Bidi::kTakenLetter) continue;
                EXPECT_TRUE(Glyphs::Draws(font, letter.code)) << std::hex << static_cast<uint32_t>(letter.code);
                EXPECT_GT(letter.advance, 0);
            }
        }
    }
    column.Field("Greeting").Size(400, 60);
    game.Press("Greeting");
    InputFeed::Text("مرحبا שלום 42");
    game.Frames(2);
    game.Screenshot("other-scripts");
}

TEST(Scripts, ArabicLettersJoinTheirNeighboursAndALamAlefBecomesOne) {
    // Meem, hah, meem, dal: a first, two middle and a last form.
    const Bidi::Shaped name = Bidi::Shape(U32("محمد"));
    EXPECT_EQ(name.letters, U32("\uFEE3\uFEA4\uFEE4\uFEAA"));
    // Odd levels mean right to left.
    EXPECT_TRUE(std::ranges::all_of(name.levels, [](uint8_t level) { return level % 2 == 1; }));
    // Lam and alef are drawn as one, which keeps the places of both.
    const Bidi::Shaped greeting = Bidi::Shape(U32("لا"));
    // Shape keeps one entry for each typed letter, so places still match the text; Display leaves
    // the taken one out.
    EXPECT_EQ(greeting.letters, std::u32string({Bidi::kTakenLetter, 0xFEFB}));
    EXPECT_EQ(Bidi::Display(U32("لا")), std::u32string({0xFEFB}));
}

TEST(Scripts, RightToLeftRunsAreDrawnAsTheyAreReadAndNumbersStayLeftToRight) {
    // The first letter with a direction sets that of the whole line. In "שלום 42" it is Hebrew, so
    // 42 moves to the left with its digits in order; in the case with Team it is Latin, so the
    // exclamation mark stays at the right end.
    const struct {
        const char* typed;
        const char* drawn;
    } kCases[] = {
        {"Room 7", "Room 7"},         {"שלום", "םולש"},     {"שלום 42", "42 םולש"},
        {"Team שלום!", "Team םולש!"}, {"(שלום)", "(םולש)"},  // Brackets are turned round, so they still enclose the
                                                             // word.
    };
    for (const auto& [typed, drawn] : kCases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(Bidi::Display(U32(typed)), U32(drawn));
    }
}

TEST(Scripts, ALabelWrapsInReadingOrderAndDrawsEachRowRightToLeft) {
    TestGame game;
    TextLayout layout;
    layout.SetText("אבג דהו", Font::Regular, false);
    const float wordWidth = layout.letters[0].advance + layout.letters[1].advance + layout.letters[2].advance;
    // Room for the first word and a fifth more, so the second must go to a new row.
    layout.Wrap(wordWidth * 1.2f, false);
    ASSERT_EQ(layout.rows.size(), 2u);
    // The order lists letter indexes from left to right, so the first letter, 0, comes last. The
    // space at index 3 is in neither row.
    EXPECT_EQ(layout.rows[0].order, (std::vector<size_t>{2, 1, 0})) << "the first word on the top row";
    EXPECT_EQ(layout.rows[1].order, (std::vector<size_t>{6, 5, 4}));
}

}  // namespace
}  // namespace ct
