#pragma once
// [SECTION] Developer key shortcuts
// TestLogic checks, on the frame each key goes down:
//   A  the main quest advanced by 3, as a completed stage or a completed chapter (even odds)
//   L  "<progress> / <target>" of each current campaign quest to the error log
//   H  100000 hero experience to the account (announced as a currency change)
//   W  the current level won at once
//   T  the board dialog for own slot 8 (TestBattleDialog)
//   D  the chest dialog, with no close callback
// A component on an object of a developer build (IDLEHERO_DEV_TOOLS) calls it every frame; nothing in
// the game calls it otherwise.

#include "engine/core/Component.h"

class DevShortcuts : public engine::Cloneable<DevShortcuts, engine::Component> {
public:
    static constexpr int HERO_EXP = 100000;
    static constexpr int TEST_SLOT = 8;
    static constexpr int QUEST_STEP = 3;

    static void TestLogic();
    void Update() override { TestLogic(); }
};
