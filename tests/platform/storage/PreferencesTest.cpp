/*
 * Tests the saved store through real files: values must survive restarts, while tampering, damage,
 * a full disk, a read-only folder or a killed writer must leave the last good state or defaults.
 * The fixture opens the store in a temporary folder of its own. The store is reached through free
 * functions, so a test closes it before touching the file by other means, opens it again to see
 * the effect and asks TakeProblem what was reported.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/storage/StoreFile.h"
#include "support/TempFolder.h"

namespace ct {
namespace {

using namespace Preferences;

class Store : public testing::Test {
public:
    Store() { Open(folder.path); }
    // Runs before the folder member is destroyed, so the store is closed while its folder still
    // exists.
    ~Store() override { Close(); }

protected:
    void Reopen() { Close(), Open(folder.path); }
    Path File() const { return folder / "save.sqlite"; }

    TempFolder folder;
};

TEST_F(Store, KeepsEveryTypeOverARestartAndDeviceValuesOverAWipe) {
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // four characters; the last letter takes two of the 28 bytes.
    const std::string awkward("it's\0\"; DROP TABLE store; \xc3\xa9", 28);
    SetInt("int", -7), SetFloat("float", 3), SetString(awkward, awkward), SetProtectedInt("money", 25000);
    SetDeviceValue("consent", "yes");
    Reopen();
    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_EQ(GetFloat("float"), 3);
    EXPECT_EQ(GetString(awkward), awkward);
    EXPECT_EQ(GetProtectedInt("money"), 25000);
    EXPECT_EQ(GetInt("float", 9), 9) << "another type reads as the default";

    DeleteAll();
    Reopen();
    EXPECT_EQ(GetInt("int", 1), 1);
    EXPECT_EQ(GetProtectedInt("money"), 0);
    EXPECT_EQ(DeviceValue("consent"), "yes");
}

TEST_F(Store, AProtectedValueThatWasEditedOrSwappedReadsAsItsDefault) {
    SetProtectedInt("edited", 10), SetProtectedInt("swapped", 20), SetProtectedInt("intact", 30);
    Close();
    {
        StoreFile file;
        StoreFile::Values values;
        ASSERT_EQ(file.Open(File(), values), StoreFile::Opening::Fine);
        const StoreFile::Key edited{StoreFile::Section::Protected, "edited"}, swapped{edited.first, "swapped"};
        // The first value gets changed text. The second gets one that is sound in itself but was
        // stored under another name, so reading it as 30 would be wrong too.
        std::get<std::string>(values[edited]).insert(0, "99");
        values[swapped] = values[{edited.first, "intact"}];
        ASSERT_TRUE(file.Write(values, {edited, swapped}));
    }
    Open(folder.path);
    EXPECT_EQ(GetProtectedInt("edited", -1), -1);
    EXPECT_EQ(GetProtectedInt("swapped", -1), -1);
    EXPECT_EQ(GetProtectedInt("intact", -1), 30);
    EXPECT_TRUE(FoundDamage());
    EXPECT_EQ(TakeProblem(), Problem::WasDamaged);
    EXPECT_TRUE(std::filesystem::exists(folder / "save.sqlite.damaged-1")) << "what was found is kept";
    Reopen();
    EXPECT_FALSE(FoundDamage());

    // Without the key that sealed them, no protected value can be trusted.
    Close();
    {
        StoreFile file;
        StoreFile::Values values;
        ASSERT_EQ(file.Open(File(), values), StoreFile::Opening::Fine);
        const StoreFile::Key key{StoreFile::Section::Device, "protectionKey"};
        ASSERT_EQ(values.erase(key), 1u);
        ASSERT_TRUE(file.Write(values, {key}));
    }
    Open(folder.path);
    EXPECT_EQ(GetProtectedInt("intact", -1), -1);
    EXPECT_EQ(TakeProblem(), Problem::WasDamaged);
    SetProtectedInt("intact", 40);
    Reopen();
    EXPECT_EQ(GetProtectedInt("intact", -1), 40);
    EXPECT_EQ(TakeProblem(), Problem::None);
}

TEST_F(Store, ADamagedFileIsMovedAsideAndReportedOnce) {
    Close();
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(WriteFile(File(), rubbish));
    Open(folder.path);
    EXPECT_EQ(TakeProblem(), Problem::WasDamaged);
    EXPECT_EQ(ReadFile(folder / "save.sqlite.damaged-1"), rubbish);
    SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(TakeProblem(), Problem::None);
    EXPECT_EQ(GetInt("fresh"), 1);
}

TEST_F(Store, AFullDiskIsReportedAndLeavesTheLastGoodSave) {
    SetInt("cars", 1);
    Reopen();
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit is lowered, to 64 KiB, so it can be raised again. SIGXFSZ would end the
    // process by default; ignored, it lets the write fail with an error.
    const rlimit full{64 * 1024, room.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The string of 1 MiB cannot fit, and cars goes into the same commit, so it must stay at 1:
    // all or nothing.
    SetInt("cars", 2), SetString("big", std::string(1 << 20, 'x'));
    Commit();
    const Problem problem = TakeProblem();
    // Closed while the limit still holds, so that closing cannot complete the write after all.
    Close();
    setrlimit(RLIMIT_FSIZE, &room);

    EXPECT_EQ(problem, Problem::CannotWrite);
    Open(folder.path);
    EXPECT_EQ(GetInt("cars"), 1);
    EXPECT_EQ(GetString("big"), "");
}

/// Takes the right to write to a file or folder away, also from root, while it lives.
class ReadOnly {
public:
    explicit ReadOnly(const Path& path) : path(path) {
        std::filesystem::permissions(path, kWriting, std::filesystem::perm_options::remove);
        if (syscall(SYS_capget, &header, rights) != 0) return;
        __user_cap_data_struct fewer[] = {rights[0], rights[1]};
        // With this right root may write whatever the permission bits say. It leaves only the
        // effective set and stays permitted, so the destructor can bring it back.
        fewer[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        dropped = syscall(SYS_capset, &header, fewer) == 0;
    }
    ~ReadOnly() {
        if (dropped) syscall(SYS_capset, &header, rights);
        std::filesystem::permissions(path, kWriting, std::filesystem::perm_options::add);
    }

private:
    static constexpr auto kWriting = std::filesystem::perms::owner_write;

    Path path;
    // Version 3 spreads the rights over two 32-bit words, hence the arrays of two; process 0 is
    // the caller.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2] = {};
    bool dropped = false;
};

TEST_F(Store, AReadOnlyFolderIsReportedAndItsSaveIsPlayedAndLeftAsItWas) {
    SetInt("cars", 1), SetProtectedInt("money", 500);
    Close();
    for (const bool fileToo : {false, true}) {
        SCOPED_TRACE(fileToo);
        const ReadOnly readOnlyFolder(folder.path);
        // Declared after the folder's guard and so destroyed before it: this one puts back the
        // already reduced rights it found, then the folder's guard restores the full ones.
        std::optional<ReadOnly> readOnlyFile;
        if (fileToo) readOnlyFile.emplace(File());
        if (WriteFile(folder / "probe", "")) GTEST_SKIP() << "This file system ignores permissions";
        Open(folder.path);
        EXPECT_EQ(GetInt("cars"), 1);
        EXPECT_EQ(GetProtectedInt("money"), 500);
        // In the first round the file's own permissions are untouched, yet the commit must fail as
        // well, and the next round must still read 1.
        SetInt("cars", 2);
        Commit();
        EXPECT_EQ(TakeProblem(), Problem::CannotWrite);
        Close();
    }
    Open(folder.path);
    EXPECT_EQ(TakeProblem(), Problem::None);
    EXPECT_EQ(GetInt("cars"), 1);
}

constexpr int kKeys = 40;

/// Every third generation replaces the whole store, as an import does.
[[noreturn]] void WriteForEver(const Path& folder, int ready) {
    Open(folder);
    // Goes on from the stored generation, so the number grows from one writer to the next.
    const int first = GetInt("generation") + 1;
    for (int generation = first;; ++generation) {
        if (generation % 3 == 0) DeleteAll();
        // Generation 7 becomes 499 zeros and a 7, so each key tells which generation wrote it and
        // a mix of two would show.
        for (int key = 0; key < kKeys; ++key) SetString(Format("key{}", key), Format("{:0>500}", generation));
        SetProtectedInt("money", generation);
        SetInt("generation", generation);
        Commit();
        // Tells the parent, once, that a new generation has been committed. _exit leaves without
        // running the cleanup inherited from the parent.
        if (generation == first && write(ready, "!", 1) != 1) _exit(1);
    }
}

TEST_F(Store, KillingTheWriterAtAnyMomentLeavesAWholeState) {
    Random random(1);
    int last = 0;
    for (int round = 0; round < 200; ++round) {
        // Closed before the fork, so that parent and child do not share an open store.
        Close();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteForEver(folder.path, ready[1]);
        // With the parent's copy of the writing end closed, the read below returns instead of
        // waiting for ever if the child dies first.
        close(ready[1]);
        char sign = 0;
        EXPECT_EQ(read(ready[0], &sign, 1), 1);
        close(ready[0]);
        usleep(random.Range(0, 8000));
        kill(writer, SIGKILL);
        // The writer must be gone before the store is opened here.
        waitpid(writer, nullptr, 0);

        Open(folder.path);
        ASSERT_EQ(TakeProblem(), Problem::None);
        const int generation = GetInt("generation");
        // The writer committed at least last + 1 before its sign: after a round that ended at 12,
        // 13 or more must be found.
        ASSERT_GT(generation, last);
        last = generation;
        ASSERT_EQ(GetProtectedInt("money"), generation);
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(GetString(Format("key{}", key)), Format("{:0>500}", generation));
    }
}

}  // namespace
}  // namespace ct
