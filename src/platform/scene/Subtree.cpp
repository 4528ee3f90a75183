/*
 * Turns a tree of objects into JSON and back, with the references inside it stored as numbers.
 * Saving and loading count in the same order: an object, its components, then each child with all
 * that is below it. Saving numbers the whole tree before it writes the first field, and loading
 * makes the whole tree before it reads one, because a reference may point forwards as well as
 * back.
 */
#include "platform/scene/Subtree.h"

#include "platform/scene/World.h"

namespace ct {
namespace {

// A reference is stored as its target's place in the order in which objects and components are written.

void ListReferents(const SceneObject& object, std::unordered_map<const Referent*, size_t>& places) {
    // The size before the insertion is the next free place. An object with two components and one
    // child gets 0, its components 1 and 2, and the child 3.
    places.emplace(&object, places.size());
    for (const Component* component : object.Components()) places.emplace(component, places.size());
    for (const SceneObject* child : object.Children()) ListReferents(*child, places);
}

std::vector<Field> FieldsOf(Component& component) {
    FieldList list;
    component.Fields(list);
    return std::move(list.fields);
}

Json WriteObject(const SceneObject& object, const ReferenceCodec& codec) {
    Json components = Json::Array(), children = Json::Array();
    for (Component* component : object.Components()) {
        Json& saved =
            components.Add(Json::Object({{"class", component->Type().name}, {"enabled", component->Enabled()}}));
        saved.Set("fields", WriteFields(FieldsOf(*component), &codec));
    }
    for (const SceneObject* child : object.Children()) children.Add(WriteObject(*child, codec));
    Json json = Json::Object({{"name", object.name},
                              {"tag", object.tag},
                              {"layer", object.GetLayer()},
                              {"static", object.isStatic},
                              {"active", object.ActiveSelf()},
                              {"position", ToJson(object.LocalPosition())},
                              {"rotation", ToJson(object.LocalRotation())},
                              {"scale", ToJson(object.LocalScale())}});
    json.Set("components", std::move(components));
    json.Set("children", std::move(children));
    return json;
}

// Makes the objects and components in the order of their places and puts the fields off until all
// of them exist.
struct Reader {
    void ReadObject(const Json& json, SceneObject& object) {
        Vec3 position, scale{1};
        Quat rotation;
        ReadJson(json["position"], position), ReadJson(json["rotation"], rotation), ReadJson(json["scale"], scale);
        object.SetLocalPose(position, rotation);
        object.SetLocalScale(scale);
        object.tag = json["tag"].String();
        // A layer outside the range is moved to the nearest valid one: -3 becomes 0.
        object.SetLayer(std::clamp(json["layer"].Int(), 0, Layer::kCount - 1));
        object.isStatic = json["static"].Bool();
        object.SetActive(json["active"].Bool(true));
        // Must come before the components and children, as in ListReferents. If the order changed
        // in only one of the two, saved references would lead to the wrong targets.
        referents.emplace_back(&object);
        for (const Json& saved : json["components"]) ReadComponent(saved, object);
        for (const Json& child : json["children"]) ReadObject(child, object.AddChild(child["name"].String()));
    }

    void ReadComponent(const Json& json, SceneObject& object) {
        const ComponentType* type = ComponentType::Find(json["class"].String());
        if (!type) {
            Log::Error("\"{}\" has a component of the unknown class \"{}\"", object.name, json["class"].String());
            // An empty entry holds the place of the skipped component, so that later places still
            // match. If place 1 is unknown, the next component is still 2, and references to 1
            // come out empty.
            referents.emplace_back();
            return;
        }
        Component& component = object.Add(*type);
        component.SetEnabled(json["enabled"].Bool(true));
        referents.emplace_back(&component);
        // The pointer leads into the JSON given to LoadSubtree, which has to stay unchanged until
        // the fields are read.
        unread.emplace_back(&component, &json["fields"]);
    }

    std::vector<AnyRef> referents;
    std::vector<std::pair<Component*, const Json*>> unread;
};

}  // namespace

Json SaveSubtree(const SceneObject& top) {
    std::unordered_map<const Referent*, size_t> places;
    ListReferents(top, places);
    const auto placeOf = [&](const AnyRef& reference) {
        const auto found = places.find(reference.Target());
        return found == places.end() ? Json() : Json(found->second);
    };
    return WriteObject(top, {.write = placeOf});
}

Ref<SceneObject> LoadSubtree(const Json& json, Ref<SceneObject> parent) {
    // WriteObject always writes both of these, so JSON that lacks either is refused before
    // anything is made.
    if (!json["name"].IsString() || !json["children"].IsArray()) return {};
    Ref<SceneObject> top;
    // The objects sleep until the fields are read and the parent is set, so OnCreate already finds
    // the loaded values.
    World::Assemble([&] {
        top = SceneObject::Create(json["name"].String());
        Reader reader;
        reader.ReadObject(json, *top);
        const ReferenceCodec codec{.read = [&](const Json& place) {
            // A negative place becomes a huge unsigned number, so the one comparison below turns
            // it away together with places past the end.
            const auto index = static_cast<size_t>(place.Int(-1));
            return index < reader.referents.size() ? reader.referents[index] : AnyRef();
        }};
        for (const auto& [component, fields] : reader.unread) ReadFields(FieldsOf(*component), *fields, &codec);
        top->SetParent(parent, false);
    });
    return top;
}

}  // namespace ct
