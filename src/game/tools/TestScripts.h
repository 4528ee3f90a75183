#pragma once

#include "platform/scene/Component.h"

/// Components for the small scenes in which one thing is tried by itself.
namespace ct {

class ParticleSystem;

/// Tries the room server without the game: it joins any room of its own version, or makes one, and logs each step.
class NetworkTest : public Component {
public:
    int MaxPlayers = 4;
    int playerTTL = -1;  ///< ms that a room it makes keeps a dropped player's place; negative for the server's default.
    std::string region = "eu";
    std::string prefab;  ///< A car's template, whose record would be the spawn data.
    Ref<SceneObject> spawnPos;
    Json spawnData;  ///< Made on joining as a newcomer; a player back in a kept place has its object already.

    void ConnectNow();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    void JoinRandomRoom(std::string_view where) const;
    void OnJoinRandomFailed() const;
    void OnJoinedRoom();
};

class SparkEmitterTest : public Component {
public:
    void Emit();

    void Fields(FieldList& fields) override;
    void OnStart() override;

private:
    Ref<ParticleSystem> system;
};

/// Compares modelled trees with a billboard forest, by a button on the screen.
class ForestTest : public Component {
public:
    bool useBillboards = false;
    std::vector<Ref<SceneObject>> regularModels, billboardModels;

    void Toggle();

    void Fields(FieldList& fields) override { CT_FIELDS(fields, useBillboards, regularModels, billboardModels); }
    void OnStart() override;

private:
    Routine ToggleSoon();
};

// Markers of the forest and flare tools. They hold nothing and do nothing.

class ForestAtlasRenderer : public Component {
public:
    bool RunsInEditor() const override { return true; }
};
class ForestFlaresRoot : public Component {};
class Brackenfell : public Component {};
struct VerticalSlice {};
struct ForestSpecs {};

}  // namespace ct
