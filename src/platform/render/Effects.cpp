/*
 * Builds on the CPU the meshes of three world effects: camera-facing particles, tyre marks and
 * text. Particles are moved, dropped and emitted in OnLateFrame, and MeshFor turns those alive
 * into triangles for the viewer it is given. Tyre marks work the other way round: AddMark writes
 * each quad into a lasting mesh, which drawing merely hands out. Text is laid out again only when
 * something it was built from has changed.
 */
#include "platform/render/Effects.h"

#include <map>
#include <ranges>

#include "platform/core/Utf8.h"
#include "platform/render/Bidi.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

namespace ct {
namespace {

const Mat4 kWorldSpace;
constexpr float kGravity = 9.81f;

/// For each level of alpha, from 1 to 255, the convex part of a picture's square, in uv, outside which filtering the
/// finest level drawn never reaches that level; empty where no texel does.
using Outlines = std::array<std::vector<Vec2>, 256>;

// Finds how far the texels of each alpha reach in eight directions, then cuts the unit square down
// to those limits. A lone texel at (1, 1) of a 4 by 4 picture has its middle at 0.375 and a texel
// is 0.25 wide, so its outline runs from 0.125 to 0.625 on both axes.
Outlines OutlinesOf(const ImageData& picture) {
    // The sides of an octagon about the picture, each as the direction that it faces.
    constexpr Vec2 kSides[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    constexpr int kSideCount = static_cast<int>(std::size(kSides));
    std::array<std::array<float, kSideCount>, 256> reach;
    for (auto& sides : reach) sides.fill(-kInfinity);
    const Vec2 texel{1.f / static_cast<float>(picture.width), 1.f / static_cast<float>(picture.height)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t alpha = picture.At(x, y).a;
            // Filtering blends each texel into points up to a texel away, and at the edge into the opposite edge.
            const bool edge = x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1;
            const Vec2 middle = (Vec2(x, y) + 0.5f) * texel;
            for (int side = 0; side < kSideCount && alpha > 0; ++side) {
                const Vec2 facing = kSides[side];
                // An infinite limit on all sides leaves the square whole for this alpha and the
                // lower ones. Otherwise the second term is how far a box of one texel each way
                // extends along `facing`.
                const float far = edge ? kInfinity : Dot(facing, middle) + Dot(glm::abs(facing), texel);
                reach[alpha][side] = std::max(reach[alpha][side], far);
            }
        }
    }
    Outlines outlines;
    // Downwards, so that each level takes over the reach of the level above, which has already
    // gathered all higher ones.
    for (int alpha = 255; alpha > 0; --alpha) {
        if (alpha < 255) {
            for (int side = 0; side < kSideCount; ++side)
                reach[alpha][side] = std::max(reach[alpha][side], reach[alpha + 1][side]);
        }
        if (reach[alpha][0] == -kInfinity) continue;
        std::vector<Vec2> outline{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int side = 0; side < kSideCount && !outline.empty(); ++side) {
            // Positive inside the side, negative outside. Where an outline's edge changes sign,
            // the two values place the new corner: 0.3 and -0.1 cut it three quarters of the way
            // along.
            const auto within = [&](Vec2 point) { return reach[alpha][side] - Dot(kSides[side], point); };
            std::vector<Vec2> clipped;
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
                if (within(from) >= 0) clipped.push_back(from);
                if ((within(from) >= 0) != (within(to) >= 0))
                    clipped.push_back(from + (to - from) * (within(from) / (within(from) - within(to))));
            }
            outline = std::move(clipped);
        }
        outlines[alpha] = std::move(outline);
    }
    return outlines;
}

/// Worked out once for each picture that particles are drawn with, at each texture quality.
const Outlines& OutlinesOf(const std::shared_ptr<Texture>& picture, int mipLimit) {
    // A new texture may get the address of a freed one. The weak pointer has expired by then, so
    // stale outlines are replaced.
    static std::map<std::pair<const Texture*, int>, std::pair<std::weak_ptr<Texture>, std::unique_ptr<Outlines>>> known;
    auto& [of, outlines] = known[{picture.get(), mipLimit}];
    if (!outlines || of.expired())
        of = picture, outlines = std::make_unique<Outlines>(OutlinesOf(picture->FinestDrawn(mipLimit)));
    return *outlines;
}

}  // namespace

