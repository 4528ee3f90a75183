/*
 * Turns one line of text into an action on the running game and a JSON answer. Run looks up the
 * first word in a table of member functions, and each handler reads its own arguments from the
 * rest of the line. Input handlers feed the event in and then run frames, because the game moves
 * only while frames run; the others read its state without advancing it. Log messages are gathered
 * all the while, until the log command takes them.
 */
#include "pilot/Pilot.h"

#include <map>

#include "game/foundation/SaveManager.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Ui.h"

namespace ct {
namespace {

constexpr int kTapTouchId = 999;
constexpr float kLongestWaitSeconds = 86400;

template <class T>
T Next(std::istringstream& words, std::string_view what) {
    T value{};
    if (!(words >> value)) throw std::runtime_error(Format("expected {}", what));
    return value;
}

// The braces matter: they fix the order of reading, X before Y, which a call's arguments would
// not.
Vec2 NextPoint(std::istringstream& words) { return {Next<float>(words, "X"), Next<float>(words, "Y")}; }

std::string Rest(std::istringstream& words, std::string_view what) {
    std::string rest;
    // Skips just the one space after the command's name; further spaces belong to the text.
    words.ignore();
    if (!std::getline(words, rest) || rest.empty()) throw std::runtime_error(Format("expected {}", what));
    return rest;
}

/// A reference reads as the path of its object.
Json DescribeReference(const AnyRef& reference) {
    // Two components of one object therefore read the same. A reference to nothing gives a null
    // Json.
    if (const auto* component = dynamic_cast<const Component*>(reference.Target()))
        return component->Object().HierarchyPath();
    const auto* object = dynamic_cast<const SceneObject*>(reference.Target());
    return object ? Json(object->HierarchyPath()) : Json();
}

Component& FirstOfClass(std::string_view name) {
    // Inactive components are looked at only when no active one has the class, so a hidden copy
    // never hides the one in play. The name must be the component's exact type, not a base class.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Ref<Component>& component : World::FindAll<Component>(inactive)) {
            if (component->Type().name == name) return *component;
        }
    }
    throw std::runtime_error(Format("there is no live {}", name));
}

}  // namespace

Pilot::Pilot(const Path& dataFolder, bool realtime)
    : realtime(realtime),
      logListener(Log::AddListener([this](const LogMessage& message) {
          // Only an exception brings its stack along, joined to its text by a newline.
          const std::string text =
              message.kind == LogKind::Exception ? message.text + "\n" + message.stack : message.text;
          logLines.Add(Json::Object({{"kind", Log::KindName(message.kind)}, {"text", text}}));
      })),
      engine(dataFolder) {}

// The listener holds a pointer to this object. It goes before the members are destroyed, so
// messages from the engine's shutdown are not gathered.
Pilot::~Pilot() { Log::RemoveListener(logListener); }

