/*
 * Builds a small scene out of cubes, a two-bone figure, particles, a text mesh and a column of
 * widgets, and keeps references to the parts that callers look at or operate later. The
 * constructor places the world first and then hands itself to AddWidgets, which writes the
 * controls back into it. ColorAt ties a finished picture back to the world through the same
 * camera.
 */
#include "support/Showcase.h"

#include "platform/ui/Widget.h"

namespace ct {
namespace {

// The shared cube is one unit wide and centred, so the scale is the box's size and `middle` is its
// centre.
MeshRenderer& AddBox(std::string name, Vec3 middle, Vec3 size, std::shared_ptr<Material> material) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(middle);
    object.SetLocalScale(size);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = Mesh::Cube();
    renderer.materials = {std::move(material)};
    return renderer;
}

/// Returns its upper bone.
SceneObject& AddFigure() {
    MeshData data;
    for (const uint8_t bone : {0, 1}) {
        const MeshData& cube = Mesh::Cube()->Data();
        for (const uint32_t index : cube.indices) {
            data.indices.push_back(static_cast<uint32_t>(data.positions.size()));
            // Bone 0's box spans y 0 to 1 and bone 1's spans 1 to 2. Vertices are repeated for
            // each index, so the new indices simply count up.
            data.positions.push_back(cube.positions[index] * Vec3{0.4f, 1, 0.4f} + kUp * (bone + 0.5f));
            data.normals.push_back(cube.normals[index]);
            // Each vertex names only the bone of its own box, so turning the elbow moves the upper
            // box and leaves the lower one.
            data.boneWeights.push_back({{bone}});
        }
    }
    SceneObject& figure = SceneObject::Create("Figure");
    figure.SetPosition({2, 0, 0});
    SceneObject& elbow = figure.AddChild("Elbow", kUp);
    auto& renderer = figure.Add<SkinnedRenderer>();
    renderer.mesh = Mesh::Create(std::move(data));
    renderer.materials = {Material::Create("Lit", {1, 0, 1})};
    renderer.bones = {figure, elbow};
    // In the order of `bones`. The elbow rests at y 1, so its matrix takes 1 away: a vertex at y
    // 1.5 is at 0.5 from the elbow, and comes back to 1.5 while the elbow is at rest.
    renderer.inverseBind = {Mat4(), Compose(kDown)};
    return elbow;
}

void AddWidgets(Showcase& scene) {
    const Widget panel = Widget::Screen(SceneObject::Create("Canvas"))
                             .Column("Widgets")
                             .Width(330)
                             .Padding(18)
                             .Background()
                             .At(Anchor::kRight, {16, 0});
    const Widget head = panel.Row("Head").Height(48);
    head.Icon("Icon", "car");
    head.Text("Title", "Vitrine à côté", TextStyle::Heading).Flex();
    panel
        .Text("Markup", "A <b>long</b> text, <color=#ffb224>marked up</color>, that wraps onto a second line.",
              TextStyle::Small)
        .As<Label>()
        .markup = true;
    scene.button = panel.Button("Button", "Press me", ButtonStyle::Primary, "play");
    scene.toggle = panel.Toggle("Toggle", "A switch");
    scene.slider = panel.Slider("Slider");
    scene.field = panel.Field("Field", "Type here");
    panel.Bar("Bar").Child("Fill").As<Image>().fillAmount = 0.6f;
    const Widget row = panel.Row("Row").Height(64);
    row.IconButton("Round", "settings", 64, ButtonStyle::Normal);
    // A radius of half the 64 side makes the picture a full circle.
    Image& dial = row.Picture("Dial", {}, {64, 64}).Radius(32).Tint(Theme::kGood).As<Image>();
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = 0.7f;
    const Widget list = panel.Scroll("List").Height(110);
    for (int i = 1; i <= 9; ++i) list.Child("Content").Button(Format("Item{}", i), Format("Item {}", i));
    scene.list = list;
}

}  // namespace

Showcase::Showcase() {
    camera = SceneObject::Create("Camera").Add<Camera>();
    camera->Object().SetPose({0.5f, 4, -9}, Euler(17, 0, 0));
    sun = SceneObject::Create("Sun").Add<Light>();
    sun->Object().SetEulerAngles({40, 80, 0});
    sun->intensity = 0.6f;

    // One unit high and centred half a unit down, so its top is at y 0, where the other things
    // stand.
    floor = AddBox("Floor", kDown * 0.5f, {40, 1, 40}, Material::Create("Lit", {0.7f, 0.7f, 0.7f}));
    box = AddBox("Box", {-3.5f, 1, 0}, Vec3{2}, Material::Create("Lit", {0.2f, 0.8f, 0.2f}));
    paintedBox = AddBox("PaintedBox", {-1, 0.75f, 4}, Vec3{1.5f}, Material::Create("CarPaint"));
    AddBox("Pane", {0.5f, 0.6f, -2}, {1.2f, 1.2f, 0.05f}, Material::Create("Glass", {0.3f, 0.5f, 0.8f, 0.4f}));
    elbow = AddFigure();

    smoke = SceneObject::Create("Smoke").Add<ParticleSystem>();
    smoke->Object().SetPose({-9, 0.5f, 4}, Euler(-90, 0, 0));
    smoke->materials = {Material::Create("Transparent", {1, 0.4f, 0})};
    smoke->rate = 40;
    smoke->startSpeed = {1, 3};
    smoke->Play();
    // The box's scale of 2 applies to its child: z -0.51 becomes -1.02, just in front of the face
    // at -1, so the sign is not buried in the box.
    auto& sign = box->Object().AddChild("Sign", {0, 0.3f, -0.51f}).Add<TextMesh>();
    sign.text = "Crosstown";
    sign.height = 0.17f;
    AddWidgets(*this);
}

// The picture must come from this camera at the current screen size, and the point must be in
// view. Something nearer on the same pixel gives its own colour instead.
Color Showcase::ColorAt(const ImageData& picture, Vec3 point) const {
    const glm::ivec2 pixel = camera->WorldToScreen(point);
    return picture.At(pixel.x, pixel.y).ToColor();
}

}  // namespace ct
