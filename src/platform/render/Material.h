#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Asset.h"
#include "platform/core/ModelData.h"

namespace ct {

class Texture;

/// Shader values by name. What is not set reads as the fallback.
class PropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = kWhite) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void Clear();

    Json ToJson() const;
    void FromJson(const Json& json);
};

/// A shader and its values. Every shader multiplies "_Color" (white), "_MainTex" (none; "_Tiling" is its scale and
/// offset) and the vertex colour.
///
/// | shader        | for                               | its other properties                                         |
/// |---------------|-----------------------------------|--------------------------------------------------------------|
/// | "Lit"         | the world, people, props          | "_Emission", "_Gloss" 0..1, "_Cutoff", "_TwoSided"           |
/// | "LitFade"     | the same, see-through             | "_Visiblity" 0..1                                            |
/// | "CarPaint"    | paint with stickers and dirt      | "_EnvCubemap", "_ReflectPower", "_Dirtiness",
/// "_BakedStickers", "_PreviewSticker" | | "Glass"       | windows, which take stickers too  | as "CarPaint" | |
/// "Unlit"       | lamps, signs, screens             | "_Cutoff"                                                    |
/// | "Transparent" | blob shadows, smoke, markers      |                                                              |
/// | "Additive"    | glows, sparks                     |                                                              |
/// | "Multiply"    | a projected shadow                | "_Strength" 0..1, which every projector's material has       |
class Material : public Asset, public PropertyBlock {
public:
    static std::shared_ptr<Material> Create(std::string shader = "Lit", Color color = kWhite);
    static std::shared_ptr<Material> Create(const MaterialData& data);
    static std::shared_ptr<Material> Restore(const Json& description);
    Json Describe() const override;
    std::shared_ptr<Material> Clone() const;

    std::string name;
    std::string shader = "Lit";
};

}  // namespace ct
