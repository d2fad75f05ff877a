/*
 * Runs the arrival at home and its buttons. Awake publishes the page through Current, and Start
 * prepares the screen, then starts a delayed routine that runs the pending requests or, when there
 * are none, may ask for a rating.
 */
#include "meta/home/HomePage.h"

#include "data/records/AccountRecord.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "meta/home/EnterHomeAction.h"
#include "meta/home/HomeController.h"
#include "meta/tavern/TavernDialog.h"
#include "platform/analytics/AnalyticHelper.h"
#include "platform/audio/SoundHelper.h"
#include "platform/rateus/RateUsDialog.h"
#include "ui/dialog/SettingDialog.h"
#include "ui/lang/LanguageManager.h"
#include "ui/scene/SceneMag.h"
#include "ui/tabs/TabBar.h"

namespace {

HomePage*& CurrentPage() {
    static engine::ProcessLocal<HomePage*> page("HomePage", [] { return static_cast<HomePage*>(nullptr); });
    return page.Get();
}

}  // namespace

HomePage* HomePage::Current() { return CurrentPage(); }

void HomePage::Awake() { CurrentPage() = this; }

void HomePage::OnDestroy() {
    // Clears the pointer only if it is still this page, so a newer page that has already
    // registered stays current.
    if (CurrentPage() == this) CurrentPage() = nullptr;
}

void HomePage::Start() {
    if (levelText) levelText->SetText(LanguageManager::Instance().Get("home_begin"));
    if (SceneMag* mag = SceneMag::CachedInstance()) mag->PreLoadScene();
    Reg::PlatformAPI().HidePlatformSplash();
    DoEnterHomeAction();
}

void HomePage::DoEnterHomeAction() {
    if (Reg::IsPassChapter) {
        // The flag works once. This arrival returns without starting the routine, so pending
        // requests wait for a later one.
        Reg::IsPassChapter = false;  // the chapter list shows here once the chapter screens exist
        return;
    }
    StartRoutine(AfterArrival(), "home arrival");
}

engine::Routine HomePage::AfterArrival() {
    co_await engine::WaitSeconds{ARRIVAL_DELAY_SECONDS};
    Reg::PlatformAPI().HidePlatformSplash();
    const bool ran = EnterHomeAction::Do([](int index) { TabBar::GotoPage(index); }, [] { TavernDialog::ShowDialog(nullptr); });
    // The rating prompt gives way to a requested page or tavern.
    if (!ran) Guide();
}

bool HomePage::Guide() {
    const int shown = CPlayerPrefs::GetInt(HomeController::RATEUS_KEY, 0);
    const int level = AccountRecord::Instance().CurrentLevel;
    // Asks only after a win, with the current level exactly 20 or 50, and while fewer than
    // MAX_RATEUS_PROMPTS have been shown.
    if (!Reg::IsWin || shown >= MAX_RATEUS_PROMPTS || (level != 20 && level != 50)) return false;
    RateUsDialog::ShowDialog(nullptr);
    // The count rises when the prompt is shown, whatever the player answers.
    CPlayerPrefs::SetInt(HomeController::RATEUS_KEY, shown + 1);
    CPlayerPrefs::Save();
    return true;
}

void HomePage::OnStartClick() {
    SceneMag::Instance()->LoadScene(Scenes::Battle);
    SoundHelper::Button();
    Reg::PlatformAPI().ReportEvent("home", "battle", AnalyticHelper::GetAnalyticLevel());
}

// The settings button opens the settings dialog (it is not a second start button).
void HomePage::OnSettingClick() { SettingDialog::ShowDialog(nullptr); }
