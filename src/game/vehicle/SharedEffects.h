#pragma once

#include "platform/scene/Component.h"

/// Effects that all cars of a scene share, so that what is drawn does not grow with the number of cars. Each is made
/// from its template on first use, and again in the next scene.
namespace ct {

class ParticleSystem;
class SkidTrail;

class SharedSkidSmoke : public Component {
public:
    static Ref<SharedSkidSmoke> Instance();
    Ref<ParticleSystem> smoke;

    void OnCreate() override;
};

class SharedSandSmoke : public Component {
public:
    static Ref<SharedSandSmoke> Instance();
    Ref<ParticleSystem> smoke;

    void OnCreate() override;
};

class SharedTireMarks : public Component {
public:
    static Ref<SharedTireMarks> Instance();
    Ref<SkidTrail> trail;

    void OnCreate() override;
};

}  // namespace ct
