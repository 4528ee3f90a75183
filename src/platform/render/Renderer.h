#pragma once

#include <span>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/ActiveList.h"
#include "platform/scene/Component.h"

namespace ct {

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    std::vector<std::shared_ptr<Material>> materials;  ///< One for each slot, shared with other renderers.
    PropertyBlock properties;  ///< This renderer's own values, over those of its materials. Writes merge.
    bool castShadows = true;
    bool receiveShadows = true;
    float drawDistance = kInfinity;  ///< m; not drawn from farther away.
    /// Whether `drawDistance` is as far as a part of a finer level of detail shows, which the quality brings nearer
    /// with the levels, rather than as far as something small is worth drawing.
    bool finerDetail = false;
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    virtual Bounds WorldBounds() const = 0;

    /// For the camera, whose pose is `viewer`: the triangles to draw, if any, and the space that they are in. Finer
    /// levels of detail show within `detailScale` times their distances.
    virtual const Mesh* MeshFor(const Mat4& viewer, float detailScale) = 0;
    virtual const Mat4& MeshToWorld() const { return Object().LocalToWorld(); }
    /// From the mesh's space to the world, for each bone; none for a rigid mesh.
    virtual std::span<const Mat4> BoneMatrices() { return {}; }
    bool hiddenByLod = false;

    void OnEnable() override { ActiveList<Renderer>::Join(this); }
    void OnDisable() override { ActiveList<Renderer>::Leave(this); }
};

class MeshRenderer : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;

    std::shared_ptr<Mesh> mesh;
    /// Drawn instead of `mesh` from farther than `coarseFrom`, to its nearest point; it has the same slots.
    std::shared_ptr<Mesh> coarseMesh;
    float coarseFrom = kInfinity;  ///< m.

    /// Makes `mesh` this renderer's own copy, the first time, so that it can be dented or bent.
    Mesh& OwnMesh();
    const Mesh* MeshFor(const Mat4& viewer, float detailScale) override;

private:
    const Mesh* ownMesh = nullptr;
};

/// A mesh that follows bones.
class SkinnedRenderer : public MeshRenderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;

    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> inverseBind;

    static constexpr size_t kMostBones = 32;
    std::span<const Mat4> BoneMatrices() override;

private:
    std::array<Mat4, kMostBones> matrices;
};

/// Draws those of its parts that are active themselves as one mesh, and their coarser twins as another: skinned meshes
/// on one skeleton with one material, such as a figure's body and the clothes that it wears. The parts' own renderers
/// are switched off. Showing or hiding a part makes the meshes again before they are next drawn, so a change shows at
/// once.
class MergedSkin : public SkinnedRenderer {
public:
    void Fields(FieldList& fields) override;

    std::vector<Ref<SkinnedRenderer>> parts;

    /// Takes over the drawing of `candidates`, with the skeleton, material, values and distances of the first. One with
    /// other bones, more than one slot, or another material or values, is left to draw itself.
    void Gather(std::span<const Ref<SkinnedRenderer>> candidates);
    const Mesh* MeshFor(const Mat4& viewer, float detailScale) override;

private:
    static bool IsShown(const Ref<SkinnedRenderer>& part);
    void Remake();

    std::vector<bool> shown;  ///< Which parts the meshes hold; none in a copy, until it makes its own.
};

/// Lets a camera see one level's renderers, chosen by its distance; beyond the last level, none.
class LodGroup : public Component {
public:
    struct Level {
        float upToDistance = kInfinity;  ///< m.
        std::vector<Ref<Renderer>> renderers;

        void Fields(FieldList& fields) { CT_FIELDS(fields, upToDistance, renderers); }
    };

    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    std::vector<Level> levels;

    /// As seen from `eye`, and from no nearer than `nearest` (m), with each level shown within `detailScale` times its
    /// distance.
    void ChooseLevel(Vec3 eye, float nearest = 0, float detailScale = 1);
    void OnEnable() override { ActiveList<LodGroup>::Join(this); }
    void OnDisable() override { ActiveList<LodGroup>::Leave(this); }
};

/// Merges the mesh renderers at and below `top` by material. They must not move against `top` afterwards.
void CombineStatic(SceneObject& top);

/// Draws `parts`, which move on their own, as one mesh with a slot for each material: each part is a bone of `into`,
/// which takes their layer, shadows and draw distance from the first. The parts' own renderers are switched off, and
/// they must keep their meshes, materials and properties. Beyond the most bones that a skin has, parts are left be.
void CombineMoving(SkinnedRenderer& into, std::span<const Ref<MeshRenderer>> parts);

}  // namespace ct
