#include "platform/physics/CapsuleMover.h"

#include "platform/physics/Space.h"

// The capsule floats: only its part above `stepHeight` meets walls, and a sphere cast down from there finds the ground.

namespace ct {

using namespace physics;

namespace {

constexpr float kSkin = 0.01f;       // m.
constexpr float kProbeShare = 0.9f;  // Of the radius, so that the probe clears a wall that the capsule touches.
constexpr int kMostSubsteps = 64;
constexpr int kMostPushes = 4;

bool Blocks(const CapsuleMover& mover, const Collider& other) {
    return &other != &mover && !other.isTrigger && Space::AsItIs().Interact(mover, other);
}

struct Footing {
    float level = 0;  ///< The height of the feet when standing there.
    CastHit hit;
};

std::optional<Footing> FindFooting(const CapsuleMover& mover, Vec3 feet, float depth) {
    const float radius = mover.radius * kProbeShare;
    const Sweep probe{feet + kUp * (mover.stepHeight + mover.radius), kDown, radius,
                      mover.stepHeight + mover.radius - radius + depth};
    const std::optional<CastHit> hit =
        Space::Current().Cast(probe, Triggers::Ignore, [&](const Collider& other) { return Blocks(mover, other); });
    if (!hit) return std::nullopt;
    return Footing{static_cast<float>(probe.origin.y) - hit->distance - radius, *hit};
}

/// On the edge of a kerb the probe's normal is steep, though the kerb's top is level.
bool CanClimb(const CapsuleMover& mover, Vec3 feet, const CastHit& hit) {
    const float leastUp = std::cos(mover.slopeLimit * kDegToRad);
    if (hit.normal.y >= leastUp) return true;
    if (hit.point.y > feet.y + mover.stepHeight) return false;
    constexpr float kAbove = 0.15f;  // m.
    const Vec3 inward = -Normalized(ProjectOnPlane(hit.normal, kUp)) * (2 * kSkin);
    const std::optional<CastHit> top = CastAt(*hit.collider, {hit.point + inward + kUp * kAbove, kDown, 0, 2 * kAbove});
    return top && top->normal.y >= leastUp;
}

}  // namespace

void CapsuleMover::Fields(FieldList& fields) {
    CapsuleCollider::Fields(fields);
    CT_FIELDS(fields, stepHeight, slopeLimit, overlapRecovery);
}

void CapsuleMover::Move(Vec3 displacement) {
    if (!IsActiveAndEnabled() || !IsFinite(displacement)) return;
    const Vec3 start = Object().TransformPoint(center) - kUp * (height / 2);
    const Vec3 across{displacement.x, 0, displacement.z};
    const int steps = std::clamp(CeilToInt(Length(across) / (radius / 2)), 1, kMostSubsteps);
    Vec3 feet = start;
    for (int i = 0; i < steps; ++i) {
        feet = Walk(feet, across / static_cast<float>(steps));
        feet.y = RiseOrFall(feet, displacement.y / steps);
    }
    Object().SetPosition(Position() + (feet - start));
    if (Time::Delta() <= 0) return;
    velocity = (feet - start) / Time::Delta();
    if (grounded) velocity.y = 0;  // Following the ground is neither rising nor falling.
}

Vec3 CapsuleMover::Walk(Vec3 feet, Vec3 step) const {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Vec3 next = SlideAlongWalls(feet, step);
        const std::optional<Footing> footing = FindFooting(*this, next, 0);
        if (!footing || CanClimb(*this, feet, footing->hit)) return next;
        const Vec3 away = Normalized(ProjectOnPlane(footing->hit.normal, kUp));
        if (Dot(next - feet, away) > -kSkin / 100) return next;
        step = ProjectOnPlane(next - feet, away);
    }
    return feet;
}

Vec3 CapsuleMover::SlideAlongWalls(Vec3 feet, Vec3 step) const {
    constexpr float kLeastSideways = 0.2f;  // A surface that leans less is a floor or a ceiling.
    const float low = stepHeight + radius, high = std::max(height - radius, low);
    Vec3 next = feet + step;
    for (int push = 0; push < kMostPushes; ++push) {
        const Segment axis{next + kUp * low, next + kUp * high};
        Vec3 deepest;
        const auto measure = [&](const Gap& gap) {
            const Vec3 sideways = ProjectOnPlane(Normalized(Vec3(gap.onFirst - gap.onSecond)), kUp);
            if (Length(sideways) < kLeastSideways) return;
            const Vec3 out = Normalized(sideways);
            float depth = (radius - static_cast<float>(gap.Length())) / Length(sideways);
            if (!overlapRecovery) depth = std::min(depth, Dot(feet - next, out));
            if (depth > Length(deepest)) deepest = out * depth;
        };
        Space::Current().EachNear({Vec3(axis.from) - radius, Vec3(axis.to) + radius}, [&](Collider& other) {
            if (Blocks(*this, other)) EachGap(other, axis, radius, measure);
        });
        if (Length(deepest) < kSkin / 100) return next;
        next += deepest;
    }
    return overlapRecovery ? next : feet;  // Wedged in a corner.
}

float CapsuleMover::RiseOrFall(Vec3 feet, float rise) {
    if (rise > 0) {
        const float probe = radius * kProbeShare;
        const std::optional<CastHit> ceiling =
            Space::Current().Cast({feet + kUp * (height - radius), kUp, probe, rise + radius - probe}, Triggers::Ignore,
                                  [&](const Collider& other) { return Blocks(*this, other); });
        if (ceiling) rise = std::max(ceiling->distance - (radius - probe), 0.f);
    }
    const float drop = rise > 0 ? 0 : -rise + (grounded ? stepHeight : kSkin);
    const std::optional<Footing> footing = FindFooting(*this, feet, drop);
    grounded = footing && rise <= 0;
    if (!footing) return feet.y + rise;
    return grounded ? footing->level : std::max(footing->level, feet.y + rise);
}

}  // namespace ct
