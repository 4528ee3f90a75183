/*
 * Keeps shader values in a flat list searched by name, and makes, saves and restores the materials
 * built on it. Setters go through Entry, which adds a missing name; getters go through Find, which
 * adds nothing and leaves them to supply the fallback. A material with a resource path is saved as
 * that path alone, any other as its name, shader and properties, and Restore tells the two apart
 * by whether the description is a string.
 */
#include "platform/render/Material.h"

#include "platform/render/Model.h"
#include "platform/render/Texture.h"

namespace ct {

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

// The reference holds only until the next new name, since adding one can move the whole list.
PropertyBlock::Property& PropertyBlock::Entry(std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? properties.emplace_back(Property{std::string(name)}) : *found;
}

// A float lies in x with zeros behind it: 0.5 is kept as (0.5, 0, 0, 0), and GetFloat reads x
// back.
void PropertyBlock::SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
void PropertyBlock::SetColor(std::string_view name, Color value) { SetVector(name, value.Rgba()); }
void PropertyBlock::SetVector(std::string_view name, Vec4 value) { Entry(name).value = value; }
void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Entry(name).texture = std::move(value);
}
void PropertyBlock::Clear() { properties.clear(); }

float PropertyBlock::GetFloat(std::string_view name, float fallback) const { return GetVector(name, Vec4{fallback}).x; }

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
    const Vec4 value = GetVector(name, fallback.Rgba());
    return {value.r, value.g, value.b, value.a};
}

// The fallback counts only where the name has no entry; one made by SetTexture alone gives its own
// value instead.
Vec4 PropertyBlock::GetVector(std::string_view name, Vec4 fallback) const {
    const Property* property = Find(name);
    return property ? property->value : fallback;
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

Json PropertyBlock::ToJson() const {
    Json json = Json::Object();
    for (const Property& it : properties)
        json.Set(it.name, it.texture ? Json::Object({{"texture", it.texture->Describe()}}) : ct::ToJson(it.value));
    return json;
}

void PropertyBlock::FromJson(const Json& json) {
    for (const std::string& name : json.Keys()) {
        ReadJson(json[name], Entry(name).value);
        if (json[name].Has("texture")) SetTexture(name, Texture::Restore(json[name]["texture"]));
    }
}

std::shared_ptr<Material> Material::Create(std::string shader, Color color) {
    return Create({"", std::move(shader), {{"_Color", color}}});
}

std::shared_ptr<Material> Material::Create(const MaterialData& data) {
    auto material = std::make_shared<Material>();
    material->name = data.name;
    material->shader = data.shader;
    for (const auto& [name, value] : data.colors) material->SetColor(name, value);
    for (const auto& [name, value] : data.floats) material->SetFloat(name, value);
    for (const auto& [name, path] : data.textures) {
        material->SetTexture(name, Texture::Load(path, {.inScene = true}));
        // A missing texture is only logged: the material is still returned, with null in that
        // entry.
        if (!material->GetTexture(name))
            Log::Error("The material \"{}\" names the missing texture \"{}\"", data.name, path);
    }
    return material;
}

Json Material::Describe() const {
    return resourcePath.empty() ? Json::Object({{"name", name}, {"shader", shader}, {"properties", ToJson()}})
                                : Json(resourcePath);
}

std::shared_ptr<Material> Material::Restore(const Json& description) {
    // A string is a path and part number, as Model::Load writes them, so the material is looked up
    // rather than built.
    if (description.IsString()) return Model::FindPart(description.String(), &Model::materials);
    auto material = Create({description["name"].String(), description["shader"].String("Lit")});
    material->FromJson(description["properties"]);
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // With the path kept, Describe would save nothing else, and changes to the copy would be lost
    // on Restore.
    copy->resourcePath.clear();
    return copy;
}

}  // namespace ct
