// What is worked out from the finished town: the light on its ground, its map, its postcard, and what its cars mirror.

#include <future>

#include "art/base/Painter.h"
#include "art/base/Photograph.h"
#include "art/maps/Town.h"

namespace ct::art {
namespace {

constexpr int kLightSide = 2048;
constexpr Vec3 kSkyLight = BakedLight::kSky;
constexpr Vec3 kSunLight = BakedLight::kSun;
/// What the map paints the terrain with, in place of its corners' colours.
const std::string kMapLand = "MapLand";

/// A value for each pixel of the lightmap.
struct Grid {
    std::vector<float> values = std::vector<float>(kLightSide * kLightSide);

    float& At(int x, int y) {
        return values[std::clamp(y, 0, kLightSide - 1) * kLightSide + std::clamp(x, 0, kLightSide - 1)];
    }
    void Blur(int radius) {
        for (int pass = 0; pass < 2; ++pass) {
            Grid turned;
            for (int y = 0; y < kLightSide; ++y) {
                float sum = 0;
                for (int x = -radius; x <= radius; ++x) sum += At(x, y);
                for (int x = 0; x < kLightSide; ++x) {
                    turned.At(y, x) = sum / static_cast<float>(2 * radius + 1);
                    sum += At(x + radius + 1, y) - At(x - radius, y);
                }
            }
            values.swap(turned.values);
        }
    }
};

/// Raises `tops` to a face that is given in pixels across and metres up.
void Raise(Grid& tops, const std::array<Vec3, 3>& face) {
    const auto [a, b, c] = face;
    const Vec3 normal = Cross(b - a, c - a);
    if (normal.y < 1e-3f) return;
    const glm::ivec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int y = low.z; y <= high.z; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec3 at = Vec3(x, 0, y) + 0.5f;
            if (Cross(b - a, at - a).y < 0 || Cross(c - b, at - b).y < 0 || Cross(a - c, at - c).y < 0) continue;
            tops.At(x, y) = std::max(tops.At(x, y), a.y - Dot(Flat(normal), Flat(at - a)) / normal.y);
        }
    }
}

Color Sample(const ImageData& image, Vec2 uv) {
    const glm::ivec2 pixel = glm::fract(uv) * Vec2(image.width, image.height);
    return image.At(std::min(pixel.x, image.width - 1), std::min(pixel.y, image.height - 1)).ToColor();
}

/// Between the four nearest pixels, for a picture coarser than the one it is drawn into.
Color SampleSmooth(const ImageData& image, Vec2 uv) {
    const Vec2 at =
        glm::clamp(uv * Vec2(image.width, image.height) - 0.5f, Vec2{0}, Vec2(image.width, image.height) - 1.001f);
    const glm::ivec2 low = at;
    const Vec2 share = at - Vec2(low);
    const auto row = [&](int y) {
        return Lerp(image.At(low.x, y).ToColor(), image.At(std::min(low.x + 1, image.width - 1), y).ToColor(), share.x);
    };
    return Lerp(row(low.y), row(std::min(low.y + 1, image.height - 1)), share.y);
}

Vec3 Sunward() { return -(Euler(kSunPitchAndYaw.x, kSunPitchAndYaw.y, 0) * kForward); }

/// The open sky's and the sun's light on ground that faces `normal`, before any shade.
Vec3 Daylight(Vec3 normal) { return kSkyLight + kSunLight * std::max(Dot(normal, Sunward()), 0.f); }

/// The land as the map paints it, a few metres a pixel: its colour changes slowly, and working it out for every
/// pixel of the map would take long.
struct LandFromAbove {
    static constexpr int kSide = 640;
    ImageData colors{kSide, kSide};
    /// At half strength, on the land's slope taken across a few facets; the lightmap's is that of each facet, which
    /// from above reads as a patchwork of grey.
    ImageData daylight{kSide, kSide};

    explicit LandFromAbove(const Town& town) {
        constexpr int kWorkers = 8;
        const float reach = town.plan.reach, pixel = 2 * reach / kSide, step = town.plan.cell;
        const auto paintRow = [&](int y) {
            for (int x = 0; x < kSide; ++x) {
                const Vec2 place = (Vec2(x, y) + 0.5f) * pixel - reach;
                const auto height = [&](Vec2 offset) { return town.terrain.HeightAt(place + offset); };
                const Vec3 normal = Normalized(
                    Vec3{height({-step, 0}) - height({step, 0}), 2 * step, height({0, -step}) - height({0, step})});
                const Vec3 light = Daylight(normal) / 2.f;
                colors.At(x, y) = LandColorFromAbove(town, place);
                daylight.At(x, y) = Color(light.r, light.g, light.b);
            }
        };
        std::vector<std::future<void>> workers;
        workers.reserve(kWorkers);
        for (int first = 0; first < kWorkers; ++first) {
            workers.push_back(std::async(std::launch::async, [&, first] {
                for (int y = first; y < kSide; y += kWorkers) paintRow(y);
            }));
        }
        for (std::future<void>& worker : workers) worker.get();
    }

