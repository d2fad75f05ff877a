/*
 * Decides whether a hub entry is open, locked or still to come, and answers a press on it. The
 * level table feeds the unlock check, which feeds both the lock image at start and the tip text;
 * an empty tip is the signal that lets a press go on to a dialog.
 */
#include "meta/home/RanhornEntry.h"

#include "data/records/AccountRecord.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/heroes/MergeCardDialog.h"
#include "meta/tavern/TavernDialog.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LanguageManager.h"

int RanhornEntry::GetUnlockLevel(RanhornEntryType entryType) {
    switch (entryType) {
        case RanhornEntryType::Tavern: return 6;
        case RanhornEntryType::CreationCircle: return 1;
        default: return -1;
    }
}

bool RanhornEntry::CheckEntryUnlock(RanhornEntryType entryType) {
    const int level = GetUnlockLevel(entryType);
    // The test for -1 is needed because an account level would pass a plain >= comparison with -1,
    // and the entries without a level would open.
    return level != -1 && AccountRecord::Instance().CurrentLevel >= level;
}

std::string RanhornEntry::TipFor(RanhornEntryType entryType) {
    const LanguageManager& lang = LanguageManager::Instance();
    if (entryType == RanhornEntryType::Guild || entryType == RanhornEntryType::Altar) return lang.Get("hub_coming_soon");
    if (CheckEntryUnlock(entryType)) return {};
    std::string text = lang.Get("hub_unlock_at");
    // Only the first {0} is replaced; a text without it is shown as it stands.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(GetUnlockLevel(entryType)));
    return text;
}

bool RanhornEntry::TryShowRedDotNotice() { return false; }

void RanhornEntry::Start() {
    isUnlocked = CheckEntryUnlock(entryType);
    if (lockImg) lockImg->GetSceneObject()->SetActive(!isUnlocked);
}

void RanhornEntry::OnEnterEntry() {
    // Worked out afresh on each press, so a level gained after Start opens the entry even while
    // isUnlocked holds the old answer.
    const std::string tip = TipFor(entryType);
    if (!tip.empty()) {
        TipsDialog::ShowDialog(tip);
        return;
    }
    if (entryType == RanhornEntryType::CreationCircle) {
        MergeCardDialog::ShowDialog(nullptr);
        return;
    }
    if (entryType == RanhornEntryType::Tavern) TavernDialog::ShowDialog(nullptr);
}
