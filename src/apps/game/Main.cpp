#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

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

void Play() {
    using namespace ct;
    Random::Shared().Seed(uint64_t{std::random_device()()} << 32 | std::random_device()());
    Engine engine;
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
    CLI::App flags("Crosstown, an open-world driving game.");
    flags.set_version_flag("--version", std::string(ct::kGameVersion));
    try {
        flags.parse(argc, argv);
        Play();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crosstown: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