    /// The lightmap's light at `place`, with the facet's own slope traded for the smooth one. Shade from buildings
    /// and trees stays, and is made milder, as a map's is.
    Color Lit(const Town& town, Vec2 place, Color baked) const {
        constexpr float kMildness = 0.3f;
        const float reach = town.plan.reach;
        if (town.IsFree(place)) {
            const Vec3 facet = Daylight(town.terrain.NormalAt(place));
            const Vec3 smooth = SampleSmooth(daylight, (place + reach) / (2 * reach)).Rgba() * 2.f;
            baked = Color(baked.r * smooth.r / facet.r, baked.g * smooth.g / facet.g, baked.b * smooth.b / facet.b);
        }
        return Lerp(baked, kWhite, kMildness);
    }
};

/// All that is worth seeing from the air, within `radius` of `middle`.
Shape FromTheAir(const Town& town, Vec2 middle, float radius) {
    Shape all = town.ground;
    for (const Shape* part : {&town.markings, &town.water, &town.buildings, &town.foliage}) all += *part;
    for (const Town::Spinner& it : town.spinners) all += Shape(it.shape).Transform(Compose(it.at, it.rotation));
    Random random;
    for (const Town::Tree& tree : town.trees) {
        if (tree.kind != Town::kModelledTree && Distance(Flat(tree.at), middle) < radius)
            all += ModelledTree(random, tree.kind < 2).Scale(Vec3{1.5f}).Move(tree.at);
    }
    return all;
}

auto PaintWith(const Textures& textures, const ImageData& light) {
    return [&](const std::string& material, Vec2 uv, Vec2 uv2) {
        const auto texture = textures.find(material);
        const Color color = texture == textures.end() ? kWhite : Sample(texture->second, uv);
        return uv2 == Vec2{} ? color : color * Sample(light, uv2).Shaded(2);
    };
}

}  // namespace

BakedLight BakeLight(const Town& town) {
    const float extent = town.plan.Extent(), pixel = 2 * extent / kLightSide;
    const auto placeOf = [&](int x, int y) { return (Vec2(x, y) + 0.5f) * pixel - extent; };
    const auto toPixels = [&](Vec3 point) { return Lift((Flat(point) + extent) / pixel, point.y); };
    const auto raise = [&](Grid& grid, const Shape& shape) {
        for (const Face& face : shape.faces)
            Raise(grid, {toPixels(face.corners[0].position), toPixels(face.corners[1].position),
                         toPixels(face.corners[2].position)});
    };
    Grid floor, shade, covered;
    std::ranges::fill(floor.values, kWaterLevel);
    raise(floor, town.ground);
    Grid tops = floor;
    raise(tops, town.buildings);

    // The sun shines roughly northwards, so each row's shadows follow from the row before it.
    const Vec3 sunward = Sunward();
    const float drift = sunward.x / sunward.z, fall = pixel * sunward.y / -sunward.z;
    for (int y = 0; y < kLightSide; ++y) {
        const int step = RoundToInt(static_cast<float>(y) * drift) - RoundToInt(static_cast<float>(y - 1) * drift);
        for (int x = 0; x < kLightSide; ++x) {
            covered.At(x, y) = tops.At(x, y) > floor.At(x, y) + 1.5f ? 1 : 0;
            tops.At(x, y) = std::max(tops.At(x, y), tops.At(x - step, y - 1) - fall);
            shade.At(x, y) = Clamp01(tops.At(x, y) - floor.At(x, y) - 0.4f);
        }
    }
    for (const Town::Tree& tree : town.trees) {
        const bool modelled = tree.kind == Town::kModelledTree;
        const float radius = (modelled ? 2.4f : 3.2f) / pixel;
        const Vec2 middle = Flat(toPixels(tree.at - sunward * (modelled ? 4.f : 3.5f)));
        for (int y = FloorToInt(middle.y - radius); y <= CeilToInt(middle.y + radius); ++y) {
            for (int x = FloorToInt(middle.x - radius); x <= CeilToInt(middle.x + radius); ++x)
                shade.At(x, y) =
                    std::max(shade.At(x, y), 0.9f * Clamp01(radius + 0.5f - Distance(Vec2(x, y) + 0.5f, middle)));
        }
    }
    shade.Blur(1);
    covered.Blur(3);

    BakedLight baked{.colors{kLightSide, kLightSide}, .shares{kLightSide, kLightSide}};
    for (int y = 0; y < kLightSide; ++y) {
        for (int x = 0; x < kLightSide; ++x) {
            // Roads are lit by their own slope, not by that of the land beneath them.
            const Vec2 place = placeOf(x, y);
            const Vec3 normal = town.IsFree(place) ? town.terrain.NormalAt(place) : kUp;
            const float sky = 1 - 0.3f * std::min(covered.At(x, y), 0.7f);
            const float sun = std::max(Dot(normal, sunward), 0.f) * (1 - shade.At(x, y));
            const Vec3 light = kSkyLight * sky + kSunLight * sun;
            baked.colors.At(x, y) = Color(light.r / 2, light.g / 2, light.b / 2);
            baked.shares.At(x, y) = Color(sky, sun, 0);
        }
    }
    return baked;
}

