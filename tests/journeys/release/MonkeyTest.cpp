#include <thread>

#include "journeys/support/Launch.h"
#include "platform/core/Random.h"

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
        std::vector<WidgetInfo> choices;
        player.WaitUntil(
            "a way out of this screen", [&] { return player.HasQuit() || !(choices = Pressable()).empty(); },
            kPatienceSeconds);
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
        if (!player.HasQuit() && ++actions % 20 == 0) {
            EXPECT_GE(Saved(player, "Money").Int(), 0);
            player.Logged("");  // Reads the log, where an exception fails the test.
        }
    }

    std::set<std::string> scenes;

private:
    static constexpr float kPatienceSeconds = 30;
    static constexpr const char* kKeys[] = {"W", "W", "S", "A",      "D",      "Space",
                                            "F", "E", "Q", "Escape", "Return", "Backspace"};
    static constexpr const char* kTexts[] = {"0", "-1", "99999999999", "<b>{0}{", "\u00e9\U0001F697", "%s;|"};

    std::vector<WidgetInfo> Pressable() {
        std::vector<WidgetInfo> widgets = player.Widgets();
        std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.pressable; });
        scenes.insert(player.Scene());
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
    int actions = 0;
};

/// A monkey must not stop at the pilot's goodbye, which comes whenever it finds "exit".
void LetLoose(Monkey& monkey, Player& player, int actions) {
    for (int i = 0; i < actions && !testing::Test::HasFailure(); ++i) {
        try {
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
        RestartWith(player, Json::Object({{"Money", 2'000'000}, {"XP", 100'000}, {"TutorialDone", 1}}));
        for (const char* step : {"Sections/Cars", "Tabs/Dealer", "Buy", "Yes"}) player.Press(step);
        player.Restart();
        ReachMenu(player);
    }

    void Play() {
        Monkey monkey(player, seed);
        LetLoose(monkey, player, Setting("CROSSTOWN_MONKEY_ACTIONS", 500));
    }

    const int seed = Setting("CROSSTOWN_MONKEY_SEED", 1);
    Player player{{.seed = seed}};
};

TEST_F(Monkeys, InTheMenu) { Play(); }

TEST_F(Monkeys, InAMap) {
    for (const char* step : {"Play", "Singleplayer", "Harbourside"}) player.Press(step);
    player.WaitUntil("the map", [&] { return player.CanPress("Pause"); });
    Play();
}

TEST_F(Monkeys, InARoom) {
    for (const char* step : {"Play", "Multiplayer", "Host"}) player.Press(step);
    player.Type("RoomName", "Zoo");
    player.Press("Create");
    player.WaitUntil("the room", [&] {
        return std::this_thread::sleep_for(std::chrono::milliseconds(20)), player.CanPress("Pause");
    });
    Play();
}

}  // namespace
}  // namespace ct
