#pragma once

#include "platform/core/Event.h"

namespace ct {

struct WebResponse {
    bool reached = false;  ///< False when there was no connection or no answer.
    int status = 0;
    std::string date;  ///< The header of that name.
    std::string body;
};

namespace Web {

/// A GET on a thread of its own, bounded in time and size. The answer takes at least a few frames.
void Get(const std::string& url, Action<WebResponse> answer);

// For Services.
void Deliver();
void Stop();

}  // namespace Web
}  // namespace ct
