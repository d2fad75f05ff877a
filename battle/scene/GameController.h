#pragma once
// [SECTION] Battle scene controller
// On the root of the battle scene template. It starts the account's very first level by itself (0.5 s
// of scaled time after the end of the scene's first frame), routes every frame to the HUD while the
// battle runs or to the board touch while the player arranges the formation, and serves the formation
// screen's ascension and recruit buttons.
//
// Closing the ascension screen rebuilds every own slot from the line-up: the screen may have consumed
// copies that stood on the board, and none of them may fight.

#include "engine/core/Ref.h"
#include "ui/scene/BaseSceneController.h"

class TouchOperationDirector;

class GameController : public BaseSceneController<> {
public:
    static constexpr float AUTO_START_SECONDS = 0.5f;

    // [SECTION] Template settings
    engine::Ref<TouchOperationDirector> touchOperationDirector;

    void Awake() override;
    void Start() override;
    void Update() override;  // the base hook (back key) first

    void OnStartUp();
    // Overall level 1, outside the developer test mode, while the battle is still in its formation
    // phase: the units drop in, the HUD takes its battle layout and the battle starts 0.5 s later.
    void AutoStartBattle();
    void OnAscensionClick();
    void OnRecruitClick();
    // Every own slot emptied and filled again from the line-up; then UPDATE_HERO_DATA for each own unit
    // and the HUD's hero list reloads.
    void RebuildOwnSlots();
};
