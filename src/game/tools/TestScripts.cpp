/*
 * Holds three separate trials: a walk through the room server's events, a burst of sparks, and a
 * switch between two sets of trees. The network trial runs on callbacks: connecting leads to a try
 * at a random room, a failed try leads to creating one, and joining as a newcomer prepares the
 * spawn data.
 */
#include "game/tools/TestScripts.h"

#include "game/vehicle/CarDataHolder.h"
#include "platform/net/Rooms.h"
#include "platform/render/Effects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Widget.h"

namespace ct {

void NetworkTest::Fields(FieldList& fields) {
    CT_FIELDS(fields, MaxPlayers, playerTTL, region, prefab);
    CT_OPTIONAL_FIELDS(fields, spawnPos);
}

void NetworkTest::OnStart() {
    // All handlers are in place before ConnectNow, so no answer can arrive unheard.
    Rooms::OnConnected.Subscribe(this, [this] { JoinRandomRoom("the server"); });
    Rooms::OnLobbyJoined.Subscribe(this, [this] { JoinRandomRoom("the lobby"); });
    Rooms::OnJoinFailed.Subscribe(this, &NetworkTest::OnJoinRandomFailed);
    Rooms::OnRoomJoined.Subscribe(this, &NetworkTest::OnJoinedRoom);
    Rooms::OnDisconnected.Subscribe(this, [] { Log::Info("Disconnected (the connection ended)"); });
    ConnectNow();
}

// The version must be set before connecting. In the scene with index 3 it is "1.3", so each scene
// has a version of its own.
void NetworkTest::ConnectNow() {
    Rooms::SetGameVersion(Format("1.{}", Scenes::CurrentIndex()));  // So that it never lands in a player's room.
    Rooms::Connect(region);
}

void NetworkTest::JoinRandomRoom(std::string_view where) const {
    Log::Info("Connected to {} in the region {}: joining a random room", where, region);
    Rooms::JoinRandomRoom();
}

void NetworkTest::OnJoinRandomFailed() const {
    Log::Info("No random room is available in the region {}: creating one", region);
    Rooms::CreateRoom(MaxPlayers, Json::Object(), playerTTL);
}

void NetworkTest::OnJoinedRoom() {
    if (Rooms::Rejoined())
        return Log::Info("Back in a room of the region {}, in the same place: the game goes on", region);
    Log::Info("In a room of the region {}: the game is running", region);
    spawnData = Json::Array({Resources::Template(prefab)->Get<CarDataHolder>()->ExportJson()});
}

void SparkEmitterTest::Fields(FieldList& fields) {
    fields.Button("Emit", [this] { Emit(); });
}

void SparkEmitterTest::OnStart() { system = Get<ParticleSystem>(); }

void SparkEmitterTest::Emit() {
    constexpr int kBurst = 50;
    system->Emit(kBurst);
}

void ForestTest::OnStart() {
    Widget::Screen(Object().AddChild("Canvas"))
        .Button("Switch", "Switch trees")
        .Size(200, 30)
        .At(Anchor::kTopLeft, {0, 80})
        .OnClick(*this, &ForestTest::Toggle);
    StartRoutine(ToggleSoon());
}

// Toggle flips the flag, so with `useBillboards` false at the start the billboards are what
// appears after two frames.
Routine ForestTest::ToggleSoon() {
    co_await NextFrame();
    co_await NextFrame();
    Toggle();
}

// Both lists are set from the one flag, so they end up opposite whatever state their objects were
// in.
void ForestTest::Toggle() {
    useBillboards = !useBillboards;
    for (const Ref<SceneObject>& object : regularModels) object->SetActive(!useBillboards);
    for (const Ref<SceneObject>& object : billboardModels) object->SetActive(useBillboards);
}

}  // namespace ct
