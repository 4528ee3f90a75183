/*
 * Synthesizes the sounds of a car, from tyres and collisions to horns and engines, and writes them
 * under Car/. The builders mix filtered noise, short bursts, pings and running tones on a track of
 * their own. Sounds that are held end in Loop, single events in OneShot. A loop's period is the
 * track length less the overlap, and where a loop has a steady pitch or beat, that fits the period
 * a whole number of times.
 */
#include "art/sounds/Sounds.h"

#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr float kRate = Track::kSampleRate;

/// Rubber that sticks and slips: a few narrow, wandering bands of noise.
SoundData Skid() {
    Track track(2.4f);
    for (const Vec2& band : {Vec2{930, 1}, Vec2{1410, 0.55f}, Vec2{1870, 0.4f}, Vec2{2790, 0.15f}}) {
        Filter filter;
        track.Add([&](float time) {
            // Every band reads the same noise row, so they slide together: the 930 Hz band sits at
            // 883.5 Hz for a noise of 0 and at 976.5 Hz for 1.
            filter.Tune(band.x * (0.95f + 0.1f * PerlinNoise(time * 7, 0.3f)), 45, kRate);
            return filter.BandPass(track.Noise()) * band.y;
        });
    }
    Filter road(500, 0.8f, kRate);
    return track.Add([&](float) { return road.BandPass(track.Noise()) * 0.1f; }).Loop(0.4f);
}

SoundData Gravel() {
    Track track(2.3f);
    Random random(3);
    Filter rumble(220, 0.7f, kRate);
    track.Add([&](float) { return rumble.LowPass(track.Noise()) * 3; });
    for (int stone = 0; stone < 520; ++stone)
        track.Burst(random.Range(0.f, 2.3f), random.Range(700.f, 4200.f), 3, 0.004f, random.Range(0.05f, 0.4f));
    return track.Loop(0.3f, 0.6f);
}

SoundData Scrape() {
    Track track(1.8f);
    for (const float hertz : {610.f, 1330.f, 2170.f, 3460.f}) {
        Filter filter(hertz, 9, kRate);
        track.Add([&](float time) { return filter.BandPass(track.Noise()) * PerlinNoise(time * 43, hertz / 97); });
    }
    return track.Loop(0.3f, 0.55f);
}

/// A thud and ringing panels; a hard one also scatters glass.
SoundData Impact(int seed, bool hard) {
    // Soft hits use seeds from 10 and hard ones from 40, so the same index gives different draws.
    // With more than 30 variants the two ranges would meet.
    Random random(static_cast<uint64_t>(seed) + (hard ? 40 : 10));
    Track track(hard ? 1.2f : 0.5f);
    track.Ping(0, random.Range(55.f, 80.f), hard ? 0.11f : 0.06f, 1.2f).Burst(0, 240, 1, 0.05f, 0.8f);
    for (int panel = 0; panel < (hard ? 14 : 4); ++panel) {
        const float start = random.Range(0.f, hard ? 0.16f : 0.03f);
        track.Burst(start, random.Range(350.f, hard ? 2600.f : 1000.f), 7, random.Range(0.02f, 0.07f), 0.4f);
    }
    for (int shard = 0; hard && shard < 26; ++shard) {
        const float start = random.Range(0.04f, 0.8f);
        track.Ping(start, random.Range(3200.f, 8000.f), 0.018f, 0.16f * (1 - start));
    }
    return track.OneShot(0.9f);
}

Track& Clack(Track& track, float start, float hertz, float level = 1) {
    // The body rings at a third of the click's pitch, so 1500 Hz gives a 500 Hz ping at half the
    // level.
    return track.Burst(start, hertz, 4, 0.006f, level).Ping(start, hertz / 3, 0.012f, level * 0.5f);
}

SoundData Clacks(std::initializer_list<Vec2> startsAndHertz, float peak) {
    Track track(0.25f);
    for (const Vec2& clack : startsAndHertz) Clack(track, clack.x, clack.y);
    return track.OneShot(peak);
}

SoundData EngineStart() {
    constexpr float kSeconds = 1.1f;
    Track track(kSeconds);
    Oscillator motor;
    Clack(track, 0, 1500).Add([&](float time) {
        // The phase 7 * time + 2 * time * time makes the strokes speed up, from 7 a second to
        // about 11 at the end.
        const float compression = 0.5f + 0.5f * Sine(time * (7 + 2 * time));
        // The pitch changes with every sample, so the oscillator has to add up the phase; hertz
        // times time would jump.
        return Buzz(motor.Advance(150 + 45 * compression + 40 * time), 9, 0.7f) * (0.1f + 0.14f * compression) *
               Gate(time, kSeconds, 0.05f, 0.25f);
    });
    for (float time = 0.08f; time < 1; time += 0.135f - 0.03f * time) track.Burst(time, 110, 1.5f, 0.035f, 0.5f);
    return track.OneShot();
}

SoundData EngineStop() {
    Track track(0.9f);
    // Each gap is 1.2 times the one before, so the firings at 0, 0.034 and 0.075 s spread out, and
    // the ninth and last comes at 0.56 s.
    for (float time = 0, gap = 0.034f; time < 0.7f; time += gap, gap *= 1.2f)
        track.Burst(time, 120 - 60 * time, 2, 0.03f, 1 - time).Ping(time, 62, 0.03f, 0.6f * (1 - time));
    return track.OneShot(0.6f);
}

