#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Cuts the mesh beside it along a grid of the world, into a child for each square and material, so that most of a
/// large mesh can be culled. The renderer goes, and so does this component, unless a material is missing.
class MeshSplit : public Component {
public:
    int segmentSize = 200;  ///< m.

    void Split();
    void Fields(FieldList& fields) override;
};

}  // namespace ct
