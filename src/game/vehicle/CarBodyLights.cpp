/*
 * Decides which lamps of a car are lit and shows it on beams, flares and flashers. The switches
 * come from the player through ReadLightInput or from outside through FeedInput. UpdateLights then
 * turns them into four eased ratios, which scale the brightness of beams and flares. Changes to
 * headlights and signals made by the player also go to the network view and to the events, so they
 * should pass through the same methods.
 */
#include "game/multiplayer/CarNetworkView.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarState.h"
#include "game/vehicle/Flashers.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Light.h"

namespace ct {
namespace {

constexpr float kLampEasing = 10;  // Per second.
constexpr float kBlinksPerSecond = 2.5f;
constexpr float kTurnFlareBrightness = 2;
constexpr float kFarFlareFactor = 2;
constexpr float kTailLightShare = 0.5f;
constexpr float kBeamIntensity = 8, kFaintestBeam = 0.05f;
constexpr float kCloseBeamDegrees = 70, kFarBeamDegrees = 90;
constexpr float kBrakePedalForLights = 0.1f;
constexpr float kSteerForTurn = 0.5f, kSecondsForTurn = 0.5f;  // After which a signal cancels itself.

// Closes a share of the gap each frame, about a sixth at 60 frames a second, so the target is
// approached but not quite reached.
float Eased(float value, float target) { return Lerp(value, target, Time::Delta() * kLampEasing); }

void SetBrightness(const std::vector<Ref<Flare>>& flares, float brightness) {
    for (const Ref<Flare>& flare : flares) flare->brightness = brightness;
}

}  // namespace

// Meant for a car without a CarController; with one, ReadLightInput overwrites all three on the
// next frame.
void CarBody::FeedInput(bool fedBrakeLights, bool fedBlink, bool fedReverse) {
    brakeLights = fedBrakeLights;
    blink = fedBlink;
    reverse = fedReverse;
}

// Both events are raised even if the lamps were already off. Only the switches change here, and
// the glow fades over the following updates. Nothing is sent to the network view.
void CarBody::DisableLights() {
    turnLightsOn = false;
    turnlightMode = TurnlightMode::Both;
    headlightsState = HeadlightsState::Off;
    OnHeadlightsStateChanged(false);
    OnTurnlightStateChanged(false);
}

void CarBody::ReadLightInput(const CarController& controller) {
    const bool running = components()->carState()->engineState == EngineState::On;
    // Brake and reverse lamps need a running engine; headlights and signals do not.
    brakeLights = running && controller.brakeInput > kBrakePedalForLights;
    reverse = running && (controller.gear < 0 || controller.reverse);
    if (VirtualInput::Pressed("Headlights")) {
        // Steps through three states and wraps, (2 + 1) % 3 = 0, so the enum's values must stay 0
        // to 2.
        headlightsState = static_cast<HeadlightsState>((static_cast<int>(headlightsState) + 1) % 3);
        components()->carNetworkView()->UpdateHeadlightsStage(static_cast<int>(headlightsState));
        OnHeadlightsStateChanged(headlightsState != HeadlightsState::Off);
    }
    blink = VirtualInput::Held("Blink");
    menuBlink = VirtualInput::Held("MenuHonk");
    menuTurnlightsOn = VirtualInput::Held("MenuTurnlights");
    // The mode remains Both after the button is released, so a one-sided signal that was on
    // carries on as both sides.
    if (menuTurnlightsOn) turnlightMode = TurnlightMode::Both;

    for (const auto& [button, mode] : {std::pair{"EmergencyLights", TurnlightMode::Both},
                                       {"LeftTurnLights", TurnlightMode::Left},
                                       {"RightTurnLights", TurnlightMode::Right}}) {
        // The button of the mode in use switches it off, while another button changes over without
        // a dark step: Left pressed during Right gives Left, still on.
        if (VirtualInput::Pressed(button)) SwitchTurnlights(turnlightMode != mode || !turnLightsOn, mode);
    }
    CancelTurnlight(TurnlightMode::Left, -controller.steerInput, leftTurnTimer);
    CancelTurnlight(TurnlightMode::Right, controller.steerInput, rightTurnTimer);

    if (VirtualInput::Released("ToggleHood")) {
        hoodOpen = !hoodOpen;
        components()->carNetworkView()->UpdateHoodOpen(hoodOpen);
    }
    if (VirtualInput::Pressed("PoliceFlasher")) flasherOn = !flasherOn;
}

void CarBody::SwitchTurnlights(bool on, TurnlightMode mode) {
    turnLightsOn = on;
    turnlightMode = mode;
    components()->carNetworkView()->UpdateTurnlightsState(on, mode);
    OnTurnlightStateChanged(on);
}

// Ends a signal once the turn is over. The timer counts how long the wheel is held past half lock
// towards that side: 0.8 s and then back to 0.2 cancels, a 0.3 s flick does not. Hazard lights
// match neither side and are left alone.
void CarBody::CancelTurnlight(TurnlightMode side, float steerTowardsIt, float& timer) {
    const bool signalling = turnLightsOn && turnlightMode == side;
    // Must come before the timer's update, which clears it on the very frame the wheel comes back.
    if (signalling && timer > kSecondsForTurn && steerTowardsIt < kSteerForTurn) SwitchTurnlights(false, side);
    timer = signalling && steerTowardsIt > kSteerForTurn ? timer + Time::Delta() : 0;
}

/// 1 while the blinking lamps are lit, as they are first.
float CarBody::BlinkStage() {
    if (!turnLightsOn && !menuTurnlightsOn) {
        // Moved along while the lamps are off, so a new signal starts with a full lit phase.
        turnlightsStartTime = Time::Now();
        return lastTurnlightStage = 0;
    }
    // The rate counts phases, not whole cycles: 0.4 s lit, then 0.4 s dark. The shift by half a
    // phase puts the rounding edges at the ends of each phase.
    const float stage = 1 - RoundToInt(PingPong((Time::Now() - turnlightsStartTime) * kBlinksPerSecond - 0.5f, 1));
    // The exchange stores the stage and compares it with the old one, so the event comes once per
    // change, including the first lighting.
    if (std::exchange(lastTurnlightStage, stage) != stage) OnTurnlightCycleChanged(stage > 0);
    return stage;
}

// Setting `immediately` makes the four ratios jump to their targets; beam angle and flare
// visibility ease even then.
void CarBody::UpdateLights(bool immediately) {
    const bool switchedOn = headlightsState != HeadlightsState::Off;
    const auto follow = [immediately](float& ratio, float target) {
        ratio = immediately ? target : Eased(ratio, target);
    };
    follow(turnLightsRatio, BlinkStage());
    follow(headlightsRatio, switchedOn || blink || menuBlink ? 1 : 0);
    // The same lamps serve as tail lights: full for braking, half while the headlights are on.
    follow(brakeLightsRatio, brakeLights || menuBlink ? 1 : switchedOn ? kTailLightShare : 0);
    follow(reverseLightsRatio, reverse ? 1 : 0);

    const bool far = headlightsState == HeadlightsState::Far || blink;
    UpdateBeams(far);
    UpdateFlares(far);
    if (policeFlasher) {
        policeFlasher->on = flasherOn;
        policeFlasher->alternativeSound = blink || menuBlink;
    }
    if (taxiFlasher) taxiFlasher->on = flasherOn || menuBlink;
}

void CarBody::UpdateBeams(bool far) {
    for (const Ref<Light>& beam : headlightsLights) {
        beam->intensity = headlightsRatio * kBeamIntensity;
        // An eased ratio does not reach zero, so the beam is cut at an intensity of 0.05, a ratio
        // of 0.00625. Remote cars show flares but cast no beam.
        beam->SetEnabled(beam->intensity > kFaintestBeam && !components()->IsRemote());
        beam->spotAngle = Eased(beam->spotAngle, far ? kFarBeamDegrees : kCloseBeamDegrees);
        // Left alone when switched off, so a fading far beam does not jump to the close pattern.
        if (headlightsState != HeadlightsState::Off) beam->cookie = far ? farCookie : closeCookie;
    }
}

void CarBody::UpdateFlares(bool far) {
    const LampView view = LampView::Of(Object());
    const bool seenFromFront = view.alignment<0, seenFromRear = view.alignment> 0;
    headlightsFlaresVisiblityRatio = Eased(headlightsFlaresVisiblityRatio, !seenFromFront ? 0
                                                                           : far          ? kFarFlareFactor
                                                                                          : 1);
    rearLightsFlaresVisiblityRatio = Eased(rearLightsFlaresVisiblityRatio, seenFromRear ? 1 : 0);

    for (int i = 0; i < std::ssize(turnlightFlares); ++i) {
        // The index is read as a wheel position, so the list must be in wheel order. Front lamps
        // are hidden from behind, rear ones from ahead.
        const bool facesAway = IsFrontWheel(i) ? seenFromRear : seenFromFront;
        const bool otherSide = turnlightMode == (IsLeftWheel(i) ? TurnlightMode::Right : TurnlightMode::Left);
        float& brightness = turnlightFlares[i]->brightness;
        // Lit lamps take the blink ratio directly, as it is already eased. At full ratio and a
        // distance of 4 this is 1 * 2 / 4 = 0.5.
        brightness =
            facesAway || otherSide ? Eased(brightness, 0) : turnLightsRatio * kTurnFlareBrightness / view.distance;
    }
    const float front = headlightsFlaresVisiblityRatio / view.distance,
                rear = rearLightsFlaresVisiblityRatio / view.distance;
    SetBrightness(headlightFlares, front * headlightFlareBrightness * headlightsRatio);
    SetBrightness(brakeLightFlares, rear * brakelightFlareBrightness * brakeLightsRatio);
    SetBrightness(reverseLightFlares, rear * reverseLightFlareBrightness * reverseLightsRatio);
}

// Matches part of the object's name, case included. reverseLightFlares is not touched, and the
// signals come in search order, while UpdateFlares needs wheel order.
void CarBody::FindLightFlares() {
    const auto named = [this](std::string_view word) {
        std::vector<Ref<Flare>> flares = Object().GetAllInChildren<Flare>();
        std::erase_if(flares,
                      [word](const Ref<Flare>& it) { return it->Object().name.find(word) == std::string::npos; });
        return flares;
    };
    turnlightFlares = named("Turn");
    headlightFlares = named("Headl");
    brakeLightFlares = named("Brakel");
    if (headlightsLights.size() < 2) return;
    headlightsLights[0]->Object().SetActive(false);
    SceneObject& beam = headlightsLights[1]->Object();
    // Zeroes x only: (0.6, 0.5, 2) becomes (0, 0.5, 2). A second run changes nothing more.
    beam.SetLocalPosition(beam.LocalPosition() * Vec3{0, 1, 1});
}

}  // namespace ct
