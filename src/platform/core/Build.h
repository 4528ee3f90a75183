#pragma once

#include <string_view>

namespace ct {

/// One decimal number.
constexpr std::string_view kGameVersion = "1.0";

/// Whether the cheat and debug controls exist.
#ifdef CROSSTOWN_DEVELOPMENT
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

}  // namespace ct
