/*
 * Parses, stores, queries and prints JSON values. The parser library sends events to a reader,
 * which grows the tree in place under a stack of open containers; printing walks that tree
 * recursively. An object is two parallel vectors, so the key at an index belongs to the item at
 * the same index, and whatever changes one must change the other. Lookups are linear and fall back
 * to one shared null, which lets them be chained.
 */
#include "platform/core/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace ct {

/// Builds a Json from the parser's events.
class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // The integer field is signed, so 9223372036854775808 and above are kept as reals, at the
        // cost of exact digits.
        return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value);
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
    bool key(std::string& name) override {
        // The value arrives with the next event and is appended to items, which brings both
        // vectors to the same length again. A key repeated in the text is stored twice, and
        // lookups find the first.
        open.back()->keys.push_back(std::move(name));
        return true;
    }

private:
    static constexpr size_t kDeepestNesting = 200;

    // The first value becomes the root; later ones go into the innermost open container.
    bool Put(Json value) {
        (open.empty() ? root : open.back()->items.emplace_back()) = std::move(value);
        return true;
    }
    bool Open(Json container) {
        Put(std::move(container));
        // These pointers into items stay valid because a container only grows while it is the
        // innermost one, when none of its children is on the stack.
        open.push_back(open.empty() ? &root : &open.back()->items.back());
        // Returning false stops the parse, so the 201st level of nesting makes the whole text
        // fail.
        return open.size() <= kDeepestNesting;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
};

namespace {

const Json& Null() {
    static const Json null;
    return null;
}

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character; the library's default would
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RealText(double value) {
    if (!std::isfinite(value)) return "null";
    char digits[32];
    std::string text(digits, std::to_chars(digits, std::end(digits), value).ptr);
    // Keeps a real a real when it is read back: 3 is written as "3.0", while "0.5" and "1e+22"
    // already show their kind.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

void Write(const Json& value, int indent, int depth, std::string& out) {
    switch (value.GetKind()) {
        case Json::Kind::Null: out += "null"; return;
        case Json::Kind::Bool: out += value.Bool() ? "true" : "false"; return;
        case Json::Kind::Integer: out += std::to_string(value.Int64()); return;
        case Json::Kind::Real: out += RealText(value.Double()); return;
        case Json::Kind::String: out += Quoted(value.String()); return;
        case Json::Kind::Array:
        case Json::Kind::Object: break;
    }
    // Adds nothing for an empty container, which stays "[]" or "{}" even when indenting.
    const auto newLine = [&](int level) {
        if (indent >= 0 && value.Size() > 0) out.append("\n").append(static_cast<size_t>(indent) * level, ' ');
    };
    out += value.IsArray() ? '[' : '{';
    for (size_t i = 0; i < value.Size(); ++i) {
        if (i > 0) out += ',';
        newLine(depth + 1);
        if (value.IsObject()) out.append(Quoted(value.Keys()[i])).append(indent >= 0 ? ": " : ":");
        Write(value.Items()[i], indent, depth + 1, out);
    }
    newLine(depth);
    out += value.IsArray() ? ']' : '}';
}

}  // namespace

Json::Json(float value) : kind(Kind::Real), real(value) {
    char digits[32];
    // Goes through the shortest decimal text, so 0.1f is stored as the double 0.1. Plain widening
    // would store, and later print, 0.10000000149011612.
    if (std::isfinite(value)) std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, real);
}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// The copy is finished before the old contents go, so a value can be assigned from one of its own
// children.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items.assign(items);
    return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object;
    object.kind = Kind::Object;
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
    JsonReader reader;
    // The parser wants the whole text to be one value, so anything but white space after it is a
    // failure.
    if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
    return std::move(reader.root);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(*this, indent, 0, out);
    return out;
}

int Json::Int(int fallback) const {
    // A value of 3000000000 comes back as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(Int64(fallback), INT32_MIN, INT32_MAX));
}

int64_t Json::Int64(int64_t fallback) const {
    // Just below 2^63, because casting a double beyond the range of int64_t is undefined. Within
    // it the fraction is cut off: 2.9 gives 2 and -2.9 gives -2.
    constexpr double kLargest = 9.2e18;
    if (kind == Kind::Real && !std::isnan(real)) return static_cast<int64_t>(std::clamp(real, -kLargest, kLargest));
    return IsInteger() ? integer : fallback;
}

float Json::Float(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return IsNumber() ? static_cast<float>(std::clamp(Double(), -kLargest, kLargest)) : fallback;
}

double Json::Double(double fallback) const {
    return IsInteger() ? static_cast<double>(integer) : IsNumber() ? real : fallback;
}

bool Json::Has(std::string_view key) const { return std::ranges::find(keys, key) != keys.end(); }

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? Null() : items[found - keys.begin()];
}

const Json& Json::operator[](size_t index) const { return IsArray() && index < items.size() ? items[index] : Null(); }

Json& Json::Set(std::string_view key, Json value) {
    // Whatever the value held before is dropped here, including the elements of an array.
    if (!IsObject()) *this = Object();
    const auto found = std::ranges::find(keys, key);
    // A known key keeps its place in the order. Adding a new one may move the items, which
    // invalidates references returned earlier.
    if (found != keys.end()) return items[found - keys.begin()] = std::move(value);
    keys.emplace_back(key);
    return items.emplace_back(std::move(value));
}

Json& Json::Add(Json value) {
    if (!IsArray()) *this = Array();
    return items.emplace_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    // The item goes first, because its index is worked out from the key's iterator, which the next
    // line invalidates.
    items.erase(items.begin() + (found - keys.begin()));
    keys.erase(found);
}

bool Json::operator==(const Json& other) const {
    // Integer 1 equals real 1.0. Otherwise kinds must match, and objects are equal only if their
    // keys come in the same order.
    if (IsNumber() && other.IsNumber() && kind != other.kind) return Double() == other.Double();
    return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
           keys == other.keys && items == other.items;
}

}  // namespace ct
