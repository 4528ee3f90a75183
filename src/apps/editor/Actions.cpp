/*
 * Turns one line of text into a call on the Editor. RunAction takes the first word as a key into
 * the kActions table and hands the rest of the line to that entry's function, which reads its
 * arguments from left to right through Arguments. Whatever goes wrong, be it a bad argument, a
 * failing call or an error that was merely logged, leaves as one exception that begins with the
 * line itself.
 */
#include <cstdio>

#include "apps/editor/Editor.h"
#include "platform/render/Graphics.h"

namespace ct {
namespace {

/// The words of an action after its name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    // Reads the next word and moves past it, so the order of calls is the order of the arguments.
    template <class T>
    T Next() {
        T value{};
        if (!(words >> value)) throw std::runtime_error("an argument is missing or unreadable");
        return value;
    }
    // Braces fix the order of evaluation from left to right, so X is read first; as arguments in
    // parentheses the reads could come in any order.
    Vec2 Place() { return {Next<float>(), Next<float>()}; }
    Vec3 Point() { return {Next<float>(), Next<float>(), Next<float>()}; }
    // Takes the rest with its inner blanks, and falls back when only blanks or nothing are left.
    std::string RestOr(const std::string& fallback) {
        std::string rest;
        return std::getline(words >> std::ws, rest) ? rest : fallback;
    }
    // Names may hold blanks: `select Old Town` gives "Old Town". For the same reason nothing can
    // be read after it.
    std::string Rest() {
        std::string rest;
        if (!std::getline(words >> std::ws, rest)) throw std::runtime_error("an argument is missing");
        return rest;
    }

private:
    std::istringstream words;
};

struct EditorAction {
    std::string_view name;
    std::string_view usage;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*run)(Editor&, Arguments&);
};

// A value that does not parse as JSON is taken as plain text: 0.5 becomes a number, Town a string.
// Text that looks like a number needs its own quotes.
void Set(Editor& editor, Arguments& in) {
    const auto field = in.Next<std::string>();
    const std::string text = in.Rest();
    editor.Set(field, Json::Parse(text).value_or(Json(text)));
}

// The place is read in a statement of its own, since the order in which a call's arguments are
// evaluated is not fixed.
void Paint(Editor& editor, Arguments& in) {
    const Vec2 place = in.Place();
    editor.Paint(place, in.Next<int>());
}

void NewAsset(Editor& editor, Arguments& in) {
    const auto kind = in.Next<std::string>();
    editor.NewAsset(kind, in.RestOr(""));
}

// The free camera must be on for the move to be seen, and it must stand at the first point before
// it can turn towards the second.
void Look(Editor& editor, Arguments& in) {
    editor.UseGameView(false);
    editor.View().Object().SetPosition(in.Point());
    editor.View().Object().LookAt(in.Point());
}

// The clock is checked before each frame, so 0 seconds run no frame and the last frame may end a
// little late.
void Wait(Editor& editor, Arguments& in) {
    for (const double end = Time::Real() + in.Next<double>(); Time::Real() < end;) editor.RunFrame();
}

void Shot(Editor& editor, Arguments& in) {
    const std::string file = in.Rest();
    // The picture is read back from the screen, so the current state has to be drawn first.
    editor.Draw();
    if (!WritePng(file, Graphics::ReadScreen())) throw std::runtime_error("cannot write " + file);
}

const EditorAction kActions[] = {
    {"open", "SCENE", [](Editor& editor, Arguments& in) { editor.OpenScene(in.Rest(), false); }},
    {"run", "SCENE", [](Editor& editor, Arguments& in) { editor.OpenScene(in.Rest(), true); }},
    {"open-template", "PATH", [](Editor& editor, Arguments& in) { editor.OpenTemplate(in.Rest(), false); }},
    {"run-template", "PATH", [](Editor& editor, Arguments& in) { editor.OpenTemplate(in.Rest(), true); }},
    {"load", "FILE", [](Editor& editor, Arguments& in) { editor.Load(in.Rest()); }},
    {"save", "FILE", [](Editor& editor, Arguments& in) { editor.Save(in.Rest()); }},
    {"select", "OBJECT", [](Editor& editor, Arguments& in) { editor.selected = Editor::Find(in.Rest()); }},
    {"new", "NAME", [](Editor& editor, Arguments& in) { editor.selected = SceneObject::Create(in.Rest()); }},
    {"new-child", "NAME",
     [](Editor& editor, Arguments& in) { editor.selected = editor.Selection().AddChild(in.Rest()); }},
    {"new-forest", "", [](Editor& editor, Arguments&) { editor.NewForest(); }},
    {"new-asset", "KIND [FILE]", NewAsset},
    {"delete", "", [](Editor& editor, Arguments&) { DestroyNow(&editor.Selection()); }},
    {"move", "X Y Z", [](Editor& editor, Arguments& in) { editor.Selection().SetPosition(in.Point()); }},
    {"add", "CLASS", [](Editor& editor, Arguments& in) { editor.AddComponent(in.Rest()); }},
    {"get", "CLASS.FIELD", [](Editor& editor, Arguments& in) { std::puts(editor.Get(in.Rest()).Dump().c_str()); }},
    {"set", "CLASS.FIELD VALUE", Set},
    {"press", "CAPTION", [](Editor& editor, Arguments& in) { editor.Press(in.Rest()); }},
    {"paint", "X Z KIND", Paint},
    {"erase", "X Z", [](Editor& editor, Arguments& in) { editor.Erase(in.Place()); }},
    {"look", "FROM_X FROM_Y FROM_Z AT_X AT_Y AT_Z", Look},
    {"wait", "SECONDS", Wait},
    {"shot", "FILE", Shot},
};

}  // namespace

// The try block spans the whole function, so an unknown name is reported like a failed action:
// `jump 3` gives "jump 3: there is no such action; --help lists them".
void RunAction(Editor& editor, const std::string& line) try {
    Arguments arguments(line);
    const auto found = std::ranges::find(kActions, arguments.Next<std::string>(), &EditorAction::name);
    if (found == std::end(kActions)) throw std::runtime_error("there is no such action; --help lists them");
    // A game that runs logs errors of its own, which are no failure of the action.
    const bool runsTheGame = found->name.starts_with("run") || found->name == "wait";
    const auto problems = [&] { return editor.exceptions + (runsTheGame ? 0 : editor.errors); };
    // The counters only grow, so the count is compared with the one from before: from 2 to 3 means
    // that this action failed, though what it did is not undone.
    const int problemsBefore = problems();
    found->run(editor, arguments);
    if (problems() > problemsBefore) throw std::runtime_error("an error was logged");
} catch (const std::exception& error) {
    throw std::runtime_error(Format("{}: {}", line, error.what()));
}

std::string DescribeActions() {
    std::string text = "Actions:\n";
    for (const EditorAction& action : kActions) text += Format("  {} {}\n", action.name, action.usage);
    return text;
}

}  // namespace ct
