#pragma once

#include "platform/app/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"

namespace ct {

class BillboardForest;

/// What the editor can do, with a window or without one. Whatever fails throws, with words for the author.
class Editor {
public:
    explicit Editor(Engine& engine);
    ~Editor();

    /// Without `run` the game's components get no callbacks.
    void OpenScene(const std::string& name, bool run);
    void OpenTemplate(const std::string& path, bool run);
    /// Adds a saved subtree to the scene, and selects it.
    void Load(const Path& file);
    /// Writes the selection with all that is below it.
    void Save(const Path& file);
    /// Where the selection was loaded from or last saved; or else where the current scene looks for it as it loads.
    Path FileOfSelection() const;

    /// By its name, or by names from the top down: "Town/Walls".
    static SceneObject& Find(const std::string& names);
    SceneObject& Selection() const;
    Component& AddComponent(const std::string& className) const;
    void NewForest();
    /// The data assets that the editor can make, in the order of its menu.
    static std::vector<std::string> AssetKinds();
    /// Writes a data asset of the kind with its default values: by default into the project's data, under the kind's
    /// own name. An existing file is never replaced.
    void NewAsset(const std::string& kind, Path file = {}) const;
    /// `field` is "Class.name", of a component of the selection.
    Json Get(const std::string& field) const;
    /// A reference is given as the name of an object.
    void Set(const std::string& field, const Json& value) const;
    /// Points a reference at the object, or at the first of its components that is of the right class.
    static void Point(const Field& reference, SceneObject* object);
    /// A button or menu entry of one of the selection's components.
    void Press(const std::string& caption) const;

    /// The brush works on the selected forest, within its `paintRadius`, and bakes what it changed.
    void Paint(Vec2 place, int treeKind);
    void Erase(Vec2 place) const;

    /// The free camera.
    Camera& View() const { return *view; }
    /// Shows the scene through its own camera and screens in place of the free camera.
    void UseGameView(bool on);
    bool UsesGameView() const { return gameView; }
    void LookAtSelection() const;
    void RunFrame();
    void Draw() const;

    Ref<SceneObject> selected;
    bool showGizmos = true;
    int errors = 0, exceptions = 0;  ///< How many have been logged.
    std::string lastMessage;

private:
    std::pair<Component*, Field> FindField(const std::string& field) const;
    BillboardForest& Forest() const;

    Engine& engine;
    Ref<Camera> view;
    bool gameView = false;
    std::vector<Ref<Component>> hidden;  ///< The scene's cameras and canvases, while the free camera is in use.
    std::pair<Ref<SceneObject>, Path> lastFiled;
    Random random;
    int listener;
};

/// Carries out one line such as `paint 10 20`. What it has to tell goes to standard output.
void RunAction(Editor& editor, const std::string& line);
/// The actions and their arguments, a line each.
std::string DescribeActions();

/// Runs the editor's window until it is closed.
void RunWindow(Editor& editor, Engine& engine);

}  // namespace ct
