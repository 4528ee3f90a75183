#include "platform/render/Decal.h"

#include <GLES3/gl3.h>

#include "platform/render/Effects.h"
#include "platform/render/Gl.h"

namespace ct::Graphics {
namespace {

constexpr float kPaddingTexels = 2;
constexpr int kCopies = 5;
constexpr float kMarks = 1 << 16;

bool TakesDecals(const Material* material) {
    return material && (material->shader == "CarPaint" || material->shader == "Glass");
}

/// Adds the triangles that the decal can touch, in its space, where it covers -1..1. They are few, and a software
/// renderer pays for every triangle and pixel that it is given.
void Gather(const MeshRenderer& receiver, const Mat4& worldToDecal, MeshData& touched) {
    const MeshData& mesh = receiver.mesh->Data();
    if (mesh.uv.empty() || mesh.normals.empty()) return;
    const Mat4 toDecal = worldToDecal * receiver.MeshToWorld();
    static std::vector<Vec3> places;
    places.resize(mesh.positions.size());
    std::ranges::transform(mesh.positions, places.begin(), [&](Vec3 point) { return TransformPoint(toDecal, point); });

    for (size_t slot = 0; slot < std::min(mesh.SlotCount(), receiver.materials.size()); ++slot) {
        if (!TakesDecals(receiver.materials[slot].get())) continue;
        const auto [first, count] = mesh.Slot(slot);
        for (size_t at = first; at < first + count; at += 3) {
            const std::span<const uint32_t, 3> corners(&mesh.indices[at], 3);
            const Vec3 a = places[corners[0]], b = places[corners[1]], c = places[corners[2]];
            const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            if (low.x > 1 || low.y > 1 || high.x < -1 || high.y < -1 || Cross(b - a, c - a).z >= 0) continue;
            for (const uint32_t corner : corners) {
                touched.indices.push_back(static_cast<uint32_t>(touched.positions.size()));
                touched.positions.push_back(places[corner]);
                touched.normals.push_back(Mat3(toDecal) * mesh.normals[corner]);
                touched.uv.push_back(mesh.uv[corner]);
            }
        }
    }
}

}  // namespace

void DrawDecal(RenderTexture& target, const Decal& decal, const PropertyBlock& look,
               std::span<const MeshRenderer* const> receivers) {
    if (!(decal.halfSize > 0)) return;
    static Mesh touched;
    MeshData& data = Refill(touched);
    data.normals.clear();
    const Mat4 worldToDecal = glm::inverse(Compose(decal.position, decal.rotation, Vec3{decal.halfSize}));
    for (const MeshRenderer* receiver : receivers) {
        if (receiver->mesh) Gather(*receiver, worldToDecal, data);
    }
    if (data.indices.empty()) return;

    const glm::ivec2 size{target.Width(), target.Height()};
    gl::SetTarget(target.Framebuffer(), size);
    // Each texel is blended once: by the surface itself, or else by one of its padding copies. It is marked as done
    // with a depth that is this decal's own, which saves clearing the whole buffer for each.
    static uint16_t mark = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NOTEQUAL);
    gl::SetBlend(gl::Blend::Alpha);
    glDepthMask(GL_TRUE);

    static PropertyBlock values;
    values.SetVector("_Padding", Vec4(kPaddingTexels / Vec2(size), 0, 0));
    values.SetFloat("_Depth", static_cast<float>(++mark) / kMarks);
    gl::Program& program = gl::Program::For(gl::Pass::Decal);
    program.Use();
    program.SetProperties(look, values, 0);
    touched.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(data.indices.size()), gl::IndexType(touched), nullptr,
                            kCopies);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace ct::Graphics
