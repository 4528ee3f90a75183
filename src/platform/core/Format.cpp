/*
 * Hands each tagged argument to fmt as the type its kind stands for, so that the pattern's format
 * specifications apply to it, and then formats at run time.
 */
#include "platform/core/Format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace ct {

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    using Kind = FormatArgument::Kind;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const FormatArgument& it : arguments) {
        switch (it.kind) {
            case Kind::Integer: store.push_back(it.integer); break;
            // Narrowed again so that 0.1f prints as 0.1 and not as 0.10000000149011612.
            case Kind::Float: store.push_back(static_cast<float>(it.real)); break;
            case Kind::Double: store.push_back(it.real); break;
            case Kind::Flag: store.push_back(it.integer != 0); break;
            case Kind::Character: store.push_back(static_cast<char>(it.integer)); break;
            case Kind::Text: store.push_back(fmt::string_view(it.text)); break;
            case Kind::Vector:
                // A vector is already text by now, so "{:.2f}" on one is a format error and gives
                // back the pattern.
                store.push_back(fmt::format("({:.2f}, {:.2f}, {:.2f})", it.vector.x, it.vector.y, it.vector.z));
                break;
        }
    }
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace ct
