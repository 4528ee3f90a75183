#pragma once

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
    Curve sizeOverLife{{0, 1}, {1, 1}};
    Curve alphaOverLife{{0, 1}, {1, 0}};

    void Play();
    void Stop();
    bool IsPlaying() const;
    void Emit(int count);
    void Emit(Vec3 position, Vec3 velocity, Color color);
    int ParticleCount() const;
};

/// Tyre marks: strips on the ground, of which the oldest give way to new ones.
class SkidTrail : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;

    int maxMarks = 1024;

    /// Continues the strip `previous` (-1 begins one), and returns what to pass next time.
    int AddMark(Vec3 position, Vec3 normal, float intensity, int previous, float width);
    int MarkCount() const;
};

/// One line of text in the world, centred on its object and read from its -z side.
class TextMesh : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;

    std::string text;
    std::string font = "Bold";
    float height = 0.1f;         ///< Of a line, m.
    float maxWidth = kInfinity;  ///< A wider text is squeezed.
    Color color = kBlack;
};

}  // namespace ct
