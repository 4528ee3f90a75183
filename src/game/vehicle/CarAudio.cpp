/*
 * Turns the state of a car into sound. Each frame FeedInput takes a snapshot of the controls,
 * slips and surfaces, and the Update methods turn it into volumes, pitches and engine settings for
 * sources that mostly loop in silence. One-off sounds, such as doors, gears and the starter, are
 * played from event subscriptions, and impacts from contacts. The sources are made on the first
 * frame in a gameplay scene; remote cars get only tyres, engine and horn, so the other sources
 * stay null for them.
 */
#include "game/vehicle/CarAudio.h"

#include "game/foundation/GameData.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarDamage.h"
#include "game/vehicle/CarDriverController.h"
#include "game/vehicle/CarPerformance.h"
#include "game/vehicle/CarState.h"
#include "game/vehicle/CarSuspension.h"
#include "platform/audio/Audio.h"
#include "platform/audio/EngineSynth.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

constexpr float skidMinLatSlip = 15, skidMaxLatSlip = 30;  // Degrees.
constexpr Vec2 kSkidKmh{10, 30};
constexpr float kVolumeEasing = 10, kPitchEasing = 5;  // Per second.
constexpr float kSynthRpm = 7000;
constexpr float kGasPedalDown = 0.5f;
constexpr float kTopEngineLevel = 9;
constexpr float kTopLevelPitch = 1.2f;
constexpr float kNear = 5, kCarrying = 10;  // m within which a sound is at full volume.

/// By EngineType.
constexpr std::array<std::string_view, 4> kEngineSounds{
    "EngineSounds/New_i4EngineSound", "EngineSounds/New_i6EngineSound", "EngineSounds/New_V6EngineSound",
    "EngineSounds/New_V8EngineSound"};

AudioSource& AddSource(SceneObject& holder, CarAudio::Clip clip, float volume, float minDistance = kCarrying) {
    auto& source = holder.Add<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    source.minDistance = minDistance;
    source.spatialBlend = 1;
    return source;
}

/// It plays all the time, and only its volume changes.
AudioSource& AddSilentLoop(SceneObject& holder, CarAudio::Clip clip) {
    AudioSource& source = AddSource(holder, std::move(clip), 0, kNear);
    source.loop = true;
    source.Play();
    return source;
}

// A source holds one clip, so a new sound on a shared source takes the place of the last.
void Play(AudioSource& source, CarAudio::Clip clip, float volume) {
    source.clip = std::move(clip);
    source.volume = volume;
    source.Play();
}

}  // namespace

void CarAudio::Fields(FieldList& fields) {
    CT_FIELDS(fields, i4OverridePrefabPath, i6OverridePrefabPath, v6OverridePrefabPath, v8OverridePrefabPath, skidClip,
              dirtSkidClip, softCollisionClips, hardCollisionClips, turnlightTicClip, turnlightTacClip, gearUpClip,
              gearDownClip, engineStartClip, engineDownClip, doorOpenClip, doorCloseClip, doorsLockedClip,
              doorsUnlockedClip, scratchClip);
    CT_FIELDS(fields, hardCollisionThreshold, collisionSoundMinDelay, minCollisionVolume, maxCollisionVolume,
              minCollisionVolumeForce, maxCollisionVolumeForce, collisionSoundPitch, scratchPitch, hornVolume,
              ticTacVolume, skidMaxVolume, skidMinPitch, skidMaxPitch, skidMinLongSlip, skidMaxLongSlip, skidPitchRate,
              dirtSkidMaxVolume, dirtSkidMinSpeed, dirtSkidMaxSpeed, gearUpVolume, gearDownVolume, engineStartVolume,
              engineShutDownVolume, doorsOpenVolume, doorsCloseVolume, doorsLockVolume);
    CT_STATE_FIELDS(fields, engineRpmRatio, engineRunning, speed);
}

void CarAudio::OnStart() { gameplayScene = GameData::IsGameplayScene(); }

// OnFrame calls this only for a car that has a CarController; without one, the values last fed
// remain in force. Whether the engine runs is read from the car's state, not passed in.
void CarAudio::FeedInput(float gas, float ratio, float longSlip, float latSlip, const WheelSurfaces& surfaces,
                         float speedKmh, int fedGear) {
    gasInput = gas;
    engineRpmRatio = ratio;
    maxLongSlip = longSlip;
    maxLatSlip = latSlip;
    surfaceTypes = surfaces;
    speed = speedKmh;
    gear = fedGear;
    engineRunning = components()->carState()->engineState == EngineState::On;
}

