#pragma once

#include "game/vehicle/CarComponents.h"
#include "game/vehicle/CarData.h"
#include "game/vehicle/CarResources.h"
#include "game/vehicle/PhysicsSettings.h"

namespace ct {

class CustomReflectionZone;
class Flare;
class Light;
class Muffler;
class PoliceFlasher;
class Projector;
class Renderer;
class TaxiFlasher;
class TextMesh;
class Texture;

/// Makes a car look as its record says (paint, parts, plates, neon, mass) and look alive (lights, signals, dirt,
/// reflection, shadow, steering wheel, hood). Parts, lights and the rest each have a source file.
class CarBody : public CarPart {
public:
    struct PaintablePart {
        Ref<Renderer> renderer;

        void Fields(FieldList& fields) { CT_FIELDS(fields, renderer); }
    };

    // The template's values.
    const PhysicsSettings* physicsSettings = &PhysicsSettings::Shared();
    const CarResources* resources = &CarResources::Shared();
    Ref<Collider> carCollider;
    std::vector<PaintablePart> paintableParts;
    Ref<SceneObject> steeringWheel;
    std::vector<Ref<Light>> headlightsLights;
    Ref<Projector> shadow;
    Ref<SceneObject> meshShadowParent;
    Ref<Renderer> meshShadowRenderer;
    Ref<Projector> neon;
    Ref<TextMesh> frontPlateText, rearPlateText;
    Ref<SceneObject> leftMufflerPos, rightMufflerPos, spoilerPos, frontalRoofRackPos, centralRoofRackPos, scoopPosition;
    Ref<SceneObject> stockWing;
    Ref<SceneObject> hood;
    Ref<Renderer> engineBlock;  ///< Out of sight, and not drawn, while the hood is shut over it.
    Vec3 hoodOpenRot;           ///< Degrees.
    bool engineOnBack = false;
    std::vector<Ref<Flare>> turnlightFlares;  ///< In wheel order.
    std::vector<Ref<Flare>> headlightFlares, brakeLightFlares, reverseLightFlares;
    float headlightFlareBrightness = 2, brakelightFlareBrightness = 2, reverseLightFlareBrightness = 2;
    Ref<SceneObject> openableHeadlights;
    float headlightsOpenAngle = 0;    ///< Degrees about x.
    float steerAngleMult = 2;         ///< Turn of the steering wheel for each degree of the road wheels.
    int baseMass = 1500;              ///< kg.
    int massDecrementPerLevel = 100;  ///< kg added for each weight level, so negative on a real car.
    float minDirtinessApplyDelta = 0.05f;
    float dirtinessMinSpeed = 5, dirtinessMaxSpeed = 60;  ///< km/h.
    BodyData stockData;

    BodyData data;
    bool useMeshShadow = false;
    bool turnLightsOn = false;
    TurnlightMode turnlightMode = TurnlightMode::Left;
    bool brakeLights = false;
    bool reverse = false;
    HeadlightsState headlightsState = HeadlightsState::Off;
    bool blink = false;  ///< Honk and flash.
    bool menuBlink = false;
    bool menuTurnlightsOn = false;
    bool flasherOn = false;
    bool hoodOpen = false;
    float turnLightsRatio = 0, brakeLightsRatio = 0, headlightsRatio = 0, reverseLightsRatio = 0;  ///< Eased, 0..1.
    Ref<Muffler> spawnedMufflerLeft, spawnedMufflerRight;
    Ref<Renderer> spawnedSpoiler;
    Ref<SceneObject> spawnedRoofRack, spawnedScoop;
    Ref<PoliceFlasher> policeFlasher;
    Ref<TaxiFlasher> taxiFlasher;
    Ref<CustomReflectionZone> myCustomReflectionZone;

    Event<bool> OnTurnlightCycleChanged;  ///< The blinking lamps came on or went off.
    Event<bool> OnHeadlightsStateChanged;
    Event<bool> OnTurnlightStateChanged;

    void ImportData(const BodyData& bodyData, bool networkedCar);
    void SetStockModification() { ImportData(stockData, false); }
    void ApplyAllValues(bool networkedCar);
    // Each shows one group of `data`'s fields.
    void UpdateBodyColor();
    void UpdateNeon();
    void UpdatePlateText();
    void SpawnSpoiler();
    void UpdateSpoilerColor();
    void SpawnMufflers();
    void SpawnRoofRack();
    void UpdateRoofRackColor();
    void SpawnScoop();
    void UpdateScoopColor();
    void UpdateMass();
    Ref<SceneObject> RoofRackPosTransform(RoofRackPosition position) const;

    void UpdateLights(bool immediately);
    void DisableLights();
    /// For another player's car.
    void FeedInput(bool fedBrakeLights, bool fedBlink, bool fedReverse);
    /// For a template: collects the flares by their names, and leaves one headlight beam, in the middle.
    void FindLightFlares();

    void UpdateDirtiness(bool ignoreDelta);
    void SetupShadow(bool useMesh);
    void UpdateReflection(const std::shared_ptr<Texture>& probe, float intensity);
    void SetSceneReflection();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

private:
    void ReadLightInput(const CarController& controller);
    void SwitchTurnlights(bool on, TurnlightMode mode);
    void CancelTurnlight(TurnlightMode side, float steerTowardsIt, float& timer);
    float BlinkStage();
    void UpdateBeams(bool far);
    void UpdateFlares(bool far);
    void GatherDirt();
    void UpdateShadow();
    void UpdateMovingParts();

    Vec3 defHoodRot;
    float hoodOpenPosition = 0;
    float headlightsFlaresVisiblityRatio = 0, rearLightsFlaresVisiblityRatio = 0;
    float shadowRatio = 0;
    float turnlightsStartTime = 0;
    float lastTurnlightStage = 0;
    float leftTurnTimer = 0, rightTurnTimer = 0;
    float lastTriggerStayTime = 0;
    float lastAppliedDirtValue = 0;
    bool appliedValues = false;
    std::shared_ptr<Material> shadowMaterial, neonMaterial;  ///< This car's own copies.
    std::shared_ptr<Texture> closeCookie, farCookie;
};

}  // namespace ct
