/*
 * Draws the selected object's pose and components as ImGui widgets that write straight into the
 * live fields. ShowInspector walks the components, ShowComponent asks each for its fields and
 * buttons, and EditField picks a widget by the kind of field, calling itself through EditParts for
 * records and lists. Each editing function passes up whether something changed, so that OnEdited
 * runs once per component and frame. Work that can throw is wrapped in Guarded.
 */
#include "apps/editor/Inspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace ct {
namespace {

// Every element shown costs widgets in each frame, so long lists are cut off here.
constexpr size_t kMostElementsShown = 200;
constexpr float kDragPerPixel = 0.05f;

// Null unless the field is of exactly type T, which lets EditValue try one type after another.
template <class T>
T* As(const Field& field) {
    return *field.type->type == typeid(T) ? static_cast<T*>(field.address) : nullptr;
}

/// Each of these returns whether the author changed something.
bool EditValue(const char* label, const Field& field) {
    if (auto* value = As<bool>(field)) return ImGui::Checkbox(label, value);
    if (auto* value = As<int>(field)) return ImGui::InputInt(label, value);
    if (auto* value = As<float>(field)) return ImGui::DragFloat(label, value, kDragPerPixel);
    if (auto* value = As<Vec2>(field)) return ImGui::DragFloat2(label, &value->x, kDragPerPixel);
    // The widget takes three floats in a row, so x, y and z must lie next to each other in Vec3.
    if (auto* value = As<Vec3>(field)) return ImGui::DragFloat3(label, &value->x, kDragPerPixel);
    if (auto* value = As<Color>(field)) return ImGui::ColorEdit4(label, &value->r);
    if (auto* value = As<std::string>(field)) return ImGui::InputText(label, value);

    // Anything else is edited as JSON, and an asset by its resource path.
    std::string text = WriteField(field).Dump();
    // Taken over only on Enter, because half-typed JSON would be written to the field. ImGui keeps
    // the typed text meanwhile, though `text` is made anew each frame.
    if (!ImGui::InputText(label, &text, ImGuiInputTextFlags_EnterReturnsTrue)) return false;
    // Text that is no JSON counts as a string, so a resource path can be typed without quotes.
    ReadField(field, Json::Parse(text).value_or(Json(text)));
    return true;
}

bool EditReference(const char* label, const Field& field, Editor& editor) {
    Referent* target = static_cast<const AnyRef*>(field.address)->Target();
    auto* component = dynamic_cast<Component*>(target);
    SceneObject* object = component ? &component->Object() : dynamic_cast<SceneObject*>(target);
    // A click goes to the object referred to; an empty reference shows "none" and does nothing.
    if (ImGui::Button(object ? object->name.c_str() : "none", {ImGui::CalcItemWidth(), 0}) && object)
        editor.selected = object;
    const ImGuiPayload* dropped = nullptr;
    // A drop target belongs to the widget drawn just before it, so this must directly follow the
    // button.
    if (ImGui::BeginDragDropTarget()) {
        // Gives a payload only once the mouse is released over the button, and only one that
        // carries this tag.
        dropped = ImGui::AcceptDragDropPayload(kObjectPayload);
        if (dropped)
            Guarded([&] { Editor::Point(field, static_cast<const Ref<SceneObject>*>(dropped->Data)->Pointer()); });
        ImGui::EndDragDropTarget();
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(label);
    return dropped != nullptr;
}

// Declared ahead because EditParts and EditField call each other.
bool EditField(const std::string& label, const Field& field, Editor& editor);

bool EditParts(const std::string& label, const Field& field, Editor& editor) {
    const bool isList = field.type->kind != FieldType::Kind::Record;
    // The identifier stays "parts" while the title changes, so a list stays unfolded when its
    // count goes from 3 to 4.
    if (!ImGui::TreeNode("parts", "%s",
                         (isList ? Format("{} [{}]", label, field.type->size(field.address)) : label).c_str()))
        return false;
    bool changed = false;
    const std::vector<Field> parts = field.Parts();
    for (size_t i = 0; i < std::min(parts.size(), kMostElementsShown); ++i)
        changed |= EditField(isList ? Format("{}", i) : std::string(parts[i].name), parts[i], editor);
    ImGui::TreePop();
    return changed;
}

bool EditField(const std::string& label, const Field& field, Editor& editor) {
    using Kind = FieldType::Kind;
    bool changed = false;
    // Sets fields apart whose widgets share an identifier, such as the "parts" of two lists.
    ImGui::PushID(label.c_str());
    switch (field.type->kind) {
        case Kind::Value: changed = EditValue(label.c_str(), field); break;
        case Kind::Reference: changed = EditReference(label.c_str(), field, editor); break;
        case Kind::Record:
        case Kind::List:
        case Kind::Nullable: changed = EditParts(label, field, editor); break;
        // A type that cannot be written as JSON gets no widget.
        case Kind::Shared:
            // Folded, because a mesh that was made in the editor is written out number by number.
            if (field.type->write && ImGui::TreeNode(label.c_str())) changed = EditValue("", field), ImGui::TreePop();
            break;
        case Kind::Listeners:
        case Kind::Opaque: break;
    }
    ImGui::PopID();
    return changed;
}

void ShowComponent(Component& component, Editor& editor) {
    if (!ImGui::CollapsingHeader(component.Type().name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
    // Filled anew in each frame, so the addresses belong to the component as it is now.
    FieldList list;
    component.Fields(list);
    std::function<void()> chosen;  // Run last: it may destroy the component.
    if (bool enabled = component.Enabled(); ImGui::Checkbox("enabled", &enabled)) component.SetEnabled(enabled);
    ImGui::SameLine();
    if (ImGui::SmallButton("Menu")) ImGui::OpenPopup("menu");
    if (ImGui::BeginPopup("menu")) {
        for (const FieldList::InspectorButton& entry : list.buttons) {
            if (entry.inMenu && ImGui::MenuItem(std::string(entry.caption).c_str())) chosen = entry.action;
        }
        // The component is still used further down in this function, so it must not be gone before
        // that.
        if (ImGui::MenuItem("Remove component")) Destroy(&component);
        ImGui::EndPopup();
    }
    bool changed = false;
    for (const Field& field : list.fields) changed |= EditField(std::string(field.name), field, editor);
    for (const FieldList::InspectorButton& button : list.buttons) {
        // The popup above shows the entries marked for the menu, and these buttons are the others,
        // so each entry appears in one place.
        if (!button.inMenu && ImGui::Button(std::string(button.caption).c_str(), {-1, 0})) chosen = button.action;
    }
    // Comes before the chosen action, so a button works on values that the component has already
    // taken in.
    if (changed) Guarded([&] { component.OnEdited(); });
    if (chosen) Guarded(chosen);
}

void ShowPose(SceneObject& object) {
    if (bool active = object.ActiveSelf(); ImGui::Checkbox("##active", &active)) object.SetActive(active);
    ImGui::SameLine();
    ImGui::InputText("name", &object.name);
    // Each part is edited as a copy and set only when it changed, so merely showing an object
    // never rewrites its pose.
    if (Vec3 position = object.LocalPosition(); ImGui::DragFloat3("position", &position.x, kDragPerPixel))
        object.SetLocalPosition(position);
    if (Vec3 angles = object.LocalEulerAngles(); ImGui::DragFloat3("rotation", &angles.x))
        object.SetLocalEulerAngles(angles);
    // Scale moves by 0.01 per pixel, a fifth of the position's 0.05, since small changes of it
    // show more.
    if (Vec3 scale = object.LocalScale(); ImGui::DragFloat3("scale", &scale.x, kDragPerPixel / 5))
        object.SetLocalScale(scale);
}

}  // namespace

void ShowInspector(Editor& editor) {
    // A copy, because a click on a reference changes editor.selected halfway; the rest of this
    // frame still shows the same object.
    const Ref<SceneObject> object = editor.selected;
    if (!object) return ImGui::TextDisabled("Select an object in the hierarchy.");
    ImGui::PushItemWidth(ImGui::GetWindowWidth() * 0.48f);
    ShowPose(*object);
    // Walks a copy of the list, since a button's action may add or destroy components. The
    // references show which of them are gone by their turn.
    for (const Ref<Component>& component :
         std::vector<Ref<Component>>(object->Components().begin(), object->Components().end())) {
        // Keeps two components of the same class from sharing widget identifiers.
        ImGui::PushID(component.Pointer());
        if (component) ShowComponent(*component, editor);
        ImGui::PopID();
    }
    ImGui::PopItemWidth();
    ImGui::Separator();
    if (!ImGui::BeginCombo("##add", "Add component", ImGuiComboFlags_HeightLarge)) return;
    for (const ComponentType* type : ComponentType::All()) {
        if (ImGui::Selectable(type->name.c_str())) Guarded([&] { editor.AddComponent(type->name); });
    }
    ImGui::EndCombo();
}

}  // namespace ct