void CarAudio::SpawnSounds() {
    soundsSpawned = true;
    SceneObject& holder = Object().AddChild("Sounds");
    skid = AddSilentLoop(holder, skidClip);
    dirtSkid = AddSilentLoop(holder, dirtSkidClip);
    SpawnEngineSound();
    // These sources stay null on a remote car, which is why OnFrame tests `scratch` and
    // OnContactStart tests each impact source.
    if (!components()->IsRemote()) SpawnOwnCarSounds(holder);

    const int hornId = components()->carBody()->data.hornId;
    // An unlisted id leaves `horn` null, and OnFrame then skips it. The return makes this the
    // place for the horn alone: anything added below would be skipped too.
    if (!IsListed(resources->horns, hornId)) return;
    horn = AddSource(holder, resources->horns[hornId], hornVolume);
    horn->loop = true;
    horn->doppler = false;
}

void CarAudio::SpawnEngineSound() {
    const CarPerformance& performance = *components()->carPerformance();
    const EngineType type = performance.data.engineType;
    // Must be in the order of EngineType, as kEngineSounds is. The checked `at` below comes before
    // the unchecked kEngineSounds[index], so a type outside the four throws there.
    const std::array overrides{&i4OverridePrefabPath, &i6OverridePrefabPath, &v6OverridePrefabPath,
                               &v8OverridePrefabPath};
    const auto index = static_cast<size_t>(type);
    const Ref<SceneObject> own = Resources::Template(*overrides.at(index));
    engine = (own ? Instantiate(*own, Object()) : Resources::Spawn(kEngineSounds[index], Object())).Get<EngineSynth>();
    // Level 9 or more counts as fully tuned. At level 3 the tuning is 0.33, and the pitch of any
    // engine but a V8 is about 1.07; a V8 keeps 1.
    const float tuning = Clamp01(performance.GetEngineLevel(type) / kTopEngineLevel);
    engine->rpmLimiter = true;
    engine->aggressiveness = tuning;
    engine->pitchMultiplier = type == EngineType::V8 ? 1 : Lerp(1, kTopLevelPitch, tuning);
}

void CarAudio::SpawnOwnCarSounds(SceneObject& holder) {
    const CarComponents& car = *components();
    // Several sources, so that a new impact can sound while earlier ones ring on. Their clip is
    // picked at each contact.
    for (Ref<AudioSource>& impact : impacts) {
        impact = AddSource(holder, nullptr, 0);
        impact->pitch = collisionSoundPitch;
    }
    scratch = AddSilentLoop(holder, scratchClip);
    scratch->pitch = scratchPitch;

    turnlight = AddSource(holder, nullptr, ticTacVolume, kNear);
    car.carBody()->OnTurnlightCycleChanged.Subscribe(
        this, [this](bool on) { Play(*turnlight, on ? turnlightTicClip : turnlightTacClip, ticTacVolume); });

    gearUp = AddSource(holder, gearUpClip, gearUpVolume);
    gearDown = AddSource(holder, gearDownClip, gearDownVolume);
    if (const Ref<CarController> controller = car.carController()) {
        controller->OnGearChanged.Subscribe(this, [this](bool up) {
            AudioSource& source = up ? *gearUp : *gearDown;
            // Quick shifts in one direction do not restart a clip that is still playing, and
            // shifts with the engine off are silent.
            if (components()->carState()->engineState == EngineState::On && !source.IsPlaying()) source.Play();
        });
    }

    // Starting and shutting down share this source, so the one cuts off the other.
    starter = AddSource(holder, nullptr, 1);
    car.carState()->OnEngineStarting.Subscribe(this, [this](bool withSound) {
        if (withSound) Play(*starter, engineStartClip, engineStartVolume);
    });
    car.carState()->OnEngineShutDown.Subscribe(this, [this](bool withSound) {
        if (withSound) Play(*starter, engineDownClip, engineShutDownVolume);
    });

    doors = holder.Add<AudioSource>();
    car.carDriverController()->OnEnteredLeftCar.Subscribe(this, [this](bool entered) {
        // Getting in ends with the door closing, getting out begins with it opening.
        Play(*doors, entered ? doorCloseClip : doorOpenClip, entered ? doorsCloseVolume : doorsOpenVolume);
    });
    car.carState()->OnDoorsLockedChanged.Subscribe(this, [this] {
        Play(*doors, components()->carState()->doorsLocked ? doorsLockedClip : doorsUnlockedClip, doorsLockVolume);
    });
}

void CarAudio::OnFrame() {
    if (!gameplayScene) return;
    // Has to come before UpdateTires, which uses both skid sources without a test.
    if (!soundsSpawned) SpawnSounds();
    if (const Ref<CarController> car = components()->carController()) {
        FeedInput(car->smoothGasInput, car->engineRpmRatio(), car->maxLongSlip, car->maxLatSlip,
                  WheelSlips::Of(*car).surfaceTypes, car->speedKmh, car->gear);
    }
    UpdateTires();
    if (scratch) scratch->volume = components()->carDamage()->scratchAmount;
    if (engine) UpdateEngine();
    if (horn) UpdateHorn();
}

