#pragma once

#include <span>

namespace ct {

struct ComponentType;

/// The kinds of component that no scene holds and that the editor offers all the same: authoring tools, and parts
/// that content may place.
std::span<const ComponentType* const> LooseComponents();

}  // namespace ct
