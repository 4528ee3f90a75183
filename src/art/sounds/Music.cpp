/*
 * Renders two pieces of music from written-out parts and writes them under Music/. A Section holds
 * four bars of chords, rhythms and melody; Band strings sections together and plays them onto one
 * track in two passes, harmony before the echo and rhythm after it. EachBar walks the bars of the
 * whole piece, EachHit turns the signs of a rhythm into start times, and the instrument methods
 * add their tones there. Time is counted in sixteenths, and `step` converts it to seconds.
 */
#include "art/sounds/Sounds.h"

#include <array>
#include <string_view>

namespace ct::art {
namespace {

constexpr int kStepsPerBar = 16;
constexpr int kBarsPerSection = 4;
// Room after the last bar for the echoes and for the pad, which runs three sixteenths past its
// bar.
constexpr float kTailSeconds = 3;

struct Chord {
    int bass;
    std::array<int, 4> notes;
};

struct Note {
    int step;  ///< Sixteenths from the start of the section.
    int pitch;
    int steps;
};

/// Four bars. Rhythms have one sign for each sixteenth of a bar, and '.' is a rest.
struct Section {
    std::array<Chord, kBarsPerSection> chords;
    // These views own nothing, so their text must outlive the section; the literals used here do.
    std::string_view kick, snare, hat;
    std::string_view bass;  ///< 'x' the root, '5' its fifth, '8' its octave.
    std::string_view keys;  ///< 'x' the whole chord, '0' to '3' one of its notes.
    std::vector<Note> melody;
};

/// Plays sections one after another, with drums, bass, keys, a pad and a lead.
class Band {
public:
    // 15 / beatsPerMinute is a quarter of a beat: 0.153 s at 98. The track's length comes from
    // Length(), which reads `step` and `sections`, so those members must stay declared before
    // `track`.
    Band(float beatsPerMinute, float swing, std::vector<Section> sections)
        : step(15 / beatsPerMinute), swing(swing), sections(std::move(sections)), track(Length() + kTailSeconds) {}

    SoundData Perform() {
        // Only what is played before the echo gets it: bass and drums stay dry.
        EachBar([this](const Section& section, int bar) { PlayHarmony(section, bar); });
        track.Echo(step * 3, 0.28f).Echo(0.043f, 0.2f);
        EachBar([this](const Section& section, int bar) { PlayRhythm(section, bar); });
        return track.OneShot(0.75f);
    }

private:
    float Length() const { return step * kStepsPerBar * kBarsPerSection * static_cast<float>(sections.size()); }
    float At(int bar, int sixteenth) const {
        // Swing delays odd sixteenths by that share of a step: with 0.2, sixteenth 1 sounds at 1.2
        // steps. The sixteenth may pass 15, since a melody counts on from its section's first bar:
        // bar 4 and step 22 give sixteenth 86.
        return (static_cast<float>(bar * kStepsPerBar + sixteenth) + (sixteenth % 2 == 1 ? swing : 0)) * step;
    }
    void EachBar(const std::function<void(const Section&, int bar)>& play) const {
        // `bar` counts through the whole piece, as At needs it; the players take the remainder to
        // find the chord. Counting from 0, bar 9 is bar 1 of section 2.
        for (int bar = 0; bar < static_cast<int>(sections.size()) * kBarsPerSection; ++bar)
            play(sections[static_cast<size_t>(bar / kBarsPerSection)], bar);
    }
    void EachHit(std::string_view rhythm, int bar, const std::function<void(float start, char sign)>& play) const {
        for (size_t i = 0; i < rhythm.size(); ++i) {
            // An empty rhythm plays nothing, which is how WithoutDrums silences a part.
            if (rhythm[i] != '.') play(At(bar, static_cast<int>(i)), rhythm[i]);
        }
    }

    void PlayHarmony(const Section& section, int bar) {
        const Chord& chord = section.chords[static_cast<size_t>(bar % kBarsPerSection)];
        for (const int note : chord.notes) Pad(At(bar, 0), note);
        EachHit(section.keys, bar, [&](float start, char sign) {
            // Single notes sound an octave above the chord. The sign becomes an index into four
            // notes, so only '0' to '3' may appear here besides 'x' and '.'.
            if (sign != 'x') return Keys(start, chord.notes[static_cast<size_t>(sign - '0')] + 12, 0.16f, 0.13f);
            for (const int note : chord.notes) Keys(start, note, 0.38f, 0.085f);
        });
        // The melody covers the whole section, so it is played once, from the first bar.
        if (bar % kBarsPerSection != 0) return;
        for (const Note& note : section.melody)
            Lead(At(bar, note.step), note.pitch, static_cast<float>(note.steps) * step);
    }

    void PlayRhythm(const Section& section, int bar) {
        const int root = section.chords[static_cast<size_t>(bar % kBarsPerSection)].bass;
        EachHit(section.bass, bar, [&](float start, char sign) {
            Bass(start, root + (sign == '8' ? 12 : sign == '5' ? 7 : 0));
        });
        EachHit(section.kick, bar, [&](float start, char) {
            track.Add(start, 0.4f, [](float time) {
                // The extra phase dies away quickly and makes the pitch drop from about 147 Hz to
                // 48 Hz.
                return Sine(48 * time + 2.6f * (1 - std::exp(-time * 38))) * std::exp(-time * 14) * 0.6f;
            });
        });
        EachHit(section.snare, bar, [&](float start, char) {
            track.Burst(start, 2200, 0.7f, 0.055f, 0.2f).Ping(start, 190, 0.04f, 0.16f);
        });
        EachHit(section.hat, bar,
                [&](float start, char sign) { track.Burst(start, 9000, 1.2f, sign == 'o' ? 0.06f : 0.014f, 0.06f); });
    }

