#pragma once

#include "platform/services/CloudSaves.h"
#include "platform/ui/Graphic.h"

namespace ct {

/// The start-up: requests the first ads, signs in, restores a cloud copy that was played for longer than the local
/// save, and whatever happens goes on to the menu.
class GameLoadingScene : public Component {
public:
    Ref<Label> statusText;

    void Fields(FieldList& fields) override { CT_FIELDS(fields, statusText); }
    void OnCreate() override;
    void OnStart() override;

private:
    Routine StartUp();
    Routine SignInAndRestore();
    Routine Download();
    Routine Show(Line status, float seconds = 0);
    void LoadMenuScene();

    void OnSavedGameMetaOpened(const SavedGame& game) { loadedGameMeta = game, succeededLoadingGameMeta = true; }
    void OnSavedGameMetaOpenError() { failedLoadingGameMeta = true; }
    void OnSavedGameDownloaded(const std::string& gameData) {
        downloadedGameData = gameData, succeededDownloadingGameData = true;
    }
    void OnSavedGameDownloadFailed() { failedDownloadingGameData = true; }

    SavedGame loadedGameMeta;
    std::string downloadedGameData;
    bool succeededLoadingGameMeta = false, failedLoadingGameMeta = false;
    bool succeededDownloadingGameData = false, failedDownloadingGameData = false;
};

}  // namespace ct
