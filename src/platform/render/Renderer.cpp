/*
 * Picks the mesh that each renderer gives a camera, and merges meshes so that several parts are
 * drawn together. Two helpers do the merging: AppendSlot copies one slot through a matrix, for
 * CombineStatic and CombineMoving, and AppendMesh joins whole meshes for MergedSkin. ChooseLevel
 * marks renderers through `hiddenByLod`, which the view reads when it collects what to draw, so it
 * has to run before that. The merging functions switch off the renderers they take over, or those
 * would be drawn twice.
 */
#include "platform/render/Renderer.h"

#include <set>

namespace ct {
namespace {

// Copies only the vertices that the slot uses, and fills every list but `boneWeights` for each of
// them, so those lists stay as long as `positions`. It adds no entry to `to.subMeshes`; that is
// left to the caller.
void AppendSlot(MeshData& to, const MeshData& from, SubMesh slot, const Mat4& place, Vec4 lightmapScaleOffset) {
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly: a
    // scale of 2 along x halves a normal's x before it is normalized.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(place)));
    std::unordered_map<uint32_t, uint32_t> copied;
    for (const uint32_t index : std::span(from.indices).subspan(slot.firstIndex, slot.indexCount)) {
        // A vertex that several triangles share is copied once a call. With 100 vertices already
        // in `to`, the indices 7, 9, 7 become 100, 101, 100.
        const auto [entry, isNew] = copied.try_emplace(index, static_cast<uint32_t>(to.positions.size()));
        to.indices.push_back(entry->second);
        if (!isNew) continue;
        const auto either = [index](const auto& list, auto fallback) { return list.empty() ? fallback : list[index]; };
        to.positions.push_back(TransformPoint(place, from.positions[index]));
        to.normals.push_back(Normalized(forNormals * either(from.normals, kUp)));
        to.uv.push_back(either(from.uv, Vec2{}));
        // The source's place in the lightmap is worked into the coordinates: with (0.5, 0.5, 0.25,
        // 0), the point (1, 1) becomes (0.75, 0.5).
        to.uv2.push_back(either(from.uv2, Vec2{}) * Vec2(lightmapScaleOffset) +
                         Vec2(lightmapScaleOffset.z, lightmapScaleOffset.w));
        to.colors.push_back(either(from.colors, Color32(kWhite)));
    }
    // This determinant has the same sign as that of `place`. A mirroring matrix turns the order of
    // each triangle's corners, so 0, 1, 2 is stored as 1, 0, 2 to keep its front in front. Only
    // the indices added by this call are touched.
    if (glm::determinant(forNormals) >= 0) return;
    for (size_t i = to.indices.size() - slot.indexCount; i < to.indices.size(); i += 3)
        std::swap(to.indices[i], to.indices[i + 1]);
}

/// Adds the vertices and triangles of `from` to `to`. A list that only one of them has is filled for the other as a
/// mesh without it is drawn.
void AppendMesh(MeshData& to, const MeshData& from) {
    // Both counts are taken before `positions` grows, as each list below is padded by them.
    const size_t before = to.positions.size(), after = before + from.positions.size();
    // If `to` has 100 vertices without colours and `from` has 50 with them, the list is first
    // filled with 100 fallbacks and then gets the 50. A list that neither has stays empty.
    const auto append = [&](auto& into, const auto& list, auto fallback) {
        if (into.empty() && list.empty()) return;
        into.resize(before, fallback);
        if (list.empty())
            into.resize(after, fallback);
        else
            into.insert(into.end(), list.begin(), list.end());
    };
    append(to.positions, from.positions, Vec3{});
    append(to.normals, from.normals, kUp);
    append(to.uv, from.uv, Vec2{});
    append(to.uv2, from.uv2, Vec2{});
    append(to.colors, from.colors, Color32(kWhite));
    append(to.boneWeights, from.boneWeights, BoneWeights{});
    for (const uint32_t index : from.indices) to.indices.push_back(index + static_cast<uint32_t>(before));
}

/// A list of matrices, saved as the list of their columns.
const FieldType kMatrixList{.kind = FieldType::Kind::Value,
                            .type = &typeid(std::vector<Mat4>),
                            .assign =
                                [](void* to, const void* from) {
                                    *static_cast<std::vector<Mat4>*>(to) = *static_cast<const std::vector<Mat4>*>(from);
                                },
                            .write =
                                [](const void* list) {
                                    Json columns = Json::Array();
                                    for (const Mat4& matrix : *static_cast<const std::vector<Mat4>*>(list)) {
                                        for (int column = 0; column < 4; ++column) columns.Add(ToJson(matrix[column]));
                                    }
                                    return columns;
                                },
                            .read =
                                [](void* list, const Json& columns) {
                                    auto& matrices = *static_cast<std::vector<Mat4>*>(list);
                                    // Four columns make a matrix, and a remainder is dropped: 10
                                    // columns give 2 matrices.
                                    matrices.resize(columns.Size() / 4);
                                    for (size_t i = 0; i < matrices.size() * 4; ++i)
                                        ReadJson(columns[i], matrices[i / 4][static_cast<int>(i % 4)]);
                                }};

}  // namespace

void Renderer::Fields(FieldList& fields) {
    CT_FIELDS(fields, materials, properties, castShadows, receiveShadows, drawDistance, finerDetail, lightmapIndex,
              lightmapScaleOffset);
}

void MeshRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    CT_FIELDS(fields, mesh);
    CT_OPTIONAL_FIELDS(fields, coarseMesh);
    CT_FIELDS(fields, coarseFrom);
}

