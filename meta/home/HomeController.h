#pragma once
// [SECTION] HomeController
// The controller on the root of the home scene template.
#include "ui/scene/BaseSceneController.h"

class HomeController : public BaseSceneController<> {
public:
    static constexpr const char* RATEUS_KEY = "rateus_guide_count";

    void OnMergeCardClick();  // the merge dialog, without a close action
};
