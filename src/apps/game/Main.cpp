/*
 * Sets up the game and runs its frames until it is told to quit. Options other than the data
 * folder gather in a Json object, which Play reads into the settings before it starts the server,
 * the window and the sound, loads the first scene and loops. Exceptions reach main, which prints
 * them and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "apps/common/BuiltInServer.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/audio/Audio.h"
#include "platform/core/Build.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"

namespace {

constexpr glm::ivec2 kWindowSize{1280, 720};
constexpr int kFirstScene = 0;

struct Flags {
    std::string dataDir = ct::Services::DefaultDataFolder();
    ct::Json settings = ct::Json::Object();
};

void AddSetting(CLI::App& parser, Flags& flags, const char* flag, const char* setting, const char* help) {
    // The callback runs only for a flag that is given, so the Json has no entry for the others. It
    // keeps a reference to flags, which must live until parsing is done.
    parser.add_option_function<std::string>(
        flag, [&flags, setting](const std::string& value) { flags.settings.Set(setting, value); }, help);
}

void Play(const Flags& flags) {
    using namespace ct;
    // Two 32-bit draws fill the upper and lower halves of the seed. The first is widened before
    // the shift, which would be too long for its own type.
    Random::Shared().Seed(uint64_t{std::random_device()()} << 32 | std::random_device()());
    Engine engine(flags.dataDir);
    // Comes before the server and the first scene, so that both start with the command line's
    // values.
    ReadJson(flags.settings, Services::Settings());
    const std::unique_ptr<Server> server = StartBuiltInServer(Services::Settings().builtInServerPort);
    Window::Open("Crosstown", kWindowSize);
    Audio::OpenDevice();
    Scenes::Load(kFirstScene);
    while (!Application::IsQuitting()) {
        engine.RunFrame(true);
        engine.WaitForNextFrame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Crosstown, an open-world driving game.");
    parser.set_version_flag("--version", std::string(ct::kGameVersion));
    Flags flags;
    parser.add_option("--data-dir", flags.dataDir, "Where the save and the settings live")->capture_default_str();
    AddSetting(parser, flags, "--cloud-dir", "cloudDir", "Where the cloud copy of the save lives");
    AddSetting(parser, flags, "--server", "server", "HOST:PORT of a crosstown-server (default: one inside the game)");
    AddSetting(parser, flags, "--time-url", "timeUrl", "A web address whose date header gives the time");
    AddSetting(parser, flags, "--config-url", "configUrl", "The web address of the remote configuration");
    AddSetting(parser, flags, "--application-id", "applicationId", "Players meet only those with the same id");
    try {
        parser.parse(argc, argv);
        Play(flags);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crosstown: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
