/*
 * Builds the editor's panels anew each frame and turns clicks, keys and the mouse into work on the
 * Editor. Buttons that change the scene's objects mostly leave a line of text in `pending`, which
 * Update runs through RunAction once all the panels are done. After that, unless the game view is
 * on, the free camera flies and the forest brush paints. RunWindow repeats this between running a
 * frame of the engine and presenting the picture.
 */
#include <imgui.h>
#include <imgui_stdlib.h>

#include "apps/editor/Inspector.h"
#include "apps/editor/PanelBackend.h"
#include "content/tools/Scenery.h"
#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace ct {
namespace {

constexpr float kLeftWidth = 250, kRightWidth = 380, kToolsHeight = 206;
// The index of a name is the kind that is handed to Editor::Paint, so the order matters as well as
// the count; the assertion checks only the count.
constexpr const char* kTreeNames[] = {"Pine", "Spruce", "Oak", "Birch", "Poplar", "Maple", "Palm", "Bush"};
static_assert(std::size(kTreeNames) == static_cast<size_t>(TreeKind::Count));

/// The panels around the scene, the free camera and the forest brush.
class EditorWindow {
public:
    explicit EditorWindow(Editor& editor) : editor(editor) {}

    void Update() {
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        Panel("Scene", {0, 0}, {kLeftWidth, kToolsHeight}, [this] { ShowTools(); });
        Panel("Hierarchy", {0, kToolsHeight}, {kLeftWidth, screen.y - kToolsHeight}, [this] {
            for (SceneObject* root : World::Roots()) ShowBranch(*root);
        });
        Panel("Inspector", {screen.x - kRightWidth, 0}, {kRightWidth, screen.y}, [this] { ShowSelection(); });
        ImGui::GetForegroundDrawList()->AddText({kLeftWidth + 8, screen.y - 24}, IM_COL32_WHITE,
                                                editor.lastMessage.c_str());
        // The line is taken out before it runs, so an action that fails is not tried again in the
        // next frame.
        if (const std::string line = std::exchange(pending, {}); !line.empty())
            Guarded([&] { RunAction(editor, line); });
        // Checked after the action, which may have switched the view. In the game view the mouse
        // and keys are left to the game.
        if (editor.UsesGameView()) return;
        Fly();
        Guarded([this] { Brush(); });
    }

private:
    static void Panel(const char* title, ImVec2 corner, ImVec2 size, const std::function<void()>& fill) {
        ImGui::SetNextWindowPos(corner);
        ImGui::SetNextWindowSize(size);
        // ImGui wants End after every Begin, even when Begin returns false because the panel is
        // folded.
        if (ImGui::Begin(title, nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize)) fill();
        ImGui::End();
    }

    // The names are fetched only while the list is open. The "##" keeps the caption as an
    // identifier without printing it beside the box.
    void Chooser(const char* caption, std::vector<std::string> (*names)(), std::string_view suffix) {
        ImGui::SetNextItemWidth(-1);
        if (!ImGui::BeginCombo(Format("##{}", caption).c_str(), caption, ImGuiComboFlags_HeightLarge)) return;
        for (const std::string& name : names()) {
            // With the suffix "-template" and `run` ticked, choosing "Barn" gives the line
            // "run-template Barn".
            if (ImGui::Selectable(name.c_str())) pending = Format("{}{} {}", run ? "run" : "open", suffix, name);
        }
        ImGui::EndCombo();
    }

    void ShowTools() {
        Chooser("Open a scene", Scenes::Names, "");
        Chooser("Open a template", Resources::TemplatePaths, "-template");
        ImGui::Checkbox("Run what is opened", &run);
        // The box edits a copy, because switching the view takes more than setting a flag.
        if (bool gameView = editor.UsesGameView(); ImGui::Checkbox("Game view", &gameView))
            editor.UseGameView(gameView);
        ImGui::SameLine();
        ImGui::Checkbox("Gizmos", &editor.showGizmos);
        if (ImGui::Button("New forest")) pending = "new-forest";
        ImGui::SameLine();
        // "Object" is the name that the new object gets.
        if (ImGui::Button("New object")) pending = "new Object";
        ImGui::SetNextItemWidth(-1);
        if (ImGui::BeginCombo("##asset", "Make a data asset", ImGuiComboFlags_HeightLarge)) {
            for (const std::string& kind : Editor::AssetKinds()) {
                if (ImGui::Selectable(kind.c_str())) pending = "new-asset " + kind;
            }
            ImGui::EndCombo();
        }
    }