ImageData PaintMapPicture(const Town& town, const Textures& textures, const ImageData& light,
                          const Generator& generator) {
    constexpr int kSide = 1536;
    const float reach = town.plan.reach, scale = kSide / (2 * reach);
    Shape seen = FromTheAir(town, {}, 2 * reach);
    // The ground comes first in what is seen, so the terrain's faces lie where they lie in the ground.
    const auto [firstLand, landCount] = town.landFaces;
    for (size_t i = firstLand; i < firstLand + landCount; ++i) {
        Face& face = seen.faces[i];
        face.material = kMapLand;
        for (Corner& corner : face.corners) corner.color = kWhite, corner.normal = kUp;  // Lit by the light alone.
    }
    const LandFromAbove land(town);
    const auto paint = PaintWith(textures, light);
    const ImageData& grain = textures.at("Ground");
    Painter painter(1, 1);
    painter.image = Photograph(std::move(seen), {.size = glm::ivec2(kSide),
                                                 .yaw = 0,
                                                 .pitch = 90,
                                                 .frame = Rect{-reach, -reach, 2 * reach, 2 * reach},
                                                 .samples = 1,
                                                 .paint = [&](const std::string& material, Vec2 uv, Vec2 uv2) {
                                                     if (material != kMapLand) return paint(material, uv, uv2);
                                                     const Vec2 place = uv * kGrainMetres;
                                                     return SampleSmooth(land.colors, (place + reach) / (2 * reach)) *
                                                            Sample(grain, uv) *
                                                            land.Lit(town, place, Sample(light, uv2).Shaded(2));
                                                 }});
    painter.Shade([](Vec2) { return Color::Hex(0x24323c, 0.28f); });

    // Roads are drawn over it, light on dark, to be read at a glance.
    const auto pixelOf = [&](Vec3 point) { return (Flat(point) + reach) * scale; };
    for (const bool casing : {true, false}) {
        for (size_t index = 0; index < town.roads.ways.size(); index += 2) {
            const RoadNetwork::Way& way = town.roads.ways[index];
            Course course = Thinned(way.course, 0.4f, 100, 24);
            course.insert(course.begin(), {town.roads.junctions[way.from].at});
            course.push_back({town.roads.junctions[way.to].at});
            const Color color = Color::Hex(way.kind->dirt                ? 0xcfa56c
                                           : way.kind->name == "highway" ? 0xf7d577
                                                                         : 0xeef0f2);
            for (size_t i = 1; i < course.size(); ++i) {
                painter.Stroke(
                    pixelOf(course[i - 1].at), pixelOf(course[i].at),
                    2 * way.kind->halfWidth * scale + (casing ? 4 : 0),
                    casing ? Color::Hex(0x2a323a) : color.Shaded(course[i - 1].span == Span::Tunnel ? 0.6f : 1));
            }
        }
    }
    for (const Plan::District& district : town.plan.districts) {
        const Vec2 at = pixelOf(Lift(district.Middle(), 0));
        for (const Vec2& offset : RoundedRectangle(Vec2{3}, 0))
            painter.Text(generator.Font("Bold"), district.name, at + offset, 24, Color::Hex(0x1b2229));
        painter.Text(generator.Font("Bold"), district.name, at, 24, Color::Hex(0xcfe6ff));
    }
    const std::tuple<const char*, const char*, uint32_t> kServices[] = {
        {"fuelStations", "\uF298", 0xd9483b}, {"repairShops", "\uF5B7", 0xee8a24}, {"carWashes", "\uF10E", 0x2b9fe0}};
    for (const auto& [list, icon, color] : kServices) {
        for (const Json& mark : town.marks.at(list)) {
            const Vec2 at = pixelOf({mark["at"][0].Float(), 0, mark["at"][2].Float()});
            painter.Circle(at, 20, kWhite)
                .Circle(at, 18, Color::Hex(color))
                .Text(generator.Font("Icons"), icon, at, 25, kWhite);
        }
    }
    return painter.image;
}

