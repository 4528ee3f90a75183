/*
 * Builds one engine sound by its registered type name, feeds it revs, damage, gas and a running
 * flag, and compares the volume and pitch of its four audio loops with a table. Loops() reads the
 * sources in component order, so the table rows must list them in that same order.
 */
#include "game/vehicle/EngineSoundController.h"
#include "support/TestGame.h"

namespace ct {
namespace {

/// The on-throttle, off-throttle, broken-engine and limiter loops, as volume and pitch.
std::vector<std::pair<float, float>> Loops(const SceneObject& object) {
    std::vector<std::pair<float, float>> loops;
    for (Component* part : object.Components()) {
        if (const auto* source = dynamic_cast<AudioSource*>(part)) {
            // Silent loops count too: a source at volume 0 has to keep playing.
            EXPECT_TRUE(source->loop && source->IsPlaying());
            loops.emplace_back(source->volume, source->pitch);
        }
    }
    return loops;
}

TEST(EngineSoundController, AnEnginePlacedByAnAuthorFollowsRevsGasAndDamageAndStopsWithTheEngine) {
    TestGame game;
    const ComponentType* type = ComponentType::Find("EngineSoundController");  // As the editor offers it.
    ASSERT_TRUE(type);
    SceneObject& generator = SceneObject::Create("Generator");
    auto& engine = static_cast<EngineSoundController&>(generator.Add(*type));
    engine.onClip = engine.offClip = engine.brokenEngineClip = engine.limiterClip =
        AudioClip::Load("Car/TrafficEngine");

    struct Case {
        float rpm, damage, gas;
        bool running;
        std::vector<std::pair<float, float>> loops;
    };
    const Case cases[] = {
        {1.5f, 0, 1, true, {{0.6f, 2}, {0, 2}, {0, 1.6f}, {0.4f, 1}}},  // Revs beyond the top pitch no higher.
        {0.5f, 1, 0, true, {{0, 1.3f}, {0.4f, 1.3f}, {0.5f, 1.2f}, {0, 1}}},
        {1, 1, 1, false, {{0, 0}, {0, 0}, {0, 0}, {0.4f, 1}}},  // The limiter alone answers the pedal at once.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("rpm {}, damage {}, gas {}", test.rpm, test.damage, test.gas));
        // The input is given once, and two seconds pass for the values to settle. The cases share
        // one engine, so a case starts from the sounds the one before it left.
        engine.FeedInput(test.rpm, test.damage, test.gas, test.running);
        game.Run(2);
        const auto loops = Loops(generator);
        // Stops here on a wrong count, as the indexing below relies on four entries.
        ASSERT_EQ(loops.size(), 4u);
        for (size_t i = 0; i < loops.size(); ++i) {
            EXPECT_NEAR(loops[i].first, test.loops[i].first, 0.01f) << "volume of loop " << i;
            EXPECT_NEAR(loops[i].second, test.loops[i].second, 0.01f) << "pitch of loop " << i;
        }
    }
}

}  // namespace
}  // namespace ct
