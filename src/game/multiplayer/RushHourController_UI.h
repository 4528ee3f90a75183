/*
 * Declares the rush-hour screen and the rows it lists. The screen creates the rows, fills them and
 * puts them in order; a live row reports back through the screen's Instance when its car is gone,
 * and is struck off the live list when destroyed.
 */
#pragma once

#include "platform/net/Rooms.h"
#include "platform/ui/Controls.h"

namespace ct {

class CarComponents;

/// One row of the live leaderboard or of the results.
class LeaderboardUiElement : public Component {
public:
    Ref<Label> placeText, playerNameText, pointsText;
    Ref<Label> rewardText;  ///< Only in the results.
    Color normalTextColor, localPlayerTextColor;
    // Tells a live row when to go, by turning empty, and supplies the damage that breaks ties on
    // points.
    Ref<CarComponents> myPlayerCar;
    int myPoints = 0;

    void Setup(std::string_view playerName, Ref<CarComponents> car, bool isLocalPlayer, int reward, bool removeWithCar);
    void UpdatePoints(int points);
    /// From 0; the row moves there too.
    void UpdatePlace(int place);

    void Fields(FieldList& fields) override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // True for live rows; result rows outlast their cars.
    bool destroyIfCarDestroyed = false;
};

/// What the player sees of a rush-hour round.
class RushHourController_UI : public Component {
public:
    static inline Ref<RushHourController_UI> Instance;

    Ref<SceneObject> roundParent, waitingForPlayersLabel, getReadyText, finishText, leaderboardParent, resultScreen;
    Ref<Label> timerText, countdownText, playerPlaceText, playerRewardText;
    Ref<LeaderboardUiElement> leaderboardUiElementPrefab, resultLeaderboardUiElementPrefab;
    Ref<Button> doubleRewardButton;

    // For the cars of other players; the local one comes through OnLocalPlayerSpawned and gets its
    // own text colour.
    void OnNetworkedPlayerSpawned(Ref<CarComponents> car) { AddLeaderboardEntry(car, false); }
    void UpdatePlayersPoints(Ref<NetPlayer> player, int points);
    void RegisterLeaderboardUiElement(Ref<LeaderboardUiElement> row) { leaderboardUiElements.push_back(row); }
    // Touches only the live list; a row that isn't in it is ignored.
    void UnregisterLeaderboardElement(Ref<LeaderboardUiElement> row) { std::erase(leaderboardUiElements, row); }
    void LeaderboardElementsCarLeft(LeaderboardUiElement& row);
    void DoubleReward();
    void ReturnToMenu();

    void Fields(FieldList& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void OnLocalPlayerSpawned();
    void AddLeaderboardEntry(Ref<CarComponents> car, bool isLocal);
    void SortLeaderboard();
    void OnStateChanged();
    void EnableResultScreen();
    void OnWatchedRewarded(int reward);

    std::vector<Ref<LeaderboardUiElement>> leaderboardUiElements, resultLeaderboardUiElements;
    // Keeps the button off once the offer is taken, until the next change of state.
    bool watchedAdsForDoublingReward = false;
};

}  // namespace ct
