#pragma once

#include "platform/scene/Component.h"

namespace ct {

class Animator;
class CapsuleMover;
class Material;
class PedestrianRoute;
class Renderer;

struct PedestrianRenderer {
    Ref<Renderer> renderer;
    std::shared_ptr<Material> opaqueMat, transparentMat;

    void Fields(FieldList& fields);
};

/// One of the crowd. It fades in on a footpath, walks it for as long as it is seen or near, and fades out into the
/// pool. Everybody else passes through it. One that is never started stands still, as a taxi's passenger does.
class Pedestrian : public Component {
public:
    Ref<Animator> anim;
    std::vector<PedestrianRenderer> renderers;
    Ref<CapsuleMover> characterController;
    float detectionRadius = 1;                  ///< m from a point at which it heads for the next.
    float walkingSpeed = 1.6f;                  ///< m/s.
    float turnSpeed = 4;                        ///< Per second.
    float notVisibleDistance = 85;              ///< m.
    float notVisibleTimeToReturnToPool = 2.5f;  ///< s.
    float returnToPoolMinDistance = 35;         ///< m.

    Ref<PedestrianRoute> route;
    int currentRoutePoint = 0;
    bool reverse = false;
    bool moving = false;
    bool disappearing = false;
    float alpha = 1;

    void StartMovement(PedestrianRoute& newRoute, int startRoutePoint, bool inReverse);
    void StopMovement();
    void SetAlpha(float value);

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Fade();
    void Walk(float seconds);
    void TakeNextPoint();
    void WatchVisibility();

    float notVisibleTimer = 0;
    float vertVelocity = 0;
    float unwalkedSeconds = 0;  ///< Of the frames in which it was too far off to take its step.
    int walkingTurn = 0;        ///< Which of a few frames it steps in when it is far off.
};

}  // namespace ct
