/*
 * Declares a car part that holds sound clips and their tuning, the latest driving state, and the
 * audio sources that play them. The state fields sit between input and sound: FeedInput takes gas,
 * slips, surfaces, speed and gear from outside for a car fed by the network. The sources are
 * private and start out empty, so they can be used only once they have been spawned.
 */
#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/PhysicsSettings.h"
#include "game/vehicle/WheelSlips.h"

namespace ct {

class AudioSource;
class EngineSynth;

/// All of a car's sounds in a map. Another player's car has only engine, tyres and horn, and is fed by the network.
class CarAudio : public CarPart {
public:
    using Clip = std::shared_ptr<AudioClip>;

    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    const CarResources* resources = &CarResources::Shared();
    /// This car's own engine sounds; empty for the common one.
    std::string i4OverridePrefabPath, i6OverridePrefabPath, v6OverridePrefabPath, v8OverridePrefabPath;
    Clip skidClip, dirtSkidClip;
    std::vector<Clip> softCollisionClips, hardCollisionClips;
    Clip turnlightTicClip, turnlightTacClip;
    Clip gearUpClip, gearDownClip;
    Clip engineStartClip, engineDownClip;
    Clip doorOpenClip, doorCloseClip, doorsLockedClip, doorsUnlockedClip;
    Clip scratchClip;
    float hardCollisionThreshold = 6000;   ///< N s.
    float collisionSoundMinDelay = 0.15f;  ///< s.
    float minCollisionVolume = 0.2f, maxCollisionVolume = 1;
    // Impulses on the same scale as hardCollisionThreshold, whose default of 6000 lies inside this
    // range. A contact of 3000 N lasting 0.1 s is 300 N s.
    float minCollisionVolumeForce = 400, maxCollisionVolumeForce = 14000;  ///< N s.
    float collisionSoundPitch = 1;
    float scratchPitch = 1;
    float hornVolume = 0.5f, ticTacVolume = 0.5f;
    float skidMaxVolume = 0.45f, skidMinPitch = 0.9f, skidMaxPitch = 1.1f;
    // Slip speed, not road speed: 3 m/s is 10.8 km/h, while the dirt limits below are already in
    // km/h.
    float skidMinLongSlip = 3, skidMaxLongSlip = 10;  ///< m/s.
    float skidPitchRate = 2;                          ///< Per second.
    float dirtSkidMaxVolume = 0.5f;
    float dirtSkidMinSpeed = 3, dirtSkidMaxSpeed = 60;  ///< km/h.
    float gearUpVolume = 0.5f, gearDownVolume = 0.5f, engineStartVolume = 0.5f, engineShutDownVolume = 0.5f;
    float doorsOpenVolume = 1, doorsCloseVolume = 1, doorsLockVolume = 1;

    float engineRpmRatio = 0;
    float gasInput = 0;
    float maxLongSlip = 0;  ///< m/s.
    float maxLatSlip = 0;   ///< Degrees.
    bool engineRunning = false;
    WheelSurfaces surfaceTypes = kDefaultSurfaces;
    float speed = 0;  ///< km/h.
    int gear = 0;

    // Gas comes before the rpm ratio here, the reverse of the fields above, and swapped floats
    // would still compile. There is no parameter for engineRunning.
    void FeedInput(float gas, float ratio, float longSlip, float latSlip, const WheelSurfaces& surfaces, float speedKmh,
                   int fedGear);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactStart(const Contact& contact) override;

private:
    void SpawnSounds();
    void SpawnEngineSound();
    void SpawnOwnCarSounds(SceneObject& holder);
    // The flag is a pointer to a bool member of SurfaceType, so one method serves any such
    // property.
    bool RollsOn(bool SurfaceType::*flag) const;
    void UpdateTires();
    void UpdateEngine();
    void UpdateHorn();

    Ref<AudioSource> skid, dirtSkid, turnlight, gearUp, gearDown, starter, doors, scratch, horn;
    std::array<Ref<AudioSource>, 2> impacts;
    Ref<EngineSynth> engine;
    // Minus infinity makes the time since the last sound infinite, so a first impact passes any
    // minimum delay.
    float lastCollisionSoundTime = -kInfinity;
    bool soundsSpawned = false;
    bool gameplayScene = false;
};

}  // namespace ct
