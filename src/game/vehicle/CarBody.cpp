/*
 * Runs a car body's frame: light input is read first, then dirt, reflection, lights, shadow and
 * moving parts are brought up to date. Dirt builds up in the body's record and is pushed to paint,
 * tyres and network only in steps. Reflection follows trigger contacts, which leave a time stamp
 * that the frame checks for expiry. Shadow, neon and hood ease towards their targets, so their
 * ratios carry over from one frame to the next.
 */
#include "game/vehicle/CarBody.h"

#include "game/foundation/GameData.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarFittings.h"
#include "game/vehicle/CarSuspension.h"
#include "game/vehicle/CarWheels.h"
#include "game/vehicle/CustomReflectionZone.h"
#include "platform/net/Rooms.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace ct {
namespace {

constexpr float kZoneSeconds = 0.5f;
constexpr float kGlossyReflection = 0.75f;
constexpr float kShadowEasing = 5, kHoodEasing = 10;  // Per second.
constexpr float kLeastUpForShadow = 0.3f;
constexpr float kShadowLift = 0.02f;  // m.
constexpr float kPopUpDegreesPerSecond = 150;
constexpr float kShutHood = 0.002f;  // Of the way open: a tenth of a degree.

}  // namespace

void CarBody::Fields(FieldList& fields) {
    CT_FIELDS(fields, carCollider, paintableParts, steeringWheel, headlightsLights, shadow, meshShadowParent,
              meshShadowRenderer, neon, frontPlateText, rearPlateText, leftMufflerPos, rightMufflerPos, spoilerPos,
              frontalRoofRackPos, centralRoofRackPos, scoopPosition, hoodOpenRot, engineOnBack, turnlightFlares,
              headlightFlares, brakeLightFlares, reverseLightFlares, headlightFlareBrightness,
              brakelightFlareBrightness, reverseLightFlareBrightness, headlightsOpenAngle, steerAngleMult, baseMass,
              massDecrementPerLevel, stockData, data, minDirtinessApplyDelta, dirtinessMinSpeed, dirtinessMaxSpeed);
    // Code here tests hood, engineBlock and openableHeadlights for null before use, while fields
    // of the list above, such as steeringWheel and shadow, are used untested.
    CT_OPTIONAL_FIELDS(fields, stockWing, hood, engineBlock, openableHeadlights);
    CT_STATE_FIELDS(fields, useMeshShadow, turnLightsOn, turnlightMode, brakeLights, reverse, headlightsState, blink,
                    flasherOn, hoodOpen, spawnedMufflerLeft, spawnedMufflerRight, spawnedSpoiler, spawnedRoofRack,
                    spawnedScoop);
    fields.Button("Find light flares", [this] { FindLightFlares(); });
}

void CarBody::OnStart() {
    // The cookies must be loaded before UpdateLights, which may hand one to the beams at once.
    closeCookie = Texture::Load("Cookie_CloseLight");
    farCookie = Texture::Load("Cookie_FarLight");
    UpdateLights(true);
    if (!appliedValues) ApplyAllValues(false);
    // Taken before the first frame turns the hood, since this is the shut pose that
    // UpdateMovingParts blends from.
    if (hood) defHoodRot = hood->LocalEulerAngles();
}

void CarBody::OnFrame() {
    if (const Ref<CarController> controller = components()->carController()) ReadLightInput(*controller);
    if (GameData::IsGameplayScene()) {
        GatherDirt();
        UpdateDirtiness(false);
    }
    // Leaving a zone is noticed by silence: OnTriggerStay renews the time while contact lasts, and
    // after half a second without it the scene's reflection returns.
    if (myCustomReflectionZone && Time::Now() - lastTriggerStayTime > kZoneSeconds) {
        myCustomReflectionZone = nullptr;
        SetSceneReflection();
    }
    UpdateLights(false);
    UpdateShadow();
    UpdateMovingParts();
}

// The dirtiest surface under any wheel sets the rate, scaled by speed. With the default limits
// 32.5 km/h is halfway, so a rate of 0.02 adds 0.01 a second. Without a controller, or outside
// free play, the car gathers nothing.
void CarBody::GatherDirt() {
    const Ref<CarController> controller = components()->carController();
    if (!controller || GameData::gameConfig.onlineGameMode != OnlineGameMode::FreePlay) return;
    float rate = 0;
    for (const WheelSetup& wheel : controller->wheels)
        rate = std::max(rate, physicsSettings->GetSurfaceType(wheel.surfaceTypeId).dirtinessRate);
    const float pace = InverseLerp(dirtinessMinSpeed, dirtinessMaxSpeed, controller->speedKmh);
    data.dirtiness = Clamp01(data.dirtiness + rate * pace * Time::Delta());
}

void CarBody::UpdateDirtiness(bool ignoreDelta) {
    // Measured from the last applied value, not the last frame, so slow dirt still adds up: after
    // 0.20, 0.24 is held back and 0.26 goes out. Newly fitted parts need ignoreDelta, as the value
    // itself has not changed.
    if (!ignoreDelta && std::abs(lastAppliedDirtValue - data.dirtiness) < minDirtinessApplyDelta) return;
    lastAppliedDirtValue = data.dirtiness;
    for (const PaintablePart& part : paintableParts) part.renderer->properties.SetFloat("_Dirtiness", data.dirtiness);
    for (const Ref<TireController>& tire : components()->carWheels()->spawnedTires) {
        if (tire) tire->SetDirtiness(data.dirtiness);
    }
    // The view is asked, since a copy imports its record before it is marked as another player's.
    if (components()->netView()->IsMine()) components()->carNetworkView()->UpdateDirtiness(data.dirtiness);
}

