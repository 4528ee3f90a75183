/*
 * Works out what a camera sees and converts between world points and pixels. Projection and the
 * object's pose make up ViewProjection, which WorldToScreen uses; ScreenPointToRay goes the other
 * way directly from the field of view or the orthographic size.
 */
#include "platform/render/Camera.h"

#include "platform/app/Application.h"
#include "platform/render/Graphics.h"

namespace ct {

void ColorGrading::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, lookup);
    CT_FIELDS(fields, lookupAmount, brightness, contrast, saturation, sharpness);
}

bool ColorGrading::ChangesAnything() const {
    constexpr float kInvisible = 0.004f;  // Eased values never quite come back to 0.
    return lookup ||
           std::max({std::abs(brightness), std::abs(contrast), std::abs(saturation), std::abs(sharpness)}) > kInvisible;
}

void Camera::Fields(FieldList& fields) {
    CT_FIELDS(fields, fieldOfView, nearClip, farClip, orthographic, orthographicSize, cullingMask, background,
              backgroundColor, order, grading);
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : ActiveList<Camera>::All()) {
        // Cameras that draw into a texture are passed over. Of two with the same order, the one
        // listed first stays.
        if (!camera->target && (!first || camera->order < first->order)) first = camera;
    }
    return first;
}

void Camera::Render() { Graphics::DrawCamera(*this); }
Vec2 Camera::TargetSize() const { return target ? Vec2(target->Width(), target->Height()) : Application::ScreenSize(); }

Mat4 Camera::Projection() const {
    if (customProjection) return *customProjection;
    // The aspect is that of the part filled: half the width of 1920 by 1080 gives 960 / 1080 =
    // 0.89.
    const Vec2 size = TargetSize() * viewport.Size();
    const float aspect = size.x / size.y, half = orthographicSize;
    return orthographic ? glm::ortho(-half * aspect, half * aspect, -half, half, nearClip, farClip)
                        : glm::perspective(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Mat4 Camera::ViewProjection() const {
    // The inverse of the object's pose: a point is first moved, then turned. The object's scale
    // plays no part.
    return Projection() * glm::mat4_cast(Inverse(Rotation())) * Compose(-Position());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // Dividing by w gives -1..1, so 0.5 across 1920 pixels lands at 1440. A negative z means that
    // the point is behind the camera.
    return {(Vec2(clip) / clip.w + 1.f) / 2.f * TargetSize(), Dot(point - Position(), Object().Forward())};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    // Both axes are divided by the height, so y runs over -1..1 and x over the aspect: the right
    // edge of 1920 by 1080 is at 1.78.
    const Vec2 fromMiddle = (2.f * pixel - TargetSize()) / TargetSize().y;
    if (orthographic) return {Position() + Rotation() * Vec3(fromMiddle * orthographicSize, 0), Object().Forward()};
    return {Position(), Rotation() * Normalized(Vec3(fromMiddle * std::tan(fieldOfView * kDegToRad / 2), 1))};
}

}  // namespace ct
