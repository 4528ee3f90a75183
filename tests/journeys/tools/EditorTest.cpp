/*
 * Drives the scene editor as a separate process, mostly through actions given as arguments, and
 * checks its exit code, its answers, its log and the files it leaves. Each test has a folder that
 * is both the editor's data folder and the place for its outputs, so one run can load what an
 * earlier one saved. The last test works the editor's real window with a pointer on a desktop of
 * its own and can only watch the saved file.
 */
#include <gmock/gmock.h>

#include "journeys/support/Desktop.h"
#include "platform/core/Format.h"
#include "platform/core/ImageData.h"
#include "platform/core/Json.h"

namespace ct {
namespace {

using testing::HasSubstr;

class Editor : public testing::Test {
protected:
    // The option goes in front, so the actions keep their order behind it.
    std::vector<std::string> With(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--data-dir", folder.path.string()});
        return arguments;
    }

    /// Returns the exit code.
    int Run(const std::vector<std::string>& actions) {
        // Process appends to its log file, so without this Log() would also show the runs before.
        std::filesystem::remove(folder / "log");
        Process editor("crosstown-editor", With(actions), folder / "log");
        // The output is read to its end before waiting, since an editor blocked on a full pipe
        // would never exit. A line that does not parse still takes its place in the answers, as a
        // null Json.
        answers.clear();
        while (const auto line = editor.ReadLine()) answers.push_back(Json::Parse(*line).value_or(Json()));
        return editor.Wait();
    }

    std::string Log() { return ReadFile(folder / "log").value_or(""); }
    std::string File(const char* name) { return (folder / name).string(); }

    static int TreesIn(const Json& chunks) {
        int count = 0;
        for (const Json& chunk : chunks) count += static_cast<int>(chunk["trees"].Size());
        return count;
    }

    TempFolder folder;
    std::vector<Json> answers;
};

TEST_F(Editor, AForestIsPaintedPartlyErasedSavedAndLoadedWithItsMeshesAndTrunks) {
    ASSERT_EQ(Run({"open SparkTest", "new-forest", "set BillboardForest.paintRadius 30", "paint 20 20 2",
                   "get BillboardForest.chunks", "set BillboardForest.paintRadius 12", "erase 20 20",
                   "get BillboardForest.chunks", "save " + File("forest.json")}),
              0)
        << Log();
    // The indices count the get actions alone: the first was taken after painting, the second
    // after erasing with a smaller radius.
    const int painted = TreesIn(answers[0]), left = TreesIn(answers[1]);
    EXPECT_GT(painted, 40);
    EXPECT_LT(left, painted - 3);

    // This is a new process, so the forest can reach it only through forest.json. The bare picture
    // is taken before the load and the wooded one after it, from the same view.
    ASSERT_EQ(Run({"run SparkTest", "look 20 30 -50 20 0 20", "shot " + File("bare.png"), "load " + File("forest.json"),
                   "wait 0.1", "get BillboardForest.chunks", "shot " + File("wooded.png"),
                   "select PaintedForest/500_500_collider"}),
              0)
        << Log();
    EXPECT_EQ(TreesIn(answers[0]), left);
    const auto greens = [](const ImageData& picture) {
        // Green must lead both other channels by more than 20: (60, 90, 50) counts, (80, 90, 50)
        // does not.
        return std::ranges::count_if(picture.pixels,
                                     [](Color32 pixel) { return pixel.g > pixel.r + 20 && pixel.g > pixel.b + 20; });
    };
    EXPECT_GT(greens(ReadPng(File("wooded.png")).value()), greens(ReadPng(File("bare.png")).value()) + 20000);
}

TEST_F(Editor, AFailureIsExplainedAndLeavesTheOldFileWhole) {
    // This one file serves several cases: as text that is no subtree, as a plain file where a path
    // needs a folder, and as a name already taken.
    ASSERT_TRUE(WriteFile(folder / "old.json", "the old text"));
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "no such action"},
        {"open Nowhere", "no scene \"Nowhere\""},
        {"load " + File("missing.json"), "cannot read"},
        {"load " + File("old.json"), "holds no saved subtree"},
        {"save " + File("old.json/below.json"), "cannot write"},
        {"press Explode", "no button"},
        {"paint 1", "argument"},
        {"set BillboardForest.colliderToDistribute Sun", "nothing that colliderToDistribute can refer to"},
        {"new-asset ForestAtlas " + File("old.json"), "already exists"},
        {"new-asset Spoon", "no data asset \"Spoon\""}};
    for (const auto& [action, words] : cases) {
        // The save follows the failing action, so the old text survives only if the editor stops
        // at the failure.
        EXPECT_NE(Run({"new-forest", action, "save " + File("old.json")}), 0) << action;
        EXPECT_THAT(Log(), HasSubstr(words));
        EXPECT_EQ(ReadFile(folder / "old.json"), "the old text");
    }
}

TEST_F(Editor, ADataAssetIsMadeWithItsDefaults) {
    ASSERT_EQ(Run({"new-asset ForestAtlas " + File("atlas.json"), "new-asset ForestSpecs " + File("specs.json")}), 0)
        << Log();
    const Json atlas = Json::Parse(ReadFile(folder / "atlas.json").value_or("")).value_or(Json());
    EXPECT_EQ(atlas["settings"].Size(), 0U);
    EXPECT_TRUE(atlas.Has("atlasMaterial")) << atlas.Dump();
    // An asset with nothing but defaults is written as an empty object.
    EXPECT_EQ(ReadFile(folder / "specs.json"), "{}\n");
}