// A handler fails by throwing. The error answer is built afresh, so it holds nothing that the
// handler had already set, but input already fed and frames already run are not undone.
Json Pilot::Run(const std::string& command) {
    static const std::map<std::string, void (Pilot::*)(Words&, Json&)> kCommands = {
        {"wait", &Pilot::Wait}, {"ui", &Pilot::ListWidgets}, {"tap", &Pilot::Tap},      {"down", &Pilot::Down},
        {"move", &Pilot::Move}, {"up", &Pilot::Up},          {"key", &Pilot::PressKey}, {"type", &Pilot::Type},
        {"get", &Pilot::Get},   {"save", &Pilot::Save},      {"log", &Pilot::TakeLog},  {"shot", &Pilot::Shot},
        {"quit", &Pilot::Quit}};
    try {
        Words words(command);
        const auto name = Next<std::string>(words, "a command");
        const auto found = kCommands.find(name);
        if (found == kCommands.end()) throw std::runtime_error(Format("unknown command {}", name));
        Json answer = Json::Object({{"ok", true}});
        (this->*found->second)(words, answer);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

void Pilot::Frames(int count) {
    // Stops early on quitting, so a long wait does not play on after the game has ended itself.
    for (int i = 0; i < count && !Application::IsQuitting(); ++i) {
        engine.RunFrame(false);
        // On simulated time the frames follow each other as fast as they can be made.
        if (realtime) engine.WaitForNextFrame();
    }
}

void Pilot::Wait(Words& words, Json&) {
    const auto seconds = Next<float>(words, "SECONDS");
    if (seconds < 0 || seconds > kLongestWaitSeconds) throw std::runtime_error("SECONDS is out of range");
    // At 60 frames a second, 0.5 would give 30 frames; 0.001 rounds to 0 but is raised to 1, so a
    // positive wait always asks for a frame. A wait of 0 asks for none.
    Frames(std::max(RoundToInt(seconds * Time::kHighestFrameRate), seconds > 0 ? 1 : 0));
}

void Pilot::ListWidgets(Words&, Json& answer) {
    answer.Set("scene", Scenes::CurrentName());
    Json& widgets = answer.Set("widgets", Json::Array());
    for (const WidgetInfo& widget : Ui::VisibleWidgets()) {
        const Json rect = Json::Array({widget.rect.x, widget.rect.y, widget.rect.width, widget.rect.height});
        widgets.Add(Json::Object({{"path", widget.path},
                                  {"text", widget.text},
                                  {"rect", rect},
                                  {"pressable", widget.pressable},
                                  {"scale", widget.textScale}}));
    }
}

void Pilot::Tap(Words& words, Json&) {
    InputFeed::TouchDown(kTapTouchId, NextPoint(words));
    // Both events are fed before any frame runs, so the finger is never held down between
    // commands.
    InputFeed::TouchUp(kTapTouchId);
    Frames(3);  // Down, up, and one for what the click set off.
}

void Pilot::Down(Words& words, Json&) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed and the ID comes before the point.
    const int id = Next<int>(words, "ID");
    InputFeed::TouchDown(id, NextPoint(words));
    Frames(1);
}

void Pilot::Move(Words& words, Json&) {
    const int id = Next<int>(words, "ID");
    InputFeed::TouchMove(id, NextPoint(words));
    Frames(1);
}

void Pilot::Up(Words& words, Json&) {
    InputFeed::TouchUp(Next<int>(words, "ID"));
    Frames(1);
}

void Pilot::PressKey(Words& words, Json&) {
    const std::string rest = Rest(words, "NAME");  // A name may hold a space: "Left Shift".
    // Cut at the last space: "Left Shift down" leaves "Left Shift". Without a space the whole text
    // stays, and the check for down or up refuses it.
    const std::string name = rest.substr(0, rest.rfind(' '));
    const std::optional<Key> key = Input::KeyFromName(name);
    if (!rest.ends_with(" down") && !rest.ends_with(" up")) throw std::runtime_error("expected down or up");
    if (!key) throw std::runtime_error(Format("unknown key {}", name));
    InputFeed::KeyChange(*key, rest.ends_with(" down"));
    Frames(1);
}

void Pilot::Type(Words& words, Json&) {
    InputFeed::Text(Rest(words, "TEXT"));
    Frames(1);
}

void Pilot::Get(Words& words, Json& answer) {
    const auto name = Next<std::string>(words, "Class.field");
    // The first dot divides the name: "CarDamage.data" asks for data in the first CarDamage found.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) throw std::runtime_error("expected Class.field");
    FieldList fields;
    Component& component = FirstOfClass(name.substr(0, dot));
    component.Fields(fields);
    // Any component can also say where its object is.
    Vec3 worldPosition = component.Position();
    float worldYaw = component.Object().EulerAngles().y;
    // Makes "CarDamage.worldPosition" readable like a field of the class itself. The locals stay
    // in scope until the value is written out below.
    CT_STATE_FIELDS(fields, worldPosition, worldYaw);
    const Field* field = fields.Find(name.substr(dot + 1));
    if (!field) throw std::runtime_error(Format("there is no field {}", name));
    const ReferenceCodec codec{.write = DescribeReference, .withState = true};
    answer.Set("value", WriteField(*field, &codec));
}

void Pilot::Save(Words&, Json& answer) {
    // A save that does not parse throws here, and Run reports it as a failed command.
    answer.Set("save", Json::Parse(SaveManager::ExportPlayerPrefsData()).value());
}

// Handing over the lines also empties the list, so each message is reported once.
void Pilot::TakeLog(Words&, Json& answer) { answer.Set("lines", std::exchange(logLines, Json::Array())); }

void Pilot::Shot(Words& words, Json&) {
    // Takes the rest of the line, so a path may contain spaces.
    const std::string file = Rest(words, "FILE");
    if (!WritePng(file, engine.Screenshot())) throw std::runtime_error(Format("cannot write {}", file));
}

// Runs no frame of its own; the caller has to ask whether the application is quitting once the
// answer is back.
void Pilot::Quit(Words&, Json&) { Application::Quit(); }

}  // namespace ct
