/*
 * Plays the game by remote control: it runs crosstown-pilot as a child process, writes it commands
 * line by line and reads a line of JSON back for each. Send carries all of them and notices when
 * the process ends. Finding, waiting and pressing are built on it, and each look at the widgets
 * asks the game anew. Trouble with a command or a wait is thrown, while exceptions in the game's
 * log are recorded as test failures.
 */
#include "journeys/support/Player.h"

#include "support/TextFit.h"

namespace ct {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kPressPatienceSeconds = 8;

}  // namespace

Player::Player(PlayerOptions options) : options(std::move(options)) { Start(); }

Player::~Player() {
    // An exception that left a destructor would end the whole test process.
    try {
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void Player::Start() {
    // The options are read at each start, so a test may change one, such as the size, and restart
    // to apply it.
    std::vector<std::string> flags{"--data-dir", DataDir(),    "--date", options.date,
                                   "--size",     options.size, "--seed", std::to_string(options.seed)};
    if (!options.cloudDir.empty()) flags.insert(flags.end(), {"--cloud-dir", options.cloudDir});
    if (!options.server.empty()) flags.insert(flags.end(), {"--server", options.server});
    if (options.realtime) flags.emplace_back("--realtime");
    pilot.emplace("crosstown-pilot", flags, folder / "pilot.log");
}

void Player::Restart() {
    Quit();
    Start();
}

void Player::Quit() {
    if (!pilot) return;
    // The log can be asked for only while the game runs, so its last exceptions must be fetched
    // before the quit.
    ReadLog();
    Send("quit");
}

// A null answer, from closed output or a line that is not JSON, means that the process has ended
// badly; an answer with "quit" means that it is ending as it should. Either way it is waited for
// and pilot is cleared before anything is returned or thrown, so that Restart can start a new one.
Json Player::Send(const std::string& command) {
    if (!pilot) throw std::runtime_error("The game has quit before: " + command);
    pilot->WriteLine(command);
    Json answer = Json::Parse(pilot->ReadLine().value_or("")).value_or(Json());
    if (answer.IsNull() || answer["quit"].Bool()) {
        const int exitCode = pilot->Wait();
        pilot.reset();
        if (exitCode == 0 && !answer.IsNull()) return answer;
        constexpr size_t kShownLogBytes = 3000;
        const std::string printed = ReadFile(folder / "pilot.log").value_or("");
        // Keeps the end of the log: of 5000 bytes, those from 2000 on; a shorter log is shown
        // whole.
        throw std::runtime_error(Format("The pilot ended with {} at \"{}\":\n{}", exitCode, command,
                                        printed.substr(printed.size() - std::min(printed.size(), kShownLogBytes))));
    }
    if (!answer["ok"].Bool()) throw std::runtime_error(Format("\"{}\" failed: {}", command, answer["error"].String()));
    return answer;
}

void Player::ReadLog() {
    const Json answer = Send("log");
    for (const Json& line : answer["lines"]) {
        log.push_back(line["text"].String());
        if (line["kind"].String() == "exception") ADD_FAILURE() << "Logged exception: " << log.back();
    }
}

void Player::Fail(const std::string& reason) {
    std::string text = Format("{}. Scene \"{}\" shows:", reason, Scene());
    for (const WidgetInfo& widget : Widgets())
        text += Format("\n  {} {} \"{}\"", widget.pressable ? '*' : ' ', widget.path, widget.text);
    Shot("failure");
    throw std::runtime_error(text);
}

void Player::Wait(float seconds) {
    Send(Format("wait {}", seconds));
    // Gets the same span after the game has had it, so that a test can keep something else in
    // step.
    if (alongside) alongside(seconds);
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& test, float seconds) {
    // The test comes first, so what already holds costs no time. Only the seconds asked of the
    // game are counted, not those on the clock: a limit of 2 allows about 20 waits.
    for (float waited = 0; !test(); waited += kPollSeconds) {
        if (waited >= seconds) Fail(Format("Waited {} s in vain for {}", seconds, what));
        Wait(kPollSeconds);
    }
}

void Player::WaitForScene(std::string_view name, float seconds) {
    WaitUntil(
        name, [&] { return Scene() == name; }, seconds);
}

void Player::WaitForText(std::string_view text, float seconds) {
    WaitUntil(
        text, [&] { return Sees(text); }, seconds);
}

std::string Player::Scene() { return Send("ui")["scene"].String(); }

std::vector<WidgetInfo> Player::Widgets() {
    std::vector<WidgetInfo> widgets;
    const Json answer = Send("ui");
    for (const Json& it : answer["widgets"]) {
        const Json& rect = it["rect"];
        widgets.push_back({it["path"].String(),
                           it["text"].String(),
                           {rect[0].Float(), rect[1].Float(), rect[2].Float(), rect[3].Float()},
                           it["pressable"].Bool(),
                           it["scale"].Float()});
    }
    return widgets;
}

// A name matches a widget's whole text or the end of its path from a slash on: "Buttons/Accept"
// finds "Consent/Box/Buttons/Accept", but "cept" does not. The first pressable match wins, even
// over an earlier one that is not; failing that, the first match is given.
std::optional<WidgetInfo> Player::Find(std::string_view name) {
    std::optional<WidgetInfo> found;
    for (const WidgetInfo& widget : Widgets()) {
        if (widget.text != name && !("/" + widget.path).ends_with(Format("/{}", name))) continue;
        if (widget.pressable) return widget;
        if (!found) found = widget;
    }
    return found;
}

bool Player::CanPress(std::string_view name) {
    const std::optional<WidgetInfo> widget = Find(name);
    return widget && widget->pressable;
}

bool Player::Sees(std::string_view text) {
    return std::ranges::any_of(Widgets(),
                               [&](const WidgetInfo& widget) { return widget.text.find(text) != std::string::npos; });
}

std::string Player::TextOf(std::string_view name) {
    const std::optional<WidgetInfo> widget = Find(name);
    if (!widget) Fail(Format("There is no {}", name));
    return widget->text;
}

// Two polls in a row must find the widget pressable with its centre moved by less than 6 pixels,
// or a tap could miss a button that is still sliding in. At least one wait therefore passes before
// any press.
Rect Player::WaitForPressable(std::string_view name) {
    constexpr float kRestPixels = 6;
    std::optional<Rect> place;
    const auto restsPressable = [&] {
        const std::optional<WidgetInfo> widget = Find(name);
        // The new place is stored and the last one taken out in one step. A poll that finds
        // nothing pressable empties it, and the count of two begins again.
        const std::optional<Rect> before =
            std::exchange(place, widget && widget->pressable ? std::optional(widget->rect) : std::nullopt);
        return before && place && Distance(before->Center(), place->Center()) < kRestPixels;
    };
    WaitUntil(Format("{} to be pressable", name), restsPressable, kPressPatienceSeconds);
    return *place;
}

void Player::Press(std::string_view widget) { PressAt(widget, 0.5f); }

void Player::WalkIntoTheCarAndStartIt() {
    Send("down 0 200 200");
    Wait(0.1f);
    Send("move 0 200 245");
    // The finger stays down through this wait, so that the walk goes on until the door is in
    // reach.
    WaitUntil("the car's door", [&] { return CanPress("GetIn"); });
    Send("up 0");
    Press("GetIn");
    Press("StartEngine");
    Wait(2);
}

void Player::PressAt(std::string_view widget, float share) {
    const Rect rect = WaitForPressable(widget);
    // Keeps the tap a pixel inside the edges: on a width of 100, a share of 0 gives 1 and a share
    // of 1 gives 99.
    Tap({rect.x + Clamp(rect.width * share, 1, rect.width - 1), rect.Center().y});
}

void Player::Hold(std::string_view widget, float seconds) {
    const Vec2 middle = WaitForPressable(widget).Center();
    Send(Format("down 0 {} {}", middle.x, middle.y));
    Wait(seconds);
    Send("up 0");
}

void Player::Tap(Vec2 pixel) { Send(Format("tap {} {}", pixel.x, pixel.y)); }

void Player::Drag(Vec2 from, Vec2 to, int frames) {
    Send(Format("down 0 {} {}", from.x, from.y));
    for (int i = 1; i <= frames; ++i) {
        // Three frames put the finger at a third, at two thirds and at the end. With none it would
        // go up where it went down.
        const Vec2 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
        Send(Format("move 0 {} {}", at.x, at.y));
    }
    Send("up 0");
}

void Player::PressKey(std::string_view key, float seconds) {
    Send(Format("key {} down", key));
    if (seconds > 0) Wait(seconds);
    Send(Format("key {} up", key));
}

void Player::Type(std::string_view field, std::string_view text) {
    Press(field);
    PressKey("End");
    // The size is in bytes, so a letter such as é gets two presses; the surplus meets an empty
    // field.
    for (size_t left = TextOf(field).size(); left > 0; --left) PressKey("Backspace");
    if (!text.empty()) Send(Format("type {}", text));
}

Json Player::Get(std::string_view classAndField) { return Send(Format("get {}", classAndField))["value"]; }
Json Player::Save() { return Send("save")["save"]; }

bool Player::Logged(std::string_view text) {
    // After a quit only the lines read so far are searched, those of earlier runs included.
    if (pilot) ReadLog();
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Player::Shot(std::string_view name) {
    // The texts are checked on every shot; an image is written only when CROSSTOWN_SHOTS names a
    // folder.
    ExpectTextsFit(Widgets(), name);
    if (const char* shots = std::getenv("CROSSTOWN_SHOTS")) Send(Format("shot {}/{}.png", shots, name));
}

}  // namespace ct
