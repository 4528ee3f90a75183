#pragma once

#include <iosfwd>

#include "platform/app/Engine.h"
#include "platform/core/Json.h"

namespace ct {

/// Plays the game by text commands, through the same input events as a player. docs/testing.md lists the commands.
class Pilot {
public:
    Pilot(const Path& dataFolder, bool realtime);
    ~Pilot();

    Json Run(const std::string& command);

private:
    using Words = std::istringstream;

    void Frames(int count);

    // Each adds to the answer, or throws the reason why it cannot be done.
    void Wait(Words& words, Json& answer);
    void ListWidgets(Words& words, Json& answer);
    void Tap(Words& words, Json& answer);
    void Down(Words& words, Json& answer);
    void Move(Words& words, Json& answer);
    void Up(Words& words, Json& answer);
    void PressKey(Words& words, Json& answer);
    void Type(Words& words, Json& answer);
    void Get(Words& words, Json& answer);
    void Save(Words& words, Json& answer);
    void TakeLog(Words& words, Json& answer);
    void Shot(Words& words, Json& answer);
    void Quit(Words& words, Json& answer);

    bool realtime;
    Json logLines = Json::Array();
    int logListener;
    Engine engine;
};

}  // namespace ct
