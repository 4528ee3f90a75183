#pragma once

#include <span>

#include "game/tools/BillboardForest.h"

namespace ct {

/// The kinds of tree, in the order of the forest atlas.
enum class TreeKind { Pine, Spruce, Oak, Birch, Poplar, Maple, Palm, Bush, Count };

/// An empty forest with the game's atlas and solid trunks. Plant it with AddTreeIndex, then Rebuild it.
/// A trunk is solid only over a collider on the layer "Default".
BillboardForest& AddForest(std::string name = "Forest");

/// The glow of each of `lamps`, batched.
SceneObject& AddFlares(std::span<const Vec3> lamps, std::string name = "Flares");

/// What has been made for the current scene in the editor: every subtree saved under "authored/<scene>/".
void AddAuthored();

}  // namespace ct
