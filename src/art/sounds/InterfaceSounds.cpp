/*
 * Synthesizes the click, money chimes and round signals of the interface and writes them under
 * Ui/. Chime returns an unfinished track, so its callers can add to it before OneShot turns it
 * into sound data.
 */
#include "art/sounds/Sounds.h"

namespace ct::art {
namespace {

Track Chime(std::initializer_list<int> notes, float gap, float decay) {
    // Five decays of room let the last note die out: four notes 0.06 s apart with a decay of 0.13
    // s take 0.89 s.
    Track track(gap * static_cast<float>(notes.size()) + decay * 5);
    float start = 0;
    for (const int note : notes) {
        // The overtone at 2.76 times the pitch is no harmonic of it, as in a struck bar, and dies
        // three times as fast.
        track.Ping(start, Hertz(note), decay).Ping(start, Hertz(note) * 2.76f, decay / 3, 0.25f);
        start += gap;
    }
    return track;
}

/// A till: the drawer, then a falling pair of notes.
SoundData Spend(int high, int low) { return Chime({high, low}, 0.08f, 0.1f).Burst(0, 2400, 2, 0.025f).OneShot(0.5f); }

/// Three pips a second apart, and a long one to go on.
SoundData RoundStart() {
    Track track(3.8f);
    for (int pip = 0; pip < 4; ++pip) {
        const float length = pip < 3 ? 0.2f : 0.75f, hertz = pip < 3 ? 587.f : 1175.f;
        track.Add(static_cast<float>(pip), length,
                  [=](float time) { return Buzz(hertz * time, 3, 0.25f) * Gate(time, length, 0.01f, 0.08f); });
    }
    return track.OneShot(0.55f);
}

}  // namespace

void WriteInterfaceSounds(const Generator& out) {
    out.Write("Ui/Click", Track(0.08f).Ping(0, 1150, 0.009f).Ping(0, 520, 0.012f, 0.6f).OneShot(0.45f));
    out.Write("Ui/CashGet0", Chime({84, 88, 91, 96}, 0.06f, 0.13f).OneShot(0.5f));
    out.Write("Ui/CashGet1", Chime({86, 93, 90, 98}, 0.06f, 0.13f).OneShot(0.5f));
    out.Write("Ui/CashSpend0", Spend(91, 84));
    out.Write("Ui/CashSpend1", Spend(93, 88));
    out.Write("Ui/RoundStart", RoundStart());
    out.Write("Ui/RoundEnd", Chime({79, 76, 79, 84}, 0.16f, 0.3f).OneShot(0.6f));
}

}  // namespace ct::art
