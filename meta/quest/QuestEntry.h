#pragma once
// [SECTION] QuestEntry
// The home page's quest button: its red dot is lit while some campaign quest is finished and waiting
// to be collected; a tap opens the quest dialog, which refreshes the dot after each change.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class QuestEntry : public engine::Cloneable<QuestEntry> {
public:
    engine::Ref<engine::SceneObject> redDot;

    void Start() override { Refresh(); }
    void Refresh();
    void OnEntryClick();
};
