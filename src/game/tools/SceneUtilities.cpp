/*
 * Links renderers to entries of the scene's lightmap table, and makes a light flicker. Apply
 * writes an applier's stored values to the table and the renderer; GrabScaleOffset reads them back
 * the other way.
 */
#include "game/tools/SceneUtilities.h"

#include "platform/core/Random.h"
#include "platform/render/Graphics.h"

namespace ct {

void LightmapApplier::Fields(FieldList& fields) {
    CT_FIELDS(fields, targetRenderer, scaleOffset, lightmapLight);
    CT_OPTIONAL_FIELDS(fields, lightmapDir, lightmapLights);
    fields.Button("Grab scale offset", [this] { GrabScaleOffset(); });
    fields.Button("Apply", [this] { Apply(); });
    fields.MenuEntry("Check static objects", [this] { CheckStaticObjects(); });
}

void LightmapApplier::Apply() {
    std::vector<Lightmap>& table = Graphics::SceneEnvironment().lightmaps;
    // When nothing matches, the index equals the table's size, which is where the push puts the
    // new entry. Only `color` is compared, so a reused entry keeps the direction and lights it
    // already has.
    const auto index = static_cast<size_t>(std::ranges::find(table, lightmapLight, &Lightmap::color) - table.begin());
    if (index == table.size()) table.push_back({lightmapLight, lightmapDir, lightmapLights});
    targetRenderer->lightmapIndex = static_cast<int>(index);
    targetRenderer->lightmapScaleOffset = scaleOffset;
}

void LightmapApplier::GrabScaleOffset() {
    const std::vector<Lightmap>& table = Graphics::SceneEnvironment().lightmaps;
    // The cast turns a negative index into a huge one, so this one test refuses both ends.
    if (!targetRenderer || static_cast<size_t>(targetRenderer->lightmapIndex) >= table.size()) return;
    scaleOffset = targetRenderer->lightmapScaleOffset;
    lightmapDir = table[targetRenderer->lightmapIndex].direction;
    lightmapLight = table[targetRenderer->lightmapIndex].color;
    lightmapLights = table[targetRenderer->lightmapIndex].lights;
}

void LightmapApplier::CheckStaticObjects() const {
    for (const Ref<Renderer>& renderer : Object().GetAllInChildren<Renderer>()) {
        if (renderer->Object().isStatic) Log::Info("{}", renderer->Object().name);
    }
}

void LightFlicker::OnCreate() {
    lightComp = Get<Light>();
    baseIntensity = lightComp->intensity;
}

void LightFlicker::OnFrame() {
    if (!flicker) return;
    const float noise = Clamp01(PerlinNoise(Random::Shared().Range(0.f, 1000.f), Time::Now()));
    // With a base of 2 and a `flickerIntensity` of 0.5, the light stays between 1.5 and 2.
    lightComp->intensity = baseIntensity - flickerIntensity + noise * flickerIntensity;
}

}  // namespace ct
