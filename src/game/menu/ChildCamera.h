#pragma once

#include "platform/render/Camera.h"

namespace ct {

/// Keeps a second camera's field of view the same as the main one's.
class ChildCamera : public Component {
public:
    Ref<Camera> cam, mainCamera;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, cam, mainCamera); }
    void OnCreate() override {
        cam->OnBeforeRender.Subscribe(this, [this] { cam->fieldOfView = mainCamera->fieldOfView; });
    }
};

}  // namespace ct
