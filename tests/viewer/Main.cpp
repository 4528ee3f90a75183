// crosstown-view: a picture of generated models, as the game draws them, without building the game.

#include <CLI/CLI.hpp>

#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"
#include "support/TempFolder.h"

namespace ct {
namespace {

// Empty `yaws` and `pose` are meaningful: TakePicture then picks the directions itself, and Aim
// frames the model by its bounds.
struct Options {
    std::string file;
    std::vector<std::string> models;
    std::vector<std::string> hidden;
    std::vector<float> yaws;
    // Empty, or X, Y, Z, yaw, pitch in that order; the parser asks for exactly five numbers, so
    // Aim indexes them unchecked.
    std::vector<float> pose;
    float pitch = 18;
    // Divides the camera's distance, so 2 halves it; it has no effect when `pose` is set.
    float zoom = 1;
};

/// A name that ends in "/" stands for every model in that folder.
std::vector<std::string> Expand(const std::vector<std::string>& names) {
    constexpr std::string_view kFolder = "Models/";
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (!name.ends_with('/')) {
            paths.push_back(name);
            continue;
        }
        // Cuts the leading folder and the extension, so a file "Models/Cars/Hatch.ext" becomes
        // "Cars/Hatch", the same form as a name given directly.
        for (const std::string& file : Resources::FilesUnder(Format("{}{}", kFolder, name)))
            paths.push_back(file.substr(kFolder.size(), file.rfind('.') - kFolder.size()));
    }
    return paths;
}

// Adds the model under `holder`, switches off nodes whose names contain a hidden word (case
// matters), and returns the world bounds that Aim frames.
Bounds Show(SceneObject& holder, const std::string& path, const Options& options) {
    for (const Ref<SceneObject>& node : Model::Require(path)->AddTo(holder)) {
        for (const std::string& word : options.hidden) {
            if (node->name.find(word) != std::string::npos) node->SetActive(false);
        }
    }
    Bounds bounds;
    for (const Ref<Renderer>& renderer : holder.GetAllInChildren<Renderer>()) {
        bounds.Add(renderer->WorldBounds());
        for (const auto& material : renderer->materials) {
            // A material that already has a paint colour keeps it; the others get red paint and a
            // darker rim.
            if (material->Find("_PaintColor")) continue;
            material->SetColor("_PaintColor", Color::Hex(0xc8281e));
            material->SetColor("_RimColor", Color::Hex(0x8c1410));
        }
    }
    return bounds;
}

void Aim(Camera& camera, const Bounds& bounds, float yaw, const Options& options) {
    // Half the box's diagonal does not depend on yaw, so a model keeps its scale from view to
    // view. A 4 x 2 x 4 box gives 3, which puts the camera 9.9 away at zoom 1.
    const float radius = Length(bounds.Size()) / 2;
    camera.farClip = 30 * radius;
    if (const auto& pose = options.pose; !pose.empty()) {
        camera.fieldOfView = 60;
        // Euler takes pitch first, hence index 4 before 3. `yaw`, `pitch` and `zoom` are ignored
        // here.
        return camera.Object().SetPose({pose[0], pose[1], pose[2]}, Euler(pose[4], pose[3], 0));
    }
    const Quat turn = Euler(options.pitch, yaw, 0);
    camera.fieldOfView = 30;
    camera.Object().SetPose(bounds.Center() - turn * kForward * (3.3f * radius / options.zoom), turn);
}

// Takes its options by value because it fills in missing yaws.
bool TakePicture(Options options) {
    Window::UseOffscreen({1600, 900});
    // Declared before the engine, so it is destroyed after it.
    const TempFolder dataFolder;
    Engine engine(dataFolder.path);
    const std::vector<std::string> paths = Expand(options.models);
    if (options.yaws.empty())
        options.yaws =
            paths.size() == 1 && options.pose.empty() ? std::vector{215.f, 35.f, 270.f, 180.f} : std::vector{215.f};
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetEulerAngles({50, 160, 0});
    sun.Add<Light>().intensity = 0.55f;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Graphics::CurrentQuality().samples = 4;

    // The smallest square grid that holds every view: three views give two columns, each cell half
    // the picture wide and high, with one left blank.
    const int columns = CeilToInt(std::sqrt(static_cast<float>(paths.size() * options.yaws.size())));
    const float share = 1.f / static_cast<float>(columns);
    int cell = 0;
    for (const std::string& path : paths) {
        SceneObject& holder = SceneObject::Create(path);
        const Bounds bounds = Show(holder, path, options);
        for (const float yaw : options.yaws) {
            // Rows count down from the highest y: with two columns, cell 0 starts at (0, 0.5) and
            // cell 2 at (0, 0).
            const Vec2 corner = Vec2(cell % columns, columns - 1 - cell / columns) * share;
            camera.viewport = {corner.x, corner.y, share, share};
            Aim(camera, bounds, yaw, options);
            camera.Render();
            ++cell;
        }
        // Must go before the next model is shown, or both would stand in the same scene and be
        // drawn together.
        DestroyNow(&holder);
    }
    return WritePng(options.file, Graphics::ReadScreen());
}

}  // namespace
}  // namespace ct

// The try covers the whole body, so an exception from loading or drawing is logged and becomes a
// failure exit code; CLI11_PARSE returns by itself on bad flags or --help.
int main(int argc, char** argv) try {
    ct::Options options;
    CLI::App flags("Draws models into a PNG: one model from four sides, or several side by side.");
    flags.add_option("picture", options.file, "The PNG to write")->required();
    flags.add_option("models", options.models, "Resource paths, such as Cars/Hatch, or folders, such as Cars/")
        ->required();
    flags.add_option("--hide", options.hidden, "Leave out nodes whose names hold one of these words");
    flags.add_option("--yaw", options.yaws, "The directions to look in, degrees");
    flags.add_option("--pitch", options.pitch, "How far to look down, degrees");
    flags.add_option("--zoom", options.zoom);
    flags.add_option("--from", options.pose, "One view from X Y Z YAW PITCH")->expected(5);
    CLI11_PARSE(flags, argc, argv);
    return ct::TakePicture(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    ct::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