void AddQuad(MeshData& mesh, const std::array<Vec3, 4>& corners, Color32 color, Rect area) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()) + corner);
    mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
    mesh.uv.insert(mesh.uv.end(), {area.Min(), {area.x, area.Max().y}, area.Max(), {area.Max().x, area.y}});
    mesh.colors.insert(mesh.colors.end(), corners.size(), color);
}

MeshData& Refill(Mesh& mesh) {
    MeshData& data = mesh.Edit();
    data.positions.clear(), data.uv.clear(), data.colors.clear(), data.indices.clear();
    return data;
}

void ParticleSystem::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    CT_FIELDS(fields, maxParticles, rate, playOnStart, lifetime, startSpeed, startSpeedMultiplier, startSize,
              startColor, coneAngle, gravityScale, drag, stretch, soft, sizeOverLife, alphaOverLife);
}

void ParticleSystem::OnCreate() {
    playing |= playOnStart;
    particles.reserve(maxParticles);
}

void ParticleSystem::Emit(int count) {
    while (count-- > 0) Emit(Position(), startColor);
}

void ParticleSystem::Emit(Vec3 position, Color color, std::optional<Vec3> velocity) {
    if (ParticleCount() >= maxParticles) return;
    const auto draw = [this](Vec2 range) { return random.Range(range.x, range.y); };
    if (!velocity) {
        // The square root spreads directions about evenly over the cone instead of crowding them
        // at its axis: with a 20 degree cone, a random value of 0.25 gives 10 degrees, so a
        // quarter of the particles fall within half the angle.
        const Quat aside = AngleAxis(draw({0, 360}), kForward) * AngleAxis(coneAngle * std::sqrt(random.Value()), kUp);
        velocity = Rotation() * aside * kForward * (draw(startSpeed) * startSpeedMultiplier);
    }
    particles.push_back({position, *velocity, color, draw(startSize), draw({0, 2 * kPi}), draw(lifetime)});
}

void ParticleSystem::OnLateFrame() {
    const float step = Time::Delta();
    for (Particle& it : particles) {
        // The clamp stops a particle where a long frame would turn it round: a drag of 4 over half
        // a second gives -1, which becomes 0.
        it.velocity = (it.velocity + kDown * (kGravity * gravityScale * step)) * Clamp01(1 - drag * step);
        it.position += it.velocity * step;
        it.age += step;
    }
    // Before the emission below, so that dead particles make room under maxParticles.
    std::erase_if(particles, [](const Particle& it) { return it.age >= it.lifetime; });
    // The fraction waits for the next frame: a rate of 30 at 60 frames a second owes 0.5 each
    // time, so one comes out every second frame. Particles that a full system turns away are paid
    // off too, so no backlog builds up.
    for (owed += playing ? rate * step : 0; owed >= 1; --owed) Emit(1);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& it : particles)
        bounds.Add(Bounds::FromCenter(it.position, Vec3{it.size * sizeOverLife.Evaluate(1) + it.size}));
    return bounds;
}

