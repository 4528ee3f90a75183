/*
 * Asks for a model before it is needed and checks that the later load gives the right result, for
 * a model that exists and for one that does not. A scene's second function is run by
 * `Scenes::ReadAhead`, its first when the scene is loaded.
 */
#include "platform/render/Model.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(ReadAhead, AModelReadWhileTheLastSceneShowsIsTheOneThatTheNextSceneLoads) {
    constexpr std::string_view kLamp = "Town/Lamp";
    TestGame game;
    // Declared before the scenes, whose functions hold references to these variables, so that they
    // outlive the scenes.
    std::string readFor;
    std::shared_ptr<Model> built;
    const SceneEntry plain("Plain", [] {});
    const SceneEntry street(
        "Street", -1, [&] { built = Model::Require(kLamp); },
        [&](const std::string& scene) {
            readFor = scene;
            Model::ReadAhead(kLamp);
            Model::ReadAhead(kLamp);  // Read once, however often asked.
        });
    // Neither a scene without a function for reading ahead nor an unknown name has anything to
    // start.
    EXPECT_FALSE(Scenes::ReadAhead("Plain"));
    EXPECT_FALSE(Scenes::ReadAhead("Nowhere"));
    EXPECT_TRUE(Scenes::ReadAhead("Street"));
    EXPECT_EQ(readFor, "Street");
    game.Frames(3);  // The current scene goes on meanwhile.
    game.LoadScene("Street");

    // Read straight from the file, as a measure that does not pass through `Model`.
    const std::optional<ModelData> read = ReadModel(*Resources::File(Format("Models/{}.glb", kLamp)));
    ASSERT_TRUE(built && read);
    ASSERT_EQ(built->meshes.size(), read->meshes.size());
    EXPECT_EQ(built->meshes[0]->Data().positions, read->meshes[0].positions);
    EXPECT_EQ(built->data.nodes.size(), read->nodes.size());
    EXPECT_EQ(built->materials.size(), read->materials.size());

    // Asked again while it is loaded, nothing is read, and the next load is the same model.
    Model::ReadAhead(kLamp);
    EXPECT_EQ(Model::Require(kLamp), built);
    EXPECT_TRUE(game.TakeExceptions().empty());
}

TEST(ReadAhead, AMissingModelReadAheadIsStillReportedByTheLoadThatWantsIt) {
    TestGame game;
    Model::ReadAhead("Town/NoSuchLamp");
    EXPECT_EQ(Model::Load("Town/NoSuchLamp"), nullptr);
    EXPECT_THROW(Model::Require("Town/NoSuchLamp"), std::exception);
}

}  // namespace
}  // namespace ct