    void ShowBranch(SceneObject& object) {
        // The free camera belongs to the editor, so it is kept out of the tree, where it could be
        // selected and deleted.
        if (&object == &editor.View().Object()) return;
        const ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth |
                                         (object.Children().empty() ? ImGuiTreeNodeFlags_Leaf : 0) |
                                         (editor.selected.Pointer() == &object ? ImGuiTreeNodeFlags_Selected : 0);
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(
                                                 object.ActiveInHierarchy() ? ImGuiCol_Text : ImGuiCol_TextDisabled));
        // The object's address is the identifier, so objects with the same name open and close
        // separately. The name goes through "%s" because a percent sign in it would be read as a
        // format.
        const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name.c_str());
        // Popped before the children are shown, since each of them chooses its own color.
        ImGui::PopStyleColor();
        // Selects on release over the same row, not on press. A press may begin a drag into the
        // inspector, which must go on showing the object whose field is to receive it.
        if (ImGui::IsItemDeactivated() && ImGui::IsItemHovered()) editor.selected = object;
        if (ImGui::BeginDragDropSource()) {
            const Ref<SceneObject> dragged = object;
            // ImGui copies these bytes. EditReference reads them back as a Ref<SceneObject>, so
            // the two must agree on the type.
            ImGui::SetDragDropPayload(kObjectPayload, &dragged, sizeof dragged);
            ImGui::TextUnformatted(object.name.c_str());
            ImGui::EndDragDropSource();
        }
        // Only a node that reported itself open may be popped.
        if (!open) return;
        for (SceneObject* child : object.Children()) ShowBranch(*child);
        ImGui::TreePop();
    }

    void ShowSelection() {
        if (editor.selected) {
            // A path typed into the box beside it wins; an empty box means the file that belongs
            // to the selection.
            if (ImGui::Button("Save")) pending = "save " + (file.empty() ? editor.FileOfSelection().string() : file);
            ImGui::SameLine();
            ImGui::SetNextItemWidth(-1);
            ImGui::InputTextWithHint("##file", "another file", &file);
            if (ImGui::Button("Look at")) editor.LookAtSelection();
            ImGui::SameLine();
            if (ImGui::Button("New child")) pending = "new-child Object";
            ImGui::SameLine();
            if (ImGui::Button("Delete")) pending = "delete";
            if (editor.selected->Get<BillboardForest>()) {
                ImGui::Combo("brush", &treeKind, kTreeNames, std::size(kTreeNames));
                ImGui::TextDisabled("Drag in the scene to paint; with Shift, to erase.");
            }
            ImGui::Separator();
        }
        ShowInspector(editor);
    }

    /// The right button looks about; W, A, S, D, Q, E and the wheel move.
    void Fly() const {
        constexpr float kDegreesPerPixel = 0.2f, kMetresPerSecond = 14, kMetresPerNotch = 6, kHurry = 8;
        SceneObject& camera = editor.View().Object();
        // The frame in which the button goes down does not turn the camera yet.
        if (Input::MouseHeld(1) && !Input::MousePressed(1)) {
            const Vec2 turn = Input::PointerDelta() * kDegreesPerPixel;
            // DeltaAngle turns a pitch of 350 into -10 before it is clamped; otherwise looking
            // slightly up would snap to 89. The limit keeps the view from tipping over at the
            // vertical.
            camera.SetEulerAngles(
                {Clamp(DeltaAngle(0, camera.EulerAngles().x) - turn.y, -89, 89), camera.EulerAngles().y + turn.x, 0});
        }
        // Each key counts as 0 or 1, so E and Q held together cancel out.
        const Vec3 keys{Input::KeyAxis("Horizontal"), Input::KeyHeld(Key::E) - Input::KeyHeld(Key::Q),
                        Input::KeyAxis("Vertical")};
        // Keys give a speed and are scaled by the frame's time; a wheel notch is a fixed distance
        // and is not.
        const Vec3 step = keys * (kMetresPerSecond * Time::RealDelta()) + kForward * (Input::Wheel() * kMetresPerNotch);
        // The step is along the camera's own axes. Shift makes all of it 8 times as long, so a key
        // moves 112 metres a second.
        camera.SetPosition(camera.Position() +
                           camera.Rotation() * step * (Input::KeyHeld(Key::LeftShift) ? kHurry : 1));
    }

    void Brush() {
        const Ref<BillboardForest> forest = editor.selected ? editor.selected->Get<BillboardForest>() : nullptr;
        const Ray ray = editor.View().ScreenPointToRay(Input::PointerPosition());
        // Without a forest selected there is no hit either, so one test below covers both cases.
        const auto hit =
            forest ? Physics::Raycast(ray.origin, ray.direction, editor.View().farClip, MaskOf(Layer::kGround))
                   : std::nullopt;
        if (!hit) return;
        const bool erasing = Input::KeyHeld(Key::LeftShift);
        Gizmos::DrawCircle(hit->point, forest->paintRadius, erasing ? Color{1, 0.3f, 0.3f} : kWhite);
        // Dabs once on the press, then each time the pointer has gone more than half a radius from
        // the last dab: with a radius of 10, every 5 metres or so. Holding still adds nothing.
        if (!Input::MousePressed(0) &&
            !(Input::MouseHeld(0) && Distance(hit->point, lastDab) > forest->paintRadius / 2))
            return;
        // Noted before the work, so a dab that throws is not repeated every frame while the button
        // is held in place.
        lastDab = hit->point;
        erasing ? editor.Erase({lastDab.x, lastDab.z}) : editor.Paint({lastDab.x, lastDab.z}, treeKind);
    }

    Editor& editor;
    std::string pending;  ///< An action that waits until the panels are done with the scene's objects.
    // The path typed beside the Save button. It stays when the selection changes.
    std::string file;
    bool run = false;
    int treeKind = 0;
    Vec3 lastDab;
};

}  // namespace

void RunWindow(Editor& editor, Engine& engine) {
    PanelBackend backend;
    EditorWindow window(editor);
    while (!Application::IsQuitting()) {
        // The frame runs first, so the panels show its result. They come before Draw because the
        // brush adds its circle to the gizmos, and the backend ends its frame after Draw so that
        // the panels lie over the scene.
        editor.RunFrame();
        backend.BeginFrame();
        window.Update();
        editor.Draw();
        backend.EndFrame();
        Window::Present();
        engine.WaitForNextFrame();
    }
}

}  // namespace ct