SoundData Door(bool closing) {
    Track track(0.45f);
    Clack(track, 0, 2100, 0.5f);
    if (closing) return track.Ping(0.015f, 68, 0.06f, 1.4f).Burst(0.015f, 260, 1, 0.035f).OneShot(0.6f);
    return Clack(track, 0.07f, 1300).Burst(0.08f, 300, 1, 0.06f, 0.25f).OneShot(0.4f);
}

/// Whole frequencies, so that a second of it repeats.
SoundData Horn(std::initializer_list<int> tones, float rolloff) {
    Track track(1.1f);
    for (const int hertz : tones) {
        Oscillator reed;
        // tanh works on each tone by itself, so a chord isn't distorted into extra tones between
        // its notes.
        track.Add([&](float) { return std::tanh(Buzz(reed.Advance(static_cast<float>(hertz)), 10, rolloff)); });
    }
    return track.Loop(0.1f);
}

SoundData Fanfare() {
    constexpr float kNoteSeconds = 0.17f;
    Track track(1.3f);
    float start = 0;
    for (const int note : {67, 72, 76, 79, 76, 79}) {
        track.Add(start, kNoteSeconds, [&](float time) {
            return Buzz(Hertz(note) * time, 8, 0.72f) * Gate(time, kNoteSeconds, 0.01f, 0.03f);
        });
        start += kNoteSeconds;
    }
    return track.OneShot(0.7f);
}

SoundData Siren(float sweepsPerSecond) {
    // Four seconds remain after the overlap. They hold one sweep at 0.25 a second or fourteen at
    // 3.5, and 4000 cycles of the 1000 Hz mean, so sweep and tone both meet at the join. Other
    // rates need to be multiples of 0.25.
    Track track(4.05f);
    Oscillator tone;
    track.Add([&](float time) { return Buzz(tone.Advance(1000 + 350 * Sine(time * sweepsPerSecond)), 4, 0.4f); });
    return track.Loop(0.05f, 0.6f);
}

/// A steady engine, for playing at another pitch. `misfires` is the share of firings that fail.
SoundData EngineLoop(float firingsPerSecond, float hertz, float misfires) {
    // Two seconds remain after the overlap, and the rates in use put 112, 200 or 96 firings in
    // them. These are multiples of four, so the accent on each fourth firing keeps its beat across
    // the join.
    Track track(2.25f);
    Random random(7);
    for (int firing = 0; firing < static_cast<int>(2.25f * firingsPerSecond); ++firing) {
        const float start = static_cast<float>(firing) / firingsPerSecond;
        if (random.Chance(misfires)) {
            track.Burst(start, 1900, 6, 0.012f, 0.6f);
        } else {
            track.Ping(start, 95, 0.012f, firing % 4 == 0 ? 1 : 0.8f).Burst(start, hertz, 1.2f, 0.007f, 0.3f);
        }
    }
    return track.Loop(0.25f, 0.6f);
}

SoundData Limiter() {
    Track track(1.1f);
    // The clamp turns the sine into a nearly square gate: full above a sine of 0.25, silent below
    // -0.25. The one second that repeats holds 15 gates and 220 cycles.
    track.Add([](float time) { return Buzz(220 * time, 8, 0.7f) * Clamp01(0.5f + 2 * Sine(15 * time)); });
    return track.Loop(0.1f, 0.6f);
}

}  // namespace

void WriteCarSounds(const Generator& out) {
    out.Write("Car/Skid", Skid());
    out.Write("Car/Gravel", Gravel());
    out.Write("Car/Scrape", Scrape());
    for (int i = 0; i < 3; ++i) {
        out.Write(Format("Car/HitSoft{}", i), Impact(i, false));
        out.Write(Format("Car/HitHard{}", i), Impact(i, true));
    }
    out.Write("Car/Tic", Clacks({{0, 2600}}, 0.5f));
    out.Write("Car/Tac", Clacks({{0, 1800}}, 0.4f));
    out.Write("Car/GearUp", Clacks({{0, 700}, {0.06f, 1000}}, 0.4f));
    out.Write("Car/GearDown", Clacks({{0, 900}, {0.07f, 600}}, 0.4f));
    out.Write("Car/Lock", Clacks({{0, 1700}, {0.04f, 900}}, 0.45f));
    out.Write("Car/Unlock", Clacks({{0, 1000}, {0.09f, 1900}}, 0.45f));
    out.Write("Car/EngineStart", EngineStart());
    out.Write("Car/EngineStop", EngineStop());
    out.Write("Car/DoorOpen", Door(false));
    out.Write("Car/DoorClose", Door(true));

    out.Write("Car/Horn0", Horn({410, 510}, 0.7f));
    out.Write("Car/Horn1", Horn({560}, 0.6f));
    out.Write("Car/Horn2", Horn({294, 370}, 0.78f));
    out.Write("Car/Horn3", Horn({147, 185, 220}, 0.85f));
    out.Write("Car/Horn4", Horn({622, 784}, 0.65f));
    out.Write("Car/Horn5", Fanfare());
    out.Write("Car/Siren", Siren(0.25f));
    out.Write("Car/SirenAlt", Siren(3.5f));

    out.Write("Car/TrafficEngine", EngineLoop(56, 320, 0));
    out.Write("Car/EngineOn", EngineLoop(100, 700, 0));
    out.Write("Car/EngineOff", EngineLoop(100, 260, 0));
    out.Write("Car/EngineBroken", EngineLoop(48, 420, 0.3f));
    out.Write("Car/Limiter", Limiter());
}

}  // namespace ct::art
