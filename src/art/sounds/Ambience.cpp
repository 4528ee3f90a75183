/*
 * Synthesizes four looping backgrounds, mostly from filtered noise, and writes them under
 * Ambience/. Each one lays one or two washes from AddWash on a fresh track and ends in Loop, which
 * joins the end to the start. Horns, songs and echoes go in before Loop, so the join takes them in
 * too.
 */
#include "art/sounds/Sounds.h"

namespace ct::art {
namespace {

constexpr float kSeconds = 18;
constexpr float kOverlap = 2;

/// Noise below a frequency that rises and falls with its loudness, `gusts` times a second.
Track& AddWash(Track& track, float lowHertz, float highHertz, float gusts, float level) {
    Filter filter;
    return track.Add([&](float time) {
        // The second noise coordinate comes from lowHertz, so washes with different bases swell
        // independently: 90 Hz reads row 1.17 and 300 Hz row 3.9.
        const float swell = SmoothStep(0, 1, PerlinNoise(time * gusts, lowHertz / 77));
        filter.Tune(Lerp(lowHertz, highHertz, swell), 0.7f, Track::kSampleRate);
        return filter.LowPass(track.Noise()) * (0.3f + swell) * level;
    });
}

SoundData City() {
    Track track(kSeconds);
    AddWash(AddWash(track, 90, 160, 0.2f, 3), 300, 900, 0.35f, 0.5f);
    for (const Vec2& horn : {Vec2{4.2f, 420}, Vec2{4.55f, 420}, Vec2{11.7f, 350}}) {
        track.Add(horn.x, 0.25f,
                  [=](float time) { return Buzz(horn.y * time, 3, 0.4f) * Gate(time, 0.25f, 0.03f, 0.1f) * 0.025f; });
    }
    return track.Echo(0.21f, 0.3f).Loop(kOverlap, 0.5f);
}

SoundData Birds() {
    Track track(kSeconds);
    Random random(11);
    AddWash(track, 400, 1500, 0.3f, 0.12f);
    for (int song = 0; song < 15; ++song) {
        // The last two seconds stay free for the song: at most seven chirps of 0.13 s, spaced 1.6
        // lengths apart, end about 1.59 s after its start.
        const float start = random.Range(0.f, kSeconds - 2), hertz = random.Range(2300.f, 4200.f);
        const float sweep = random.Range(-5000.f, 6000.f), length = random.Range(0.05f, 0.13f);
        const float level = random.Range(0.05f, 0.3f);
        for (int chirp = random.Range(2, 7); chirp > 0; --chirp) {
            track.Add(start + static_cast<float>(chirp) * length * 1.6f, length, [=](float time) {
                // Half a sine cycle over the chirp is its envelope, from zero up and back.
                return Sine((hertz + sweep * time) * time + 0.6f * Sine(45 * time)) * Sine(time / length / 2) * level;
            });
        }
    }
    return track.Echo(0.13f, 0.2f).Loop(kOverlap, 0.45f);
}

SoundData Sea() {
    // Three waves fill the 16 s that remain after the overlap, so the loop comes round at the
    // start of a wave.
    constexpr float kWaveSeconds = (kSeconds - kOverlap) / 3;
    Track track(kSeconds);
    Filter surf;
    AddWash(track, 120, 260, 0.3f, 1.5f).Add([&](float time) {
        const float phase = Repeat(time / kWaveSeconds, 1);
        // A wave takes a quarter of its 5.33 s to rise and the rest to fall.
        const float wave = SmoothStep(0, 1, phase / 0.25f) * SmoothStep(1, 0, (phase - 0.25f) / 0.75f);
        surf.Tune(500 + 2600 * wave, 0.6f, Track::kSampleRate);
        return surf.LowPass(track.Noise()) * (0.1f + wave);
    });
    return track.Loop(kOverlap, 0.55f);
}

SoundData Wind() {
    Track track(kSeconds);
    return AddWash(AddWash(track, 150, 520, 0.3f, 1), 500, 1300, 0.45f, 0.15f).Loop(kOverlap, 0.5f);
}

}  // namespace

void WriteAmbience(const Generator& out) {
    out.Write("Ambience/City", City());
    out.Write("Ambience/Birds", Birds());
    out.Write("Ambience/Sea", Sea());
    out.Write("Ambience/Wind", Wind());
}

}  // namespace ct::art
