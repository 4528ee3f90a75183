#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Keeps the run's logged errors for the debug screens, and tells the player when the save is in trouble.
class ErrorListener : public Component {
public:
    static inline std::vector<std::string> errorsList;
    static inline std::string errorsStack;  ///< All of them as one text.

    static void HandleException(std::string_view logString, std::string_view stackTrace, LogKind type);
    static void RegisterEvent(std::string s) { errorsList.push_back(std::move(s)); }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { Log::RemoveListener(listener); }

private:
    int listener = 0;
};

}  // namespace ct
