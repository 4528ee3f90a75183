#pragma once

#include "game/foundation/ToolsSpawn.h"
#include "game/gameplay/GameplayController.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDataHolder.h"
#include "game/vehicle/CarState.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/TestGame.h"

namespace ct {

constexpr std::array<std::string_view, 8> kCarNames{"Hatch",     "Saloon", "Van",   "Pickup",
                                                    "Offroader", "Muscle", "Sport", "Super"};

/// A proving ground: a level plain with real physics, and a real car that is driven through the virtual inputs.
class TestTrack : public TestGame {
public:
    using Tuning = std::function<void(CarData&)>;

    TestTrack() {
        SceneObject& plain = SceneObject::Create("Plain");
        plain.SetLayer(Layer::kGround);
        ground = plain.Add<BoxCollider>();
        ground->center = {0, -2, 0};
        ground->size = {4000, 4, 4000};
        // Cars take input only in a map that is being played; nothing else of the controller is wanted here.
        SceneObject& asleep = SceneObject::Create("Gameplay");
        asleep.SetActive(false);
        GameplayController::Instance = asleep.Add<GameplayController>();
    }

    /// Puts a new car at the origin, at rest, in first gear and with its engine running.
    void Spawn(std::string_view name, const Tuning& tune = {}) {
        Drive(0, 0);
        if (car) DestroyNow(&car->Object());
        car = Tools::SpawnCar(Format("Cars/{}", name), nullptr, {}, {});
        if (tune) {
            CarData data = car->carDataHolder()->ExportData();
            tune(data);
            Tools::ApplyDataToCar(car, data, false);
            Tools::PutCarOnGround(car, {}, {}, false);
        }
        controller = car->carController();
        car->carState()->ChangeEngineState(EngineState::On, false);
        Run(2);
    }

    /// `pedals` is 1 for full throttle and -1 for full brake.
    void Drive(float pedals, float steering = 0) {
        VirtualInput::SetAxis("Vertical", pedals);
        VirtualInput::SetAxis("Horizontal", steering);
    }

    void Click(std::string_view button) {
        VirtualInput::Press(button);
        Frames(2);
        VirtualInput::Release(button);
        Frames(2);
    }

    /// At full throttle; infinite when the car never gets there.
    float SecondsToReach(float kmh) {
        const float start = Time::Now();
        Drive(1);
        return RunUntil([&] { return Kmh() >= kmh; }, 40) ? Time::Now() - start : kInfinity;
    }

    float MetresToStop() {
        const Vec3 start = car->Position();
        Drive(-1);
        return RunUntil([&] { return Kmh() < 0.3f; }, 15) ? Distance(start, car->Position()) : kInfinity;
    }

    float Kmh() const { return Length(car->rb()->Velocity()) * kKmhPerMetrePerSecond; }

    Ref<BoxCollider> ground;
    Ref<CarComponents> car;
    Ref<CarController> controller;
};

}  // namespace ct
