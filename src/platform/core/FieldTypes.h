/*
 * Builds a FieldType for a C++ type: a kind plus functions that copy, write, read, list or index a
 * value through an untyped address. FieldTypeOf takes it from PlainValueType for the listed plain
 * types, and otherwise from the Describe overload that fits the type. Containers and holders refer
 * to their element through FieldTypeOf, so nested types are described in the same way. A function
 * left unset tells the code in Fields.cpp that the type lacks that operation.
 */
#pragma once

// The second half of Fields.h: works out the FieldType of each C++ type.

namespace ct {
namespace detail {

/// The types whose JSON form Fields.cpp knows.
template <class T>
constexpr bool kIsPlainValue =
    std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
    std::is_same_v<T, Quat> || std::is_same_v<T, Color> || std::is_same_v<T, Color32> || std::is_same_v<T, Line> ||
    std::is_same_v<T, Bounds> || std::is_same_v<T, Rect> || std::is_same_v<T, Json>;

// Defined and explicitly instantiated in Fields.cpp, so a type added to the list above needs an
// instantiation there as well, or the program does not link.
template <class T>
const FieldType& PlainValueType();

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Fields(fields); };

template <class T>
T& As(const void* address) {
    // Drops const so that one helper serves readers and writers. Nothing checks the type: the
    // address must really hold a T.
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
constexpr FieldType Copyable(FieldType::Kind kind) {
    return {.kind = kind, .type = &typeid(T), .assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); }};
}

template <class T>
constexpr FieldType Describe(T*) {
    using Kind = FieldType::Kind;
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        FieldType type = Copyable<T>(Kind::Value);
        type.write = [](const void* value) { return Json(As<T>(value)); };
        type.read = [](void* value, const Json& json) {
            // Enums are stored as their number too. JSON that is not a number leaves the value as
            // it was.
            if (json.IsNumber()) As<T>(value) = static_cast<T>(std::is_same_v<T, int> ? json.Int() : json.Int64());
        };
        return type;
    } else if constexpr (requires(T& value, const Json& json) { value.FromJson(json); }) {
        FieldType type = Copyable<T>(Kind::Value);
        type.write = [](const void* value) { return As<T>(value).ToJson(); };
        type.read = [](void* value, const Json& json) { As<T>(value).FromJson(json); };
        return type;
    } else if constexpr (Record<T>) {
        // A record gets no assign, so CopyField goes through its members and each is copied in the
        // way of its own kind.
        FieldType type{.kind = Kind::Record, .type = &typeid(T)};
        type.list = [](void* record, FieldList& fields) { As<T>(record).Fields(fields); };
        return type;
    } else if constexpr (std::is_base_of_v<AnyEvent, T>) {
        // An event cannot be assigned; CopyField takes over its bindings instead.
        return {.kind = Kind::Listeners, .type = &typeid(T)};
    } else {
        // Anything else can be copied along with its owner, but has no JSON form.
        return Copyable<T>(Kind::Opaque);
    }
}

template <class T>
constexpr FieldType Describe(Ref<T>*) {
    // Every Ref is handled as an AnyRef, so codecs and visitors need to know only one type; the
    // exact one is kept in `type`.
    FieldType type = Copyable<AnyRef>(FieldType::Kind::Reference);
    type.type = &typeid(Ref<T>);
    return type;
}

template <class Container, class Element>
constexpr FieldType Sequence() {
    FieldType type{.kind = FieldType::Kind::List, .type = &typeid(Container), .element = &FieldTypeOf<Element>};
    type.size = [](const void* list) { return As<Container>(list).size(); };
    // The address points into the container, so it holds only until the list is reset or resized.
    type.at = [](void* list, size_t index) -> void* { return &As<Container>(list)[index]; };
    return type;
}

template <class T>
constexpr FieldType Describe(std::vector<T>*) {
    FieldType type = Sequence<std::vector<T>, T>();
    // A new vector rather than a resize, so that no element keeps anything of its old value.
    type.reset = [](void* list, size_t size) { As<std::vector<T>>(list) = std::vector<T>(size); };
    // Trivially copyable elements are copied with the whole vector in one assignment; without
    // assign, CopyField goes element by element.
    if constexpr (std::is_trivially_copyable_v<T>) type.assign = Copyable<std::vector<T>>(type.kind).assign;
    return type;
}

template <class T, size_t Size>
constexpr FieldType Describe(std::array<T, Size>*) {
    FieldType type = Sequence<std::array<T, Size>, T>();
    // The size is fixed, so there is nothing to make: elements are overwritten in place, and JSON
    // entries beyond the last are ignored.
    type.reset = [](void*, size_t) {};
    return type;
}

