// Each mission's course and picture, from assets/missions/Courses.json and the finished maps.

#include <future>

#include "art/base/Generator.h"
#include "art/base/Painter.h"
#include "art/base/Photograph.h"
#include "art/missions/Scenery.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr glm::ivec2 kPictureSize{288, 144};
constexpr float kWidestView = 115;  // m.
constexpr float kYardMargin = 4;    // m.

// One finished map, loaded once and read by the courses that stand in it.
struct Map {
    Map(const Generator& generator, const std::string& name)
        : model(generator.ReadModel("Maps/" + name)), roads(model.extras["ways"]) {
        Vec3 at, size;
        ReadJson(model.extras["yards"][size_t{0}]["at"], at);
        ReadJson(model.extras["yards"][size_t{0}]["size"], size);
        // The margin is taken from the whole size, so 2 m are kept free on each side; only the
        // first yard is used.
        yard = Bounds::FromCenter(at, {size.x - kYardMargin, 0, size.z - kYardMargin});
        for (const MaterialData& material : model.materials) {
            if (material.textures.contains("_MainTex"))
                textures[material.name] = generator.ReadImage(material.textures.at("_MainTex"));
        }
    }

    /// What can be seen of the map within `radius` of `place`.
    Shape Around(Vec3 place, float radius) const {
        Shape shape;
        for (const ModelNode& node : model.nodes) {
            if (node.mesh < 0 || node.name == "Floor" || node.name == "Walls" || node.name == "Spinner") continue;
            const MeshData& mesh = model.meshes[node.mesh];
            for (size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
                const SubMesh run = mesh.Slot(slot);
                for (uint32_t first = run.firstIndex; first < run.firstIndex + run.indexCount; first += 3) {
                    Bounds box;
                    for (int i = 0; i < 3; ++i) box.Add(mesh.positions[mesh.indices[first + i]]);
                    // Measured to the triangle's box, not to its corners, so a large triangle is
                    // kept when only its middle comes near.
                    if (Distance(box.ClosestPoint(place), place) > radius) continue;
                    Face& face = shape.faces.emplace_back(Face{.material = model.materials[node.materials[slot]].name});
                    for (int i = 0; i < 3; ++i) {
                        const uint32_t v = mesh.indices[first + i];
                        face.corners[i] = {mesh.positions[v], mesh.normals[v], mesh.uv[v], {}, mesh.colors[v]};
                    }
                }
            }
        }
        return shape;
    }

    Color Surface(const std::string& material, Vec2 uv) const {
        const auto found = textures.find(material);
        // A material without a main texture is not in the map and counts as white.
        if (found == textures.end()) return kWhite;
        const ImageData& image = found->second;
        // `fract` wraps a repeating texture: u = 1.25 on a width of 256 pixels gives 0.25 * 255,
        // pixel 63.
        const glm::ivec2 pixel = glm::fract(uv) * Vec2(image.width - 1, image.height - 1);
        return image.At(pixel.x, pixel.y).ToColor();
    }

    // Must stay above `roads`, which the constructor fills from this model's extras.
    ModelData model;
    RoadGraph roads;
    Bounds yard;
    std::map<std::string, ImageData> textures;
};

/// The course where it stands in its map: in a yard its middle, and on the roads its end.
ImageData TakePicture(const Map& map, const Course& course, Shape scene) {
    const bool onRoad = course.stations[0].onRoad, parking = !course.Find("finish");
    const Vec3 size = course.Extent().Size();
    // In a yard, 40 by 50 m gives max(40, 65) + 10 = 75 m. Depth weighs more because the picture
    // is only half as high as it is wide.
    const float width = onRoad ? (parking ? 55 : 150) : std::min(std::max(size.x, size.z * 1.3f) + 10, kWidestView);
    // Counts back from the end in stations, about a metre each; a road course needs at least 8 of
    // them, or 45 with a finish.
    const Vec3 focus =
        onRoad ? course.stations[course.stations.size() - (parking ? 8 : 45)].at : course.Extent().Center();
    PhotoSettings settings{.size = kPictureSize, .yaw = 22, .pitch = onRoad ? 62.f : 36.f};
    settings.frame = Rect{-width / 2, -width / 4, width, width / 2};
    settings.paint = [&map](const std::string& material, Vec2 uv, Vec2) { return map.Surface(material, uv); };
    // Added before the move, while map and course still share their coordinates; the move then
    // brings the focus to the middle of the frame.
    scene += map.Around(focus, width * 0.85f);
    return Photograph(std::move(scene.Move(-focus)), settings);
}

// Runs on a thread of its own for one map. A course that throws is noted and the next goes on; the
// notes are thrown together at the end.
void WriteCourses(const Generator& generator, const std::string& mapName, const Json& scripts) {
    const Map map(generator, mapName);
    std::string failures;
    for (const std::string& guid : scripts.Keys()) {
        try {
            const Course course = Course::Trace(scripts[guid].String(), map.roads, map.yard);
            Scenery scenery(course);
            generator.Write("Missions/" + guid, scenery.builder.model);
            // Moves the likeness out of `scenery`, so this has to be the last use of it.
            generator.Write("Missions/" + guid, TakePicture(map, course, std::move(scenery.likeness)));
        } catch (const std::exception& error) {
            failures += Format("\nThe course \"{}\": {}", guid, error.what());
        }
    }
    if (!failures.empty()) throw std::runtime_error(failures);
}

void WriteAll(const Generator& generator) {
    for (const auto& [name, shape] : {std::pair{"Cone", Cone()}, {"Crate", Crate()}}) {
        ModelBuilder prop;
        prop.Add(name, shape);
        generator.Write(Format("Missions/{}", name), prop.model);
    }
    // White, so that the material's colour can tint it.
    generator.Write("Missions/Arrow", Painter(64, 64, kWhite.WithAlpha(0))
                                          .Polygon({{8, 4}, {32, 32}, {8, 60}, {26, 60}, {50, 32}, {26, 4}}, kWhite)
                                          .image);

    const Json table = generator.ReadTable("missions/Courses.json");
    // The threads hold references to `generator` and `table`. A future from std::async waits in
    // its destructor, and `maps` is destroyed before `table`, so the references hold even when
    // `get` below throws.
    std::vector<std::future<void>> maps;
    for (const std::string& name : table.Keys())
        maps.push_back(
            std::async(std::launch::async, WriteCourses, std::cref(generator), name, std::cref(table[name])));
    for (std::future<void>& map : maps) map.get();
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) { return ct::art::Generator::Main(argc, argv, ct::art::WriteAll); }
