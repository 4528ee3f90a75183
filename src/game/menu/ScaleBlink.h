#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Pulses its object's size.
class ScaleBlink : public Component {
public:
    Curve curve{{0, 1}, {0.6f, 1.12f}, {1.2f, 1}};  ///< The scale over one pulse, which advances by 0.02 a frame.

    void Fields(FieldList& fields) override { CT_FIELDS(fields, curve); }
    void OnFrame() override {
        Object().SetLocalScale(Vec3{curve.Evaluate(t)});
        t += kStepPerFrame;
        if (t >= curve.Length()) t = 0;
    }

private:
    static constexpr float kStepPerFrame = 0.02f;

    float t = 0;
};

}  // namespace ct