void CarBody::OnTriggerStay(Collider& other) {
    if (!other.HasTag(CustomReflectionZone::kTag)) return;
    lastTriggerStayTime = Time::Now();
    // The time above is renewed even when a zone is already held, so the first zone stays in force
    // while any tagged collider is touched.
    if (myCustomReflectionZone) return;
    myCustomReflectionZone = other.Object().GetInParents<CustomReflectionZone>();
    if (myCustomReflectionZone) UpdateReflection(myCustomReflectionZone->probe, myCustomReflectionZone->strength);
}

void CarBody::SetSceneReflection() {
    if (const Ref<CarReflectionInfo> scene = CarReflectionInfo::Instance)
        UpdateReflection(scene->probe, scene->strength);
}

void CarBody::UpdateReflection(const std::shared_ptr<Texture>& probe, float intensity) {
    if (!probe) return;  // The paint keeps what it mirrors.
    // Other materials get a power of 0 but still receive the probe. The result depends on the
    // record's material, so a change of material needs another call. A glossy body at intensity
    // 0.8 gets 0.6.
    const bool glossy = data.bodyMaterial == BodyMaterial::Metallic || data.bodyMaterial == BodyMaterial::Pearl;
    for (const PaintablePart& part : paintableParts) {
        part.renderer->properties.SetFloat("_ReflectPower", glossy ? kGlossyReflection * intensity : 0);
        part.renderer->properties.SetTexture("_EnvCubemap", probe);
    }
}

void CarBody::SetupShadow(bool useMesh) {
    useMeshShadow = useMesh;
    shadow->Object().SetActive(!useMesh);
    meshShadowParent->SetActive(useMesh);
    // Cloned once, so that fading this shadow leaves other users of the material alone. With a
    // mesh shadow from the start there is no clone, hence the null test in UpdateShadow.
    if (!useMesh && !shadowMaterial) shadow->material = shadowMaterial = shadow->material->Clone();
}

void CarBody::UpdateShadow() {
    const auto& wheels = components()->carSuspension()->wcs;
    const auto grounded = std::ranges::count_if(wheels, [](const auto& wheel) { return wheel->grounded; });
    const Vec3 up = Object().Up();
    // Fades as wheels leave the ground and as the car tips: half the wheels down at an up.y of
    // 0.65 gives 0.5 * 0.5 = 0.25.
    const float strength = static_cast<float>(grounded) / kWheelCount * InverseLerp(kLeastUpForShadow, 1, up.y);
    shadowRatio = Lerp(shadowRatio, strength, Time::Delta() * kShadowEasing);
    if (shadowMaterial) shadowMaterial->SetFloat("_Strength", shadowRatio);
    if (neonMaterial) neonMaterial->SetFloat("_Strength", shadowRatio);
    if (!useMeshShadow) return;

    std::array<Vec3, kWheelCount> soles;
    for (int i = 0; i < kWheelCount; ++i) soles[i] = wheels[i]->GetWorldWheelPos() - up * wheels[i]->radius;
    // Three soles fix the plane; the fourth counts only towards the centre. Swapping the operands
    // would flip the normal, and with it the side to which kShadowLift moves the shadow.
    const Vec3 normal = Normalized(Cross(soles[1] - soles[0], soles[2] - soles[0]));
    meshShadowParent->SetPose((soles[0] + soles[1] + soles[2] + soles[3]) / 4.f + normal * kShadowLift,
                              LookRotation(ProjectOnPlane(Object().Forward(), normal), normal));
    meshShadowRenderer->properties.SetColor("_Color", kBlack.WithAlpha(shadowRatio));
}

void CarBody::UpdateMovingParts() {
    // At the default multiplier, road wheels at 30 degrees turn the steering wheel to -60 about
    // its z axis.
    steeringWheel->SetLocalEulerAngles({0, 0, -components()->carSuspension()->smoothSteerAngle * steerAngleMult});
    if (hood) {
        hoodOpenPosition = Lerp(hoodOpenPosition, hoodOpen ? 1 : 0, Time::Delta() * kHoodEasing);
        hood->SetLocalEulerAngles(Lerp(defHoodRot, hoodOpenRot, hoodOpenPosition));
        // Easing only approaches zero, so a small threshold decides that the hood is shut. From
        // fully open at 60 frames a second, that takes about 0.6 s.
        if (engineBlock) engineBlock->SetEnabled(hoodOpenPosition > kShutHood);
    }
    if (openableHeadlights) {
        const bool open = headlightsState != HeadlightsState::Off || blink || menuBlink;
        // Turns at a steady speed, unlike the eased hood: 60 degrees take 0.4 s. A flash opens the
        // lamps too.
        openableHeadlights->SetLocalRotation(RotateTowards(openableHeadlights->LocalRotation(),
                                                           Euler(open ? headlightsOpenAngle : 0, 0, 0),
                                                           kPopUpDegreesPerSecond * Time::Delta()));
    }
}

}  // namespace ct
