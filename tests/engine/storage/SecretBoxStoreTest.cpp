/*
 * Tests the encrypted settings store, which keeps its data in one file and its key in a second
 * file beside it. The tests cover the round trip, separate keys per location, and the refusal to
 * overwrite a file that can't be read, which lasts until DeleteFile is called. The last test forks
 * a child that saves without pause and kills it, then reopens the file in the parent. The order
 * there matters: the child must be reaped before the parent opens the store.
 */
#include "engine/storage/SecretBoxStore.h"

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/TempFolder.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. The folder
// is declared before the path because the path's initializer uses it.
class SecretBoxStoreTest : public ::testing::Test {
protected:
    testing::TempFolder dir;
    std::string path = dir.File("settings.dat");
};

TEST_F(SecretBoxStoreTest, ValuesSurviveAReopenAndTheFileHoldsNoPlainText) {
    {
        SecretBoxStore store(path);
        store.Set("dbencp", "Secret#42");
        store.Set("db_version", 38);
        store.Set("vibrate_switch", false);
        store.Set("ratio", 0.25);
        ASSERT_TRUE(store.Save());
    }
    SecretBoxStore reopened(path);
    ASSERT_TRUE(reopened.Load());
    ASSERT_NE(reopened.Find("dbencp"), nullptr);
    EXPECT_EQ(reopened.Find("dbencp")->get<std::string>(), "Secret#42");
    EXPECT_EQ(reopened.Find("db_version")->get<int>(), 38);
    // The JSON type has to survive as well: false must not come back as 0.
    EXPECT_TRUE(reopened.Find("vibrate_switch")->is_boolean());
    EXPECT_DOUBLE_EQ(reopened.Find("ratio")->get<double>(), 0.25);

    const std::string bytes = AtomicFile::Read(path).bytes;
    EXPECT_EQ(bytes.find("Secret#42"), std::string::npos);
    // The names of the settings are hidden too, not just their values.
    EXPECT_EQ(bytes.find("dbencp"), std::string::npos);

    struct stat st {};
    ASSERT_EQ(::stat(reopened.KeyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST_F(SecretBoxStoreTest, EveryInstallGetsItsOwnKey) {
    testing::TempFolder other;
    SecretBoxStore a(path), b(other.File("settings.dat"));
    a.Set("k", 1);
    b.Set("k", 1);
    ASSERT_TRUE(a.Save());
    ASSERT_TRUE(b.Save());
    // Both stores hold the same data, so the difference in the key files can't come from the
    // content.
    EXPECT_NE(AtomicFile::Read(a.KeyPath()).bytes, AtomicFile::Read(b.KeyPath()).bytes);
    // Two saves of the same values differ too (fresh nonce each time).
    const std::string first = AtomicFile::Read(path).bytes;
    ASSERT_TRUE(a.Save());
    EXPECT_NE(AtomicFile::Read(path).bytes, first);
}

// Each way a settings file can become unreadable leaves the store Failed, names the file, and keeps
// the file as it is: nothing is regenerated over it.
TEST_F(SecretBoxStoreTest, UnreadableFileIsReportedAndNeverOverwritten) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // need arrives as the three paths.
        void (*damage)(const std::string& path, const std::string& keyPath, const std::string& spareKey);
        // A fragment that Error() must contain, so each kind of damage is told apart and not
        // merely rejected.
        const char* expected;
    };
    const Case cases[] = {
        {"key file missing", [](const std::string&, const std::string& key, const std::string&) { AtomicFile::Remove(key); },
         "is missing"},
        {"key of another install",
         [](const std::string&, const std::string& key, const std::string& spare) {
             // The spare key comes from a real store and is well formed, so the failure has to
             // show up at decryption and not at the check of the key file.
             AtomicFile::Write(key, AtomicFile::Read(spare).bytes, 0600);
         },
         "does not decrypt"},
        {"flipped byte",
         [](const std::string& p, const std::string&, const std::string&) {
             std::string bytes = AtomicFile::Read(p).bytes;
             // One bit changes near the end while the length stays the same, so a size check alone
             // could not notice it.
             bytes[bytes.size() - 3] ^= 0x40;
             AtomicFile::Write(p, bytes, 0600);
         },
         "does not decrypt"},
        {"truncated", [](const std::string& p, const std::string&, const std::string&) { AtomicFile::Write(p, "IHSB", 0600); },
         "not a sealed settings file"},
        {"short key file", [](const std::string&, const std::string& key, const std::string&) { AtomicFile::Write(key, "abc", 0600); },
         "is damaged"},
    };
    testing::TempFolder spareDir;
    SecretBoxStore spare(spareDir.File("s"));
    spare.Set("x", 1);
    // Saving is what creates the spare store's key file, which the second case copies.
    ASSERT_TRUE(spare.Save());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed so that damage from the previous round can't make this round's
        // first save fail.
        AtomicFile::Remove(path);
        AtomicFile::Remove(path + ".key");
        {
            SecretBoxStore store(path);
            store.Set("dbencp", "keep-me");
            ASSERT_TRUE(store.Save());
        }
        c.damage(path, path + ".key", spare.KeyPath());
        // Read after the damage: the store must preserve the damaged bytes exactly, not the good
        // ones from before.
        const std::string before = AtomicFile::Read(path).bytes;

        LogCapture log;
        SecretBoxStore store(path);
        EXPECT_FALSE(store.Load());
        EXPECT_EQ(store.GetState(), KeyValueFile::State::Failed);
        EXPECT_NE(store.Error().find(path), std::string::npos) << store.Error();
        EXPECT_NE(store.Error().find(c.expected), std::string::npos) << store.Error();
        EXPECT_TRUE(log.Contains(path, LogLevel::Error));
        // Set works in memory even in the Failed state; it is Save that must refuse, so the bytes
        // on disk stay as they were.
        store.Set("dbencp", "new");
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(AtomicFile::Read(path).bytes, before);
    }
}

