#include "platform/host/DesktopPlatformAPI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/events/MultiValue.h"
#include "platform/purchase/PaymentController.h"
#include "platform/time/ServerTimeManager.h"
#include "platform/time/SyncData.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "ui/dialog/TipsDialog.h"

namespace {

// Gives an empty list when the file cannot be opened, so a missing file shows up as a wrong line
// count.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class DesktopPlatformAPITest : public PlatformDbTest {
protected:
    void SetUp() override {
        PlatformDbTest::SetUp();
        auto api = std::make_unique<DesktopPlatformAPI>();
        desktop = api.get();
        // Comes after the base SetUp, so that the desktop API is the one in service during the
        // test. The service registry owns it, and desktop is a borrowed pointer.
        engine::Services::Install<IPlatformAPI>(std::move(api));
        engine::DataFolder::SetPath(folder.Path());
        // A toast template of the least the dialog needs: the dialog and its text.
        engine::TemplateRegistry::Register("Dialogs/TipsDialog", [](engine::SceneObject& root) {
            TipsDialog* tips = root.AddComponent<TipsDialog>();
            engine::SceneObject* text = engine::SceneObject::Create("tipsTxt", &root);
            tips->tipsTxt = engine::Ref<engine::Text>(text->AddComponent<engine::Text>());
        });
    }
    void TearDown() override {
        PlatformDbTest::TearDown();
        // Templates are registered by name for the whole process, so this small one is taken out
        // again before another test can meet it.
        engine::TemplateRegistry::Unregister("Dialogs/TipsDialog");
    }
    std::string File() const { return folder.File(DesktopPlatformAPI::ANALYTICS_FILE); }
    DesktopPlatformAPI* desktop = nullptr;
};

TEST_F(DesktopPlatformAPITest, BuyingGemsFailsInTheNextFrameWithAToastAndAFailureReport) {
    PaymentController* controller = PaymentController::Instance();
    Frames(1);
    std::vector<std::string> failed;
    Reg::EventDispatcher.AddEventListener(
        AppEventType::PAYMENT_FAILED,
        EventListener::FromFunction([&failed](AppEvent& evt) {
            failed.push_back(evt.GetValue<MultiValue<PayableUnit, std::string>>().v2);
        }),
        0);
    // Taken before the purchase, to show at the end that a failed one hands out no gems.
    const int gems = AccountRecord::Instance().Gems;

    controller->GotoPayment(PayableUnit::Create("gem_1", 0.99f, 30, PayableType::Gems, false, "", 0, 0));
    EXPECT_TRUE(failed.empty()) << "the answer comes in the next frame";
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(failed, std::vector<std::string>{"gem_1"});
    auto* toast = dynamic_cast<TipsDialog*>(Dialog<>::GetShowingDialog(TipsDialog::NAME));
    ASSERT_NE(toast, nullptr) << "the failure shows a toast";
    EXPECT_EQ(toast->tipsTxt->GetText(), "gem_1");
    // A failed purchase must not stay pending, or the controller would still hold an order that
    // has already been answered.
    EXPECT_FALSE(controller->Pending().has_value());
    EXPECT_EQ(AccountRecord::Instance().Gems, gems);

    const std::vector<std::string> lines = Lines(File());
    // One purchase writes one report, with the price as the text 0.99 in the action and the
    // outcome in the label.
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json line = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(line["operation"], "ReportEvent");
    EXPECT_EQ(line["category"], "sku_click");
    EXPECT_EQ(line["action"], "0.99");
    EXPECT_EQ(line["label"], "failure");
    EXPECT_EQ(line["time"], "2026-01-01T00:00:00.000Z");
}

