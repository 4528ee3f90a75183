#pragma once

namespace ct {

class TrafficManager;

/// The manager with every traffic model and colour.
TrafficManager& AddTrafficManager();

}  // namespace ct
