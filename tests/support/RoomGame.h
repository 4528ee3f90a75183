#pragma once

#include <thread>

#include "apps/common/BuiltInServer.h"
#include "game/multiplayer/CarNetworkView.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "platform/scene/Scenes.h"
#include "support/Bot.h"
#include "support/MapGame.h"

namespace ct {

/// A player in this process who is online, in the menu, on a server of their own that others can join.
class RoomGame : public MapGame {
public:
    static constexpr int kStartMoney = 25'000;

    /// On the server at `serverAddress` (HOST:PORT), or else on one of its own.
    explicit RoomGame(const std::string& serverAddress = {}) : server(StartServer(serverAddress)) {
        constexpr int kEurope = 3;
        SaveManager::SetInt("NetworkRegion", kEurope);
        SaveManager::SetMoney(kStartMoney);
        SaveManager::SetPlayerName("Ana");
        LoadScene("Menu");
        Await("the lobby", MultiplayerManager::IsConnected);
    }

    static const std::string& ServerAddress() { return Services::Settings().server; }
    static Json StockSpawnData(int slot) { return Json::Array({SaveManager::GetCarJson("Car_test"), "{}", "", slot}); }
    static CarComponents& OtherCar(size_t index = 0) { return *MultiplayerManager::otherPlayerCars.at(index); }

    /// Runs frames, no faster than the network needs, until the test holds; throws when it does not in time.
    void Await(std::string_view what, const std::function<bool()>& test, float seconds = 40) {
        for (int step = 0; !test(); ++step) {
            if (static_cast<float>(step) * kStepSeconds > seconds)
                throw std::runtime_error(Format("Waited in vain for {}", what));
            Step();
        }
    }

    void Step() {
        Run(kStepSeconds);
        if (alongside) alongside(kStepSeconds);
        std::this_thread::sleep_for(std::chrono::duration<float>(kStepSeconds / speed));
    }

    void Host(OnlineGameMode mode = OnlineGameMode::FreePlay) {
        MultiplayerManager::HostRoom("Cruise", MapsInfo::Shared().maps.at(0), MultiplayerManager::maxRoomPlayers, "",
                                     mode);
        AwaitSpawn();
    }

    void Join() {
        Await("a room", [] { return !MultiplayerManager::cachedRoomsList.empty(); });
        MultiplayerManager::JoinRandomRoom();
    }

    void AwaitSpawn() {
        Await("the spawn", [] { return PlayerSpawner::Car() && State() != GameplayState::None; });
    }

    /// Runs until all that the bot has said has been handled here.
    void Hear(Bot& bot) {
        bot.Sync();
        const auto synced = [&](const Ref<NetPlayer>& player) {
            return player->number == bot.number && player->properties["sync"].Int() == bot.syncs;
        };
        Await("the bot", [&] { return std::ranges::any_of(Rooms::Players(), synced); });
        Frames(2);
    }

    std::function<void(float seconds)> alongside;  ///< Gives the other players their frames.
    float speed = 5;                               ///< Game seconds to a real one.

private:
    static constexpr float kStepSeconds = 0.1f;

    static std::unique_ptr<Server> StartServer(const std::string& address) {
        if (!address.empty()) Services::Settings().server = address;
        return StartBuiltInServer(0);
    }

    std::unique_ptr<Server> server;
};

}  // namespace ct
