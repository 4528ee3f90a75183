/*
 * Turns wheel slip, speed and engine revs into tire smoke, dust and exhaust fumes. Each frame
 * takes these inputs from the car's controller if there is one; otherwise the values last given to
 * FeedInput stay in force. Tire smoke and dust go out through emitters shared between cars, while
 * the exhaust systems are the car's own and are spawned once in OnStart. Outside a gameplay scene
 * nothing is spawned or emitted.
 */
#include "game/vehicle/CarSmoke.h"

#include "game/foundation/GameData.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFittings.h"
#include "game/vehicle/CarState.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/SharedEffects.h"
#include "platform/render/Effects.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float maxSmokeAlpha = 0.3f;
constexpr float minLatSlip = 30, maxLatSlip = 60;   // Degrees.
constexpr float minLongSlip = 5, maxLongSlip = 12;  // m/s.
constexpr float skidSmokeEmitMinSpeed = 1, skidSmokeEmitMaxSpeed = 3;
constexpr float maxSandSmokeAlpha = 0.2f;
constexpr float minSandSmokeSpeed = 10, maxSandSmokeSpeed = 100;  // km/h.
constexpr Vec2 kSlideSmokeKmh{10, 30};
constexpr Vec2 kSmokeSpeedScatter{0.8f, 1.2f};

}  // namespace

void CarSmoke::Fields(FieldList& fields) {
    CT_FIELDS(fields, skidSmokeColor, exhaustSmokeMinSpeed, exhaustSmokeMaxSpeed, exhaustSmokeMaxAlpha,
              exhaustSmokeMinEmitSpeed, exhaustSmokeMaxEmitSpeed);
}

void CarSmoke::FeedInput(float fLongSlip, float fLatSlip, float rLongSlip, float rLatSlip, float fAngVel, float rAngVel,
                         float fedSpeed, float rpm, const WheelSurfaces& surfaceTypes) {
    // Slip and spin come per axle here, while a controller supplies them through WheelSlips::Of.
    wheels = WheelSlips::OfAxles({fLongSlip, fLatSlip, fAngVel}, {rLongSlip, rLatSlip, rAngVel}, surfaceTypes);
    // The fed speed is in metres per second; the thresholds are in km/h.
    speed = fedSpeed * kKmhPerMetrePerSecond;
    engineRpmRatio = rpm;
}

void CarSmoke::OnStart() {
    isGameplayScene = GameData::IsGameplayScene();
    if (!isGameplayScene) return;
    // The mufflers must be on the body by now, because their outlets are read only this once. A
    // side without a muffler is skipped.
    const CarBody& body = *components()->carBody();
    for (const Ref<Muffler>& muffler : {body.spawnedMufflerLeft, body.spawnedMufflerRight}) {
        if (!muffler) continue;
        for (const Ref<SceneObject>& outlet : muffler->exhaustPoints) {
            SceneObject& fumes =
                Resources::Spawn(resources->exhaustSmokePath, outlet->Position(), outlet->Rotation(), Object());
            exhausts.push_back(fumes.Get<ParticleSystem>());
        }
    }
}

void CarSmoke::OnFrame() {
    if (!isGameplayScene) return;
    // A controller overwrites whatever was fed.
    if (const Ref<CarController> controller = components()->carController()) {
        wheels = WheelSlips::Of(*controller);
        speed = controller->speedKmh;
        engineRpmRatio = controller->engineRpmRatio();
    }
    // Smoke is emitted per frame, not per second, so it would pile up at the wheels while time
    // stands still.
    if (Time::Scale() == 0) return;
    for (int i = 0; i < kWheelCount; ++i) {
        const SurfaceType& surface = physicsSettings->GetSurfaceType(wheels.surfaceTypes[i]);
        const Vec3 position = components()->carSuspension()->wheelHolders[i]->Position();
        // The surface decides for each wheel separately, and one surface may raise both smoke and
        // dust.
        if (surface.skidSmoke) EmitTireSmoke(i, position);
        if (surface.dustSmoke) EmitDust(position);
    }
    UpdateExhaust();
}

void CarSmoke::EmitTireSmoke(int wheel, Vec3 position) {
    const float spinning = InverseLerp(minLongSlip, maxLongSlip, std::abs(wheels.longSlips[wheel]));
    // The slip angle counts less at low speed, so a car that barely creeps sideways does not
    // smoke. At 45 degrees and 20 km/h this gives 0.5 * 0.5 = 0.25.
    const float sliding = InverseLerp(minLatSlip, maxLatSlip, std::abs(wheels.latSlips[wheel])) *
                          InverseLerp(kSlideSmokeKmh.x, kSlideSmokeKmh.y, speed);
    // The stronger cause wins, they do not add up: a longitudinal slip of 8.5 m/s gives 0.5, which
    // beats the 0.25 above and makes an alpha of 0.15.
    const float amount = std::max(spinning, sliding);
    if (amount <= 0) return;
    // Backward from a spinning wheel, forward from a locked one.
    const float thrown = Lerp(skidSmokeEmitMinSpeed, skidSmokeEmitMaxSpeed, amount) * Sign(wheels.longSlips[wheel]) *
                         Random::Shared().Range(kSmokeSpeedScatter.x, kSmokeSpeedScatter.y);
    SharedSkidSmoke::Instance()->smoke->Emit(position, skidSmokeColor.WithAlpha(amount * maxSmokeAlpha),
                                             Object().Forward() * -thrown);
}

void CarSmoke::EmitDust(Vec3 position) {
    // Dust depends on speed alone, not on slip: 55 km/h gives 0.5 and so an alpha of 0.1.
    const float amount = InverseLerp(minSandSmokeSpeed, maxSandSmokeSpeed, speed);
    if (amount <= 0) return;
    ParticleSystem& dust = *SharedSandSmoke::Instance()->smoke;
    dust.Emit(position, dust.startColor.WithAlpha(amount * maxSandSmokeAlpha));
}

void CarSmoke::UpdateExhaust() {
    const bool running = components()->carState()->engineState == EngineState::On;
    // The bounds are swapped on purpose of the direction: fumes are thickest at
    // exhaustSmokeMinSpeed and fade to nothing at exhaustSmokeMaxSpeed.
    const float thickest = InverseLerp(exhaustSmokeMaxSpeed, exhaustSmokeMinSpeed, speed) * exhaustSmokeMaxAlpha;
    // Revs add the other half: with thickest at 0.4, a rev ratio of 0 gives 0.2 and a ratio of 0.5
    // gives 0.3.
    const float alpha = running ? Lerp(thickest / 2, thickest, engineRpmRatio) : 0;
    for (const Ref<ParticleSystem>& fumes : exhausts) {
        fumes->startColor.a = alpha;
        fumes->startSpeedMultiplier = Lerp(exhaustSmokeMinEmitSpeed, exhaustSmokeMaxEmitSpeed, engineRpmRatio);
        // An engine that is off, or a car too fast for visible fumes, stops the emitter rather
        // than letting it emit invisible particles.
        alpha > 0 ? fumes->Play() : fumes->Stop();
    }
}

}  // namespace ct
