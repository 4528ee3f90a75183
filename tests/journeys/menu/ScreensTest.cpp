/*
 * Walks one player through the whole menu at three screen sizes in two languages and checks the
 * layout at each stop. The tour is a single chain: the buttons of a stop are pressed from wherever
 * the stop before it ended, so adding, removing or reordering one affects those after it. At a
 * stop the test waits, takes a picture, and passes the list of widgets to the checks for overlap,
 * thumb size and leftover English. Two stops get a further check of their own.
 */
#include "journeys/menu/Owner.h"
#include "support/Sources.h"

namespace ct {
namespace {

/// A tour of the menu; a stop is the buttons that lead on from the one before.
const std::vector<std::pair<const char*, std::vector<const char*>>> kTour = {
    {"home", {}},
    {"settings", {"Profile/Settings"}},
    {"regions", {"Region/Change"}},
    {"news", {"Confirm", "Head/Close", "Profile/News"}},
    {"ladder", {"Changelog/Box/Close", "FreeCash"}},
    {"garage", {"TopBar/Back", "Sections/Cars"}},
    {"dealer", {"Tabs/Dealer", "Next"}},
    {"dealer-locked", {"Previous", "Previous"}},
    {"engine", {"TopBar/Back", "Sections/Tuning"}},
    {"gearbox", {"Categories/Gearbox"}},
    {"brakes", {"Categories/Brakes", "Next"}},
    {"tires", {"Categories/Tires", "Next"}},
    {"weight", {"Categories/Weight"}},
    {"drive", {"Categories/Drive"}},
    {"suspension", {"Categories/Suspension"}},
    {"paint", {"Tabs/Appearance", "Pearl"}},
    {"horn", {"Categories/Horn"}},
    {"neon", {"Categories/Neon", "Buy"}},
    {"plate", {"Categories/Plate"}},
    {"spoiler", {"Categories/Spoiler", "Next", "Next"}},
    {"muffler", {"Categories/Muffler", "Next"}},
    {"roof-rack", {"Categories/RoofRack", "Next"}},
    {"scoop", {"Categories/Scoop", "Next"}},
    {"rims", {"Tabs/Wheels", "Groups/Sport"}},
    {"wheel-size", {"Categories/Size", "Sides/Rear"}},
    {"wheel-color", {"Categories/Color"}},
    {"stickers", {"Tabs/Stickers"}},
    {"sticker-shelf", {"Categories/Flames"}},
    {"character", {"TopBar/Back", "Sections/Character"}},
    {"house", {"TopBar/Back", "Sections/House"}},
    {"play", {"TopBar/Back", "HomeScreen/Play"}},
    {"maps", {"Modes/Singleplayer"}},
    {"missions", {"TopBar/Back", "Groups/Parking"}},
    {"rooms", {"TopBar/Back", "Modes/Multiplayer"}},
};

// The intersection's size is the smaller far corner minus the larger near corner, and it goes
// negative on an axis where the two are apart. Both axes must exceed the slack: spans 0 to 100 and
// 95 to 200 share 5 pixels, which is let pass.
bool Overlap(Rect a, Rect b) {
    constexpr float kSlackPixels = 8;
    const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return shared.x > kSlackPixels && shared.y > kSlackPixels;
}

void ExpectNoControlsOverlap(const std::vector<WidgetInfo>& widgets) {
    for (auto back = widgets.begin(); back != widgets.end(); ++back) {
        // Starting one past the back widget visits each pair once. A front widget whose path
        // begins with the back one's path is skipped, since a button inside a pressable panel is
        // bound to lie on it.
        for (auto front = back + 1; back->pressable && front != widgets.end(); ++front) {
            EXPECT_FALSE(front->pressable && !front->path.starts_with(back->path) && Overlap(back->rect, front->rect))
                << front->path << " lies on " << back->path;
        }
    }
}

/// Every control can be hit with a thumb. `unit` is the pixels of a canvas unit.
void ExpectThumbSized(const std::vector<WidgetInfo>& widgets, float unit) {
    constexpr float kSmallestUnits = 40;
    for (const WidgetInfo& widget : widgets) {
        EXPECT_FALSE(widget.pressable && std::min(widget.rect.width, widget.rect.height) < kSmallestUnits * unit)
            << widget.path << " is " << widget.rect.width << " by " << widget.rect.height << " pixels";
    }
}

/// The cards of a carousel that is not scrolled lie across the box, none cut off at its edge.
void ExpectCardsFitAcross(const std::vector<WidgetInfo>& widgets, std::string_view card, std::string_view across) {
    const auto edge = std::ranges::find_if(widgets, [&](const WidgetInfo& w) { return w.path.ends_with(across); });
    // A fatal failure leaves only this function, so the tour goes on, but without it the end
    // iterator would be read below.
    ASSERT_NE(edge, widgets.end()) << across;
    std::vector<Rect> cards;
    for (const WidgetInfo& widget : widgets) {
        if (!widget.path.ends_with(card)) continue;
        // Stored before the width check, so the first card is compared with itself and later ones
        // with the first.
        cards.push_back(widget.rect);
        EXPECT_GE(widget.rect.x, edge->rect.x - 1) << widget.text;
        EXPECT_LE(widget.rect.Max().x, edge->rect.Max().x + 1) << widget.text;
        // What the box cuts off is not reported, so a cut card is a narrow one.
        EXPECT_NEAR(widget.rect.width, cards.front().width, 1) << widget.text;
    }
    // Without this, a renamed card path would match nothing and the loop would pass without
    // checking anything.
    EXPECT_GT(cards.size(), 1u);
}

struct Display {
    int language;
    const char* size;
};

// Owner is a test fixture already, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Screens : public Owner, public testing::WithParamInterface<Display> {};

TEST_P(Screens, EveryOneIsReachedAndNoControlsOverlapOrAreTooSmall) {
    // The fixture's constructor has already run the game at its default size, so the size is set
    // before this restart.
    player.options.size = GetParam().size;
    RestartWith(player, Json::Object({{"LanguageId", GetParam().language}}));
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(GetParam().size, "%dx%d", &width, &height), 2);
    // The smaller ratio wins: 1024x768 gives min(0.8, 1.07) = 0.8, so 40 units are 32 pixels,
    // while 1680x720 gives 1 and asks for 40.
    const float unit = std::min(width / 1280.f, height / 720.f);  // The canvas is 720 high and 1280 wide or more.
    const EnglishLeftovers english;
    for (const auto& [name, buttons] : kTour) {
        SCOPED_TRACE(name);
        for (const char* button : buttons) player.Press(button);
        player.Wait(1.5f);  // For the camera.
        player.Shot(Format("menu-{}-{}-{}", GetParam().language, GetParam().size, name));
        ExpectNoControlsOverlap(player.Widgets());
        ExpectThumbSized(player.Widgets(), unit);
        for (const WidgetInfo& widget : player.Widgets())
            EXPECT_FALSE(GetParam().language == 1 && english.In(widget.text))
                << widget.path << " reads " << widget.text;
        // Wrapped in a string_view because comparing two char pointers would compare addresses and
        // not text.
        if (std::string_view(name) == "news") ExpectCardsFitAcross(player.Widgets(), "/Change", "Changelog/Box/Close");
        if (std::string_view(name) == "character" && GetParam().language == 1) {
            EXPECT_EQ(player.TextOf("Browser/Name"), "1 dari 5");  // Counted in the player's language too.
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Screens,
                         testing::Values(Display{0, "1024x768"}, Display{0, "1280x720"}, Display{0, "1680x720"},
                                         Display{1, "1024x768"}, Display{1, "1280x720"}, Display{1, "1680x720"}),
                         [](const auto& test) {
                             // Gives names such as Language0At1024x768, which are unique and hold
                             // only letters and digits, as the test framework requires.
                             return Format("Language{}At{}", test.param.language, test.param.size);
                         });

}  // namespace
}  // namespace ct
