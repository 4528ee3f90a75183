#include "platform/audio/Audio.h"

#include <complex>
#include <fstream>
#include <thread>
#include "platform/audio/EngineSynth.h"
#include "platform/scene/Resources.h"
#include "support/TestGame.h"

namespace ct {
namespace {

constexpr float kRate = 44100;

/// One second, once the engine has settled.
std::vector<float> Listen(EngineLayout layout, const EngineDrive& drive) {
    EngineModel model(layout, kRate);
    std::vector<float> samples(static_cast<size_t>(kRate));
    for (int second = 0; second < 3; ++second) model.Render(samples, drive);
    return samples;
}

float LevelAt(const std::vector<float>& samples, float hertz) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i)
        sum += std::polar(1., 2 * M_PI * hertz * i / kRate) * double{samples[i]};
    return static_cast<float>(2 * std::abs(sum) / samples.size());
}

TEST(EngineModel, SoundsAtItsFiringFrequencyAndLouderUnderLoad) {
    using enum EngineLayout;
    for (const auto& [layout, cylinders] : {std::pair{InlineFour, 4}, {InlineSix, 6}, {VSix, 6}, {VEight, 8}}) {
        SCOPED_TRACE(static_cast<int>(layout));
        const float firing = 3000.f / 120 * cylinders;
        const std::vector<float> pulling = Listen(layout, {.rpm = 3000, .load = 1});
        EXPECT_GT(LevelAt(pulling, firing), 0.05f);
        EXPECT_GT(LevelAt(pulling, firing), 8 * LevelAt(pulling, firing + 12));
        EXPECT_GT(LevelAt(pulling, firing), 1.3f * LevelAt(Listen(layout, {.rpm = 3000}), firing));
    }
}

TEST(EngineModel, AVeeSixHasAnUndertoneThatAStraightSixLacks) {
    const EngineDrive drive{.rpm = 3000, .load = 1};
    EXPECT_GT(LevelAt(Listen(EngineLayout::VSix, drive), 75), 4 * LevelAt(Listen(EngineLayout::InlineSix, drive), 75));
}

TEST(EngineModel, NeverClipsWhateverItIsFed) {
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
    game.Frames();
    source.Object().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, AnEngineOnTheRightReachesTheDeviceOnTheRight) {
    TestGame game;
    const Path recording = game.dataFolder / "out.wav", settings = game.dataFolder / "openal.conf";
    std::ofstream(settings) << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n[wave]\nfile="
                            << recording.string() << "\n";
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    ASSERT_TRUE(SoundDevice::Open());
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({6, 0, 0});
    car.Add<EngineSynth>().rpm = 3000;
    constexpr uintmax_t kEnoughBytes = 80'000;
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
    EXPECT_GT(right, 1e6);
    EXPECT_GT(right, 2 * left);
}

TEST(Sounds, EveryOneIsAudibleAndNoneClips) {
    TestGame game;
    const std::vector<std::string> names = Resources::FilesUnder("Sounds/");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::optional<SoundData> sound = ReadWav(*Resources::File(name));
        ASSERT_TRUE(sound) << name;
        const auto [low, high] = std::ranges::minmax(sound->samples);
        EXPECT_GT(high - low, 0.2f) << name;
        EXPECT_LT(std::max(high, -low), 0.99f) << name;
    }
}

}  // namespace

}  // namespace ct