TEST_F(Editor, ThumbnailsStopAtTheLastPropAndAFailedWriteIsReported) {
    // Spawn and two presses of Next make three steps over two props. The last press must stay on
    // the Piano, whose name the picture then bears.
    std::vector<std::string> actions{
        "open ThumbnailStudio",
        "select Thumbnails",
        R"(set FurnitureScreenshotHelper.props ["Props/Furniture/Sofa", "Props/Furniture/Piano"])",
        "press Spawn",
        "press Next",
        "press Next",
        "press TakeScreenshot",
        "select Camera",
        "press Take"};
    ASSERT_EQ(Run(actions), 0) << Log();
    const ImageData thumbnail = ReadPng(folder / "FurniturePics/Piano.png").value();
    EXPECT_EQ(thumbnail.width, 512);
    // The prop fills the middle, while the corner must stay transparent.
    EXPECT_EQ(thumbnail.At(256, 256).a, 255);
    EXPECT_EQ(thumbnail.At(2, 2).a, 0);
    EXPECT_TRUE(ReadPng(folder / "Screenshot.png"));

    std::filesystem::remove_all(folder / "FurniturePics");
    // A plain file now has the folder's name, so no picture can be written below it.
    ASSERT_TRUE(WriteFile(folder / "FurniturePics", "in the way"));
    EXPECT_NE(Run(actions), 0);
    EXPECT_THAT(Log(), HasSubstr("Could not write"));
}

TEST_F(Editor, TheCaptureHelpersRunInTheirStudio) {
    ASSERT_EQ(Run({"run CaptureStudio", "select Camera", "press Start rotating movement",
                   "get VideoCaptureCameraMovement.rotationX", "select Helpers", "press Start changing cars",
                   "press Start applying stickers", "press Change clothes", "press Activate objects", "wait 10",
                   "select Camera", "get VideoCaptureCameraMovement.rotationX", "select Character0",
                   "get CharacterCustomization.data", "run SparkTest", "select Sparks", "press Emit", "wait 0.2"}),
              0)
        << Log();
    // That is 15 a second over the 10 seconds waited; the tolerance leaves room for frames run by
    // the actions in between.
    EXPECT_NEAR(answers[1].Float() - answers[0].Float(), 150, 1);
    for (const char* slot : {"hairId", "topId", "bottomId"}) EXPECT_EQ(answers[2][slot].Int(), 4);
}

TEST_F(Editor, TheNetworkTestMakesARoomWhenThereIsNoneToJoin) {
    ASSERT_EQ(Run({"run NetworkTest", "wait 3"}), 0) << Log();
    EXPECT_THAT(Log(), HasSubstr("No random room"));
    EXPECT_THAT(Log(), HasSubstr("the game is running"));
}

TEST_F(Editor, InItsWindowThePointerPaintsAndErasesAndTheButtonSaves) {
    constexpr glm::ivec2 kSize{1440, 810};
    constexpr Vec2 kSaveButton{1085, 770}, kLeftSpot{500, 400}, kRightSpot{800, 400};
    Desktop desktop(kSize);
    Process editor(
        "crosstown-editor",
        With({"--window", "open SparkTest", "look 0 90 -40 0 0 0", "new-forest", "save " + File("forest.json")}),
        folder / "log");
    // Waits for the window to appear, as clicks sent earlier would miss it.
    desktop.Do({"search", "--sync", "--onlyvisible", "--name", "Crosstown editor"});
    const auto click = [&](Vec2 pixel) {
        desktop.MoveTo(pixel);
        // The pauses let the window draw frames with the button down and with it up, so that it
        // notices both.
        desktop.Do({"sleep", "0.4", "mousedown", "1", "sleep", "0.3", "mouseup", "1", "sleep", "0.3"});
    };
    const auto savedTreesLeftAndRight = [&] {
        // A file that is missing or does not parse becomes a null Json instead of ending the test,
        // as the caller will look again.
        const Json saved = Json::Parse(ReadFile(folder / "forest.json").value_or("")).value_or(Json());
        std::array<int, 2> counts{};
        for (const Json& chunk : saved["components"][0]["fields"]["chunks"]) {
            // The comparison is the index: a tree at x = -4 adds to counts[0], one at x = 4 to
            // counts[1].
            for (const Json& tree : chunk["trees"]) ++counts[tree["pos"]["x"].Float() > 0];
        }
        return counts;
    };
    // The window keeps its own time, so each step is repeated until the file shows it.
    const auto repeat = [&](Vec2 place, const std::function<bool(std::array<int, 2>)>& done) {
        // The file is checked before each pair of clicks, so nothing is clicked once the goal is
        // met. After 60 tries the last look decides.
        for (int attempt = 0; attempt < 60 && !done(savedTreesLeftAndRight()); ++attempt)
            click(place), click(kSaveButton);
        return done(savedTreesLeftAndRight());
    };
    ASSERT_TRUE(repeat(kLeftSpot, [](auto trees) { return trees[0] > 3; })) << Log();
    ASSERT_TRUE(repeat(kRightSpot, [](auto trees) { return trees[1] > 3; })) << Log();
    // The focus comes first, so that the held Shift reaches the editor, where it turns painting
    // into erasing.
    desktop.Do({"search", "--name", "Crosstown editor", "windowfocus", "--sync", "sleep", "0.5", "keydown", "Shift_L"});
    // The left trees must still be there, which shows that erasing keeps to the pointer's
    // surroundings.
    EXPECT_TRUE(repeat(kRightSpot, [](auto trees) { return trees[0] > 3 && trees[1] == 0; })) << Log();
}

}  // namespace
}  // namespace ct
