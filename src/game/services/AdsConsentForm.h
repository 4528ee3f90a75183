#pragma once

#include "platform/services/Consent.h"

namespace ct {

/// The first scene: shows the consent form for as long as consent is required, and goes on whatever happens.
class AdsConsentForm : public Component {
public:
    void OnStart() override;

private:
    void OnConsentInfoUpdated(const Consent::Error& consentError);
    void LoadConsentForm();
    void OnLoadConsentForm(Ref<SceneObject> consentForm, const Consent::Error& error);
    void OnShowForm(const Consent::Error& error);
    void OnErrorStart(const std::string& error);
    void EnableStart();

    Ref<SceneObject> _consentForm;
};

}  // namespace ct
