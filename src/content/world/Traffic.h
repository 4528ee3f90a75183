#pragma once

#include <string_view>

namespace ct {

class TrafficManager;

/// The manager with every traffic model and colour, and as many cars as the streets of `scene` take.
TrafficManager& AddTrafficManager(std::string_view scene);

}  // namespace ct