TEST_F(DesktopPlatformAPITest, AnalyticsLinesEscapeWhatTheyCarry) {
    // The bytes 0xFF and 0xFE never occur in UTF-8, and 0xC3 opens a two-byte character that the
    // string ends before completing. That makes three replacement characters in the label expected
    // below.
    desktop->ReportEvent("quote\"d", "two\nlines\tand\\slash", std::string("bad \xff\xfe utf8 \xc3"));
    desktop->ReportRealTimeEvent("\xe4\xb8\xad\xe6\x96\x87", "", "");
    // JSON handed over as text has to come back as a string in the action, with its quotes
    // escaped, and not as a nested object.
    desktop->ReportEventByTarsk("named", "{\"a\":1}");
    const std::vector<std::string> lines = Lines(File());
    ASSERT_EQ(lines.size(), 3u);  // no raw line break inside a line
    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["category"], "quote\"d");
    EXPECT_EQ(first["action"], "two\nlines\tand\\slash");
    EXPECT_EQ(first["label"], "bad \xef\xbf\xbd\xef\xbf\xbd utf8 \xef\xbf\xbd");  // each bad byte a U+FFFD
    EXPECT_EQ(nlohmann::json::parse(lines[1])["category"], "\xe4\xb8\xad\xe6\x96\x87");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["operation"], "ReportRealTimeEvent");
    const nlohmann::json third = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(third["operation"], "ReportEventByTarsk");
    EXPECT_EQ(third["action"], "{\"a\":1}");
}

TEST_F(DesktopPlatformAPITest, PastOneMebibyteTheFileMovesAside) {
    {
        std::ofstream big(File(), std::ios::binary);
        // One byte under the limit. The size is checked before a line is written, so report "a" is
        // still appended and carries the file past the limit, and report "b" is the one that finds
        // it too large and moves it.
        big << std::string(DesktopPlatformAPI::ROTATE_BYTES - 1, 'x');
    }
    desktop->ReportEvent("a", "", "");  // the file is still under 1 MiB: appended
    EXPECT_FALSE(std::filesystem::exists(File() + ".1"));
    desktop->ReportEvent("b", "", "");  // now past it: moved aside first
    ASSERT_TRUE(std::filesystem::exists(File() + ".1"));
    EXPECT_GT(std::filesystem::file_size(File() + ".1"), DesktopPlatformAPI::ROTATE_BYTES);
    const std::vector<std::string> lines = Lines(File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["category"], "b");

    // A second rotation replaces the older copy.
    {
        // Appends behind the line of report "b", so the file that moves aside next starts with
        // "b". Finding it at the head of the copy proves that the older copy of x bytes was
        // replaced.
        std::ofstream big(File(), std::ios::binary | std::ios::app);
        big << std::string(DesktopPlatformAPI::ROTATE_BYTES, 'y');
    }
    desktop->ReportEvent("c", "", "");
    EXPECT_EQ(Lines(File()).size(), 1u);
    EXPECT_NE(Lines(File() + ".1")[0].find("\"b\""), std::string::npos);
}

TEST_F(DesktopPlatformAPITest, AFailedWriteIsLoggedOnceAndTheGameGoesOn) {
    // A directory at this path makes opening the file for writing fail, whatever rights the user
    // running the test has.
    std::filesystem::create_directory(File());  // a folder where the file should be
    engine::LogCapture log;
    desktop->ReportEvent("a", "", "");
    desktop->ReportEvent("b", "", "");
    // Counted instead of merely searched for, because two reports fail here and the rule is a
    // single warning.
    int warnings = 0;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.text.find("cannot write analytics") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(DesktopPlatformAPITest, TheDeviceClockAnswersAsServerTimeInTheNextFrame) {
    SyncData* sync = SyncData::Instance();
    Ostrel::Platform::ServerTimeManager* manager = Ostrel::Platform::ServerTimeManager::Instance();
    std::vector<std::pair<bool, int>> answers;
    manager->GetServeTimestampAsync([&answers](bool ok, int ts) { answers.emplace_back(ok, ts); });
    EXPECT_TRUE(answers.empty());
    Frames(1);  // the request's answer arrives; SyncData's Start asks now
    // The same moment the analytics line shows as its time, given in Unix seconds: 20454 days of
    // 86400 seconds make 1767225600.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 1767225600}}));
    // SyncData asks only in this frame, so its answer is one frame behind the direct request
    // above. Until then it reports -1, which callers must not take for a time.
    EXPECT_EQ(sync->GetServerTimestamp(), -1);
    Frames(1);
    EXPECT_EQ(sync->GetServerTimestamp(), 1767225600);
}

TEST_F(DesktopPlatformAPITest, InitializeAsksForSixtyFramesASecondAndNoAdLoads) {
    engine::LogCapture log;
    desktop->Initialize();
    EXPECT_FALSE(log.Contains("API initialize failed!"));
    // Read from the application and not from the API, so it shows that Initialize really passed
    // the rate on.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(desktop->BoundClassCount(), 0);
    EXPECT_FALSE(desktop->IsAdFreeUser());
}

}  // namespace
