#include "platform/net/wire/Protocol.h"

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace ct::wire {

bool Message::HasShape(std::string_view shape) const {
    return std::ranges::equal(shape, arguments, [](char letter, const Json& value) {
        return letter == 's'   ? value.IsString()
               : letter == 'i' ? value.IsInteger()
               : letter == 'n' ? value.IsNumber()
               : letter == 'o' ? value.IsObject()
                               : value.IsArray();
    });
}

std::string Message::Encode() const { return static_cast<char>(kind) + arguments.Dump(); }

std::optional<Message> Message::Decode(std::string_view bytes) {
    // A parsed value takes far more memory than its text, so a flood of tiny ones is refused unread. Commas inside a
    // text count too, which the bound allows for.
    constexpr ptrdiff_t kMostCommas = 100'000;
    if (bytes.empty() || static_cast<Kind>(bytes[0]) >= Kind::Count || std::ranges::count(bytes, ',') > kMostCommas)
        return std::nullopt;
    std::optional<Json> arguments = Json::Parse(bytes.substr(1));
    if (!arguments || !arguments->IsArray()) return std::nullopt;
    return Message{static_cast<Kind>(bytes[0]), std::move(*arguments)};
}

bool IsNoMoneyCase(const Json& position) {
    constexpr float kNearestCase = 1e-10f;  // Squared metres from the origin.
    Vec3 read(0.f);
    ReadJson(position, read);
    return LengthSquared(read) < kNearestCase;
}

}  // namespace ct::wire
