#pragma once

#include "game/foundation/Delegates.h"
#include "platform/scene/Component.h"
#include "platform/services/CloudSaves.h"

namespace ct {

/// Keeps a copy of the save export in the cloud: written on every return from a map to the menu, and restored only by
/// the loading scene.
class CloudSaveManager : public Component {
public:
    static constexpr std::string_view saveGameFileName = "CloudSaveFileName";
    /// A copy counts as newer once it has been played for more than this much longer.
    static constexpr double kNewerBySeconds = 5;

    static inline Ref<CloudSaveManager> Instance;
    static inline bool authenticated = false;
    static inline bool tryingToLogIn = false;
    static inline SignInStatus signInStatus = SignInStatus::Success;
    static inline DelegateNoArgument OnGameServicesAuthResponse;

    static void StartLoggingIn();
    static void ProcessAuthentication(SignInStatus status);
    /// Exactly one of each pair of actions runs.
    static void OpenSavedGame(Action<SavedGame> OnGameOpenedCallback, Action<> OnGameOpenErrorCallback);
    static void LoadGameData(const SavedGame& game, Action<std::string> OnGameDownloadedCallback,
                             Action<> OnGameDownloadFailedCallback);
    /// Uploads the save, unless that would overwrite a good copy that was played for longer, or one that holds the
    /// money and the cars while the save does not.
    static void GameOpenedForSave(const SavedGame& gameMeta);
    static void SaveGameToCloud(SavedGame game, std::string_view savedData);
    /// The action runs afterwards, whatever came of it.
    static void DeleteGameData(Action<> OnGameDeletedCallback);

    void OnCreate() override;
    void OnStart() override;

private:
    void ActiveSceneChanged(const std::string& newScene);

    static inline bool isLoadingGame = false;
    static inline Action<SavedGame> onGameOpenedCallback;
    static inline Action<> onGameOpenErrorCallback;
};

}  // namespace ct
