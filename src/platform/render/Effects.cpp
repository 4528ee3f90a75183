#include "platform/render/Effects.h"

#include <ranges>

#include "platform/core/Utf8.h"
#include "platform/render/Bidi.h"

namespace ct {
namespace {

const Mat4 kWorldSpace;
constexpr float kGravity = 9.81f;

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
              startColor, coneAngle, gravityScale, drag, stretch, sizeOverLife, alphaOverLife);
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
        const Quat aside = AngleAxis(draw({0, 360}), kForward) * AngleAxis(coneAngle * std::sqrt(random.Value()), kUp);
        velocity = Rotation() * aside * kForward * (draw(startSpeed) * startSpeedMultiplier);
    }
    particles.push_back({position, *velocity, color, draw(startSize), draw({0, 2 * kPi}), draw(lifetime)});
}

void ParticleSystem::OnLateFrame() {
    const float step = Time::Delta();
    for (Particle& it : particles) {
        it.velocity = (it.velocity + kDown * (kGravity * gravityScale * step)) * Clamp01(1 - drag * step);
        it.position += it.velocity * step;
        it.age += step;
    }
    std::erase_if(particles, [](const Particle& it) { return it.age >= it.lifetime; });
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
    for (const Particle& it : particles) {
        const float life = it.age / it.lifetime, half = it.size * sizeOverLife.Evaluate(life) / 2;
        Vec3 up = Vec3(viewer[0] * std::sin(it.roll) + viewer[1] * std::cos(it.roll)) * half;
        if (stretch > 0) up = Normalized(ProjectOnPlane(it.velocity, viewer[2])) * half + it.velocity * (stretch / 2);
        const Vec3 right = Normalized(Cross(up, viewer[2])) * half;
        AddQuad(
            data,
            {it.position - right - up, it.position - right + up, it.position + right + up, it.position + right - up},
            it.color.WithAlpha(it.color.a * alphaOverLife.Evaluate(life)));
    }
    return &mesh;
}

const Mat4& ParticleSystem::MeshToWorld() const { return kWorldSpace; }

void SkidTrail::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    CT_FIELDS(fields, maxMarks);
}

int SkidTrail::AddMark(Vec3 position, Vec3 normal, float intensity, int previous, float width) {
    constexpr float kShortestMetres = 0.25f, kLongestMetres = 6, kLiftMetres = 0.02f;
    const auto firstVertex = [this](int mark) { return static_cast<size_t>(mark % maxMarks) * 4; };
    position += normal * kLiftMetres;
    const Color32 color = kWhite.WithAlpha(Clamp01(intensity));

    // A strip begins as a quad of no size.
    std::array<Vec3, 4> corners{position, position, position, position};
    Color32 startColor = kWhite.WithAlpha(0);
    if (previous >= 0 && previous < added && added - previous < maxMarks) {
        const size_t before = firstVertex(previous);
        const Vec3 left = mesh.Data().positions[before + 1], right = mesh.Data().positions[before + 2],
                   travel = position - (left + right) / 2.f;
        if (Length(travel) < kShortestMetres) return previous;
        const Vec3 side = Normalized(Cross(normal, travel)) * (width / 2);
        if (Length(travel) < kLongestMetres) {
            corners = {left == right ? left - side : left, position - side, position + side,
                       left == right ? right + side : right};
            if (left != right) startColor = mesh.Data().colors[before + 1];
        }
    }
    MeshData& data = mesh.Edit();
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
    builtFor = std::tuple_cat(wanted, std::tuple(Glyphs::Generation()));
    materials = {Material::Create("Transparent")};
    materials[0]->SetTexture("_MainTex", Glyphs::Atlas());

    const std::u32string letters = Utf8::Decode(text);
    const auto breaks = static_cast<float>(std::ranges::count(text, '\n'));
    float baseline = (breaks * kLineSpacing - Glyphs::kCapitalHeight) / 2;
    MeshData& data = Refill(mesh);
    for (const auto typed : std::views::split(letters, U'\n')) {
        const std::u32string line = Bidi::Display(std::u32string(typed.begin(), typed.end()));
        float width = 0;
        for (const char32_t letter : line) width += Glyphs::Advance(font, letter);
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
