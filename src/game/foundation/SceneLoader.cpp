#include "game/foundation/SceneLoader.h"

#include "game/foundation/DelayedFunctionCall.h"
#include "game/foundation/FadeScreenController.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/LoadingScreen.h"
#include "game/gameplay/MapsInfo.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsEventsController.h"
#include "platform/scene/Scenes.h"

namespace ct {
namespace {

constexpr float kHoldBlack = 0, kDropBlack = 100;
constexpr float kAdDelaySeconds = 0.2f;
/// Of real time, in which the loading screen shows and moves while the scene's largest files are read on other threads.
constexpr float kReadAheadSeconds = 0.2f;

}  // namespace

void SceneLoader::LoadScene(const MapInfo& mapInfo, bool multiplayer, std::string displayedGameMode, bool leaveRoom) {
    GameData::currentMapInfo = &mapInfo;
    const Action<> load(Referent::Process(), [&mapInfo, multiplayer, mode = std::move(displayedGameMode), leaveRoom] {
        LoadFunc(mapInfo, multiplayer, mode, leaveRoom);
    });
    if (!AdsController::IsInterstitialDue()) return load();
    FadeScreenController::Activate(kHoldBlack);
    DelayedFunctionCall::Add({Referent::Process(), [load] { AdsController::ShowInterstitial(load); }}, kAdDelaySeconds);
}

void SceneLoader::LoadFunc(const MapInfo& mapInfo, bool multiplayer, const std::string& displayedGameMode,
                           bool leaveRoom) {
    LoadingScreen::Appear(mapInfo.loadingImageSprite, mapInfo.displayedName, displayedGameMode,
                          LanguageManager::GetString(FoundationLines::kLoading));
    FadeScreenController::Activate(kDropBlack);
    AnalyticsEventsController::EnteredScene(mapInfo.sceneName);
    // A room loads the map when its peers do; the reading ahead then saves what it can.
    const bool readsAhead = Scenes::ReadAhead(mapInfo.sceneName);
    multiplayer ? Rooms::LoadLevel(mapInfo.sceneName)
                : Scenes::Load(mapInfo.sceneName, readsAhead ? kReadAheadSeconds : 0);
    if (leaveRoom) MultiplayerManager::LeaveRoom();
}

}  // namespace ct