    /// An electric piano: a sine whose bright edge dies away first.
    void Keys(float start, int note, float decay, float level) {
        track.Add(start, decay * 5, [=, hertz = Hertz(note)](float time) {
            // The modulator runs at the note's own frequency, so what it adds are harmonics, in
            // tune. After five decays the level is below 1 %, and Gate takes the rest to zero.
            return Sine(hertz * time + 0.22f * std::exp(-time * 7) * Sine(hertz * time)) * std::exp(-time / decay) *
                   Gate(time, decay * 5, 0.004f, 0.1f) * level;
        });
    }
    void Pad(float start, int note) {
        // Reaches three sixteenths into the next bar, so one chord fades out while the next fades
        // in.
        const float length = step * (kStepsPerBar + 3);
        track.Add(start, length, [=, hertz = Hertz(note)](float time) {
            return (Buzz(hertz * 0.997f * time, 2, 0.4f) + Sine(hertz * 1.003f * time)) *
                   Gate(time, length, 0.5f, 0.6f) * 0.02f;
        });
    }
    void Lead(float start, int note, float length) {
        track.Add(start, length + 0.1f, [=, hertz = Hertz(note)](float time) {
            // Added to the phase and not to the frequency, so it can't pull the note out of tune
            // over time. It takes half a second to reach full depth.
            const float vibrato = 0.1f * Clamp01(time * 2) * Sine(5.2f * time);
            return Buzz(hertz * time + vibrato, 4, 0.2f + 0.3f * std::exp(-time * 5)) *
                   Gate(time, length + 0.1f, 0.015f, 0.14f) * 0.13f;
        });
    }
    void Bass(float start, int note) {
        const float length = step * 1.9f;
        track.Add(start, length, [=, hertz = Hertz(note)](float time) {
            return Buzz(hertz * time, 5, 0.25f + 0.35f * std::exp(-time * 12)) * Gate(time, length, 0.005f, 0.07f) *
                   0.27f;
        });
    }

    float step;  ///< s.
    float swing;
    std::vector<Section> sections;
    Track track;
};

Section WithoutDrums(Section section) {
    // The hat stays, and the melody goes too. The section came by value, so the caller's own is
    // unchanged.
    section.kick = section.snare = {};
    section.melody.clear();
    return section;
}

/// An easy afternoon groove in C.
SoundData Boulevard() {
    const Chord f{41, {57, 60, 64, 67}}, em{40, {55, 59, 62, 67}}, dm{38, {53, 57, 60, 64}};
    const Chord c{36, {55, 59, 62, 64}}, am{33, {55, 60, 64, 69}}, g{43, {55, 59, 62, 65}};
    Section verse{{f, em, dm, c},     "x.....x...x.....", "....x.......x...",
                  "x.xxx.x.x.xxx.o.", "x.....x...5...8.", "x.....x.....x..."};
    verse.melody = {{2, 76, 2},  {4, 79, 2},  {6, 81, 6},  {14, 79, 2}, {16, 76, 4}, {22, 74, 6},
                    {34, 72, 2}, {36, 74, 2}, {38, 77, 4}, {44, 76, 2}, {46, 74, 2}, {48, 76, 10}};
    Section answer = verse;
    // Keeps the notes of the first two bars; the new ending starts in the third.
    answer.melody.resize(6);
    answer.melody.insert(answer.melody.end(),
                         {{34, 77, 2}, {36, 76, 2}, {38, 74, 4}, {44, 69, 2}, {46, 71, 2}, {48, 72, 12}});
    Section chorus = verse;
    chorus.chords = {dm, g, em, am};
    chorus.keys = "x..2.1x..3.2x.1.";
    chorus.melody = {{0, 81, 6},  {6, 84, 4},  {10, 81, 4}, {16, 83, 6}, {22, 79, 8},
                     {32, 79, 6}, {38, 83, 4}, {42, 79, 4}, {48, 81, 6}, {54, 76, 8}};
    return Band(98, 0.2f, {WithoutDrums(verse), verse, answer, chorus, chorus, answer, WithoutDrums(verse)}).Perform();
}

/// Pulsing arpeggios in A minor.
SoundData NightDrive() {
    const Chord am{33, {57, 60, 64, 69}}, f{29, {53, 57, 60, 65}}, c{36, {55, 60, 64, 67}};
    const Chord g{31, {55, 59, 62, 67}}, dm{38, {53, 57, 62, 65}}, em{40, {55, 59, 64, 67}};
    const Section pulse{{am, f, c, g},      "x...x...x...x...", "....x.......x...",
                        "..o...x...o...xx", "x.x.8.x.x.x.8.x.", "0.1.2.13.2.1.21."};
    Section verse = pulse;
    verse.melody = {{0, 76, 6},  {6, 74, 2},  {8, 72, 4},  {12, 76, 4}, {16, 77, 6}, {22, 76, 2},
                    {24, 72, 8}, {32, 76, 6}, {38, 79, 2}, {40, 76, 4}, {44, 72, 4}, {48, 74, 12}};
    Section chorus = pulse;
    chorus.chords = {f, g, dm, em};
    chorus.melody = {{0, 81, 10}, {12, 84, 4}, {16, 83, 6}, {22, 81, 2}, {24, 79, 8},
                     {32, 77, 6}, {38, 81, 6}, {44, 77, 4}, {48, 76, 8}, {56, 79, 6}};
    return Band(112, 0, {WithoutDrums(pulse), pulse, verse, verse, chorus, chorus, verse, WithoutDrums(pulse)})
        .Perform();
}

}  // namespace

void WriteMusic(const Generator& out) {
    out.Write("Music/Boulevard", Boulevard());
    out.Write("Music/NightDrive", NightDrive());
}

}  // namespace ct::art
