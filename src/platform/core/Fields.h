#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/core/Line.h"
#include "platform/core/Shareable.h"

/// Lists members under their own names: `void Fields(FieldList& fields) { CT_FIELDS(fields, mass, wheels, body); }`
#define CT_FIELDS(list, ...) (list).AddAll(ct::FieldUse::Required, #__VA_ARGS__, __VA_ARGS__)
/// References and assets that the content may leave empty.
#define CT_OPTIONAL_FIELDS(list, ...) (list).AddAll(ct::FieldUse::Optional, #__VA_ARGS__, __VA_ARGS__)
/// What changes in play: copied and shown like the rest, but never saved, and never required.
#define CT_STATE_FIELDS(list, ...) (list).AddAll(ct::FieldUse::State, #__VA_ARGS__, __VA_ARGS__)

namespace ct {

class FieldList;

enum class FieldUse { Required, Optional, State };

/// How to handle one C++ type without knowing it. Which operations are set depends on the kind.
struct FieldType {
    enum class Kind {
        Value,      ///< Numbers, texts, vectors, colours, and whatever has ToJson and FromJson.
        Record,     ///< Has Fields.
        List,       ///< std::vector and std::array.
        Nullable,   ///< std::optional, and std::shared_ptr of a record: a list of at most one.
        Reference,  ///< Ref<T>.
        Shared,     ///< std::shared_ptr of an Asset, or a pointer to a data asset.
        Listeners,  ///< An Event, for what is bound to it.
        Opaque,     ///< Anything else: only copied.
    };

    Kind kind = Kind::Opaque;
    const std::type_info* type = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    Json (*write)(const void* value) = nullptr;
    void (*read)(void* value, const Json& json) = nullptr;
    void (*list)(void* record, FieldList& fields) = nullptr;
    size_t (*size)(const void* list) = nullptr;        ///< For Shared: 1 when set.
    void (*reset)(void* list, size_t size) = nullptr;  ///< To that many fresh elements.
    void* (*at)(void* list, size_t index) = nullptr;
    const FieldType& (*element)() = nullptr;
};

template <class T>
const FieldType& FieldTypeOf();

/// One value of any type.
struct Field {
    std::string_view name;
    void* address = nullptr;
    const FieldType* type = nullptr;
    FieldUse use = FieldUse::Required;

    template <class T>
    static Field Of(const T& value) {
        return {{}, const_cast<T*>(&value), &FieldTypeOf<T>()};
    }
    /// A record's fields, or a list's elements.
    std::vector<Field> Parts() const;
};

/// The fields of one record or component, in declaration order. The one list serves JSON, copying, saving, the editor's
/// inspector, the pilot and the content check. A copy of a component holds only what its list names.
class FieldList {
public:
    struct InspectorButton {
        std::string_view caption;
        std::function<void()> action;
        bool inMenu = false;
    };

    /// `name` must outlive the list, as a literal does.
    template <class T>
    void Add(std::string_view name, T& value, FieldUse use = FieldUse::Required) {
        fields.push_back({name, &value, &FieldTypeOf<T>(), use});
    }
    template <class... T>
    void AddAll(FieldUse use, std::string_view names, T&... values) {
        AddNamed(use, names, {Field::Of(values)...});
    }
    void Button(std::string_view caption, std::function<void()> action);
    void MenuEntry(std::string_view caption, std::function<void()> action);
    const Field* Find(std::string_view name) const;

    std::vector<Field> fields;
    std::vector<InspectorButton> buttons;

private:
    void AddNamed(FieldUse use, std::string_view names, std::initializer_list<Field> unnamed);
};

/// Says how references are written and read, where a format holds them.
struct ReferenceCodec {
    std::function<Json(const AnyRef&)> write;
    std::function<AnyRef(const Json&)> read;
    bool withState = false;
};

Json WriteField(const Field& field, const ReferenceCodec* codec = nullptr);
Json WriteFields(const std::vector<Field>& fields, const ReferenceCodec* codec = nullptr);
/// What is missing, or of the wrong type, keeps its value.
void ReadField(const Field& field, const Json& json, const ReferenceCodec* codec = nullptr);
void ReadFields(const std::vector<Field>& fields, const Json& json, const ReferenceCodec* codec = nullptr);
/// Records by value, assets shared, references as they are.
void CopyField(const Field& to, const Field& from);
/// Every reference and bound listener inside the field.
void VisitReferences(const Field& field, const std::function<void(AnyRef&)>& visit);

/// Enumerations are integers; vectors, rotations and colours are objects of their components. Reading also takes the
/// short forms [1, 2, 3] and "#rrggbb".
template <class T>
Json ToJson(const T& value) {
    return WriteField(Field::Of(value));
}
template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}
template <class T>
void ReadJson(const Json& json, T& value) {
    ReadField(Field::Of(value), json);
}
/// Nothing unless the text is a JSON object. A missing key keeps its default.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    std::optional<T> record(std::in_place);
    ReadJson(*json, *record);
    return record;
}

}  // namespace ct

#include "platform/core/FieldTypes.h"
