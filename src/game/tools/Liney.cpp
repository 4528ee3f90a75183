/*
 * Draws lines as stretched cylinders, and narrows a camera to part of the screen. DrawLine builds
 * its mesh and material on the first call and reuses them for later lines, with the colour passed
 * separately for each draw.
 */
#include "game/tools/Liney.h"

#include "platform/render/Graphics.h"

namespace ct {

void Liney::DrawLine(Vec3 p1, Vec3 p2, float thickness) {
    constexpr int kSides = 9;
    constexpr float kShortestMetres = 0.005f;
    constexpr Vec3 kHelper{0.121f, 2, 3.1f};
    static const std::shared_ptr<Mesh> cylinder = GetCylinderMesh(kSides);
    static const std::shared_ptr<Material> mat = CreateLineyMat();

    const Vec3 run = p2 - p1;
    if (Length(run) <= kShortestMetres) return;
    // `across` only has to be perpendicular to the line. It shrinks to nothing when the line runs
    // along kHelper, and then kRight serves instead.
    Vec3 across = Cross(Normalized(run), kHelper);
    if (Length(across) < kShortestMetres) across = Cross(run, kRight);
    PropertyBlock block;
    block.SetColor("_Color", color);
    // The cylinder has radius 1 and height 1 along y, hence half the thickness sideways and the
    // full length upwards.
    Graphics::DrawMesh(cylinder, Compose(p1, LookRotation(across, run), {thickness / 2, Length(run), thickness / 2}),
                       mat, std::move(block));
}

Vec2 Liney::RotateV2(Vec2 v, float delta) {
    const float cosine = std::cos(delta * kDegToRad), sine = std::sin(delta * kDegToRad);
    // Degrees, from x towards y: (1, 0) turned by 90 becomes (0, 1).
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

void Liney::SetScissorRect(Camera& cam, Rect r) {
    const Vec2 corner = glm::max(r.Min(), 0.f), size = glm::min(r.Max(), 1.f) - corner;
    if (!(size.x > 0 && size.y > 0)) return;
    // Back to the full view first, so that `whole` does not contain the crop of an earlier call.
    cam.viewport = {0, 0, 1, 1};
    cam.customProjection.reset();
    const Mat4 whole = cam.Projection();
    cam.viewport = {corner.x, corner.y, size.x, size.y};
    // Stretches the chosen part over the whole clip range. For the right half, x is scaled by 2
    // and moved by -1, so 0 goes to -1 and 1 stays at 1.
    cam.customProjection = Compose({(1.f - 2.f * corner) / size - 1.f, 0}, {}, {1.f / size, 1}) * whole;
}

std::shared_ptr<Mesh> Liney::GetCylinderMesh(int sides) {
    MeshData data;
    for (int side = 0; side < sides; ++side) {
        const Vec3 out = Euler(0, 360.f * static_cast<float>(side) / static_cast<float>(sides), 0) * kForward;
        data.positions.insert(data.positions.end(), {out, out + kUp});
        data.normals.insert(data.normals.end(), 2, out);
        // Each side adds a foot at an even index and its top at the odd one after it. The
        // remainder joins the last side to the first.
        const auto foot = static_cast<uint32_t>(2 * side), next = static_cast<uint32_t>(2 * ((side + 1) % sides));
        data.indices.insert(data.indices.end(), {foot + 1, foot, next, foot + 1, next, next + 1});
    }
    return Mesh::Create(std::move(data));
}

}  // namespace ct
