#include "game/foundation/DelayedFunctionCall.h"

namespace ct {

void DelayedFunctionCall::Add(Action<> function, float delay) {
    if (!Instance) Instance = SceneObject::Create("DelayedFunctionsCallPerformer").Add<DelayedFunctionCall>();
    Instance->functions.push_back({std::move(function), Time::Real() + delay});
}

void DelayedFunctionCall::OnFrame() {
    const auto due =
        std::ranges::find_if(functions, [](const FunctionInfo& info) { return info.performTime <= Time::Real(); });
    if (due == functions.end()) return;
    const Action<> function = std::move(due->function);
    functions.erase(due);
    try {
        function();
    } catch (const std::exception&) {
        // By now its surroundings may be gone; it is dropped like one that ran.
    }
}

}  // namespace ct
