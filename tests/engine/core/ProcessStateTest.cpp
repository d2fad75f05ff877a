/*
 * Exercises the one reset that brings process-wide state back between runs: registered reset
 * callbacks, lazily made values and installed services. State registered by one test is still
 * there for the next, so each test either ends with a reset or neutralises what it registered. The
 * service tests count destructor calls to tell an owned implementation from a borrowed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"

namespace {

class IGreeter {
public:
    // The name under which an installed implementation is listed, as StandInNames shows below.
    static constexpr const char* kSeamName = "test.Greeter";
    virtual ~IGreeter() = default;
    // Not pure, because the interface itself serves as the default that Get returns when nothing
    // is installed.
    virtual std::string Greet() { return ""; }
};

class LoudGreeter : public IGreeter {
public:
    explicit LoudGreeter(int* destroyed) : destroyed_(destroyed) {}
    // Counts through a pointer, so the result can still be read after the object has gone.
    ~LoudGreeter() override { ++*destroyed_; }
    std::string Greet() override { return "HELLO"; }

private:
    int* destroyed_;
};

TEST(ProcessStateTest, ResetAllRunsLatestRegisteredFirstAfterDestroyingScenes) {
    std::vector<std::string> order;
    engine::SceneObject::Create("left behind");
    engine::ProcessState::Register("test.first", [&] { order.push_back("first"); });
    engine::ProcessState::Register("test.second", [&] { order.push_back("second"); });
    engine::ProcessState::ResetAll();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(engine::SceneObject::Roots().empty());
    // Re-registering a name replaces its reset rather than adding a second one.
    order.clear();
    engine::ProcessState::Register("test.first", [&] { order.push_back("first again"); });
    engine::ProcessState::Register("test.second", [] {});
    engine::ProcessState::ResetAll();
    EXPECT_EQ(order, (std::vector<std::string>{"first again"}));
    // Replaces the callback that captured the local order by reference; a ResetAll in a later test
    // would otherwise write to a dead vector.
    engine::ProcessState::Register("test.first", [] {});
}

TEST(ProcessStateTest, ProcessLocalGoesBackToItsMadeValue) {
    // Static, so it still exists when later tests call ResetAll.
    static engine::ProcessLocal<std::vector<int>> cache("test.cache", [] { return std::vector<int>{7}; });
    cache->push_back(1);
    EXPECT_EQ(cache->size(), 2u);
    engine::ProcessState::ResetAll();
    EXPECT_EQ(*cache, std::vector<int>{7});
}

TEST(ServicesTest, InstalledImplementationAnswersUntilTheReset) {
    int destroyed = 0;
    EXPECT_EQ(engine::Services::Find<IGreeter>(), nullptr);
    EXPECT_EQ(engine::Services::Get<IGreeter>().Greet(), "");  // the do-nothing default
    engine::Services::Install<IGreeter>(std::make_unique<LoudGreeter>(&destroyed), engine::Services::Kind::StandIn);
    EXPECT_EQ(engine::Services::Get<IGreeter>().Greet(), "HELLO");
    EXPECT_EQ(engine::Services::StandInNames(), std::vector<std::string>{"test.Greeter"});
    engine::ProcessState::ResetAll();
    // Install took ownership, so the reset deletes the implementation, exactly once.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine::Services::Find<IGreeter>(), nullptr);
    EXPECT_TRUE(engine::Services::InstalledNames().empty());
}

TEST(ServicesTest, BorrowedImplementationIsNotDeleted) {
    int destroyed = 0;
    {
        LoudGreeter owned(&destroyed);
        engine::Services::InstallBorrowed<IGreeter>(&owned);
        EXPECT_EQ(engine::Services::Find<IGreeter>(), &owned);
        engine::Services::Uninstall<IGreeter>();
        // Uninstall only forgets a borrowed object; the count rises when the scope that owns it
        // ends.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
