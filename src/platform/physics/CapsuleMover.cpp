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

/// How far the probe below the feet reaches to find the ground `depth` below them.
float ProbeReach(const CapsuleMover& mover, float depth) {
    return mover.stepHeight + mover.radius - mover.radius * kProbeShare + depth;
}

Vec3 ProbeOrigin(const CapsuleMover& mover, Vec3 feet) { return feet + kUp * (mover.stepHeight + mover.radius); }

std::optional<CastHit> ProbeGround(const CapsuleMover& mover, Vec3 feet, float depth) {
    const Sweep probe{ProbeOrigin(mover, feet), kDown, mover.radius * kProbeShare, ProbeReach(mover, depth)};
    return Space::Current().Cast(probe, Triggers::Ignore, [&](const Collider& other) { return Blocks(mover, other); });
}

/// What a probe found, as one that reached only `depth` below the feet would have: a cast's nearest hit is the same
/// for any reach that takes it in.
std::optional<Footing> FootingOf(const CapsuleMover& mover, Vec3 feet, const std::optional<CastHit>& hit, float depth) {
    if (!hit || hit->distance > ProbeReach(mover, depth)) return std::nullopt;
    return Footing{ProbeOrigin(mover, feet).y - hit->distance - mover.radius * kProbeShare, *hit};
}

std::optional<Footing> FindFooting(const CapsuleMover& mover, Vec3 feet, float depth) {
    return FootingOf(mover, feet, ProbeGround(mover, feet, depth), depth);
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
        const float rise = displacement.y / steps;
        // Unless it rises, and may first meet a ceiling, the walk's last probe reaches as deep as the fall looks.
        const std::optional<float> depth = rise > 0 ? std::nullopt : std::optional(Drop(rise));
        Probe below;
        feet = Walk(feet, across / static_cast<float>(steps), depth, below);
        feet.y = RiseOrFall(feet, rise, below);
    }
    Object().SetPosition(Position() + (feet - start));
    if (Time::Delta() <= 0) return;
    velocity = (feet - start) / Time::Delta();
    if (grounded) velocity.y = 0;  // Following the ground is neither rising nor falling.
}

Vec3 CapsuleMover::Walk(Vec3 feet, Vec3 step, std::optional<float> depth, Probe& below) const {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Vec3 next = SlideAlongWalls(feet, step);
        const std::optional<CastHit> hit = ProbeGround(*this, next, depth.value_or(0));
        const std::optional<Footing> footing = FootingOf(*this, next, hit, 0);
        const auto arrive = [&] {
            if (depth) below = {true, hit};
            return next;
        };
        if (!footing || CanClimb(*this, feet, footing->hit)) return arrive();
        const Vec3 away = Normalized(ProjectOnPlane(footing->hit.normal, kUp));
        if (Dot(next - feet, away) > -kSkin / 100) return arrive();
        step = ProjectOnPlane(next - feet, away);
    }
    return feet;
}

float CapsuleMover::Drop(float rise) const { return -rise + (grounded ? stepHeight : kSkin); }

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
        // The probe for the ground below comes next, and finds the leaves that this search keeps.
        Space::Current().EachSolidNear({Vec3(axis.from) - radius, Vec3(axis.to) + radius}, [&](Collider& other) {
            if (Blocks(*this, other)) EachGap(other, axis, radius, measure);
        });
        if (Length(deepest) < kSkin / 100) return next;
        next += deepest;
    }
    return overlapRecovery ? next : feet;  // Wedged in a corner.
}

float CapsuleMover::RiseOrFall(Vec3 feet, float rise, const Probe& below) {
    if (rise > 0) {
        const float probe = radius * kProbeShare;
        const std::optional<CastHit> ceiling =
            Space::Current().Cast({feet + kUp * (height - radius), kUp, probe, rise + radius - probe}, Triggers::Ignore,
                                  [&](const Collider& other) { return Blocks(*this, other); });
        if (ceiling) rise = std::max(ceiling->distance - (radius - probe), 0.f);
    }
    const float drop = rise > 0 ? 0 : Drop(rise);
    const std::optional<Footing> footing =
        below.done ? FootingOf(*this, feet, below.hit, drop) : FindFooting(*this, feet, drop);
    grounded = footing && rise <= 0;
    if (!footing) return feet.y + rise;
    return grounded ? footing->level : std::max(footing->level, feet.y + rise);
}

}  // namespace ct
