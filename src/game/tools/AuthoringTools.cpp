/*
 * Carries out scene chores on request: scaling and grounding objects, swapping materials and
 * bones, and taking pictures. Each component's Fields registers its actions as menu entries or
 * buttons, and nothing runs by itself each frame. The two picture tools share WritePicture, which
 * renders a camera into a texture and stores it as a PNG.
 */
#include "game/tools/AuthoringTools.h"

#include "platform/app/Application.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// The camera's own target is put back before the file is written, so a failed write throws with
// the camera already restored.
void WritePicture(Camera& camera, glm::ivec2 size, const Path& file) {
    const auto picture = RenderTexture::Create(size.x, size.y);
    const auto targetBefore = std::exchange(camera.target, picture);
    camera.Render();
    camera.target = targetBefore;
    if (!WritePng(file, picture->ReadPixels())) throw TracedError(Format("Could not write {}", file.string()));
    Log::Info("Wrote {}", file.string());
}

}  // namespace

void RandomizeScale::Fields(FieldList& fields) {
    CT_FIELDS(fields, minScale, maxScale);
    fields.MenuEntry("Randomize scale", [this] { Randomize(); });
    fields.MenuEntry("Align by ground", [this] { AlignByGround(); });
}

// Draws one number per child and uses it for the three axes, so proportions are kept. The old
// scale is replaced, not multiplied, and repeated runs don't drift.
void RandomizeScale::Randomize() {
    for (SceneObject* child : Object().Children())
        child->SetLocalScale(Vec3{Random::Shared().Range(minScale, maxScale)});
}

void RandomizeScale::AlignByGround() {
    for (SceneObject* child : Object().Children()) {
        child->SetActive(false);  // Or the ray could land on the child itself.
        // The ray starts one unit above the child, so ground slightly higher than its origin is
        // still found. With no hit the child stays where it is.
        if (const auto hit = Physics::Raycast(child->Position() + kUp, kDown, kInfinity))
            child->SetPosition(hit->point);
        child->SetActive(true);
    }
}

void AlignByGround::Fields(FieldList& fields) {
    fields.MenuEntry("Align", [this] { Align(); });
}

// Starting 20 m up also finds ground above an object that has sunk into it. From there the ray
// reaches 980 m below the object, and the mask lets it pass through whatever is on other layers.
void AlignByGround::Align() {
    constexpr float kLiftMetres = 20, kReachMetres = 1000;
    if (const auto hit = Physics::Raycast(Position() + kUp * kLiftMetres, kDown, kReachMetres, MaskOf(Layer::kGround)))
        Object().SetPosition(hit->point);
}

void ReplaceMaterial::Fields(FieldList& fields) {
    CT_FIELDS(fields, renderersParent, replacedMaterial, newMaterial);
    fields.MenuEntry("Replace", [this] { Replace(); });
}

// Compares the material pointers, so a separate material with equal settings isn't replaced.
// Renderers on inactive objects are included.
void ReplaceMaterial::Replace() {
    for (const Ref<MeshRenderer>& renderer : renderersParent->GetAllInChildren<MeshRenderer>(Inactive::Include))
        std::ranges::replace(renderer->materials, replacedMaterial, newMaterial);
}

void BonesReassign::Fields(FieldList& fields) {
    CT_FIELDS(fields, skinnedMeshRenderer, newBonesParent);
    fields.MenuEntry("Reassign", [this] { Reassign(); });
}

// Matches by name alone. A bone without a namesake keeps its old object, and if several candidates
// share the name, the last one visited wins.
void BonesReassign::Reassign() {
    for (Ref<SceneObject>& bone : skinnedMeshRenderer->bones) {
        newBonesParent->Walk([&](SceneObject& candidate) {
            if (candidate.name == bone->name) bone = candidate;
        });
    }
}

void FurnitureScreenshotHelper::Fields(FieldList& fields) {
    CT_FIELDS(fields, props, place, cam);
    CT_STATE_FIELDS(fields, spawnedProp, index);
    fields.Button("Spawn", [this] { Spawn(); });
    fields.Button("Next", [this] { Next(); });
    fields.Button("TakeScreenshot", [this] { TakeScreenshot(); });
}

// The previous prop goes first, so two never stand in the picture together. An index outside the
// list makes at() throw, as it does with an empty list.
void FurnitureScreenshotHelper::Spawn() {
    DestroyNow(spawnedProp);
    spawnedProp = Resources::Spawn(props.at(index), place->Position(), place->Rotation());
}

// At the end of the list the index stays, and the last prop is spawned afresh.
void FurnitureScreenshotHelper::Next() {
    if (index + 1 < static_cast<int>(props.size())) ++index;
    Spawn();
}

// Only the last part of the template's path names the picture: "Props/Chair" becomes "Chair.png".
void FurnitureScreenshotHelper::TakeScreenshot() {
    constexpr glm::ivec2 kSize{512};
    WritePicture(*cam, kSize,
                 Application::DataFolder() / "FurniturePics" / (Path(props.at(index)).filename() += ".png"));
}

void Screenshotter::Fields(FieldList& fields) {
    CT_FIELDS(fields, fileName);
    fields.Button("Take", [this] { TakeScreenshot(); });
}

void Screenshotter::TakeScreenshot() {
    Camera& camera = *Get<Camera>();
    // The marker component beside the camera switches to a fully clear background, so what no
    // object covers stays transparent.
    if (Get<ScreenshotWithAlpha>()) {
        camera.background = Camera::Background::Color;
        camera.backgroundColor = kClear;
    }
    WritePicture(camera, Application::ScreenSize(), Application::DataFolder() / (fileName + ".png"));
}

}  // namespace ct
