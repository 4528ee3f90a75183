/*
 * Runs the start-up as one chain of routines: sign in, look at the cloud copy, perhaps download
 * it, then load the menu. The cloud callbacks only store their result and set a flag, and the
 * routine waits for the flag before it goes on. Each failure shows a status and returns to
 * StartUp, so the menu loads in every case where an answer comes.
 */
#include "game/foundation/GameLoadingScene.h"

#include "game/foundation/CloudSaveManager.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/SaveManager.h"
#include "game/services/AdsController.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"

namespace ct {
namespace {

using namespace FoundationLines;

constexpr float kReadingSeconds = 0.5f;

}  // namespace

void GameLoadingScene::OnCreate() {
    AdsController::LoadRewarded();
    AdsController::LoadInterstitial();
    AdsController::LoadAppOpenAd();
}

void GameLoadingScene::OnStart() { StartRoutine(StartUp()); }

Routine GameLoadingScene::StartUp() {
    statusText->SetText("");
    co_await NextFrame();
    co_await SignInAndRestore();
    co_await Show(kStarting);
    LoadMenuScene();
}

Routine GameLoadingScene::SignInAndRestore() {
    statusText->SetText(LanguageManager::GetString(kSigningIn));
    CloudSaveManager::StartLoggingIn();
    // Waits for the end of the attempt, not for its success; authenticated tells the two apart
    // below.
    co_await Until([] { return !CloudSaveManager::tryingToLogIn; });
    co_await Show(CloudSaveManager::authenticated ? kSignedIn : kSignInFailed, kReadingSeconds);
    if (!CloudSaveManager::authenticated) co_return;

    co_await Show(kOpeningSave);
    CloudSaveManager::OpenSavedGame({this, &GameLoadingScene::OnSavedGameMetaOpened},
                                    {this, &GameLoadingScene::OnSavedGameMetaOpenError});
    // Both flags must be watched: with the success flag alone, a failed opening would leave the
    // player on this screen.
    co_await Until([this] { return succeededLoadingGameMeta || failedLoadingGameMeta; });
    // The cloud copy must be ahead by more than kNewerBySeconds; a lead of exactly that much keeps
    // the local save. After damage the lead does not matter, but the copy must name a file.
    if (failedLoadingGameMeta) {
        co_await Show(kOpenFailed, kReadingSeconds);
    } else if (loadedGameMeta.playedSeconds - SaveManager::PlayTimeSeconds() > CloudSaveManager::kNewerBySeconds ||
               (Preferences::FoundDamage() && !loadedGameMeta.file.empty())) {
        co_await Download();  // A good copy beats a damaged save, however long each was played.
    } else {
        co_await NextFrame();
    }
}

Routine GameLoadingScene::Download() {
    co_await Show(kDownloadingSave);
    CloudSaveManager::LoadGameData(loadedGameMeta, {this, &GameLoadingScene::OnSavedGameDownloaded},
                                   {this, &GameLoadingScene::OnSavedGameDownloadFailed});
    co_await Until([this] { return succeededDownloadingGameData || failedDownloadingGameData; });
    if (failedDownloadingGameData) {
        co_await Show(kDownloadFailed, kReadingSeconds);
        // Nothing has been imported yet, so the local save stays as it was.
        co_return;
    }
    co_await Show(kDownloaded);
    if (SaveManager::ImportPlayerPrefsData(downloadedGameData)) {
        LanguageManager::OnLanguageChanged();  // The restored save brings its own language.
    } else {
        statusText->SetText(LanguageManager::GetString(kDownloadFailed));
    }
    co_await NextFrame();
}

// Without a second argument the wait is 0 seconds, for steps whose own work keeps the status up.
Routine GameLoadingScene::Show(Line status, float seconds) {
    statusText->SetText(LanguageManager::GetString(status));
    co_await Seconds(seconds);
}

void GameLoadingScene::LoadMenuScene() { Scenes::Load("Menu"); }

}  // namespace ct
