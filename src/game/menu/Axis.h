#pragma once

namespace ct {

/// Also the index of that component in a Vec2.
enum class Axis { Horizontal, Vertical };

}  // namespace ct
