/*
 * Runs a looping source set to 0.5 and checks that it is already playing at about 0.15 after one
 * second, and at exactly its own 0.5 after four.
 */
#include "game/world/AmbientSound.h"

#include "platform/audio/Audio.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(AmbientSound, FadesInToTheVolumeOfItsSource) {
    TestGame game;
    SceneObject& object = SceneObject::Create("Sea");
    AudioSource& source = object.Add<AudioSource>();
    source.clip = AudioClip::Load("Ambience/Sea");
    source.loop = true;
    source.volume = 0.5f;
    object.Add<AmbientSound>().Reset();

    game.Run(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.volume, 0.15f, 0.01f);
    game.Run(3);
    EXPECT_EQ(source.volume, 0.5f);
}

}  // namespace
}  // namespace ct
