/*
 * Drives the roof lights of police cars and taxis, and the police siren. Both flashers divide
 * their brightness by the viewing distance from LampView::Of every frame, so a flare fades as the
 * camera moves away. The police lamps swing in opposite phase, while the taxi sign eases towards
 * its target.
 */
#include "game/vehicle/Flashers.h"

#include "game/gameplay/GameplayCamera.h"
#include "game/vehicle/CarDriverController.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace ct {
namespace {

constexpr float kNearestView = 0.5f;  // m.
constexpr float kFlashesPerSecond = 4;
constexpr float kSignEasing = 10;  // Per second.

}  // namespace

LampView LampView::Of(const SceneObject& object) {
    const Ref<Camera> viewer = GameplayCamera::Viewer();
    const Ref<Camera> camera = viewer ? viewer : Camera::Main();
    if (!camera) return {};
    // The lower limit keeps the division by distance bounded: brightness 5 gives at most 5 / 0.5 =
    // 10.
    return {std::max(Distance(camera->Position(), object.Position()), kNearestView),
            Dot(object.Forward(), camera->Object().Forward())};
}

void PoliceFlasher::Fields(FieldList& fields) {
    CT_FIELDS(fields, leftFlare, rightFlare, sirenSource, sirenClip0, sirenClip1, brightness);
    CT_STATE_FIELDS(fields, on, alternativeSound);
}

void PoliceFlasher::OnFrame() {
    const bool active = on || alternativeSound;
    const float full = active ? brightness / LampView::Of(Object()).distance : 0;
    // PingPong runs 0 to 1 and back in half a second, so each lamp peaks twice a second and the
    // pair four times.
    const float swing = PingPong(Time::Now() * kFlashesPerSecond, 1);
    leftFlare->brightness = full * swing;
    rightFlare->brightness = full * (1 - swing);

    const std::shared_ptr<AudioClip>& clip = alternativeSound ? sirenClip1 : sirenClip0;
    // Stopping on a change of clip makes IsPlaying false, so the new siren is started below in the
    // same frame.
    if (std::exchange(sirenSource->clip, clip) != clip) sirenSource->Stop();
    // The lights need only a switch, but the siren also needs someone in the seat.
    const bool wailing = active && components() && components()->carDriverController()->characterInSeat;
    if (wailing != sirenSource->IsPlaying()) wailing ? sirenSource->Play() : sirenSource->Stop();
}

void TaxiFlasher::Fields(FieldList& fields) {
    CT_FIELDS(fields, brightness, flare);
    CT_STATE_FIELDS(fields, on);
}

void TaxiFlasher::OnFrame() {
    const float target = on ? brightness / LampView::Of(Object()).distance : 0;
    flare->brightness = Lerp(flare->brightness, target, Time::Delta() * kSignEasing);
}

}  // namespace ct
