#pragma once

#include "platform/core/Random.h"
#include "platform/render/Glyphs.h"
#include "platform/render/Renderer.h"

namespace ct {

/// Small camera-facing pictures that fly in world space, thrown along the object's forward axis. Pairs are (least,
/// most).
class ParticleSystem : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;

    int maxParticles = 200;
    float rate = 0;  ///< Per second, while playing.
    bool playOnStart = false;
    Vec2 lifetime{1, 1};
    Vec2 startSpeed{1, 1};
    float startSpeedMultiplier = 1;
    Vec2 startSize{0.5f, 0.5f};
    Color startColor = kWhite;
    float coneAngle = 20;  ///< Degrees from the axis; 180 throws every way.
    float gravityScale = 0;
    float drag = 0;     ///< Per second.
    float stretch = 0;  ///< Seconds of motion that a particle is drawn out over, for sparks.
    /// Blurred enough, as smoke is, to be drawn at half the resolution where that is cheaper.
    bool soft = false;
    Curve sizeOverLife{{0, 1}, {1, 1}};
    Curve alphaOverLife{{0, 1}, {1, 0}};

    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    /// Without a velocity it is thrown as the others are.
    void Emit(Vec3 position, Color color, std::optional<Vec3> velocity = std::nullopt);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void OnCreate() override;
    void OnLateFrame() override;
    const Mesh* MeshFor(const Mat4& viewer, float detailScale) override;
    const Mat4& MeshToWorld() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float roll;
        float lifetime;
        float age = 0;
    };

    std::vector<Particle> particles;
    Random random;  ///< Its own, so that effects never disturb the game's sequence.
    Mesh mesh;
    float owed = 0;  ///< Particles that `rate` has called for and that are not yet out.
    bool playing = false;
};

/// Tyre marks: strips on the ground, of which the oldest give way to new ones.
class SkidTrail : public Renderer {
public:
    /// Its quads come in the order that they were laid, along the ground, and a view reaches few of them.
    SkidTrail() { mesh.DrawInPieces(); }
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;

    int maxMarks = 1024;

    /// Continues the strip `previous` (-1 begins one), and returns what to pass next time.
    int AddMark(Vec3 position, Vec3 normal, float intensity, int previous, float width);
    int MarkCount() const { return std::min(added, maxMarks); }

    const Mesh* MeshFor(const Mat4&, float) override { return &mesh; }
    const Mat4& MeshToWorld() const override;

private:
    Mesh mesh;  ///< A ring of quads, each from the mark before it to its own.
    int added = 0;
};

/// Text in the world, centred on its object and read from its -z side.
class TextMesh : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;

    std::string text;
    Font font = Font::Bold;
    float height = 0.1f;         ///< Of a line, m.
    float maxWidth = kInfinity;  ///< A wider text is squeezed.
    Color color = kBlack;

    const Mesh* MeshFor(const Mat4&, float) override;

private:
    Mesh mesh;
    std::optional<std::tuple<std::string, Font, float, float, Color, int>> builtFor;
};

/// Adds a quad with the whole of a texture, or `area` of it; its corners run clockwise from the bottom left.
void AddQuad(MeshData& mesh, const std::array<Vec3, 4>& corners, Color32 color, Rect area = {0, 0, 1, 1});
/// Empties a mesh and keeps its memory.
MeshData& Refill(Mesh& mesh);

}  // namespace ct
