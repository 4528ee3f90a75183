/*
 * Synthesizes footsteps, eating and drinking and writes them under Character/. Each sound layers
 * pings, bursts or short tones on one track and ends in OneShot; the footsteps come in four
 * variants, each with its own seed.
 */
#include "art/sounds/Sounds.h"

#include "platform/core/Format.h"

namespace ct::art {
namespace {

/// The heel, then the toe.
SoundData Step(int seed) {
    Random random(static_cast<uint64_t>(seed) + 5);
    return Track(0.25f)
        .Ping(0, random.Range(85.f, 120.f), 0.018f)
        .Burst(0, random.Range(700.f, 1100.f), 1.2f, 0.012f, 0.5f)
        .Burst(random.Range(0.04f, 0.07f), random.Range(1800.f, 2800.f), 1, 0.018f, 0.2f)
        .OneShot(0.45f);
}

SoundData Eat() {
    Track track(1.1f);
    Random random(2);
    for (const float bite : {0.f, 0.34f, 0.66f}) {
        // Later bites are softer, since a crumb's level is 1 - bite: 1, 0.66, 0.34.
        for (int crumb = 0; crumb < 14; ++crumb)
            track.Burst(bite + random.Range(0.f, 0.13f), random.Range(900.f, 4500.f), 2, 0.007f, 1 - bite);
        track.Burst(bite, 220, 1, 0.04f, 0.5f);
    }
    return track.OneShot(0.55f);
}

SoundData Drink() {
    Track track(1.1f);
    for (const float gulp : {0.f, 0.33f, 0.68f}) {
        track.Burst(gulp, 500, 2, 0.02f, 0.2f).Add(gulp, 0.2f, [=](float time) {
            // The pitch climbs as 170 + 40 * gulp + 2200 * time, so the first gulp goes from 170
            // to 478 Hz. Gate closes at 0.14 s, and the rest of the 0.2 s is silent.
            return Sine((170 + 40 * gulp + 1100 * time) * time) * Gate(time, 0.14f, 0.015f, 0.1f);
        });
    }
    return track.OneShot(0.55f);
}

}  // namespace

void WriteCharacterSounds(const Generator& out) {
    for (int i = 0; i < 4; ++i) out.Write(Format("Character/Step{}", i), Step(i));
    out.Write("Character/Eat", Eat());
    out.Write("Character/Drink", Drink());
}

}  // namespace ct::art
