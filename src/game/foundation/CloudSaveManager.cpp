/*
 * Copies the exported save to the cloud and guards the copy there against a poorer one. On
 * entering the menu after a map, OpenSavedGame leads to GameOpenedForSave, which reads the cloud
 * copy, lets ReasonToSpare compare it with the export, and then commits or logs a warning. The
 * services answer through callbacks, so the state of a pending request is kept in static members.
 */
#include "game/foundation/CloudSaveManager.h"

#include "game/foundation/GameData.h"
#include "game/foundation/PlayTimeCounter.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SingletonsList.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

// The answer is bound to the process, not to a scene object, so it can still arrive after a scene
// change.
void Open(const std::function<void(const std::optional<SavedGame>&)>& answer) {
    CloudSaves::Open(std::string(CloudSaveManager::saveGameFileName), {Referent::Process(), answer});
}

/// What a save cannot be without: a copy that lacks them must never take the place of one that has them.
constexpr std::string_view kEssentialKeys[] = {"Money", "CarGuids"};

// Tests only that the keys are present, not their values: a save with no money left still passes.
bool HasEssentials(const PlayerPrefsData& document) {
    return std::ranges::all_of(kEssentialKeys, [&](std::string_view key) {
        return std::ranges::find(document.playerPrefsKeys, key, &PlayerPrefsKey::key) != document.playerPrefsKeys.end();
    });
}

/// Why the export must not replace the cloud copy; empty when it may.
std::string_view ReasonToSpare(const SavedGame& cloud, const std::string& cloudContent, const std::string& exported) {
    const PlayerPrefsData copy(cloudContent);
    if (copy.playerPrefsKeys.empty()) return {};  // No save at all: nothing to spare.
    // With 1000 seconds in the cloud, a save of 994 is 6 behind and the copy is spared; one of 995
    // is 5 behind and goes on to the next test.
    if (cloud.playedSeconds - PlayTimeCounter::Instance->playTime > CloudSaveManager::kNewerBySeconds)
        return "has been played for longer than this save";
    if (HasEssentials(copy) && !HasEssentials(PlayerPrefsData(exported)))
        return "holds money or cars that this save lacks";
    return {};
}

}  // namespace

void CloudSaveManager::OnCreate() {
    Instance = this;
    SingletonsList::RegisterSingleton(Object());
}

void CloudSaveManager::OnStart() { Scenes::OnChanged.Subscribe(this, &CloudSaveManager::ActiveSceneChanged); }

void CloudSaveManager::ActiveSceneChanged(const std::string& newScene) {
    // The flag keeps the menu from uploading before a map has been entered.
    if (newScene == "Menu" && GameData::beenInMap) OpenSavedGame({this, GameOpenedForSave}, {});
}

void CloudSaveManager::StartLoggingIn() {
    tryingToLogIn = true;
    CloudSaves::SignIn({Process(), ProcessAuthentication});
}

void CloudSaveManager::ProcessAuthentication(SignInStatus status) {
    signInStatus = status;
    // Once true it stays true, even if a later sign-in fails; signInStatus holds the latest
    // result.
    authenticated |= status == SignInStatus::Success;
    tryingToLogIn = false;
    // Called last, so that subscribers see the new status and no attempt under way.
    OnGameServicesAuthResponse();
}

void CloudSaveManager::OpenSavedGame(Action<SavedGame> OnGameOpenedCallback, Action<> OnGameOpenErrorCallback) {
    if (!CloudSaves::IsSignedIn()) return OnGameOpenErrorCallback();
    isLoadingGame = true;
    onGameOpenedCallback = std::move(OnGameOpenedCallback);
    onGameOpenErrorCallback = std::move(OnGameOpenErrorCallback);
    Open([](const std::optional<SavedGame>& game) {
        // The first answer clears the flag, so a further one runs neither action.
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
    // Without a file there is nothing to read and compare, so the export is uploaded at once.
    if (gameMeta.file.empty()) return SaveGameToCloud(gameMeta, SaveManager::ExportPlayerPrefsData());
    // The metadata is captured by value, because the answer to the read may come after this call
    // has returned.
    const auto replaceUnlessWorthMore = [gameMeta](const std::string& content) {
        // Exported only once the cloud content is here, and the very text that was compared is the
        // one uploaded.
        const std::string exported = SaveManager::ExportPlayerPrefsData();
        const std::string_view reason = ReasonToSpare(gameMeta, content, exported);
        if (reason.empty()) return SaveGameToCloud(gameMeta, exported);
        Log::Warning("The cloud copy {}, and is not overwritten", reason);
    };
    LoadGameData(gameMeta, {Process(), replaceUnlessWorthMore},
                 {Process(), [] { Log::Warning("The cloud copy cannot be read, and is not overwritten"); }});
}

void CloudSaveManager::SaveGameToCloud(SavedGame game, std::string_view savedData) {
    // This is the figure that ReasonToSpare compares with the play time at a later upload.
    game.playedSeconds = PlayTimeCounter::Instance->playTime;
    game.description = "Saved game at " + DateTime::Now().ToString();
    CloudSaves::Commit(game, savedData);
}

void CloudSaveManager::DeleteGameData(Action<> OnGameDeletedCallback) {
    if (!CloudSaves::IsSignedIn()) return OnGameDeletedCallback();
    Open([deleted = std::move(OnGameDeletedCallback)](const std::optional<SavedGame>& game) {
        if (game) CloudSaves::Delete(*game);
        // Follows the request and not its result, as Delete is given no callback.
        deleted();
    });
}

}  // namespace ct