// The distance is to the nearest point of the bounds, not to the object's origin, so a long mesh
// stays fine while any end of its box is close. With `coarseFrom` 30 and `detailScale` 0.5, the
// coarse mesh shows beyond 15 m.
const Mesh* MeshRenderer::MeshFor(const Mat4& viewer, float detailScale) {
    if (!coarseMesh || coarseFrom == kInfinity) return mesh.get();
    const Vec3 eye(viewer[3]);
    return Distance(eye, WorldBounds().ClosestPoint(eye)) > coarseFrom * detailScale ? coarseMesh.get() : mesh.get();
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds{};
}

Mesh& MeshRenderer::OwnMesh() {
    // The mesh is copied unless it is the one made here before and nobody else holds it. `mesh`
    // must not be null. `ownMesh` is only compared, never followed, so it keeps nothing alive.
    if (mesh.get() != ownMesh || mesh.use_count() > 1) mesh = Mesh::Create(mesh->Data());
    ownMesh = mesh.get();
    return *mesh;
}

void SkinnedRenderer::Fields(FieldList& fields) {
    MeshRenderer::Fields(fields);
    CT_FIELDS(fields, bones);
    // Added by hand because a list of matrices needs the reading and writing functions of
    // `kMatrixList`.
    fields.fields.push_back({"inverseBind", &inverseBind, &kMatrixList});
}

// Follows the pose by the bones' positions, where the mesh's own bounds would not. Without bones
// the result is empty, and the view then leaves the renderer out.
Bounds SkinnedRenderer::WorldBounds() const {
    constexpr float kFleshMetres = 0.4f;
    Bounds bounds;
    for (const Ref<SceneObject>& bone : bones) bounds.Add(Bounds::FromCenter(bone->Position(), Vec3{2 * kFleshMetres}));
    return bounds;
}

std::span<const Mat4> SkinnedRenderer::BoneMatrices() {
    // Bones beyond the shortest of the three are ignored: 20 bones with 18 inverse binds give 18
    // matrices. This also keeps the writing inside the fixed array.
    const size_t count = std::min({bones.size(), inverseBind.size(), kMostBones});
    // Read from the right: from the mesh's space to the bone's own, then to the world by the
    // bone's present pose.
    for (size_t i = 0; i < count; ++i) matrices[i] = bones[i]->LocalToWorld() * inverseBind[i];
    // The span looks into this renderer's own array, so the next call overwrites what an earlier
    // one returned.
    return std::span(matrices).first(count);
}

void MergedSkin::Fields(FieldList& fields) {
    SkinnedRenderer::Fields(fields);
    CT_FIELDS(fields, parts);
}

