#pragma once

#include "platform/scene/Component.h"

namespace ct {

class MeshRenderer;

/// Slides the pattern along a direction arrow of a mission's course.
class TurnArrow : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    float speed = -1;  ///< Texture widths per second.

    void Fields(FieldList& fields) override { CT_FIELDS(fields, meshRenderer, speed); }
    void OnStart() override;
    void OnFrame() override;

private:
    Vec4 tiling;  ///< The texture's scale, then its offset.
};

}  // namespace ct
