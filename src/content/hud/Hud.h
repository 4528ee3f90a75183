#pragma once

namespace ct {

/// The whole HUD of a map, with every screen hidden.
void AddHud();

}  // namespace ct
