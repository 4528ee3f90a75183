/*
 * Supplies the parts from which activities are put together: models, glowing halos, turning
 * badges, texts and triggers. Each helper adds a child to the given parent and, apart from the
 * round trigger, returns what it made for further changes. Halos and badges are built on AddModel,
 * and so share its draw distance and lack of shadows.
 */
#include "content/world/Props.h"

#include "game/gameplay/InteractionMarker.h"
#include "game/tools/SceneUtilities.h"
#include "platform/core/Utf8.h"
#include "platform/render/Model.h"

namespace ct::Props {
namespace {

constexpr float kDrawMetres = 220;
constexpr float kBadgeDegreesPerSecond = 50;

// Sets the colour in the properties of each renderer and not in its material, so that other copies
// of the same model keep theirs.
void Tint(SceneObject& model, Color color) {
    for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>(Inactive::Include))
        renderer->properties.SetColor("_Color", color);
}

template <class Volume>
Volume& AddVolume(SceneObject& parent, std::string tag) {
    // The trigger is a child of its own, so it can carry a tag without changing that of the
    // parent.
    SceneObject& object = parent.AddChild("Trigger");
    object.tag = std::move(tag);
    Volume& volume = object.Add<Volume>();
    volume.isTrigger = true;
    return volume;
}

}  // namespace

SceneObject& AddModel(SceneObject& parent, std::string_view name, Vec3 place) {
    SceneObject& object = parent.AddChild(std::string(name), place);
    Model::Require(Format("Activities/{}", name))->AddTo(object);
    for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>(Inactive::Include)) {
        renderer->drawDistance = kDrawMetres;
        renderer->castShadows = false;
    }
    return object;
}

SceneObject& AddHalo(SceneObject& parent, Color color, float radius, float height) {
    SceneObject& halo = AddModel(parent, "Halo");
    InteractionMarker& marker = halo.Add<InteractionMarker>();
    marker.markerMesh = halo;
    marker.characterMarkerScale = {radius, height, radius};
    // The marker and the object start from one scale, so that the halo has its right size before
    // the marker first updates.
    halo.SetLocalScale(marker.characterMarkerScale);
    Tint(halo, color);
    return halo;
}

SceneObject& AddBadge(SceneObject& parent, std::string_view icon, Color color, Vec3 place, float radius) {
    SceneObject& badge = AddModel(parent, "Badge", place);
    badge.SetLocalScale(Vec3{radius});
    // At 50 degrees a second, a full turn takes 7.2 seconds.
    badge.Add<RotateObject>().rotation = kUp * kBadgeDegreesPerSecond;
    Tint(badge, color);
    const std::string letter = Utf8::Encode(std::u32string(1, Glyphs::Icon(icon)));
    // The icon is put on twice, back to back, so that it can be read from both sides as the badge
    // turns. The offset of 0.1 keeps it in front of the disc, and it shrinks with the badge's
    // scale.
    for (const float yaw : {0.f, 180.f}) {
        SceneObject& side = badge.AddChild("Side", {}, Euler(0, yaw, 0));
        AddText(side, letter, {0, 0, 0.1f}, {1.2f, 1.2f}, kWhite).font = Font::Icons;
    }
    return badge;
}

TextMesh& AddText(SceneObject& parent, std::string text, Vec3 place, Vec2 size, Color color) {
    // Turned by half a circle, so that the text is read from the parent's +z side, the one that
    // faces the street.
    TextMesh& mesh = parent.AddChild("Text", place, Euler(0, 180, 0)).Add<TextMesh>();
    mesh.text = std::move(text);
    mesh.maxWidth = size.x;
    mesh.height = size.y;
    mesh.color = color;
    mesh.drawDistance = kDrawMetres;
    mesh.castShadows = false;
    return mesh;
}

void AddTrigger(SceneObject& parent, std::string tag, float radius) {
    SphereCollider& sphere = AddVolume<SphereCollider>(parent, std::move(tag));
    // Raised to about the middle of a person or a car, since the parent stands on the ground.
    sphere.center = kUp * 0.7f;
    sphere.radius = radius;
}

BoxCollider& AddTrigger(SceneObject& parent, std::string tag, Vec3 size) {
    BoxCollider& box = AddVolume<BoxCollider>(parent, std::move(tag));
    // Lifts the box by half its height so that it rests on the ground: one 3 m high is centred at
    // 1.5.
    box.center = kUp * size.y / 2.f;
    box.size = size;
    return box;
}

}  // namespace ct::Props