template <class Holder, class T>
constexpr FieldType Nullable() {
    FieldType type{.kind = FieldType::Kind::Nullable, .type = &typeid(Holder), .element = &FieldTypeOf<T>};
    type.size = [](const void* holder) -> size_t { return As<Holder>(holder) ? 1 : 0; };
    // Dereferences the holder, so it may be called only while size gives 1; Field::Parts asks for
    // the size first.
    type.at = [](void* holder, size_t) -> void* { return &*As<Holder>(holder); };
    return type;
}

template <class T>
constexpr FieldType Describe(std::optional<T>*) {
    FieldType type = Nullable<std::optional<T>, T>();
    type.reset = [](void* holder, size_t size) {
        // Emptied first, so that a refill starts from a default T and not from the old value.
        As<std::optional<T>>(holder).reset();
        if (size > 0) As<std::optional<T>>(holder).emplace();
    };
    return type;
}

template <class T>
constexpr FieldType Describe(std::shared_ptr<T>*) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): sizeof fails to compile on an incomplete type, which is the test.
    static_assert(sizeof(T) > 0, "Include the header of a class that a listed std::shared_ptr holds.");
    using Holder = std::shared_ptr<T>;
    // A shared record that is not an Asset is copied deeply: reset makes a new T and its members
    // are then copied into it. For the rest, only the pointer is copied and both holders share one
    // object.
    if constexpr (Record<T> && !std::is_base_of_v<Asset, T>) {
        FieldType type = Nullable<Holder, T>();
        type.reset = [](void* holder, size_t size) { As<Holder>(holder) = size > 0 ? std::make_shared<T>() : nullptr; };
        return type;
    } else {
        FieldType type = Copyable<Holder>(FieldType::Kind::Shared);
        type.size = [](const void* holder) -> size_t { return As<Holder>(holder) ? 1 : 0; };
        // Without Restore, write stays unset, and that is how Fields.cpp knows to leave the field
        // out of JSON.
        if constexpr (requires(const Json& json) { T::Restore(json); }) {
            type.write = [](const void* holder) {
                return As<Holder>(holder) ? As<Holder>(holder)->Describe() : Json();
            };
            type.read = [](void* holder, const Json& json) {
                As<Holder>(holder) = json.IsNull() ? nullptr : T::Restore(json);
            };
        }
        return type;
    }
}

/// As the value itself, reached through its holder: so a copy fills the copy's own value, and JSON is the value's.
template <class T>
FieldType Describe(Shareable<T>*) {
    // Static, so that the lambdas below can use it without capturing anything.
    static constexpr auto value = [](const void* holder) -> void* { return &*As<Shareable<T>>(holder); };
    const FieldType& inner = FieldTypeOf<T>();
    FieldType type = inner;
    type.type = &typeid(Shareable<T>);
    // Each function is wrapped only where T has it, so callers that test for an unset one get the
    // same answer as for T itself.
    if (inner.assign) type.assign = [](void* to, const void* from) { FieldTypeOf<T>().assign(value(to), value(from)); };
    if (inner.write) type.write = [](const void* holder) { return FieldTypeOf<T>().write(value(holder)); };
    if (inner.read) type.read = [](void* holder, const Json& json) { FieldTypeOf<T>().read(value(holder), json); };
    if (inner.list) type.list = [](void* holder, FieldList& fields) { FieldTypeOf<T>().list(value(holder), fields); };
    if (inner.size) type.size = [](const void* holder) { return FieldTypeOf<T>().size(value(holder)); };
    if (inner.reset) type.reset = [](void* holder, size_t size) { FieldTypeOf<T>().reset(value(holder), size); };
    if (inner.at) type.at = [](void* holder, size_t index) { return FieldTypeOf<T>().at(value(holder), index); };
    return type;
}

template <class T>
constexpr FieldType Describe(T**) {
    // Copies the pointer, not what it points at. As write is unset, it is never stored.
    FieldType type = Copyable<T*>(FieldType::Kind::Shared);
    type.size = [](const void* pointer) -> size_t { return As<T*>(pointer) ? 1 : 0; };
    return type;
}

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
    if constexpr (detail::kIsPlainValue<T>) {
        return detail::PlainValueType<T>();
    } else {
        // The null pointer only selects the overload. The result is static because fields keep its
        // address.
        static const FieldType type = detail::Describe(static_cast<T*>(nullptr));
        return type;
    }
}

}  // namespace ct
