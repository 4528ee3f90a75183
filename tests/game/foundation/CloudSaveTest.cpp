/*
 * Tests restoring from and uploading to the cloud with plain files in the folder that the service
 * settings name. A copy is one line of JSON with the played seconds, then the save's text; PutCopy
 * writes both, with a time relative to the 60 s of the local save. StatusLines runs the loading
 * scene, where a copy may be restored, and ComeBackFromAMap sets off an upload. The tests then
 * compare the money, the status lines or the file itself.
 */
#include <gmock/gmock.h>

#include "game/foundation/CloudSaveManager.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GameLoadingScene.h"
#include "game/foundation/LanguageManager.h"
#include "game/foundation/PlayTimeCounter.h"
#include "game/foundation/SaveManager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "support/TestGame.h"

namespace ct {
namespace {

constexpr int kLocalMoney = 100, kCloudMoney = 777;
constexpr float kLocalSeconds = 60;

std::string RicherSave() {
    // Doubled braces come out as single ones. The entries leave out fields that an export writes,
    // and the second has no value at all, so a restore must get by without them.
    return Format(R"({{"playerPrefsKeys":[{{"key":"Money","type":3,"i":{}}},{{"key":"FirstGameLaunch","type":1}}]}})",
                  kCloudMoney);
}

class CloudSave : public testing::Test {
protected:
    CloudSave() {
        SaveManager::SetMoney(kLocalMoney);
        SaveManager::SetPlayTimeSeconds(kLocalSeconds);
    }

    static Path File(std::string_view version = "") {
        return Services::Settings().CloudDir() / Format("CloudSaveFileName{}.save", version);
    }
    // A negative secondsAhead makes a copy that was played less: -30 gives 30 s.
    static void PutCopy(double secondsAhead, std::string_view content, std::string_view version = "") {
        ASSERT_TRUE(
            WriteFile(File(version), Format("{{\"playedSeconds\":{}}}\n{}", kLocalSeconds + secondsAhead, content)));
    }

    /// Runs the loading scene up to its last status, and returns the lines that it showed.
    std::vector<int> StatusLines() {
        Scenes::Load("Loading");
        std::vector<int> shown;
        EXPECT_TRUE(game.RunUntil([&] {
            const Ref<GameLoadingScene> scene = World::FindFirst<GameLoadingScene>();
            for (int line = FoundationLines::kSigningIn.index; scene && line <= FoundationLines::kDownloadFailed.index;
                 ++line) {
                // Notes a line when it is first seen, so the result keeps the order of appearance
                // without repeats.
                if (scene->statusText->Text() == LanguageManager::GetString(Line(line)) &&
                    !std::ranges::count(shown, line))
                    shown.push_back(line);
            }
            // The last status is not the one with the highest index: 342 ends the run even after
            // 347.
            return !shown.empty() && shown.back() == FoundationLines::kStarting.index;
        }));
        return shown;
    }

    /// What happens on a return to the menu, without the menu.
    void ComeBackFromAMap() {
        SceneObject::Create("Cloud").Add<CloudSaveManager>();
        SceneObject::Create("Counter").Add<PlayTimeCounter>();
        CloudSaveManager::StartLoggingIn();
        game.Frames(3);
        // No map was played, so the flag is set by hand before the menu is announced. The frames
        // before and after leave time for the sign-in and the upload.
        GameData::beenInMap = true;
        Scenes::OnChanged("Menu");
        game.Frames(5);
    }