bool CarAudio::RollsOn(bool SurfaceType::*flag) const {
    // One wheel is enough, but it must touch the ground: the surface fed for a wheel in the air
    // does not count.
    for (int i = 0; i < kWheelCount; ++i) {
        if (components()->carSuspension()->wcs[i]->grounded && physicsSettings->GetSurfaceType(surfaceTypes[i]).*flag)
            return true;
    }
    return false;
}

void CarAudio::UpdateTires() {
    const float spinning = InverseLerp(skidMinLongSlip, skidMaxLongSlip, maxLongSlip);
    // Sliding needs both angle and speed: 22.5 degrees at 20 km/h gives 0.5 * 0.5 = 0.25. Spinning
    // has no such factor, so wheels that spin at a standstill can squeal.
    const float sliding =
        InverseLerp(skidMinLatSlip, skidMaxLatSlip, maxLatSlip) * InverseLerp(kSkidKmh.x, kSkidKmh.y, speed);
    const float squeal = RollsOn(&SurfaceType::skidSmoke) ? skidMaxVolume * std::max(spinning, sliding) : 0;
    // Noise read along the time wanders smoothly, where a new random pitch per frame would jitter.
    const float pitch = Lerp(skidMinPitch, skidMaxPitch, PerlinNoise(0, Time::Now() * skidPitchRate));
    // At 60 frames per second this closes a sixth of the gap per frame, so a wheel that leaves the
    // ground for a moment does not chop the sound.
    skid->volume = Lerp(skid->volume, squeal, Time::Delta() * kVolumeEasing);
    skid->pitch = Lerp(skid->pitch, pitch, Time::Delta() * kPitchEasing);

    // Depends on speed and not on slip, so loose ground is heard even when rolling straight.
    const float crunch = RollsOn(&SurfaceType::dustSmoke) ? InverseLerp(dirtSkidMinSpeed, dirtSkidMaxSpeed, speed) : 0;
    dirtSkid->volume = Lerp(dirtSkid->volume, dirtSkidMaxVolume * crunch, Time::Delta() * kVolumeEasing);
}

void CarAudio::UpdateEngine() {
    // The synth gets a share of one fixed scale, not the car's real revs: a ratio of 0.5 is 3500
    // for every car.
    engine->rpm = engineRpmRatio * kSynthRpm;
    engine->load = gasInput;
    engine->reversing = gear < 0;
    engine->gasPedal = gasInput > kGasPedalDown;
    engine->speedKmh = speed;
    engine->SetEnabled(engineRunning);
}

void CarAudio::UpdateHorn() {
    // A horn that starts or stops at full volume pops; it swells and dies away over a few frames instead.
    constexpr float kFadeSeconds = 0.08f;
    const CarBody& body = *components()->carBody();
    const bool honking = body.blink && !body.policeFlasher;
    // Silenced before it plays, so that the swell begins at nothing. If the horn is pressed again
    // while it dies away, it is still playing and rises from where it is.
    if (honking && !horn->IsPlaying()) {
        horn->volume = 0;
        horn->Play();
    }
    // The step is scaled by `hornVolume`, so a full fade takes 0.08 s at any volume, about five
    // frames at 60 per second.
    horn->volume = MoveTowards(horn->volume, honking ? hornVolume : 0, hornVolume * Time::Delta() / kFadeSeconds);
    // The exact comparison works because MoveTowards ends on its target instead of passing it.
    if (!honking && horn->IsPlaying() && horn->volume == 0) horn->Stop();
}

void CarAudio::OnContactStart(const Contact& contact) {
    const float impulse = Length(contact.impulse);
    // With every source busy the new impact is dropped, and none is cut short.
    const auto free = std::ranges::find_if(impacts, [](const Ref<AudioSource>& it) { return it && !it->IsPlaying(); });
    const std::vector<Clip>& clips = impulse > hardCollisionThreshold ? hardCollisionClips : softCollisionClips;
    if (free == impacts.end() || clips.empty() || impulse < minCollisionVolumeForce ||
        Time::Now() - lastCollisionSoundTime < collisionSoundMinDelay)
        return;
    // An impulse halfway between the two force limits plays at the volume halfway between the two
    // volume limits.
    const float strength = InverseLerp(minCollisionVolumeForce, maxCollisionVolumeForce, impulse);
    Play(**free, Random::Shared().Pick(clips), Lerp(minCollisionVolume, maxCollisionVolume, strength));
    // Reached only when a sound was played, so ignored contacts do not prolong the pause.
    lastCollisionSoundTime = Time::Now();
}

}  // namespace ct
