#include "platform/audio/EngineModel.h"

namespace ct {

struct EngineModel::Design {
    struct Firing {
        int bank;
        float strength;
        float interval;  ///< Until the next, in even intervals.
    };

    std::vector<Firing> order;
    std::array<float, 2> pipeSeconds;  ///< There and back, for each bank.
    float bodyHertz;                   ///< The silencer's own note.
    float brightness;                  ///< Hz let through at full load.
    float roughness;                   ///< How much one firing differs from the next.
};

namespace {

constexpr float kGlideSeconds = 0.03f;
constexpr float kFadeInSeconds = 0.08f;
constexpr float kLimiterHertz = 15;
constexpr float kWhineHertzPerKmh = 38;
constexpr float kPulseShare = 0.28f;  // Of a firing interval, in which a pulse dies away.

const EngineModel::Design& DesignOf(EngineLayout layout) {
    static const EngineModel::Design kDesigns[] = {
        // 1-3-4-2 into one short pipe: buzzy.
        {{{0, 1, 1}, {0, 0.88f, 1}, {0, 0.97f, 1}, {0, 0.8f, 1}}, {0.0043f, 0.0043f}, 210, 2300, 0.1f},
        // 1-5-3-6-2-4 into two pipes of almost one length: smooth and singing.
        {{{0, 1, 1}, {1, 0.98f, 1}, {0, 0.97f, 1}, {1, 1, 1}, {0, 0.96f, 1}, {1, 0.98f, 1}},
         {0.0052f, 0.0054f},
         340,
         2900,
         0.04f},
        // The banks take turns, a little unevenly, into unlike pipes: a rasp.
        {{{0, 1, 0.93f}, {1, 0.7f, 1.07f}, {0, 0.92f, 0.93f}, {1, 0.78f, 1.07f}, {0, 1, 0.93f}, {1, 0.66f, 1.07f}},
         {0.0049f, 0.0074f},
         165,
         2100,
         0.09f},
        // A cross-plane crank fires each bank twice running once a cycle: the burble.
        {{{0, 1, 1},
          {1, 0.55f, 1},
          {1, 0.65f, 1},
          {0, 1, 1},
          {1, 0.5f, 1},
          {0, 0.95f, 1},
          {0, 1.15f, 1},
          {1, 0.55f, 1}},
         {0.0081f, 0.0123f},
         98,
         1400,
         0.14f},
    };
    return kDesigns[static_cast<int>(layout)];
}

}  // namespace

float EngineModel::Pipe::Step(float input, float reflection) {
    constexpr float kWallLoss = 0.3f;  // The high notes die first.
    echo += (line[head] - echo) * kWallLoss;
    const float out = line[head] = input - echo * reflection;
    head = (head + 1) % line.size();
    return out;
}

EngineModel::EngineModel(EngineLayout layout, float sampleRate)
    : design(DesignOf(layout)),
      sampleRate(sampleRate),
      body(design.bodyHertz, 2.2f, sampleRate),
      rumbleCut(32, 0.7f, sampleRate) {
    for (size_t bank = 0; bank < pipes.size(); ++bank)
        pipes[bank].line.resize(static_cast<size_t>(design.pipeSeconds[bank] * sampleRate));
}

void EngineModel::Fire(const EngineDrive& drive) {
    constexpr float kPopAboveRpm = 3200;
    cylinder = (cylinder + 1) % design.order.size();
    const Design::Firing& firing = design.order[cylinder];
    untilFiring += firing.interval;

    float strength = firing.strength * (0.42f + 0.58f * load) * (1 + design.roughness * random.Range(-1.f, 1.f));
    if (drive.limiting && limiterPhase < 0.45f) strength *= 0.2f;
    // Unburnt fuel goes off in the pipe when the throttle closes.
    if (load < 0.1f && rpm > kPopAboveRpm && random.Chance(0.02f * drive.aggressiveness)) strength *= 4;
    pipes[static_cast<size_t>(firing.bank)].pulse += strength;
}

void EngineModel::Render(std::span<float> samples, const EngineDrive& drive) {
    const float targetRpm = std::isfinite(drive.rpm) ? Clamp(drive.rpm, 300, 12000) : 300;
    const float targetLoad = std::isfinite(drive.load) ? Clamp01(drive.load) : 0;
    const float reverseKmh = std::isfinite(drive.reverseKmh) ? Clamp(drive.reverseKmh, 0, 100) : 0;
    if (fadeIn == 0) rpm = targetRpm;

    const float glide = 1 / (kGlideSeconds * sampleRate);
    const float openness = (0.25f + 0.75f * load) * (0.45f + rpm / 9000) * (1 + 0.5f * drive.aggressiveness);
    muffler.Tune(260 + design.brightness * openness, 0.8f, sampleRate);
    intake.Tune(500 + rpm * 0.22f, 1.4f, sampleRate);
    const float firingsPerRpm = static_cast<float>(design.order.size()) / 120 / sampleRate;

    for (float& sample : samples) {
        rpm += (targetRpm - rpm) * glide;
        load += (targetLoad - load) * glide;
        whine += (Clamp01(reverseKmh / 15) - whine) * glide;
        fadeIn = std::min(fadeIn + 1 / (kFadeInSeconds * sampleRate), 1.f);
        limiterPhase = Repeat(limiterPhase + kLimiterHertz / sampleRate, 1);
        whinePhase = Repeat(whinePhase + reverseKmh * kWhineHertzPerKmh / sampleRate, 1);

        const float step = rpm * firingsPerRpm;
        untilFiring -= step;
        if (untilFiring <= 0) Fire(drive);
        const float noise = random.Range(-1.f, 1.f);
        float exhaust = 0, gas = 0;
        for (Pipe& pipe : pipes) {
            pipe.pulse *= 1 - step / kPulseShare;
            gas += pipe.pulse;
            exhaust += pipe.Step(pipe.pulse * (1 + noise * (0.2f + 0.3f * drive.aggressiveness)), 0.5f);
        }
        exhaust = rumbleCut.HighPass(exhaust);
        const float mix = muffler.LowPass(exhaust) + body.BandPass(exhaust) * 1.1f +
                          intake.BandPass(noise * gas) * 0.5f * load + std::sin(2 * kPi * whinePhase) * 0.05f * whine;
        sample = std::tanh(mix * (1.1f + 0.7f * drive.aggressiveness)) * 0.8f * fadeIn;
    }
}

}  // namespace ct
