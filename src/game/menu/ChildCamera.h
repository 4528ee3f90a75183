#pragma once

#include "platform/render/Camera.h"

namespace ct {

/// Keeps a second camera's field of view the same as the main one's, as for a camera that draws one layer over the
/// view of another. Without a camera of its own set, it takes the one beside it.
class ChildCamera : public Component {
public:
    Ref<Camera> cam, mainCamera;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, cam, mainCamera); }
    // Fields are set after a component is made, so it looks for its camera once they are.
    void OnStart() override {
        if (!cam) cam = Get<Camera>();
        if (!cam) return;
        cam->OnBeforeRender.Subscribe(this, [this] {
            if (mainCamera) cam->fieldOfView = mainCamera->fieldOfView;
        });
    }
};

}  // namespace ct
