#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Runs actions after a delay in real time, at most one a frame. Those not yet due go with the scene.
class DelayedFunctionCall : public Component {
public:
    static inline Ref<DelayedFunctionCall> Instance;

    static void Add(Action<> function, float delay);

    void OnFrame() override;

private:
    struct FunctionInfo {
        Action<> function;
        double performTime;  ///< Real time.
    };

    std::vector<FunctionInfo> functions;
};

}  // namespace ct
