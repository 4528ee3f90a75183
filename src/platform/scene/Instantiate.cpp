/*
 * Copies a subtree in two passes. The first builds new objects and components, copies their fields
 * and records which copy stands for which original. The second redirects copied references whose
 * target was itself copied, so references to anything outside the source keep their target. The
 * new top is then linked under its parent and placed, and its activity is refreshed last.
 */
#include "platform/scene/World.h"

namespace ct {

SceneObject& World::Copy(const SceneObject& source, Ref<SceneObject> parent,
                         const std::function<void(SceneObject&)>& place) {
    std::unordered_map<const Referent*, Referent*> copyOf;
    std::vector<Field> copiedFields;

    const auto copyInto = [&](const auto& self, const SceneObject& from, SceneObject& to) -> void {
        copyOf[&from] = &to;
        to.tag = from.tag;
        to.layer = from.layer;
        to.isStatic = from.isStatic;
        to.activeSelf = from.activeSelf;
        to.localScale = from.localScale;
        for (Component* original : from.components) {
            Component& copy = to.Add(original->Type());
            copyOf[original] = &copy;
            copy.enabled = original->enabled;
            FieldList sources, targets;
            original->Fields(sources);
            copy.Fields(targets);
            // Fields are paired by index, which relies on two components of one type listing the
            // same fields in the same order.
            for (size_t i = 0; i < sources.fields.size(); ++i) CopyField(targets.fields[i], sources.fields[i]);
            copiedFields.insert(copiedFields.end(), targets.fields.begin(), targets.fields.end());
        }
        for (const SceneObject* child : from.children)
            self(self, *child, to.AddChild(child->name, child->localPosition, child->localRotation));
    };
    SceneObject& top = *new SceneObject(source.name, true);
    top.SetLocalPose(source.localPosition, source.localRotation);
    copyInto(copyInto, source, top);

    // Runs after the whole tree is copied, because a field may refer to an object that is copied
    // later than its holder.
    const std::function<void(AnyRef&)> pointIntoCopy = [&](AnyRef& reference) {
        if (const auto found = copyOf.find(reference.Target()); found != copyOf.end()) reference = found->second;
    };
    for (const Field& field : copiedFields) VisitReferences(field, pointIntoCopy);

    top.parent = parent.Pointer();
    top.Siblings().push_back(&top);
    // A world pose read during the copying was worked out without the parent, so it must be
    // dropped before place converts a world pose to a local one.
    top.MarkMoved();
    place(top);
    // Ends the dormancy given at construction, unless the copy is a top object in a scene still
    // being assembled.
    top.dormant = !parent && IsAssembling();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity({&top});
    return top;
}

SceneObject& Instantiate(const SceneObject& source, Ref<SceneObject> parent) {
    return World::Copy(source, parent, [](SceneObject&) {});
}

SceneObject& Instantiate(const SceneObject& source, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return World::Copy(source, parent, [&](SceneObject& copy) { copy.SetPose(position, rotation); });
}

}  // namespace ct
