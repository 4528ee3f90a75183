/*
 * Reads a model, drops it while holding on to its meshes, spoils one of them and reads the model
 * again.
 */
#include "platform/render/Model.h"
#include "support/TestGame.h"

namespace ct {
namespace {

TEST(Model, ReadAgainWhileItsMeshesAreInUseItSharesThemButNotOneThatWasChanged) {
    constexpr std::string_view kCar = "Traffic/Sedan";
    TestGame game;
    std::vector<std::shared_ptr<Mesh>> inUse;
    std::weak_ptr<Model> first;
    {
        const std::shared_ptr<Model> model = Model::Require(kCar);
        ASSERT_GE(model->meshes.size(), 2u);
        inUse = model->meshes;
        first = model;
    }
    ASSERT_TRUE(first.expired());  // As a parked car keeps only what it draws.
    // Copied before the edit, which keeps the number of corners and moves them all to one point,
    // so only the positions tell the two apart.
    const std::vector<Vec3> fileCorners = inUse[0]->Data().positions;
    inUse[0]->Edit().positions.assign(fileCorners.size(), Vec3{});

    const std::shared_ptr<Model> again = Model::Require(kCar);
    EXPECT_NE(again->meshes[0], inUse[0]);
    EXPECT_EQ(again->meshes[0]->Data().positions, fileCorners);
    EXPECT_EQ(again->meshes[0]->resourcePath, Format("{}#0", kCar));
    // The untouched ones must be the very same objects, not equal copies.
    for (size_t i = 1; i < inUse.size(); ++i) EXPECT_EQ(again->meshes[i], inUse[i]) << i;
    EXPECT_TRUE(game.TakeExceptions().empty());
}

}  // namespace
}  // namespace ct
