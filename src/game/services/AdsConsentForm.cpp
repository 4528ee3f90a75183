/*
 * Takes the player through the consent form, where one is required, and then loads the next scene.
 * Each step starts the next from its callback, and an error reported to any of them is logged and
 * leads on to the scene too, so it doesn't hold the player here.
 */
#include "game/services/AdsConsentForm.h"

#include "platform/scene/Scenes.h"

namespace ct {

void AdsConsentForm::OnStart() {
    Consent::Update(
        {.tagForUnderAgeOfConsent = false, .debugGeography = Consent::Geography::Eea, .testDeviceIds = {""}},
        {this, &AdsConsentForm::OnConsentInfoUpdated});
}

void AdsConsentForm::OnConsentInfoUpdated(const Consent::Error& consentError) {
    if (consentError) return OnErrorStart(*consentError);
    Consent::IsFormAvailable() ? LoadConsentForm() : EnableStart();
}

void AdsConsentForm::LoadConsentForm() { Consent::LoadForm({this, &AdsConsentForm::OnLoadConsentForm}); }

void AdsConsentForm::OnLoadConsentForm(Ref<SceneObject> consentForm, const Consent::Error& error) {
    if (error) return OnErrorStart(*error);
    _consentForm = consentForm;
    if (Consent::CurrentStatus() != Consent::Status::Required) return EnableStart();
    Log::Info("OnLoadConsentForm req");
    Consent::ShowForm(*_consentForm, {this, &AdsConsentForm::OnShowForm});
}

// Loads the form again after showing it, which reads the status anew: the form returns for as long
// as consent is still required.
void AdsConsentForm::OnShowForm(const Consent::Error& error) { error ? OnErrorStart(*error) : LoadConsentForm(); }

void AdsConsentForm::OnErrorStart(const std::string& error) {
    Log::Error("{}", error);
    EnableStart();
}

void AdsConsentForm::EnableStart() {
    constexpr int kLoadingScene = 1;
    Scenes::Load(kLoadingScene);
}

}  // namespace ct
