#include "game/foundation/CloudSaveManager.h"

#include "game/foundation/GameData.h"
#include "game/foundation/PlayTimeCounter.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SingletonsList.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

void Open(const std::function<void(const std::optional<SavedGame>&)>& answer) {
    CloudSaves::Open(std::string(CloudSaveManager::saveGameFileName), {Referent::Process(), answer});
}

void LogSkippedUpload() {
    Log::Warning("The cloud copy has been played for longer than this save, and is not overwritten");
}

}  // namespace

void CloudSaveManager::OnCreate() {
    Instance = this;
    SingletonsList::RegisterSingleton(Object());
}

void CloudSaveManager::OnStart() { Scenes::OnChanged.Subscribe(this, &CloudSaveManager::ActiveSceneChanged); }

void CloudSaveManager::ActiveSceneChanged(const std::string& newScene) {
    if (newScene == "Menu" && GameData::beenInMap) OpenSavedGame({this, GameOpenedForSave}, {});
}

void CloudSaveManager::StartLoggingIn() {
    tryingToLogIn = true;
    CloudSaves::SignIn({Process(), ProcessAuthentication});
}

void CloudSaveManager::ProcessAuthentication(SignInStatus status) {
    signInStatus = status;
    authenticated |= status == SignInStatus::Success;
    tryingToLogIn = false;
    OnGameServicesAuthResponse();
}

void CloudSaveManager::OpenSavedGame(Action<SavedGame> OnGameOpenedCallback, Action<> OnGameOpenErrorCallback) {
    if (!CloudSaves::IsSignedIn()) return OnGameOpenErrorCallback();
    isLoadingGame = true;
    onGameOpenedCallback = std::move(OnGameOpenedCallback);
    onGameOpenErrorCallback = std::move(OnGameOpenErrorCallback);
    Open([](const std::optional<SavedGame>& game) {
        if (std::exchange(isLoadingGame, false)) game ? onGameOpenedCallback(*game) : onGameOpenErrorCallback();
    });
}

void CloudSaveManager::LoadGameData(const SavedGame& game, Action<std::string> OnGameDownloadedCallback,
                                    Action<> OnGameDownloadFailedCallback) {
    CloudSaves::Read(
        game, {Process(),
               [downloaded = std::move(OnGameDownloadedCallback), failed = std::move(OnGameDownloadFailedCallback)](
                   const std::optional<std::string>& bytes) { bytes ? downloaded(*bytes) : failed(); }});
}

void CloudSaveManager::GameOpenedForSave(const SavedGame& gameMeta) {
    if (gameMeta.playedSeconds - PlayTimeCounter::Instance->playTime <= kNewerBySeconds)
        return SaveGameToCloud(gameMeta, SaveManager::ExportPlayerPrefsData());
    const auto replaceIfWorthless = [gameMeta](const std::string& content) {
        PlayerPrefsData(content).playerPrefsKeys.empty()
            ? SaveGameToCloud(gameMeta, SaveManager::ExportPlayerPrefsData())
            : LogSkippedUpload();
    };
    LoadGameData(gameMeta, {Process(), replaceIfWorthless}, {Process(), LogSkippedUpload});
}

void CloudSaveManager::SaveGameToCloud(SavedGame game, std::string_view savedData) {
    game.playedSeconds = PlayTimeCounter::Instance->playTime;
    game.description = "Saved game at " + DateTime::Now().ToString();
    CloudSaves::Commit(game, savedData);
}

void CloudSaveManager::DeleteGameData(Action<> OnGameDeletedCallback) {
    if (!CloudSaves::IsSignedIn()) return OnGameDeletedCallback();
    Open([deleted = std::move(OnGameDeletedCallback)](const std::optional<SavedGame>& game) {
        if (game) CloudSaves::Delete(*game);
        deleted();
    });
}

}  // namespace ct
