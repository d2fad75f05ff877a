#pragma once
// [SECTION] HomePage
// The home tab: the start button that leads to the next battle, the settings button, and what runs on
// each arrival at home:
//   1. levelText shows "Begin"
//   2. the linked battle scene is preloaded (once per arrival: this page is the only one asking)
//   3. after a finished chapter: the flag is cleared and nothing else runs (the chapter list comes
//      with the chapter screens)
//   4. otherwise, after the page switch time: the pending EnterHomeAction requests; when none ran,
//      Guide(): the rate-us prompt after a win at total level 20 or 50, at most twice in all
//      ("rateus_guide_count", saved at once).
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/tabs/TabPage.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class HomePage : public TabPage {
public:
    static constexpr float ARRIVAL_DELAY_SECONDS = 0.25f;
    static constexpr int MAX_RATEUS_PROMPTS = 2;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> startBtn;

    // The home page on screen; null when none.
    static HomePage* Current();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnStartClick();
    void OnSettingClick();
    void DoEnterHomeAction();
    static bool Guide();  // true when the prompt showed

private:
    engine::Routine AfterArrival();
};
