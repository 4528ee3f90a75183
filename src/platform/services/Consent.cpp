/*
 * Works out whether the player has to be asked, shows the form and stores the answer as a device
 * value. Update comes first: until it has answered, the status is Unknown and no form is
 * available. Then LoadForm gives the template that ShowForm instantiates, and the view's Answer
 * stores the choice before it reports the dismissal.
 */
#include "platform/services/Consent.h"

#include "platform/scene/Resources.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"

namespace ct {
namespace {

constexpr std::string_view kAnswerKey = "consent";

std::optional<bool> mustAsk;

}  // namespace

void Consent::Update(const RequestParameters& parameters, Action<Error> answer) {
    Services::Later([parameters, answer = std::move(answer)] {
        // Only NotEea or the age tag rules the question out; Disabled still asks.
        mustAsk = !parameters.tagForUnderAgeOfConsent && parameters.debugGeography != Geography::NotEea;
        answer(std::nullopt);
    });
}

Consent::Status Consent::CurrentStatus() {
    if (!mustAsk) return Status::Unknown;
    if (!*mustAsk) return Status::NotRequired;
    return Preferences::DeviceValue(kAnswerKey).empty() ? Status::Required : Status::Obtained;
}

bool Consent::IsFormAvailable() { return mustAsk.value_or(false); }

void Consent::LoadForm(Action<Ref<SceneObject>, Error> answer) {
    Services::Later([answer = std::move(answer)] {
        const Ref<SceneObject> form = Resources::Template("ConsentForm");
        answer(form, form ? Error() : Error("The consent form is missing"));
    });
}

void Consent::ShowForm(const SceneObject& form, Action<Error> dismissed) {
    Instantiate(form).Get<ConsentFormView>()->dismissed = std::move(dismissed);
}

void ConsentFormView::Answer(bool personalised) {
    Preferences::SetDeviceValue(kAnswerKey, personalised ? "personalised" : "general");
    // The job takes a copy of the action, because the view is destroyed before the job runs.
    Services::Later([answer = dismissed] { answer(std::nullopt); });
    DestroyNow(&Object());
}

}  // namespace ct
