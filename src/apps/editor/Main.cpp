/*
 * Runs the editor from the command line: it carries out the given actions in order, and opens the
 * window when asked to or when there are no actions. Parsing fills one Flags, from which Edit sets
 * up the engine, the server and the editor. Errors come back to main as exceptions, and it turns
 * them into an exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "apps/common/BuiltInServer.h"
#include "apps/editor/Editor.h"
#include "platform/app/Window.h"

namespace {

constexpr glm::ivec2 kWindowSize{1440, 810};

struct Flags {
    // Beside the player's save, not in it: a scene that runs here may write to it.
    std::string dataDir = ct::Services::DefaultDataFolder() / "editor";
    std::vector<std::string> actions;
    bool window = false;
};

void Edit(const Flags& flags) {
    using namespace ct;
    const bool window = flags.window || flags.actions.empty();
    Engine engine(flags.dataDir);
    const std::unique_ptr<Server> server = StartBuiltInServer(0);
    if (window) {
        Window::Open("Crosstown editor", kWindowSize);
    } else {
        Window::UseOffscreen(kWindowSize);
        Time::Simulate(Time::UtcMilliseconds());
    }
    // Declared last, so it is destroyed first, while the engine it was given still exists.
    Editor editor(engine);
    for (const std::string& action : flags.actions) RunAction(editor, action);
    if (window) RunWindow(editor, engine);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Opens Crosstown's scenes and templates, and works their authoring tools.");
    parser.footer(ct::DescribeActions());
    Flags flags;
    parser.add_option("actions", flags.actions, "Each in quotes. They are done in order, with no window");
    parser.add_flag("--window", flags.window, "Opens the window after the actions");
    parser.add_option("--data-dir", flags.dataDir, "For what a running scene saves, and for pictures")
        ->capture_default_str();
    try {
        parser.parse(argc, argv);
        Edit(flags);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // A request for help ends up here. CLI::Success derives from std::exception, so this
        // handler has to come first.
        return parser.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crosstown-editor: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
