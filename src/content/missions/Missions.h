#pragma once

#include <string_view>

namespace ct {

/// A holder for each mission of the catalogue that is played in that map.
void AddMissions(std::string_view sceneName);

}  // namespace ct
