#pragma once
// [SECTION] Timed rewards on the home page
// What the home page shows of the timed rewards, built into the page's template:
//   boxArea          TreasureHandler (root) with TreasureCanvas
//     heroTip          the super box's button (TreasureTip): background, name, countdown, open text,
//                      count badge, loading mark; a tap opens the box dialog
//     soliderTip       the common box's button, the same
//   offlineBtn       opens the offline reward dialog (the handler's offlineRewardTrans)
// (the idle chest stands in the idle field behind the page: IdleHomeParts)
// and the recruit red dot (RedDotNotice, Recruit, after RecruitHero) on the hub's tavern entry.

namespace engine {
class SceneObject;
}

class BoxesHomeParts {
public:
    static constexpr const char* TIP_LOCKING = "Sprites/Boxes/tip_locking";
    static constexpr const char* TIP_CAN_PICK = "Sprites/Boxes/tip_can_pick";
    // Adds the box area and the offline button to the home page's root.
    static void Build(engine::SceneObject& homePage);
    // Adds the recruit notice's dot to an entry button.
    static void AddRecruitDot(engine::SceneObject& entry);
};
