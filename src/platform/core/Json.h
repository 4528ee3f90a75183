#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ct {

/// A JSON value. Objects keep their keys in order. Reading never throws: what is missing or of another type reads as
/// null or as the fallback, so `plan["roads"][3]["width"].Float(7)` is safe on any input.
class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Array, Object };

    Json() = default;
    Json(bool value) : kind(Kind::Bool), integer(value) {}
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value) : kind(Kind::Real), real(value) {}
    Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    Json(T value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    /// Nothing for text that is no JSON, or is nested unreasonably deep.
    static std::optional<Json> Parse(std::string_view text);
    /// On one line, or indented by `indent` spaces. A number that is not finite is written as null.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool Bool(bool fallback = false) const { return IsBool() ? integer != 0 : fallback; }
    int Int(int fallback = 0) const;  ///< Saturates.
    int64_t Int64(int64_t fallback = 0) const;
    float Float(float fallback = 0) const;  ///< Saturates.
    double Double(double fallback = 0) const;
    const std::string& String() const { return text; }
    std::string String(std::string_view fallback) const { return IsString() ? text : std::string(fallback); }

    /// The elements of an array, or the values of an object in the order of Keys().
    const std::vector<Json>& Items() const { return items; }
    const std::vector<std::string>& Keys() const { return keys; }
    size_t Size() const { return items.size(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;

    /// These make the value an object or an array if it is none, and return what they stored.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<std::string> keys;
    std::vector<Json> items;
};

}  // namespace ct
