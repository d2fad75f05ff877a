// A child process writes to the game database in a loop (two rows changed together in one transaction)
// and is killed at random moments; every reopen must decrypt with the key, pass the integrity check and
// show both rows of every committed transaction and nothing of an unfinished one.

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data/db/DbConnection.h"
#include "data/db/Transaction.h"
#include "tests/data/DataTestFolder.h"
#include "tests/data/db/TestRows.h"

namespace {

TEST(DatabaseKillTest, KilledWhileWritingAlwaysReopensToACommittedState) {
    DataTestFolder folder;
    const std::string path = folder.File("main2");
    const std::string key = "Kx9#pQ2&z";
    {
        DbConnection db;
        ASSERT_TRUE(db.Open(path, key));
        ASSERT_TRUE(db.CreateTable<TestItem>());
        ASSERT_TRUE(db.CreateTable<TestSlot>());
        TestSlot counter{1, 0};
        ASSERT_TRUE(db.Insert(counter));
    }
    std::mt19937 rng(777);
    int lastCommitted = 0;
    int kills = 0;
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            DbConnection db;
            if (!db.Open(path, key)) ::_exit(3);
            if (::write(ready[1], "r", 1) != 1) ::_exit(6);  // opened: the writes start now
            auto slots = db.List<TestSlot>();
            if (slots.size() != 1) ::_exit(4);
            TestSlot counter = slots[0];
            for (int i = 0; i < 10000000; ++i) {
                Transaction tx(db);
                TestItem item;
                item.Count = counter.boardPosition + 1;
                item.Name = std::string(200, static_cast<char>('a' + item.Count % 26));
                counter.boardPosition = item.Count;
                if (!db.Insert(item) || !db.Update(counter) || !tx.Commit()) ::_exit(5);
                if (i == 0 && ::write(ready[1], "c", 1) != 1) ::_exit(6);  // the first commit is in
            }
            ::_exit(0);
        }
        // Opening takes the key derivation's time; the kill lands at a random moment after it. On odd
        // rounds it also waits for the first commit, so progress is certain however slow the machine.
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the child could not open the database";
        if (round % 2 == 1) {
            ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the child ended before its first commit";
        }
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 40000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(ready[0]);  // kept open until now so the child's writes never meet a closed pipe
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);
        ++kills;

        DbConnection db;
        ASSERT_TRUE(db.Open(path, key)) << db.LastError();
        EXPECT_EQ(sqlvalue_detail::AsText(*db.QueryScalar("PRAGMA integrity_check")), "ok");
        const auto slots = db.List<TestSlot>();
        ASSERT_EQ(slots.size(), 1u);
        const int committed = slots[0].boardPosition;
        SCOPED_TRACE(committed);
        EXPECT_GE(committed, lastCommitted);
        EXPECT_EQ(sqlvalue_detail::AsInt64(*db.QueryScalar("SELECT count(*) FROM TestItem")), committed);
        if (committed > 0) {
            EXPECT_EQ(sqlvalue_detail::AsInt64(*db.QueryScalar("SELECT max(Count) FROM TestItem")), committed);
        }
        lastCommitted = committed;
    }
    EXPECT_EQ(kills, 20);
    EXPECT_GT(lastCommitted, 0);
}

}  // namespace