    TestGame game;
};

struct Restore {
    const char* name;
    double secondsAhead;
    std::string content;
    std::vector<int> lines;
    int money;
};

// GoogleTest finds this by the type's namespace and prints the name for a failed case, in place of
// the raw bytes of the struct.
void PrintTo(const Restore& restore, std::ostream* out) { *out << restore.name; }

class CloudRestore : public CloudSave, public testing::WithParamInterface<Restore> {};

TEST_P(CloudRestore, ShowsItsStepsAndTakesOnlyAGoodLongerPlayedCopy) {
    PutCopy(GetParam().secondsAhead, GetParam().content);
    EXPECT_EQ(StatusLines(), GetParam().lines);
    EXPECT_EQ(SaveManager::Money(), GetParam().money);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CloudRestore,
    testing::Values(Restore{"Ahead", 5.5, RicherSave(), {339, 340, 343, 345, 346, 342}, kCloudMoney},
                    Restore{"ExactlyFiveAhead", 5, RicherSave(), {339, 340, 343, 342}, kLocalMoney},
                    Restore{"Empty", 99, "{}", {339, 340, 343, 345, 346, 347, 342}, kLocalMoney},
                    Restore{"Garbage", 99, "\xff\xfe oops", {339, 340, 343, 345, 346, 347, 342}, kLocalMoney}),
    [](const auto& info) { return info.param.name; });

TEST_F(CloudSave, OfTwoVersionsTheLongerPlayedIsRestored) {
    // This version holds nothing to restore, so 777 in the wallet proves that the other one was
    // chosen.
    PutCopy(10, "{}");
    PutCopy(20, RicherSave(), " (conflict)");
    StatusLines();
    EXPECT_EQ(SaveManager::Money(), kCloudMoney);
}

class DamagedHeader : public CloudSave, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedHeader, CountsAsTheOldestAndTheNextUploadReplacesTheCopy) {
    ASSERT_TRUE(WriteFile(File(), Format("{}\n{}", GetParam(), RicherSave())));
    EXPECT_THAT(StatusLines(), testing::ElementsAre(339, 340, 343, 342));
    EXPECT_EQ(SaveManager::Money(), kLocalMoney);
    // A copy whose header cannot be read ranks below the local 60 s, so the upload replaces it
    // although its content is a good save.
    ComeBackFromAMap();
    EXPECT_THAT(ReadFile(File()).value(), testing::EndsWith(SaveManager::ExportPlayerPrefsData()));
}

// The headers give the seconds as a string, not at all, in text that is cut short, and in an array
// instead of an object.
INSTANTIATE_TEST_SUITE_P(Headers, DamagedHeader,
                         testing::Values(R"({"playedSeconds":"1e9"})", R"({"description":""})",
                                         R"({"playedSeconds":1e9)", R"(["playedSeconds",1e9])"));

TEST_F(CloudSave, WithoutAUsableFolderTheGameStartsAndOpeningAnswersWithAnError) {
    ASSERT_TRUE(WriteFile(Services::Settings().CloudDir(), "a file in the folder's place"));
    bool failed = false;
    // The answer may come in a later frame, so failed is not checked until the loading scene has
    // run.
    CloudSaveManager::OpenSavedGame({}, {Referent::Process(), [&] { failed = true; }});
    EXPECT_THAT(StatusLines(), testing::ElementsAre(339, 341, 342));
    EXPECT_TRUE(failed);
}

TEST_F(CloudSave, AnUploadSparesALongerPlayedCopy) {
    PutCopy(100, RicherSave());
    ComeBackFromAMap();
    EXPECT_THAT(ReadFile(File()).value(), testing::EndsWith(RicherSave()));
    EXPECT_TRUE(game.Logged("not overwritten"));
}

TEST_F(CloudSave, AnUploadWithoutTheMoneyOrTheCarsSparesACopyThatHasThem) {
    const std::string complete =
        Format(R"({{"playerPrefsKeys":[{{"key":"Money","type":3,"i":{}}},{{"key":"CarGuids","type":0,"s":"{{}}"}}]}})",
               kCloudMoney);
    // At 30 s behind, play time alone would let the upload replace this copy. It is spared because
    // the local save has no cars.
    PutCopy(-30, complete);
    ComeBackFromAMap();
    EXPECT_THAT(ReadFile(File()).value(), testing::EndsWith(complete));
    EXPECT_TRUE(game.Logged("holds money or cars that this save lacks"));

    // With a car in the local save too, the same upload goes through.
    SaveManager::AddCarGuid("Car_0123456789");
    Scenes::OnChanged("Menu");
    game.Frames(5);
    EXPECT_THAT(ReadFile(File()).value(), testing::EndsWith(SaveManager::ExportPlayerPrefsData()));
}

TEST_F(CloudSave, AnUploadReplacesALongerPlayedCopyThatIsNoSave) {
    // The lead of 100 s does not protect this copy, since it has no entries to lose.
    PutCopy(100, "{}");
    ComeBackFromAMap();
    EXPECT_THAT(ReadFile(File()).value(), testing::EndsWith(SaveManager::ExportPlayerPrefsData()));
}

}  // namespace
}  // namespace ct
