#include <gmock/gmock.h>

#include <thread>

#include "journeys/support/Launch.h"
#include "platform/core/Random.h"
#include "support/Sources.h"
#include "support/TextFit.h"

namespace ct {
namespace {

int Setting(const char* name, int fallback) { return std::getenv(name) ? std::atoi(std::getenv(name)) : fallback; }

/// Presses whatever is pressable, with a liking for what it has not tried, and now and then drags, types or holds a
/// key.
class Monkey {
public:
    Monkey(Player& player, int seed) : player(player), random(seed) {}

    void Act() {
        if (player.HasQuit()) player.Restart();
        ++actions;
        std::vector<WidgetInfo> choices;
        player.WaitUntil(
            "a way out of this screen", [&] { return player.HasQuit() || !(choices = Pressable()).empty(); },
            kPatienceSeconds);
        if (!player.HasQuit()) ++scenes[player.Scene()];
        const float roll = random.Value();
        if (roll < 0.8f) {
            Press(choices);
        } else if (roll < 0.88f) {
            const Vec2 from = PointIn(random.Pick(choices).rect);
            player.Drag(from, PointIn({0, 0, 1280, 720}), 3);
        } else if (roll < 0.9f) {
            player.Send(Format("type {}", random.Pick(kTexts)));
        } else {
            player.PressKey(random.Pick(kKeys), random.Range(0.f, 1.5f));
        }
        if (!player.HasQuit()) player.Wait(random.Range(0.f, 0.3f));
        if (!player.HasQuit() && actions % 20 == 0) {
            EXPECT_GE(Saved(player, "Money").Int(), 0);
            player.Logged("");  // Reads the log, where an exception fails the test.
        }
    }

    /// How many actions began on each scene.
    std::map<std::string, int> scenes;
    int actions = 0;
    int returns = 0;  ///< To its map or room, from the menu.
    bool readsTexts = false;
    std::set<std::string> badlyFittedTexts;  ///< With the scene each was met in, as are the English ones.

private:
    const EnglishLeftovers english;
    static constexpr float kPatienceSeconds = 30;
    static constexpr const char* kKeys[] = {"W", "W", "S", "A",      "D",      "Space",
                                            "F", "E", "Q", "Escape", "Return", "Backspace"};
    static constexpr const char* kTexts[] = {"0", "-1", "99999999999", "<b>{0}{", "\u00e9\U0001F697", "%s;|"};

    std::vector<WidgetInfo> Pressable() {
        std::vector<WidgetInfo> widgets = player.Widgets();
        if (readsTexts) {
            const std::string scene = player.Scene();
            for (const std::string& text : BadlyFittedTexts(widgets)) badlyFittedTexts.insert(scene + ": " + text);
            // Deleting all progress, or a tap in the language list, can bring the English game back.
            const bool inIndonesian =
                std::ranges::any_of(widgets, [&](const WidgetInfo& widget) { return english.Indonesian(widget.text); });
            for (const WidgetInfo& widget : widgets) {
                if (inIndonesian && english.In(widget.text))
                    badlyFittedTexts.insert(Format("{}: {} in English", scene, widget.text));
            }
        }
        std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.pressable; });
        return widgets;
    }

    Vec2 PointIn(Rect area) {
        return area.Min() + area.Size() * Vec2{random.Range(0.2f, 0.8f), random.Range(0.2f, 0.8f)};
    }

    void Press(const std::vector<WidgetInfo>& choices) {
        const WidgetInfo &one = random.Pick(choices), &other = random.Pick(choices);
        const WidgetInfo& chosen = presses[one.path] <= presses[other.path] ? one : other;
        ++presses[chosen.path];
        player.Tap(PointIn(chosen.rect));
    }

    Player& player;
    Random random;
    std::map<std::string, int> presses;
};

/// A monkey must not stop at the pilot's goodbye, which comes whenever it finds "exit". One that is let loose in a map
/// or a room is taken back there whenever it finds its way to the menu, which has a monkey of its own.
void LetLoose(Monkey& monkey, Player& player, int actions, const std::function<void()>& goBack) {
    for (int i = 0; i < actions && !testing::Test::HasFailure(); ++i) {
        try {
            if (goBack && (player.HasQuit() || player.Scene() == "Menu")) {
                ++monkey.returns;
                player.Restart();
                ReachMenu(player);
                goBack();
            }
            monkey.Act();
        } catch (const std::exception& error) {
            if (!std::string_view(error.what()).starts_with("The game has quit")) throw;
            player.Restart();
        }
    }
}