TEST_F(SecretBoxStoreTest, DeleteFileStartsOverEvenAfterAFailure) {
    {
        SecretBoxStore store(path);
        store.Set("a", 1);
        ASSERT_TRUE(store.Save());
    }
    AtomicFile::Write(path, "garbage that is long enough to look like a header and a mac......", 0600);
    LogCapture log;
    SecretBoxStore store(path);
    EXPECT_FALSE(store.Load());
    // Deleting the file is the explicit way out of the Failed state: the old values are gone and
    // Save works again.
    EXPECT_TRUE(store.DeleteFile());
    EXPECT_FALSE(AtomicFile::Exists(path));
    EXPECT_FALSE(store.Has("a"));
    store.Set("b", 2);
    EXPECT_TRUE(store.Save());
    SecretBoxStore again(path);
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(again.Find("b")->get<int>(), 2);
}

// A child process saves in a loop and is killed at random moments; every reopen must decrypt to one
// complete state (the values written together by one Save), never a torn or unreadable file. On odd rounds
// the kill waits until the child has finished one save, so progress is certain however slow the machine;
// even rounds may kill it before its first save ends.
TEST_F(SecretBoxStoreTest, KilledWhileSavingAlwaysLeavesACompleteFile) {
    // The fixed seed repeats the same series of delays, though where the kill lands still depends
    // on the machine.
    std::mt19937 rng(12345);
    long lastCounter = 0;
    int kills = 0;
    for (int round = 0; round < 30; ++round) {
        // The child sends one byte through this pipe after its first save.
        int savedPipe[2];
        ASSERT_EQ(::pipe(savedPipe), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit or the kill, so it never runs the fixture's destructors,
        // which would delete the folder under the parent.
        if (child == 0) {
            ::close(savedPipe[0]);
            SecretBoxStore store(path);
            if (!store.Load()) ::_exit(3);
            // Counting goes on from what the last complete save left, which lets the parent
            // compare rounds.
            const nlohmann::json* start = store.Find("counter");
            long counter = start ? start->get<long>() : 0;
            for (int i = 0; i < 1000000; ++i) {
                ++counter;
                store.Set("counter", counter);
                // Length and letter both follow from the counter, so a mix of two saves would
                // show. With counter 38 the payload is 1038 times 'm', because 38 % 26 is 12.
                store.Set("payload", std::string(1000 + static_cast<std::size_t>(counter % 3000), static_cast<char>('a' + counter % 26)));
                store.Set("check", counter * 7);
                // The exit codes 3, 4 and 5 tell a failed load, save and pipe write apart in the
                // parent's message below.
                if (!store.Save()) ::_exit(4);
                if (i == 0) {
                    const char saved = 's';
                    if (::write(savedPipe[1], &saved, 1) != 1) ::_exit(5);
                    ::close(savedPipe[1]);
                }
            }
            ::_exit(0);
        }
        ::close(savedPipe[1]);
        // The parent has closed its own write end by now, so if the child dies early the read
        // returns 0 instead of blocking forever.
        if (round % 2 == 1) {
            char saved = 0;
            ASSERT_EQ(::read(savedPipe[0], &saved, 1), 1) << "the child ended before its first save";
        }
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(500, 15000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting here makes sure the child is gone, so nothing writes to the file while it is
        // reopened.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(savedPipe[0]);  // kept open until now so the child's one write never meets a closed pipe
        // A child that stopped by itself hit an error or ran out of iterations, and the round
        // would prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        ++kills;

        SecretBoxStore store(path);
        ASSERT_TRUE(store.Load()) << store.Error();
        const nlohmann::json* counter = store.Find("counter");
        // An absent counter is acceptable as long as no earlier round has seen a saved one; later
        // it would mean lost data.
        if (!counter) {
            ASSERT_EQ(lastCounter, 0);  // killed before the very first save ended
            continue;
        }
        const long n = counter->get<long>();
        SCOPED_TRACE(n);
        // Equality is allowed, since an even round may be killed before it saves anything new.
        EXPECT_GE(n, lastCounter);
        EXPECT_EQ(store.Find("check")->get<long>(), n * 7);
        EXPECT_EQ(store.Find("payload")->get<std::string>(),
                  std::string(1000 + static_cast<std::size_t>(n % 3000), static_cast<char>('a' + n % 26)));
        lastCounter = n;
    }
    EXPECT_EQ(kills, 30);
    // The odd rounds guarantee at least one finished save, so the checks above can't all have been
    // skipped.
    EXPECT_GT(lastCounter, 0);
}

}  // namespace
}  // namespace engine
