/*
 * Checks how ServerTimeManager requests, caches and shares the host's time. An ask is answered at
 * once from a fresh value; otherwise the callback waits for the one request under way until
 * OnTimeSyncCompleted delivers a text or the wait times out. The tests move the fake clocks with
 * Pass and tick with Frames, so freshness and timeout are checked to the second without real
 * waiting.
 */
#include "platform/time/ServerTimeManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"

namespace {

using Ostrel::Platform::ServerTimeManager;
using Answers = std::vector<std::pair<bool, int>>;

class ServerTimeManagerTest : public PlatformTest {
protected:
    // The callback keeps a reference to the list, so the list must live until the manager has
    // answered or will not call it any more.
    ServerTimeManager::Callback Recorder(Answers& answers) {
        return [&answers](bool ok, int ts) { answers.emplace_back(ok, ts); };
    }
    size_t Requests() const { return platform->CallsOf("RequestServerTime").size(); }
};

// The cached time moves on with the clock: 2000000000 plus 599 seconds reads as 2000000599. One
// second later the value is stale and reads as -1.
TEST_F(ServerTimeManagerTest, AnAnswerStaysFreshFor599SecondsNot600) {
    ServerTimeManager* manager = ServerTimeManager::Instance();
    Frames(1);  // Start requests
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(manager->GetServerTimestamp(), -1);
    manager->OnTimeSyncCompleted("2000000000");
    Pass(599);
    EXPECT_TRUE(manager->IsServerTimestampCached());
    EXPECT_EQ(manager->GetServerTimestamp(), 2000000599);
    Answers answers;
    // A fresh value is answered inside this call, so the list can be checked without a tick, and
    // no request is sent.
    manager->GetServeTimestampAsync(Recorder(answers));
    EXPECT_EQ(answers, (Answers{{true, 2000000599}}));
    EXPECT_EQ(Requests(), 1u);

    Pass(1);
    EXPECT_FALSE(manager->IsServerTimestampCached());
    EXPECT_EQ(manager->GetServerTimestamp(), -1);
    EXPECT_EQ(Requests(), 1u);  // asking for the value requests nothing
    manager->GetServeTimestampAsync(Recorder(answers));
    // Still the one answer from before: the new ask found a stale value and is waiting for the
    // second request.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Requests(), 2u);
}

// The first ask sends the request, the second joins it, and the manager's own Start adds none. One
// answer then serves both callbacks and empties the waiting list.
TEST_F(ServerTimeManagerTest, TwoAsksBeforeTheAnswerMakeOneRequestAndShareIt) {
    ServerTimeManager* manager = ServerTimeManager::Instance();
    Answers first, second;
    manager->GetServeTimestampAsync(Recorder(first));
    manager->GetServeTimestampAsync(Recorder(second));
    Frames(1);  // Start finds a request under way
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(manager->WaitingCount(), 2);
    manager->OnTimeSyncCompleted("1800000000");
    EXPECT_EQ(first, (Answers{{true, 1800000000}}));
    EXPECT_EQ(second, first);
    EXPECT_EQ(manager->WaitingCount(), 0);
}

// A time must be above zero to count. "-5" is a readable number, so it is handed on as -5 with
// false, while unreadable texts give 0, among them 2147483648, one past the 32-bit maximum. Each
// row must leave the manager neither cached nor requesting, so the next one starts with a new
// request.
TEST_F(ServerTimeManagerTest, ZeroAndTextsThatAreNoNumberAnswerNotOk) {
    const char* const texts[] = {"0", "-5", "", "12a", "2147483648", "1.5"};
    for (const char* text : texts) {
        SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
        ServerTimeManager* manager = ServerTimeManager::Instance();
        Answers answers;
        manager->GetServeTimestampAsync(Recorder(answers));
        manager->OnTimeSyncCompleted(text);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].first);
        EXPECT_EQ(answers[0].second, std::string(text) == "-5" ? -5 : 0);
        EXPECT_FALSE(manager->IsServerTimestampCached());
        EXPECT_FALSE(manager->IsRequesting());
    }
}

TEST_F(ServerTimeManagerTest, AnUnansweredRequestTimesOutAfter15RealSeconds) {
    ServerTimeManager* manager = ServerTimeManager::Instance();
    Answers answers;
    manager->GetServeTimestampAsync(Recorder(answers));
    // Pass moves the clocks, but the timeout is noticed in a tick, so each step needs both. The
    // total is 14.9 seconds here and reaches 15 with the next step.
    Pass(14.9);
    Frames(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(manager->IsRequesting());

    engine::LogCapture log;
    Pass(0.1);
    Frames(1);
    // A timeout answers with -1, which sets it apart from the 0 of an unreadable text.
    EXPECT_EQ(answers, (Answers{{false, -1}}));
    EXPECT_TRUE(log.Contains("no answer from the host", engine::LogLevel::Warning));
    EXPECT_FALSE(manager->IsRequesting());

    // The next ask requests again, and a late answer is still taken.
    manager->GetServeTimestampAsync(Recorder(answers));
    EXPECT_EQ(Requests(), 2u);
    manager->OnTimeSyncCompleted("1900000000");
    EXPECT_EQ(answers.back(), std::make_pair(true, 1900000000));
}

TEST_F(ServerTimeManagerTest, WaitersAreTakenOutBeforeTheyAreCalled) {
    ServerTimeManager* manager = ServerTimeManager::Instance();
    Answers answers;
    int reasks = 0;
    // On a failed answer the caller asks again from inside its callback: that ask waits for a new
    // request instead of being answered by the same failure (or looping).
    std::function<void(bool, int)> retry = [&](bool ok, int ts) {
        answers.emplace_back(ok, ts);
        if (!ok && reasks++ == 0) manager->GetServeTimestampAsync(retry);
    };
    manager->GetServeTimestampAsync(retry);
    manager->OnTimeSyncCompleted("0");
    EXPECT_EQ(answers, (Answers{{false, 0}}));
    EXPECT_EQ(manager->WaitingCount(), 1);
    EXPECT_EQ(Requests(), 2u);
    manager->OnTimeSyncCompleted("1700000000");
    EXPECT_EQ(answers, (Answers{{false, 0}, {true, 1700000000}}));
}

// Only the wall clock moves, to one second before the moment of the answer. The age would be
// negative, and that must count as stale, not as very fresh.
TEST_F(ServerTimeManagerTest, ADeviceClockSetBackMakesTheAnswerStale) {
    ServerTimeManager* manager = ServerTimeManager::Instance();
    manager->OnTimeSyncCompleted("2000000000");
    EXPECT_TRUE(manager->IsServerTimestampCached());
    wall->AdvanceSeconds(-1);
    EXPECT_FALSE(manager->IsServerTimestampCached());
}

}  // namespace