ImageData PaintPostcard(const Town& town, const Textures& textures, const ImageData& light) {
    const Vec2 middle = town.plan.postcard;
    const Vec2 size = Vec2{1, 9.f / 16} * town.plan.postcard.z;
    return Photograph(FromTheAir(town, middle, size.x).Move(-town.terrain.PointAt(middle)),
                      {.size = {1280, 720},
                       .yaw = 28,
                       .pitch = 30,
                       .frame = Rect{-size.x / 2, -size.y / 2, size.x, size.y},
                       .samples = 2,
                       .paint = PaintWith(textures, light)});
}

namespace {

/// How far each direction of a panorama looks, from the share of its width and height.
Vec3 PanoramaDirection(Vec2 uv) {
    const float around = (uv.x - 0.5f) * 2 * kPi, up = (uv.y - 0.5f) * kPi;
    return {std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up)};
}

float Soft(float distance, float half, float soft) { return 1 - SmoothStep(0, 1, (std::abs(distance) - half) / soft); }

}  // namespace

ImageData PaintReflection(const Town& town) {
    constexpr glm::ivec2 kSize{512, 256};
    constexpr float kEyeMetres = 12, kStepMetres = 10;
    constexpr float kRoofsRadians = 0.035f;  // How high the town's roofs stand over the horizon, at most.
    const Color zenith = Color::Hex(0x3f86d9), horizon = Color::Hex(0xcfe2f0);  // The sky of every map.
    const Color roofs = Color::Hex(0x5a6272), ground = Color::Hex(0x3c4238);

    // The highest that the land rises in each direction, seen from the middle of the map.
    struct Ridge {
        float up = -kPi / 2;  ///< Radians over the horizon.
        Color color;
    };
    std::vector<Ridge> ridges(kSize.x);
    const float eye = town.terrain.HeightAt({}) + kEyeMetres, extent = town.plan.Extent();
    for (int x = 0; x < kSize.x; ++x) {
        const Vec3 direction = PanoramaDirection({(static_cast<float>(x) + 0.5f) / kSize.x, 0.5f});
        float farthest = 0;
        Vec3 highest{};
        for (float metres = kStepMetres; metres < extent; metres += kStepMetres) {
            const Vec3 point = town.terrain.PointAt(Flat(direction) * metres);
            const float up = std::atan2(point.y - eye, metres);
            if (up > ridges[x].up) ridges[x].up = up, farthest = metres, highest = point;
        }
        ridges[x].color = Lerp(LandColor(town, highest).Shaded(0.85f), horizon, 0.2f + 0.6f * farthest / extent);
    }
    Random random(static_cast<uint64_t>(town.plan.seed));
    std::vector<float> roofline(kSize.x);
    for (int x = 0; x < kSize.x;) {
        const float height = random.Range(0.2f, 1.f) * kRoofsRadians;
        for (const int end = std::min(kSize.x, x + random.Range(3, 12)); x < end; ++x) roofline[x] = height;
    }

    Painter painter(kSize.x, kSize.y);
    painter.Shade([&](Vec2 uv) {
        const Vec3 direction = PanoramaDirection(uv);
        const int x = std::clamp(static_cast<int>(uv.x * kSize.x), 0, kSize.x - 1);
        const float up = std::asin(direction.y);
        if (up > std::max(ridges[x].up, roofline[x])) {
            const float low = 1 - std::max(direction.y, 0.f);
            const float cloud = std::max(1 - std::abs(direction.y - 0.5f - 0.22f * direction.x * direction.z) * 7, 0.f);
            return Lerp(Lerp(zenith, horizon, low * low * low), kWhite, cloud * cloud * 0.55f).WithAlpha(1);
        }
        if (up > ridges[x].up) return Lerp(roofs, horizon, 0.25f).WithAlpha(1);
        // Below the ridge the land darkens toward what lies under the car.
        return Lerp(ridges[x].color, ground, SmoothStep(0, 1, (ridges[x].up - up) / 0.35f)).WithAlpha(1);
    });
    return painter.image;
}

ImageData PaintTunnelReflection() {
    // Concrete all round, a line of lamps along the roof, and lamps along both walls.
    Painter painter(256, 128);
    painter.Shade([](Vec2 uv) {
        const Vec3 direction = PanoramaDirection(uv);
        const float up = std::asin(direction.y) * kRadToDeg, around = (uv.x - 0.5f) * 360;
        const Color concrete = Color::Hex(0x4a4d52).Shaded(0.6f + 0.4f * Clamp01((up + 30) / 90));
        const float roofLamps = Soft(up - 62, 5, 3);
        const float wallLamps = Soft(up - 18, 2, 2) * Soft(Repeat(around, 24) - 12, 3, 2);
        return Lerp(concrete, Color::Hex(0xffdc9c), std::max(roofLamps, wallLamps)).WithAlpha(1);
    });
    return painter.image;
}

}  // namespace ct::art
