#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Whether the player allows ads to be chosen for them. The answer is kept on this device.
namespace Consent {

enum class Status { Unknown, NotRequired, Required, Obtained };
enum class Geography { Disabled, Eea, NotEea };

struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
    Geography debugGeography = Geography::Disabled;
    std::vector<std::string> testDeviceIds;
};

/// What went wrong; nothing when all went well.
using Error = std::optional<std::string>;

void Update(const RequestParameters& parameters, Action<Error> answer);
Status CurrentStatus();
bool IsFormAvailable();
/// The form is the template "ConsentForm".
void LoadForm(Action<Ref<SceneObject>, Error> answer);
void ShowForm(const SceneObject& form, Action<Error> dismissed);

}  // namespace Consent

class ConsentFormView : public Component {
public:
    void Answer(bool personalised);

    Action<Consent::Error> dismissed;
};

}  // namespace ct
