/*
 * Passes the command line to Generator::Main, whose callback has the five groups of sounds written
 * in turn.
 */
#include "art/sounds/Sounds.h"

int main(int argc, char** argv) {
    using namespace ct::art;
    return Generator::Main(argc, argv, [](const Generator& out) {
        WriteCarSounds(out);
        WriteCharacterSounds(out);
        WriteInterfaceSounds(out);
        WriteAmbience(out);
        WriteMusic(out);
    });
}
