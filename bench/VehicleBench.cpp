// What each stock car can do on the proving ground, and what driving one costs.

#include <chrono>
#include <iostream>

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "support/TestTrack.h"

namespace {

size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int main() {
    using namespace ct;
    constexpr int kSteps = 500;
    TestTrack track;
    const auto rounded = [](float value) { return std::round(value * 10) / 10; };
    Json cars;
    for (const std::string_view name : kCarNames) {
        Json& car = cars.Set(name, Json::Object());
        track.Spawn(name);
        car.Set("secondsTo100", rounded(track.SecondsToReach(100)));
        car.Set("metresFrom100", rounded(track.MetresToStop()));
        track.Spawn(name);
        track.Drive(1);
        track.Run(30);
        car.Set("kmhAfter30s", RoundToInt(track.Kmh()));
    }

    track.Spawn("Saloon");
    track.Drive(1, 0.2f);
    track.Run(5);
    std::chrono::duration<double, std::milli> spent{};
    const size_t allocationsBefore = allocations;
    for (int steps = 0; steps < kSteps;) {
        Time::BeginFrame();
        const auto start = std::chrono::steady_clock::now();
        for (Physics::BeginSteps(); Time::BeginPhysicsStep(); ++steps) {
            World::RunPhysicsSteps();
            Physics::Step();
        }
        Physics::EndSteps();
        spent += std::chrono::steady_clock::now() - start;
    }
    const size_t allocated = allocations - allocationsBefore;
    std::cout << Json::Object(
                     {{"carStepMs", spent.count() / kSteps}, {"carStepAllocations", allocated}, {"cars", cars}})
                     .Dump()
              << '\n';
}
