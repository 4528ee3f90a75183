// What the engine layer costs when nothing happens: the time of a frame with many idle objects, and its allocations.

#include <chrono>
#include <cstdio>

#include "support/Showcase.h"
#include "support/TestGame.h"

namespace {

thread_local long allocations = 0;

}  // namespace

// Not inlined, or the compiler would see a `new` that is paired with free().
[[gnu::noinline]] void* operator new(size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int main() {
    using namespace ct;
    constexpr int kIdleObjects = 5000, kFrames = 2000, kDrawnFrames = 60;
    struct Idle : Component {};

    TestGame game;
    for (int i = 0; i < kIdleObjects; ++i) SceneObject::Create("Idle").Add<Idle>();
    game.Frames(10);
    const auto start = std::chrono::steady_clock::now();
    game.Frames(kFrames);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    const Showcase scene;
    const auto draw = [&] {
        for (int frame = 0; frame < kDrawnFrames; ++frame) game.engine->RunFrame(true);
    };
    draw(), draw();
    const long before = allocations;
    draw();
    const double perFrame = static_cast<double>(allocations - before) / kDrawnFrames;
    std::puts(Json::Object({{"idle_5000_objects_ms", milliseconds / kFrames}, {"steady_frame_allocations", perFrame}})
                  .Dump()
                  .c_str());
}
