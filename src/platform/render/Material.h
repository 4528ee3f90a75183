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

    struct Property {
        std::string name;
        Vec4 value;
        std::shared_ptr<Texture> texture;
    };
    /// Null when it is not set.
    const Property* Find(std::string_view name) const;

private:
    Property& Entry(std::string_view name);

    std::vector<Property> properties;
};

/// A shader and its values. Every shader multiplies "_Color" (white), "_MainTex" (none; "_Tiling" is its scale and
/// offset) and the vertex colour.
///
/// - "Lit": the world, people, props. "_Emission", "_Gloss" (0..1), "_Cutoff", "_TwoSided"; on a skinned mesh
///   "_ClothColor", for the vertices whose alpha is 0.
/// - "LitFade": the same, see-through by "_Visiblity" (0..1).
/// - "CarPaint": "_PaintColor", "_RimColor" (at grazing angles), "_SpecColor", "_ReflectPower", "_EnvCubemap",
///   "_Dirtiness", "_BakedStickers", "_PreviewSticker".
/// - "Glass": see-through and glossy; it takes dirt and stickers too.
/// - "Unlit": lamps, signs, screens. "_Cutoff".
/// - "Transparent" (shadows, smoke, markers) and "Additive" (glows, sparks): unlit. On a projector, "_Strength" (0..1).
/// - "TreeBillboard" ("_Cutoff") and "FlareBillboard" ("_Size", m): each four vertices at one point open into a quad
///   that faces the camera. The normal holds the corner; for a tree uv3 holds size and shade, and uv4 the shift.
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
