/*
 * Checks sound at several depths: the raw samples of the engine model, the timekeeping and loading
 * of clips without a device, what a device really plays, and the level of the sound files
 * themselves. The device tests have OpenAL write a wave file: they choose that driver before
 * SoundDevice::Open, let real time pass while frames run, and read the file back after
 * Audio::Shutdown. The engine tests need no scene, since Listen renders into a buffer and LevelAt
 * measures one frequency in it.
 */
#include "platform/audio/Audio.h"

#include <complex>
#include <fstream>
#include <thread>
#include "platform/audio/EngineSynth.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "support/TestGame.h"

namespace ct {
namespace {

constexpr float kRate = 44100;

/// One second, once the engine has settled.
std::vector<float> Listen(EngineLayout layout, const EngineDrive& drive) {
    EngineModel model(layout, kRate);
    std::vector<float> samples(static_cast<size_t>(kRate));
    // The same model renders over the same buffer three times, so its state carries on and only
    // the third second is returned.
    for (int second = 0; second < 3; ++second) model.Render(samples, drive);
    return samples;
}

float LevelAt(const std::vector<float>& samples, float hertz) {
    // Multiplies the samples by a phasor turning at the given frequency and sums them, so that
    // other frequencies largely cancel out. A sine of amplitude A at that frequency sums to A *
    // size / 2, hence the factor 2 / size, which gives A back.
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i)
        sum += std::polar(1., 2 * M_PI * hertz * i / kRate) * double{samples[i]};
    return static_cast<float>(2 * std::abs(sum) / samples.size());
}

TEST(EngineModel, SoundsAtItsFiringFrequencyAndLouderUnderLoad) {
    using enum EngineLayout;
    for (const auto& [layout, cylinders] : {std::pair{InlineFour, 4}, {InlineSix, 6}, {VSix, 6}, {VEight, 8}}) {
        SCOPED_TRACE(static_cast<int>(layout));
        // A cylinder of a four-stroke engine fires once in two turns, so 3000 rpm gives 25 firings
        // a second for each: 100 Hz for four cylinders, 150 for six, 200 for eight.
        const float firing = 3000.f / 120 * cylinders;
        const std::vector<float> pulling = Listen(layout, {.rpm = 3000, .load = 1});
        EXPECT_GT(LevelAt(pulling, firing), 0.05f);
        EXPECT_GT(LevelAt(pulling, firing), 8 * LevelAt(pulling, firing + 12));
        EXPECT_GT(LevelAt(pulling, firing), 1.3f * LevelAt(Listen(layout, {.rpm = 3000}), firing));
    }
}

TEST(EngineModel, AVeeSixHasAnUndertoneThatAStraightSixLacks) {
    const EngineDrive drive{.rpm = 3000, .load = 1};
    // 75 Hz is half the firing frequency of six cylinders at 3000 rpm.
    EXPECT_GT(LevelAt(Listen(EngineLayout::VSix, drive), 75), 4 * LevelAt(Listen(EngineLayout::InlineSix, drive), 75));
}

TEST(EngineModel, NeverClipsWhateverItIsFed) {
    // The value goes into several inputs at once, not only the rpm. A NaN sample fails the check
    // too, since no comparison with NaN is true.
    for (const float rpm : {0.f, 7000.f, 1e9f, std::nanf("")}) {
        for (const float sample : Listen(EngineLayout::VEight, {rpm, rpm, 1, true, rpm}))
            ASSERT_LT(std::abs(sample), 0.9f);
    }
}

TEST(AudioSource, KeepsTimeWithoutADevice) {
    TestGame game;
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    source.clip = AudioClip::Load("Car/Horn0");
    ASSERT_TRUE(source.clip);
    source.pitch = 2;
    source.Play();
    // At pitch 2 the clip lasts half its length, so it still plays after 0.4 of it and has ended
    // after 0.6.
    game.Run(source.clip->Length() * 0.4f);
    EXPECT_TRUE(source.IsPlaying());
    game.Run(source.clip->Length() * 0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    game.Run(2);
    source.Object().SetActive(false);
    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "a loop outlasts being switched off and on in one go";
    source.Object().SetActive(false);
    // The frame that runs while the object is off is what ends the loop, unlike the switch above.
    game.Frames();
    source.Object().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, ASoundReadWhileTheLastSceneShowsIsTheOneThatTheNextSceneLoads) {
    constexpr std::string_view kHorn = "Car/Horn0";
    TestGame game;
    std::shared_ptr<AudioClip> built;
    const SceneEntry quiet("Quiet", [&] { built = AudioClip::Load(kHorn); });
    AudioClip::ReadAhead(kHorn);
    AudioClip::ReadAhead("Car/NoSuchHorn");  // Load says what is missing.
    game.LoadScene("Quiet");

    const std::optional<SoundData> read = ReadWav(*Resources::File(Format("Sounds/{}.wav", kHorn)));
    ASSERT_TRUE(built && read);
    EXPECT_FLOAT_EQ(built->Length(), read->Seconds());
    // Asked again while it is loaded, nothing is read, and the next load is the same clip.
    AudioClip::ReadAhead(kHorn);
    EXPECT_EQ(AudioClip::Load(kHorn), built);
}

/// A sound device that writes what it hears to a file of the test's own; it plays in real time.
Path RecordToFile(TestGame& game) {
    Path recording = game.dataFolder / "out.wav";
    const Path settings = game.dataFolder / "openal.conf";
    std::ofstream(settings) << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n[wave]\nfile="
                            << recording.string() << "\n";
    // Must come before SoundDevice::Open, because OpenAL Soft reads its settings when it starts.
    // ALSOFT_DRIVERS would override the driver named in the file, so it is removed.
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    return recording;
}

TEST(Audio, AnEngineOnTheRightReachesTheDeviceOnTheRight) {
    TestGame game;
    const Path recording = RecordToFile(game);
    ASSERT_TRUE(SoundDevice::Open());
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({6, 0, 0});
    car.Add<EngineSynth>().rpm = 3000;
    constexpr uintmax_t kEnoughBytes = 80'000;
    // 80,000 bytes are 20,000 stereo frames of 4 bytes. The limit of 2000 rounds, at least 20 s,
    // ends the wait if the device writes too little.
    for (int frame = 0; frame < 2000 && std::filesystem::file_size(recording) < kEnoughBytes; ++frame) {
        game.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    DestroyNow(&car);
    Audio::Shutdown();

    std::ifstream file(recording, std::ios::binary);
    file.seekg(400);  // Past the header, on a whole frame.
    double left = 0, right = 0;
    for (std::array<int16_t, 2> frame; file.read(reinterpret_cast<char*>(frame.data()), sizeof frame);)
        left += std::abs(frame[0]), right += std::abs(frame[1]);
    // Over some 20,000 frames this is an average of about 50 out of 32767, so that a near-silent
    // recording cannot pass on the ratio alone.
    EXPECT_GT(right, 1e6);
    EXPECT_GT(right, 2 * left);
}

/// Runs frames for about that long on the real clock, so that the device plays it.
void PlayFor(TestGame& game, float seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        game.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(Audio, ASoundStoppedMidwayEndsWithoutAClick) {
    TestGame game;
    const Path recording = RecordToFile(game);
    ASSERT_TRUE(SoundDevice::Open());
    constexpr float kHertz = 440, kLoudness = 0.8f;
    SoundData tone;
    // 44100 samples hold exactly 440 waves, so the loop's own seam makes no step that could be
    // taken for a click.
    for (int i = 0; i < 44100; ++i)
        tone.samples.push_back(kLoudness *
                               std::sin(2 * static_cast<float>(M_PI) * kHertz * static_cast<float>(i) / kRate));
    SceneObject& speaker = SceneObject::Create("Speaker");
    AudioSource& source = speaker.Add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(tone);
    source.loop = true;
    source.Play();
    PlayFor(game, 0.3f);
    source.Stop();
    PlayFor(game, 0.15f);
    source.Play();
    PlayFor(game, 0.2f);
    DestroyNow(&speaker);  // Gone mid-sound as well, as at a change of scene.
    PlayFor(game, 0.15f);
    Audio::Shutdown();

    std::ifstream file(recording, std::ios::binary);
    file.seekg(400);
    // A tone of this pitch and loudness moves at most this far from one sample to the next; a cut moves much further.
    const float kSmoothStep = 2 * static_cast<float>(M_PI) * kHertz / kRate * kLoudness * 32767;
    int largestStep = 0, loudest = 0;
    std::array<int16_t, 2> last{};
    file.read(reinterpret_cast<char*>(last.data()), sizeof last);
    for (std::array<int16_t, 2> frame; file.read(reinterpret_cast<char*>(frame.data()), sizeof frame); last = frame) {
        largestStep = std::max(largestStep, std::abs(frame[0] - last[0]));
        loudest = std::max<int>(loudest, std::abs(frame[0]));
    }
    // Without this, a silent recording would pass as free of clicks.
    EXPECT_GT(loudest, 5000) << "the tone was heard";
    EXPECT_LT(largestStep, 2 * kSmoothStep);
}

TEST(Sounds, EveryOneIsAudibleAndNoneClips) {
    TestGame game;
    const std::vector<std::string> names = Resources::FilesUnder("Sounds/");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::optional<SoundData> sound = ReadWav(*Resources::File(name));
        ASSERT_TRUE(sound) << name;
        const auto [low, high] = std::ranges::minmax(sound->samples);
        // The span from lowest to highest sample shows that there is something to hear; the next
        // check takes the larger swing to either side.
        EXPECT_GT(high - low, 0.2f) << name;
        EXPECT_LT(std::max(high, -low), 0.99f) << name;
    }
}

}  // namespace

}  // namespace ct
