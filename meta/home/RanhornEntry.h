#pragma once
// [SECTION] The hub page's entries
// RanhornEntryType: the four entries of the hub page. RanhornEntry: one entry button; it works out on
// start whether it is unlocked (Tavern from total level 6, CreationCircle from 1, the others never) and
// shows its lock image exactly while locked. A press on a locked Tavern or CreationCircle answers with
// "Unlock at level {0}!" and its level, on Guild and Altar with "Coming soon!". An unlocked creation
// circle opens the merge dialog, an unlocked tavern the tavern dialog.
// RanhornRedDotNotice: the entry's red dot (its refresh does nothing yet). PvpPage and RanhornPage are
// the hub's tab pages.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/tabs/TabPage.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

enum class RanhornEntryType : int { Guild = 0, Tavern = 1, Altar = 2, CreationCircle = 3 };

class RanhornEntry : public engine::Cloneable<RanhornEntry> {
public:
    RanhornEntryType entryType = RanhornEntryType::Guild;
    engine::Ref<engine::Image> lockImg;
    engine::Ref<AnimatedButton> clickButton;
    bool isUnlocked = false;

    AnimatedButton* ClickButton() const { return clickButton.Get(); }

    static int GetUnlockLevel(RanhornEntryType entryType);  // -1: never
    static bool CheckEntryUnlock(RanhornEntryType entryType);
    // The tip a press shows on this entry type at the account's level; empty when the entry opens.
    static std::string TipFor(RanhornEntryType entryType);
    static bool TryShowRedDotNotice();  // no entry has a notice yet

    void Start() override;
    void OnEnterEntry();
};

class RanhornRedDotNotice : public engine::Cloneable<RanhornRedDotNotice> {
public:
    engine::Ref<engine::SceneObject> redDot;
    void Refresh() {}
};

class RanhornPage : public TabPage {
public:
    engine::Ref<RanhornEntry> creationCircleEntry, altarEntry, tavernEntry, guildEntry;
    void PageAnimationComplete() override { TabPage::PageAnimationComplete(); }
};

class PvpPage : public TabPage {};
