/*
 * Walks named fields to write them to JSON, read them back, copy them and visit their references.
 * FieldList collects the fields, Field::Parts opens one into its members or elements, and the
 * functions at the end recurse by kind until they reach a value with its own write, read or
 * assign. What is stored depends on the codec: references need one, and state needs one that asks
 * for it. Writing and reading share this test, so they agree on which fields take part.
 */
#include "platform/core/Fields.h"

#include <charconv>

namespace ct {
namespace {

using Kind = FieldType::Kind;
using detail::As;
using Components = std::initializer_list<std::pair<std::string_view, float*>>;

Json WriteComponents(Components components) {
    Json json = Json::Object();
    for (const auto& [name, value] : components) json.Set(name, *value);
    return json;
}

void ReadComponents(const Json& json, Components components) {
    size_t index = 0;
    // An array is read by position and an object by name, so [1, 2] and {"x": 1, "y": 2} give the
    // same Vec2. The order of the names above is therefore part of the format. Each component
    // offers its present value as the fallback.
    for (const auto& [name, value] : components) *value = (json.IsArray() ? json[index++] : json[name]).Float(*value);
}

// Each type's components are named once, for writing and for reading.
auto WithComponents(Vec2& v, auto use) { return use({{"x", &v.x}, {"y", &v.y}}); }
auto WithComponents(Vec3& v, auto use) { return use({{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}); }
auto WithComponents(Vec4& v, auto use) { return use({{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}); }
auto WithComponents(Quat& q, auto use) { return use({{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}); }
auto WithComponents(Color& c, auto use) { return use({{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}); }
auto WithComponents(Rect& r, auto use) {
    return use({{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
}

// Takes a copy because WithComponents needs an object that is not const, even for writing.
template <class T>
Json Write(T value) {
    if constexpr (std::is_constructible_v<Json, T>) {
        return value;
    } else {
        return WithComponents(value, WriteComponents);
    }
}
Json Write(Line line) { return line.index; }
Json Write(Color32 color) { return Write(color.ToColor()); }
Json Write(Bounds bounds) { return Json::Object({{"min", Write(bounds.min)}, {"max", Write(bounds.max)}}); }

template <class T>
void Read(const Json& json, T& value) {
    WithComponents(value, [&](Components components) { ReadComponents(json, components); });
}
void Read(const Json& json, bool& value) { value = json.Bool(value); }
void Read(const Json& json, float& value) { value = json.Float(value); }
void Read(const Json& json, double& value) { value = json.Double(value); }
void Read(const Json& json, std::string& value) { value = json.String(value); }
void Read(const Json& json, Json& value) { value = json; }
void Read(const Json& json, Line& line) { line.index = json.Int(line.index); }
void Read(const Json& json, Bounds& bounds) { Read(json["min"], bounds.min), Read(json["max"], bounds.max); }

void Read(const Json& json, Color& color) {
    const std::string& text = json.String();
    // "#FF8000" gives red 1, green about 0.5, blue 0 and alpha 1.
    if (uint32_t rgb = 0; text.size() == 7 && text[0] == '#') {
        std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
        color = Color::Hex(rgb);
        return;
    }
    // The fallback for a missing fourth number, so [1, 0, 0] is opaque; an object without "a"
    // falls back to the old alpha.
    if (json.IsArray()) color.a = 1.f;
    // The explicit argument picks the component template; a plain Read would call this overload
    // again without end.
    Read<Color>(json, color);
}

void Read(const Json& json, Color32& bytes) {
    // Starts from the present bytes, so that components the JSON leaves out fall back to them.
    Color color = bytes.ToColor();
    Read(json, color);
    bytes = color;
}

// Judges a field by its outer kind only; the members of a record are tested again when WriteFields
// or ReadFields reaches them.
bool IsStored(const Field& field, const ReferenceCodec* codec) {
    if (field.use == FieldUse::State && !(codec && codec->withState)) return false;
    switch (field.type->kind) {
        case Kind::Reference: return codec != nullptr;
        case Kind::Shared: return field.type->write != nullptr;
        case Kind::Listeners:
        case Kind::Opaque: return false;
        default: return true;
    }
}

/// False for plain values and lists of them, so that long lists of numbers are not walked.
bool MayHoldReferences(const FieldType& type) {
    // Looks through nested containers to the innermost element, so a list of lists of floats gives
    // false.
    if (type.element) return MayHoldReferences(type.element());
    // A record counts without a look inside, so true means only that a walk is needed.
    return type.kind == Kind::Record || type.kind == Kind::Reference || type.kind == Kind::Listeners;
}

}  // namespace

template <class T>
const FieldType& detail::PlainValueType() {
    static const FieldType type = [] {
        FieldType made = Copyable<T>(Kind::Value);
        made.write = [](const void* value) { return Write(As<T>(value)); };
        made.read = [](void* value, const Json& json) { Read(json, As<T>(value)); };
        return made;
    }();
    return type;
}

template const FieldType& detail::PlainValueType<bool>();
template const FieldType& detail::PlainValueType<float>();
template const FieldType& detail::PlainValueType<double>();
template const FieldType& detail::PlainValueType<std::string>();
template const FieldType& detail::PlainValueType<Vec2>();
template const FieldType& detail::PlainValueType<Vec3>();
template const FieldType& detail::PlainValueType<Vec4>();
template const FieldType& detail::PlainValueType<Quat>();
template const FieldType& detail::PlainValueType<Color>();
template const FieldType& detail::PlainValueType<Color32>();
template const FieldType& detail::PlainValueType<Line>();
template const FieldType& detail::PlainValueType<Bounds>();
template const FieldType& detail::PlainValueType<Rect>();
template const FieldType& detail::PlainValueType<Json>();

std::vector<Field> Field::Parts() const {
    FieldList parts;
    if (type->list) type->list(address, parts);
    for (size_t i = 0, count = type->element ? type->size(address) : 0; i < count; ++i) {
        // Elements take the name and use of their container. The addresses point into the live
        // value, so parts have to be fetched again after a reset.
        parts.fields.push_back({name, type->at(address, i), &type->element(), use});
    }
    // A member of a local is not moved by itself; without this the vector would be copied.
    return std::move(parts.fields);
}

// Pairs names with fields by position. From "speed, health" the first round takes "speed" and
// leaves ", health"; the second skips the comma and space and takes "health".
void FieldList::AddNamed(FieldUse use, std::string_view names, std::initializer_list<Field> unnamed) {
    for (const Field& field : unnamed) {
        // When the names run out the search gives npos, and the minimum keeps the cut within the
        // text; the name is then empty.
        names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        fields.push_back({name, field.address, field.type, use});
    }
}

void FieldList::Button(std::string_view caption, std::function<void()> action) {
    buttons.push_back({caption, std::move(action)});
}
void FieldList::MenuEntry(std::string_view caption, std::function<void()> action) {
    // Kept in one list with the buttons and told apart by the flag.
    buttons.push_back({caption, std::move(action), true});
}

const Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    // Points into the list, so it is no longer valid once another field is added.
    return found == fields.end() ? nullptr : &*found;
}

Json WriteFields(const std::vector<Field>& fields, const ReferenceCodec* codec) {
    Json json = Json::Object();
    for (const Field& field : fields) {
        if (IsStored(field, codec)) json.Set(field.name, WriteField(field, codec));
    }
    return json;
}

void ReadFields(const std::vector<Field>& fields, const Json& json, const ReferenceCodec* codec) {
    for (const Field& field : fields) {
        // A name that the JSON lacks leaves its field untouched, so partial JSON changes only what
        // it names.
        if (IsStored(field, codec) && json.Has(field.name)) ReadField(field, json[field.name], codec);
    }
}

Json WriteField(const Field& field, const ReferenceCodec* codec) {
    switch (field.type->kind) {
        case Kind::Record: return WriteFields(field.Parts(), codec);
        case Kind::Reference: return codec ? codec->write(As<AnyRef>(field.address)) : Json();
        // A full holder is written as its bare value and an empty one as null, which is how
        // ReadField tells them apart.
        case Kind::Nullable: return field.type->size(field.address) > 0 ? WriteField(field.Parts()[0], codec) : Json();
        case Kind::List: {
            Json json = Json::Array();
            for (const Field& element : field.Parts()) json.Add(WriteField(element, codec));
            return json;
        }
        default: return field.type->write ? field.type->write(field.address) : Json();
    }
}

void ReadField(const Field& field, const Json& json, const ReferenceCodec* codec) {
    switch (field.type->kind) {
        case Kind::Record: ReadFields(field.Parts(), json, codec); break;
        case Kind::Reference:
            if (codec) As<AnyRef>(field.address) = codec->read(json);
            break;
        case Kind::Nullable:
            // The reset comes first: it puts a new value in the holder, so members missing from
            // the JSON get their defaults, and Parts must then point at that new value.
            field.type->reset(field.address, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) ReadField(field.Parts()[0], json, codec);
            break;
        case Kind::List: {
            // JSON of another shape keeps the old list instead of emptying it.
            if (!json.IsArray()) break;
            field.type->reset(field.address, json.Size());
            size_t index = 0;
            // Parts are taken after the reset, which may have replaced the storage. They set the
            // number of rounds, so a fixed array stays within its size.
            for (const Field& element : field.Parts()) ReadField(element, json[index++], codec);
            break;
        }
        default:
            if (field.type->read) field.type->read(field.address, json);
    }
}

void CopyField(const Field& to, const Field& from) {
    // Both fields must have the same type, as the functions of one are used on the addresses of
    // both.
    if (to.type->assign) return to.type->assign(to.address, from.address);
    // Joins the bindings the target already has; none are replaced.
    if (to.type->kind == Kind::Listeners) return As<AnyEvent>(to.address).CopyBindings(As<AnyEvent>(from.address));
    const std::vector<Field> sources = from.Parts();
    // Brings the target to the source's size before its parts are taken, so that every source
    // index below has a target: three elements copied over one first make three.
    if (to.type->reset) to.type->reset(to.address, sources.size());
    const std::vector<Field> targets = to.Parts();
    for (size_t i = 0; i < sources.size(); ++i) CopyField(targets[i], sources[i]);
}

void VisitReferences(const Field& field, const std::function<void(AnyRef&)>& visit) {
    // The visitor gets the reference itself, not a copy, so it can re-point it in place.
    if (field.type->kind == Kind::Reference) return visit(As<AnyRef>(field.address));
    if (field.type->kind == Kind::Listeners) return As<AnyEvent>(field.address).VisitTargets(visit);
    // Assets and raw pointers end here as well, so references within the objects they share are
    // not visited.
    if (!MayHoldReferences(*field.type)) return;
    for (const Field& part : field.Parts()) VisitReferences(part, visit);
}

}  // namespace ct