class Monkeys : public testing::Test {
protected:
    Monkeys() {
        ReachMenu(player);
        Prepare();
    }

    /// From the menu, to the menu with money to spend and a car to drive.
    void Prepare() {
        RestartWith(player, Json::Object({{"Money", 2'000'000}, {"XP", 100'000}, {"TutorialDone", 1}}));
        for (const char* step : {"Sections/Cars", "Tabs/Dealer", "Buy", "Yes"}) player.Press(step);
        player.Restart();
        ReachMenu(player);
    }

    /// Again, when the monkey has lost all progress, car included: by deleting it, or by taking an early copy from the
    /// cloud.
    void PrepareAfresh() {
        const Json cars = Json::Parse(Saved(player, "CarGuids").String()).value_or(Json());
        if (cars["list"].Size() == 0) Prepare();
    }

    /// From the menu's home screen into a map of the seed's, alone.
    void EnterAMap() {
        PrepareAfresh();
        for (const char* step : {"HomeScreen/Play", "Modes/Singleplayer", seed % 2 == 1 ? "Harbourside" : "Highpass"})
            player.Press(step);
        player.WaitUntil("the map", [&] { return player.CanPress("Pause"); });
    }

    /// From the menu's home screen into a room of its own.
    void HostARoom() {
        PrepareAfresh();
        for (const char* step : {"HomeScreen/Play", "Modes/Multiplayer", "Side/Host"}) player.Press(step);
        player.Type("RoomName", "Zoo");
        player.Press("Create");
        player.WaitUntil("the room", [&] {
            return std::this_thread::sleep_for(std::chrono::milliseconds(20)), player.CanPress("Pause");
        });
    }

    /// Prints where the monkey went, so that a long run can be accounted for. Gives the texts that did not fit, when
    /// it reads them.
    std::set<std::string> Play(const std::function<void()>& goBack = {}, bool readsTexts = false) {
        if (goBack) goBack();
        Monkey monkey(player, seed);
        monkey.readsTexts = readsTexts;
        LetLoose(monkey, player, Setting("CROSSTOWN_MONKEY_ACTIONS", 500), goBack);
        std::string where;
        for (const auto& [scene, actions] : monkey.scenes) where += Format(" {}={}", scene, actions);
        std::cout << Format("Seed {}: {} actions, {} returns;{}\n", seed, monkey.actions, monkey.returns, where);
        return monkey.badlyFittedTexts;
    }

    const int seed = Setting("CROSSTOWN_MONKEY_SEED", 1);
    Player player{{.seed = seed}};
};

TEST_F(Monkeys, InTheMenu) { Play(); }

TEST_F(Monkeys, InAMap) {
    Play([&] { EnterAMap(); });
}

struct Screen {
    const char* size;
    bool inARoom;
};

/// Indonesian runs longest; the monkey reads every text it comes across in a map or a room, on the narrowest screen and
/// on the widest. The menu's screens have a tour of their own.
class IndonesianMonkeys : public Monkeys, public testing::WithParamInterface<Screen> {};

TEST_P(IndonesianMonkeys, FindEveryTextFittingItsBox) {
    player.options.size = GetParam().size;
    constexpr int kPastTheReviewQuestion = 100;  // Visits of the menu, so that no question stands in the way.
    RestartWith(player, Json::Object({{"LanguageId", 1}, {"MenuEnterTimes", kPastTheReviewQuestion}}));
    const auto goBack = [&] { GetParam().inARoom ? HostARoom() : EnterAMap(); };
    EXPECT_THAT(Play(goBack, true), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, IndonesianMonkeys,
                         testing::Values(Screen{"1024x768", false}, Screen{"1680x720", false},
                                         Screen{"1024x768", true}),
                         [](const auto& test) {
                             return Format("{}At{}", test.param.inARoom ? "InARoom" : "InAMap", test.param.size);
                         });

TEST_F(Monkeys, InARoom) {
    Play([&] { HostARoom(); });
}

}  // namespace
}  // namespace ct