void MergedSkin::Gather(std::span<const Ref<SkinnedRenderer>> candidates) {
    parts.clear();
    // With nothing to gather, the remade mesh is empty and MeshFor returns null.
    if (candidates.empty()) return Remake();
    const SkinnedRenderer& first = *candidates.front();
    Object().SetLayer(first.Object().GetLayer());
    materials = first.materials;
    bones = first.bones, inverseBind = first.inverseBind;
    castShadows = first.castShadows, receiveShadows = first.receiveShadows;
    drawDistance = first.drawDistance, coarseFrom = first.coarseFrom;
    properties = first.properties;
    // Property blocks are compared by their JSON text, dumped once here for the first candidate.
    const std::string values = properties.ToJson().Dump();
    for (const Ref<SkinnedRenderer>& part : candidates) {
        // The first candidate is tested too, so it is left out if it has no mesh or several slots,
        // though its skeleton and material are still used. Equal bone lists let AppendMesh copy
        // bone weights without renumbering.
        if (!part->mesh || part->mesh->Data().SlotCount() != 1 || part->materials != materials ||
            part->bones != bones || part->inverseBind != inverseBind || part->properties.ToJson().Dump() != values)
            continue;
        parts.push_back(part);
        part->SetEnabled(false);
    }
    Remake();
}

const Mesh* MergedSkin::MeshFor(const Mat4& viewer, float detailScale) {
    // Compares what each part shows now with what the meshes were made from, so they are rebuilt
    // only after a change.
    if (shown.size() != parts.size() || !std::ranges::equal(parts, shown, {}, IsShown)) Remake();
    return mesh->IndexCount() == 0 ? nullptr : MeshRenderer::MeshFor(viewer, detailScale);
}

// Asks the object, not the renderer, since Gather has switched the part's renderer off. A part
// that is gone counts as hidden.
bool MergedSkin::IsShown(const Ref<SkinnedRenderer>& part) { return part && part->Object().ActiveSelf(); }

void MergedSkin::Remake() {
    shown.clear();
    MeshData full, coarse;
    bool allCoarse = true;
    for (const Ref<SkinnedRenderer>& part : parts) {
        shown.push_back(IsShown(part));
        if (!shown.back()) continue;
        AppendMesh(full, part->mesh->Data());
        // One shown part without a coarse twin rules out the coarse mesh for all, as that part
        // would vanish from afar. Hidden parts have no say.
        allCoarse = allCoarse && part->coarseMesh;
        if (allCoarse) AppendMesh(coarse, part->coarseMesh->Data());
    }
    // Only this renderer reads them, and they are made again from the parts.
    mesh = Mesh::Create(std::move(full));
    mesh->KeepOnDeviceOnly();
    // When no part is shown, `allCoarse` is still true with nothing gathered, hence the second
    // test.
    coarseMesh = allCoarse && !coarse.indices.empty() ? Mesh::Create(std::move(coarse)) : nullptr;
    if (coarseMesh) coarseMesh->KeepOnDeviceOnly();
}

void LodGroup::Fields(FieldList& fields) { CT_FIELDS(fields, levels); }

// Takes the first level that reaches far enough, so `levels` must run from near to far. With
// levels to 20 and 60 m and a `detailScale` of 0.5, an eye 25 m away gets the second, and one at
// 31 m gets none.
void LodGroup::ChooseLevel(Vec3 eye, float nearest, float detailScale) {
    const float distance = std::max(Distance(eye, Position()), nearest);
    const auto chosen =
        std::ranges::find_if(levels, [&](const Level& level) { return distance <= level.upToDistance * detailScale; });
    const auto hide = [](const Level& level, bool hidden) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            if (renderer) renderer->hiddenByLod = hidden;
        }
    };
    // All are hidden before the chosen level is shown, so a renderer listed in several levels
    // shows if the chosen one has it.
    for (const Level& level : levels) hide(level, true);
    if (chosen != levels.end()) hide(*chosen, false);
}

