#pragma once

#include "game/vehicle/CarComponents.h"

namespace ct {

class AudioClip;
class AudioSource;
class Flare;

/// The lights and the siren of a police roof rack. The car's body switches it.
class PoliceFlasher : public CarPart {
public:
    Ref<Flare> leftFlare, rightFlare;
    Ref<AudioSource> sirenSource;
    std::shared_ptr<AudioClip> sirenClip0, sirenClip1;
    float brightness = 5;  ///< From 1 m away.
    bool on = false;
    bool alternativeSound = false;

    void Fields(FieldList& fields) override;
    void OnFrame() override;
};

/// A taxi's roof sign.
class TaxiFlasher : public Component {
public:
    float brightness = 3;  ///< From 1 m away.
    Ref<Flare> flare;
    bool on = false;

    void Fields(FieldList& fields) override;
    void OnStart() override { on = false; }
    void OnFrame() override;
};

/// How a lamp is seen by the camera that the player looks through. A flare divides its brightness by the distance.
struct LampView {
    float distance = 1000;  ///< m; never 0.
    float alignment = 0;    ///< 1 when the camera looks the way the object does, -1 when they face each other.

    static LampView Of(const SceneObject& object);
};

}  // namespace ct