const Mesh* ParticleSystem::MeshFor(const Mat4& viewer, float) {
    MeshData& data = Refill(mesh);
    const Outlines* outlines = nullptr;
    float strongest = 1;  // What the material multiplies a particle's alpha and brightness by, at most.
    // Puffs of smoke are mostly the clear and faint parts of their picture, and a software rasteriser pays for each
    // pixel that a particle covers. So each is drawn only over the part that can change a pixel, where its alpha,
    // filtered from the finest level of its picture that is drawn, comes to half a step of the screen's 255: a change
    // under half a step rounds away.
    if (const Material* material = materials.empty() ? nullptr : materials.front().get()) {
        const auto find = [&](std::string_view name) {
            return properties.Find(name) ? properties.Find(name) : material->Find(name);
        };
        const PropertyBlock::Property* picture = find("_MainTex");
        const PropertyBlock::Property *color = find("_Color"), *tiling = find("_Tiling");
        // Outlines are in the picture's own uv, so they hold only while the tiling leaves uv
        // unchanged; otherwise whole quads are drawn.
        if (picture && picture->texture && (!tiling || tiling->value == Vec4(1, 1, 0, 0))) {
            outlines = &OutlinesOf(picture->texture, Graphics::CurrentQuality().textureMipLimit);
            if (color) strongest = color->value.a * std::max({1.f, color->value.r, color->value.g, color->value.b});
            if (const PropertyBlock::Property* visibility = find("_Visiblity"))
                strongest *= std::max(1.f, visibility->value.x);
        }
    }
    for (const Particle& it : particles) {
        const float life = it.age / it.lifetime, half = it.size * sizeOverLife.Evaluate(life) / 2;
        Vec3 up = Vec3(viewer[0] * std::sin(it.roll) + viewer[1] * std::cos(it.roll)) * half;
        // A stretched particle ignores its roll and lies along its motion. At a size of 0.1, a
        // speed of 10 across the view and a stretch of 0.05, it reaches 0.05 + 0.25 each way.
        if (stretch > 0) up = Normalized(ProjectOnPlane(it.velocity, viewer[2])) * half + it.velocity * (stretch / 2);
        const Vec3 right = Normalized(Cross(up, viewer[2])) * half;
        const Color32 color = it.color.WithAlpha(it.color.a * alphaOverLife.Evaluate(life));
        if (!outlines) {
            AddQuad(data,
                    {it.position - right - up, it.position - right + up, it.position + right + up,
                     it.position + right - up},
                    color);
            continue;
        }
        constexpr float kHalfStep = 255 * 0.5f;  // Of alpha times texel alpha, each out of 255.
        const float strength = color.a * strongest;
        // Even a texel of alpha 255 would stay under half a step. Past this line the index below
        // is within 1 to 255.
        if (strength * 255 < kHalfStep) continue;
        // The faintest texel that still counts: a particle alpha of 51 with `strongest` at 1 gives
        // 127.5 / 51 = 2.5, so texels from alpha 3 up matter.
        const std::vector<Vec2>& outline = (*outlines)[CeilToInt(kHalfStep / strength)];
        const auto first = static_cast<uint32_t>(data.positions.size());
        for (const Vec2& uv : outline) {
            data.positions.push_back(it.position + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1));
            data.uv.push_back(uv);
            data.colors.push_back(color);
        }
        for (uint32_t corner = 2; corner < outline.size(); ++corner)
            data.indices.insert(data.indices.end(), {first, first + corner - 1, first + corner});
    }
    return &mesh;
}

const Mat4& ParticleSystem::MeshToWorld() const { return kWorldSpace; }

void SkidTrail::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    CT_FIELDS(fields, maxMarks);
}