void CombineStatic(SceneObject& top) {
    using Key = std::tuple<const Material*, int, int, bool, bool, float, bool, std::string>;
    std::map<Key, Ref<MeshRenderer>> batches;
    std::set<const Renderer*> inLevels;
    for (const Ref<LodGroup>& group : top.GetAllInChildren<LodGroup>()) {
        for (const LodGroup::Level& level : group->levels) {
            for (const Ref<Renderer>& renderer : level.renderers) inLevels.insert(renderer.Pointer());
        }
    }
    for (const Ref<MeshRenderer>& source : top.GetAllInChildren<MeshRenderer>()) {
        // What chooses its own mesh by distance keeps it.
        if (!source->Enabled() || !source->mesh || source->coarseMesh || source.As<SkinnedRenderer>() ||
            inLevels.contains(&*source))
            continue;
        const MeshData& data = source->mesh->Data();
        // A slot without a material is not drawn, so it is not copied either.
        for (size_t slot = 0; slot < std::min(data.SlotCount(), source->materials.size()); ++slot) {
            Ref<MeshRenderer>& batch = batches[{
                source->materials[slot].get(), source->Object().GetLayer(), source->lightmapIndex, source->castShadows,
                source->receiveShadows, source->drawDistance, source->finerDetail, source->properties.ToJson().Dump()}];
            if (!batch) {
                batch = top.AddChild("Batch").Add<MeshRenderer>();
                CopyField(Field::Of(*batch), Field::Of(*source));
                batch->Object().SetLayer(source->Object().GetLayer());
                // A mesh of the batch's own, since the Edit below must not write into the source's
                // shared one.
                batch->mesh = Mesh::Create();
                batch->materials = {source->materials[slot]};
                // Each source's scale and offset are already worked into `uv2` by AppendSlot, and
                // must not be applied again.
                batch->lightmapScaleOffset = {1, 1, 0, 0};
            }
            // Goes through the world into the space of `top`: a source at x = 5 under a plain
            // `top` at x = 2 lands at x = 3.
            AppendSlot(batch->mesh->Edit(), data, data.Slot(slot), top.WorldToLocal() * source->Object().LocalToWorld(),
                       source->lightmapScaleOffset);
        }
        source->SetEnabled(false);
    }
}

void CombineMoving(SkinnedRenderer& into, std::span<const Ref<MeshRenderer>> parts) {
    // Of 40 parts, the last 8 are cut off here and keep their own renderers on.
    parts = parts.first(std::min(parts.size(), SkinnedRenderer::kMostBones));
    if (parts.empty()) return;
    const MeshRenderer& first = *parts.front();
    into.Object().SetLayer(first.Object().GetLayer());
    into.castShadows = first.castShadows;
    into.receiveShadows = first.receiveShadows;
    into.drawDistance = first.drawDistance;
    into.finerDetail = first.finerDetail;
    into.properties = first.properties;
    into.bones.clear(), into.inverseBind.clear(), into.materials.clear();
    for (const Ref<MeshRenderer>& part : parts) {
        // Every part gets a bone, even one without a mesh, so that a bone's number is its part's
        // place in `parts`.
        into.bones.emplace_back(part->Object());
        into.inverseBind.emplace_back(1);  // The part's vertices stay in its own space.
        for (const auto& material : part->materials) {
            if (std::ranges::find(into.materials, material) == into.materials.end()) into.materials.push_back(material);
        }
    }
    // A part that is mirrored against `into` is drawn with its corners' order turned, as it would be on its own.
    const bool mirrored = glm::determinant(Mat3(into.Object().LocalToWorld())) < 0;
    MeshData combined;
    // Materials form the outer loop because a slot is one unbroken run of indices, gathered from
    // all parts.
    for (const auto& material : into.materials) {
        const auto start = static_cast<uint32_t>(combined.indices.size());
        for (size_t bone = 0; bone < parts.size(); ++bone) {
            const MeshRenderer& part = *parts[bone];
            if (!part.mesh) continue;
            const MeshData& data = part.mesh->Data();
            for (size_t slot = 0; slot < std::min(data.SlotCount(), part.materials.size()); ++slot) {
                if (part.materials[slot] != material) continue;
                const size_t firstIndex = combined.indices.size();
                AppendSlot(combined, data, data.Slot(slot), Mat4(1), {1, 1, 0, 0});
                // Only the vertices just added are filled, each following this part's bone with
                // full weight.
                combined.boneWeights.resize(combined.positions.size(), {{static_cast<uint8_t>(bone)}, {1, 0, 0, 0}});
                // The view sets the front face once, from the matrix of `into`. A part scaled by
                // -1 along x under an unmirrored `into` therefore has its corners swapped. The
                // sign is read now, so a part must not become mirrored later.
                if ((glm::determinant(Mat3(part.Object().LocalToWorld())) < 0) == mirrored) continue;
                for (size_t i = firstIndex; i < combined.indices.size(); i += 3)
                    std::swap(combined.indices[i], combined.indices[i + 1]);
            }
        }
        // Added even when no triangles were found, so that slot numbers keep matching
        // `into.materials`.
        combined.subMeshes.push_back({start, static_cast<uint32_t>(combined.indices.size()) - start});
    }
    into.mesh = Mesh::Create(std::move(combined));
    for (const Ref<MeshRenderer>& part : parts) part->SetEnabled(false);
}

}  // namespace ct
