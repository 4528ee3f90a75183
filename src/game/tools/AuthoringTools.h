#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

/// Small tools that work from the editor's menu entries and buttons. Left in a scene, they do nothing.
namespace ct {

/// Varies and grounds its object's children.
class RandomizeScale : public Component {
public:
    float minScale = 1, maxScale = 1;

    void Randomize();
    void AlignByGround();
    void Fields(FieldList& fields) override;
};

/// Drops its object onto the layer "Ground".
class AlignByGround : public Component {
public:
    void Align();
    void Fields(FieldList& fields) override;
};

class ReplaceMaterial : public Component {
public:
    Ref<SceneObject> renderersParent;
    std::shared_ptr<Material> replacedMaterial, newMaterial;

    void Replace();
    void Fields(FieldList& fields) override;
};

/// Moves a skinned mesh onto another skeleton whose bones have the same names.
class BonesReassign : public Component {
public:
    Ref<SkinnedRenderer> skinnedMeshRenderer;
    Ref<SceneObject> newBonesParent;

    void Reassign();
    void Fields(FieldList& fields) override;
};

/// Shows templates one by one, and writes a picture of each to "FurniturePics" in the data folder.
class FurnitureScreenshotHelper : public Component {
public:
    std::vector<std::string> props;  ///< Paths of templates.
    Ref<SceneObject> place;
    Ref<Camera> cam;
    int index = 0;

    void Spawn();
    /// Stops at the last.
    void Next();
    void TakeScreenshot();
    void Fields(FieldList& fields) override;

private:
    Ref<SceneObject> spawnedProp;
};

/// Writes what the camera beside it sees to `fileName`.png in the data folder.
class Screenshotter : public Component {
public:
    std::string fileName = "Screenshot";

    void TakeScreenshot();
    void Fields(FieldList& fields) override;
};

/// Marks a camera whose Screenshotter leaves the background transparent.
class ScreenshotWithAlpha : public Component {};

/// Only holds its settings.
class ReplaceWithPrefab : public Component {
public:
    std::string prefab;
    bool ignoreDifferentChildCount = false;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, prefab, ignoreDifferentChildCount); }
};

}  // namespace ct
