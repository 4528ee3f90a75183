// The templates of a car's smoke, sparks, tyre marks and engine voices.

#include "game/vehicle/SharedEffects.h"
#include "platform/audio/EngineSynth.h"
#include "platform/render/Effects.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

std::shared_ptr<Material> Textured(const char* shader, const char* texture, Color color = kWhite) {
    return Material::Create({"", shader, {{"_Color", color}}, {}, {{"_MainTex", texture}}});
}

// The common ground of the smokes below, which change what differs through the returned reference.
// `size` is the middle of the starting range and `growth` the factor reached at the end of life:
// 0.75 and 3 start at 0.6 to 0.9 and end at 1.8 to 2.7.
ParticleSystem& AddSmoke(SceneObject& root, Color color, float size, float growth, float seconds, int most) {
    auto& smoke = root.Add<ParticleSystem>();
    smoke.materials = {Textured("Transparent", "Effects/Smoke")};
    smoke.castShadows = false;
    smoke.soft = true;
    smoke.startColor = color;
    smoke.startSize = {size * 0.8f, size * 1.2f};
    smoke.sizeOverLife = {{0, 1}, {1, growth}};
    smoke.alphaOverLife = {{0, 1}, {0.4f, 0.7f}, {1, 0}};
    smoke.lifetime = {seconds * 0.7f, seconds};
    smoke.maxParticles = most;
    // Negative, so the smoke drifts upwards.
    smoke.gravityScale = -0.07f;
    smoke.drag = 1.5f;
    return smoke;
}

const TemplateEntry kSkidSmoke("Effects/SkidSmoke", [](SceneObject& root) {
    AddSmoke(root, kWhite, 0.75f, 3, 1.1f, 260);
    root.Add<SharedSkidSmoke>();
});

const TemplateEntry kSandSmoke("Effects/SandSmoke", [](SceneObject& root) {
    // Tips the emitter's forward axis up, so the wide cone throws the sand off the ground.
    root.SetLocalEulerAngles({-90, 0, 0});
    AddSmoke(root, Color::Hex(0xcdb48a), 0.8f, 2.8f, 0.9f, 260).coneAngle = 60;
    root.Add<SharedSandSmoke>();
});

const TemplateEntry kExhaust("Effects/ExhaustSmoke", [](SceneObject& root) {
    // The colour starts with alpha 0, so the fumes stay invisible until something raises it.
    ParticleSystem& fumes = AddSmoke(root, {0.9f, 0.92f, 0.95f, 0}, 0.14f, 4.5f, 0.9f, 30);
    // At 26 a second and at most 0.9 s of life, some 23 puffs live at once, which stays within the
    // limit of 30.
    fumes.rate = 26;
    fumes.startSpeed = {0.5f, 0.8f};
    fumes.coneAngle = 10;
});

const TemplateEntry kDamageSmoke("Effects/DamageSmoke", [](SceneObject& root) {
    ParticleSystem& smoke = AddSmoke(root, {0.3f, 0.3f, 0.32f, 0}, 0.4f, 3, 1.4f, 30);
    smoke.rate = 16;
    // Replaces the curve from AddSmoke, which begins opaque: these puffs fade in before they fade
    // out.
    smoke.alphaOverLife = {{0, 0}, {0.15f, 0.6f}, {1, 0}};
});

const TemplateEntry kSparkles("Effects/Sparkles", [](SceneObject& root) {
    auto& sparks = root.Add<ParticleSystem>();
    sparks.materials = {Textured("Additive", "Effects/Spark")};
    sparks.castShadows = false;
    sparks.startColor = {1, 0.72f, 0.3f};
    sparks.startSize = {0.025f, 0.05f};
    sparks.startSpeed = {0.4f, 1};
    sparks.lifetime = {0.2f, 0.55f};
    // Opens the cone completely, so sparks fly in all directions before gravity takes them.
    sparks.coneAngle = 180;
    sparks.gravityScale = 1;
    sparks.stretch = 0.03f;
    sparks.maxParticles = 300;
});

const TemplateEntry kTireMarks("TireMarks", [](SceneObject& root) {
    auto& trail = root.Add<SkidTrail>();
    trail.materials = {Textured("Transparent", "Effects/TireMark", {0.04f, 0.04f, 0.05f, 0.7f})};
    trail.castShadows = false;
    root.Add<SharedTireMarks>();
});

TemplateEntry EngineSound(std::string_view engine, EngineSynth::Voice voice) {
    // The engine's name becomes part of the path: "i4" gives "EngineSounds/New_i4EngineSound". Its
    // spelling and case count for whoever looks the template up.
    return {Format("EngineSounds/New_{}EngineSound", engine),
            [voice](SceneObject& root) { root.Add<EngineSynth>().voice = voice; }};
}

const TemplateEntry kEngineSounds[] = {
    EngineSound("i4", EngineSynth::Voice::InlineFour), EngineSound("i6", EngineSynth::Voice::InlineSix),
    EngineSound("V6", EngineSynth::Voice::VSix), EngineSound("V8", EngineSynth::Voice::VEight)};

}  // namespace
}  // namespace ct
