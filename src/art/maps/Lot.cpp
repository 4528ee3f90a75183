/*
 * Builds the parts of one site from positions in its own space and appends them to the town's
 * shared shapes and lists. Storeys, Shops and FlatRoof return the middle of their top, so each
 * result can serve as the foot of the next part. What goes through Add, Detail or Collide is
 * turned into town space by the frame, while the pad, stripes, trees and spinners convert their
 * points with the site. Several parts draw from the town's one random source, so adding or
 * reordering calls changes what later ones look like.
 */
#include "art/maps/Lot.h"

namespace ct::art {
namespace {

constexpr float kFootingMetres = 3;  // Walls go on below the ground, for slopes.

/// A wall from `left` to `right` as seen from outside, a little darker at its foot.
Shape Wall(Vec3 left, Vec3 right, float height, Rect uv, const char* material, Color color) {
    Shape wall;
    wall.AddPolygon(std::array{left, left + kUp * height, right + kUp * height, right}).Use(material);
    return wall.EachCorner([&](Corner& it) {
        // Both shares run from 0 to 1, so the feet must differ and the height must not be zero.
        const Vec2 share{Distance(Flat(it.position), Flat(left)) / Distance(left, right),
                         (it.position.y - left.y) / height};
        it.uv = uv.Min() + share * uv.Size();
        it.color = color.Shaded(0.88f + 0.12f * share.y);
    });
}

/// Calls `visit` with the left and right foot of each side, the front first.
template <class Visit>
void EachSide(Vec3 foot, Vec2 size, Visit visit) {
    const Outline corners = RoundedRectangle(size, 0);
    // The remainder joins the last corner back to the first.
    for (size_t i = 0; i < corners.size(); ++i)
        visit(foot + Lift(corners[i], 0), foot + Lift(corners[(i + 1) % corners.size()], 0));
}

}  // namespace

Vec3 Lot::Storeys(Vec3 foot, Vec2 size, int count, const Facade& facade, Color color) {
    const float height = static_cast<float>(count) * facade.storey;
    EachSide(foot, size, [&](Vec3 left, Vec3 right) {
        // Whole bays keep windows from being cut at a corner: a 10 m side with 3 m bays gets 3,
        // each stretched to 3.33 m.
        const float bays = std::max(std::round(Distance(left, right) / facade.bay), 1.f);
        // Starting on a whole quarter of the texture keeps bays and storeys aligned. The rectangle
        // may run past 1, so the texture has to repeat.
        const Vec2 start = Vec2(town.random.Range(0, 4), town.random.Range(0, 4)) / 4.f;
        Add(Wall(left, right, height, {start.x, start.y, bays / 4, static_cast<float>(count) / 4}, facade.material,
                 color));
    });
    Collide(Block(foot - kUp * kFootingMetres, Lift(size, height + kFootingMetres), color));
    // Only walls that stand on the ground get a plinth, 8 cm proud and 0.3 m high; storeys above
    // shops start at 4.2 m and get none.
    if (foot.y == 0)
        Detail(Block(foot - kUp * kFootingMetres, Lift(size + 0.16f, kFootingMetres + 0.3f), kConcrete.Shaded(0.85f)));
    return foot + kUp * height;
}

Vec3 Lot::Shops(Vec3 foot, Vec2 size, Color color) {
    constexpr float kShopWidth = 8.4f, kCell = 1.f / kShopsAcross, kInset = 0.002f;
    EachSide(foot, size, [&](Vec3 left, Vec3 right) {
        const float count = std::max(std::round(Distance(left, right) / kShopWidth), 1.f);
        const Vec2 start = Vec2(town.random.Range(0, kShopsAcross), town.random.Range(0, kShopsAcross)) * kCell;
        // The inset keeps the row of shops above or below from bleeding in at the edges. Sideways
        // none is needed, as neighbouring shops follow on.
        Add(Wall(left, right, kShopHeight, {start.x, start.y + kInset, count * kCell, kCell - 2 * kInset}, "Shops",
                 Lerp(color, kWhite, 0.85f)));
    });
    Collide(Block(foot - kUp * kFootingMetres, Lift(size, kShopHeight + kFootingMetres), color));
    Detail(Block(foot - kUp * kFootingMetres, Lift(size, kFootingMetres), kConcrete.Shaded(0.8f)));
    return foot + kUp * kShopHeight;
}

Vec3 Lot::FlatRoof(Vec3 foot, Vec2 size, Color trim) {
    constexpr float kCornice = 0.7f;
    Shape slab = Box(Lift(size + 0.6f, kCornice)).Move(foot + kUp * (kCornice / 2)).Paint(trim);
    Add(slab.Take([](const Face& face) { return face.corners[0].normal.y > 0.5f; })
            .Paint(Lerp(trim, Color::Hex(0x85888e), 0.7f)));
    Add(slab);
    return foot + kUp * kCornice;
}

void Lot::GableRoof(Vec3 foot, Vec2 size, float height, float eaves, Color tiles, Color gable, bool gableToFront) {
    // The roof is modelled with its ridge along z and turned at the end, so the sides are swapped
    // here for a ridge along x.
    const Vec2 half = (gableToFront ? size : Vec2(size.y, size.x)) / 2.f;
    // The eaves continue the slope below the wall top: 3 m high over a half width of 4 m, 0.5 m
    // eaves drop 0.375 m.
    const float drop = height * eaves / half.x, tip = half.x + eaves, end = half.y + eaves;
    Shape roof;
    for (const float side : {-1.f, 1.f}) {
        const Ring slope{{0, height, -end}, {0, height, end}, {side * tip, -drop, end}, {side * tip, -drop, -end}};
        roof += Facing(slope, kUp, tiles).Use("Tiles").EachCorner([](Corner& it) {
            it.uv = Vec2(it.position.z, -std::abs(it.position.x)) / 3.f;
        });
        // The same slope facing down, so that the overhang is visible from below.
        roof += Facing(slope, kDown, gable.Shaded(0.7f));
        roof += Facing({{-half.x, 0, side * half.y}, {0, height, side * half.y}, {half.x, 0, side * half.y}},
                       kForward * side, gable.Shaded(0.93f));
    }
    Add(roof.Turn({0, gableToFront ? 0 : 90, 0}).Move(foot));
}

void Lot::Pad(Color color, const std::string& surface, const std::string& material, bool quay) {
    Ring top, foot;
    for (const Vec2& corner : RoundedRectangle(site.size, 0)) {
        top.push_back(site.Point(Lift(corner, 0)));
        // A quay drops 4 m almost upright; otherwise the bank falls 0.75 m over 3 m, a slope of
        // one in four.
        foot.push_back(site.Point(quay ? Lift(corner + glm::sign(corner) * 0.1f, -4)
                                       : Lift(corner + glm::sign(corner) * 3.f, -0.75f)));
    }
    town.Pave(top, color, surface, material);
    for (size_t i = 0; i < top.size(); ++i) {
        const size_t next = (i + 1) % top.size();
        town.Pave({top[i], top[next], foot[next], foot[i]}, quay ? kConcrete.Shaded(0.7f) : LandColor(town, site.at),
                  surface);
    }
}

void Lot::Stripe(Vec2 from, Vec2 to, float width, Color color) {
    town.Stripe(site.Point(Lift(from, 0)), site.Point(Lift(to, 0)), width, color);
}

void Lot::Sign(const std::string& text, Vec3 at, float height, float width, Color color, float yaw) {
    Json& sign = Mark("signs", at, yaw + 180);
    sign.Set("text", text), sign.Set("height", height), sign.Set("width", width), sign.Set("color", ToJson(color));
}

bool Lot::IsLevelAt(Vec2 place) const {
    const float depth = site.at.y - town.terrain.HeightAt(Flat(site.Point(Lift(place, 0))));
    // With the site at 10 m, terrain at 9.8 m passes, but 10 m or 9.5 m does not.
    return depth > 0.16f && depth < 0.26f;
}

void Lot::Tree(Vec2 place, bool conifer) {
    const Vec3 at = site.Point(Lift(place, 0));
    Shape tree = ModelledTree(town.random, conifer);
    // The trunk stands solid up through the crown, so that the chase camera, which keeps in front of what is solid,
    // never ends up behind it in the leaves. Nothing that drives or walks reaches the crown.
    town.walls += Bar(at - kUp, at + kUp * tree.ComputeBounds().max.y, 0.36f, kWhite);
    town.foliage += tree.Move(at);
    // This kind keeps the tree out of the model's list and the aerial pictures' extra trees, since
    // its leaves are already in the foliage, yet it still casts baked shade.
    town.trees.push_back({at, Town::kModelledTree});
}

void Lot::Spin(Shape shape, Vec3 at, Vec3 degreesPerSecond) {
    // The shape stays in its own space, so it must be modelled around the point it turns about.
    town.spinners.push_back({std::move(shape), site.Point(at), Euler(0, site.yaw, 0), degreesPerSecond});
}

Shape Bench() {
    constexpr Color kWood = Color::Hex(0xb0783f);
    Shape bench = Block({0, 0.38f, 0}, {1.8f, 0.08f, 0.5f}, kWood);
    bench += Block({0, 0.55f, -0.25f}, {1.8f, 0.35f, 0.06f}, kWood);
    // Only the leg is mirrored, as the call binds before the addition.
    return bench += Block({0.75f, 0, -0.04f}, {0.08f, 0.56f, 0.42f}, kSteel).AddMirror();
}

Shape Container(Color color) {
    // The ends take their texture across x and the long sides along z; otherwise one of them would
    // be smeared. Dividing by the height fits the texture once from foot to top.
    return Block({}, {2.5f, 2.6f, 12}, color).Use("Ribs").EachCorner([](Corner& it) {
        it.uv = Vec2(std::abs(it.normal.z) > 0.5f ? it.position.x : it.position.z, it.position.y) / 2.6f;
    });
}

}  // namespace ct::art