// Mark numbers keep rising, and mark n lives in the four vertices of slot n % maxMarks: start
// left, end left, end right, start right. Continuing a strip reads the end corners of `previous`.
int SkidTrail::AddMark(Vec3 position, Vec3 normal, float intensity, int previous, float width) {
    constexpr float kShortestMetres = 0.25f, kLongestMetres = 6, kLiftMetres = 0.02f;
    const auto firstVertex = [this](int mark) { return static_cast<size_t>(mark % maxMarks) * 4; };
    position += normal * kLiftMetres;
    const Color32 color = kWhite.WithAlpha(Clamp01(intensity));

    // A strip begins as a quad of no size.
    std::array<Vec3, 4> corners{position, position, position, position};
    Color32 startColor = kWhite.WithAlpha(0);
    // With maxMarks at 1024, marks up to 1023 can continue mark 0; mark 1024 takes over its slot,
    // so it begins a new strip.
    if (previous >= 0 && previous < added && added - previous < maxMarks) {
        const size_t before = firstVertex(previous);
        const Vec3 left = mesh.Data().positions[before + 1], right = mesh.Data().positions[before + 2],
                   travel = position - (left + right) / 2.f;
        // Too short to lay yet. Handing back `previous` keeps the next point measured from the
        // same end, so slow movement adds up.
        if (Length(travel) < kShortestMetres) return previous;
        const Vec3 side = Normalized(Cross(normal, travel)) * (width / 2);
        if (Length(travel) < kLongestMetres) {
            // Equal ends mean that `previous` only began the strip, without a direction. Its point
            // is now opened to the full width and stays clear, so the strip fades in.
            corners = {left == right ? left - side : left, position - side, position + side,
                       left == right ? right + side : right};
            if (left != right) startColor = mesh.Data().colors[before + 1];
        }
    }
    MeshData& data = mesh.Edit();
    // Once the ring is full, only positions and colours are overwritten; a slot's indices and uv
    // stay as they are.
    if (added < maxMarks) AddQuad(data, corners, color);
    for (size_t i = 0; i < corners.size(); ++i) {
        data.positions[firstVertex(added) + i] = corners[i];
        data.colors[firstVertex(added) + i] = i == 1 || i == 2 ? color : startColor;
    }
    return added++;
}

Bounds SkidTrail::WorldBounds() const { return mesh.LocalBounds(); }
const Mat4& SkidTrail::MeshToWorld() const { return kWorldSpace; }

void TextMesh::Fields(FieldList& fields) { CT_FIELDS(fields, drawDistance, text, font, height, maxWidth, color); }

Bounds TextMesh::WorldBounds() const {
    return Bounds::FromCenter({}, {std::min(height * static_cast<float>(text.size()), maxWidth), height, 0})
        .Transformed(Object().LocalToWorld());
}

const Mesh* TextMesh::MeshFor(const Mat4&, float) {
    constexpr int kGlyphPixels = 48;
    constexpr float kLineSpacing = 1.15f;
    const auto wanted = std::tie(text, font, height, maxWidth, color);
    if (builtFor == std::tuple_cat(wanted, std::tuple(Glyphs::Generation()))) return &mesh;
    // Noted before the glyphs are fetched: should the generation move on during the layout, the
    // next call sees a difference and builds again.
    builtFor = std::tuple_cat(wanted, std::tuple(Glyphs::Generation()));
    materials = {Material::Create("Transparent")};
    materials[0]->SetTexture("_MainTex", Glyphs::Atlas());

    const std::u32string letters = Utf8::Decode(text);
    const auto breaks = static_cast<float>(std::ranges::count(text, '\n'));
    // In ems, as the pen is. The object's origin falls midway between the top of the first line's
    // capitals and the last baseline.
    float baseline = (breaks * kLineSpacing - Glyphs::kCapitalHeight) / 2;
    MeshData& data = Refill(mesh);
    for (const auto typed : std::views::split(letters, U'\n')) {
        const std::u32string line = Bidi::Display(std::u32string(typed.begin(), typed.end()));
        float width = 0;
        for (const char32_t letter : line) width += Glyphs::Advance(font, letter);
        // Only the width is squeezed, and line by line: 8 ems at a height of 0.1 and a maxWidth of
        // 0.4 get 0.05 m per em across.
        const Vec2 metresPerEm{std::min(height, maxWidth / width), height};
        Vec2 pen{-width / 2, baseline};
        for (const char32_t letter : line) {
            const Glyph glyph = Glyphs::Find(font, letter, kGlyphPixels);
            const Vec2 low = (pen + glyph.box.Min() / float{kGlyphPixels}) * metresPerEm,
                       high = (pen + glyph.box.Max() / float{kGlyphPixels}) * metresPerEm;
            AddQuad(data, {{{low, 0}, {low.x, high.y, 0}, {high, 0}, {high.x, low.y, 0}}}, color, glyph.uv);
            pen.x += Glyphs::Advance(font, letter);
        }
        baseline -= kLineSpacing;
    }
    return &mesh;
}

}  // namespace ct
