/*
 * Works out a level's state from the account's progress and applies the matching text, sprite,
 * light and color.
 */
#include "meta/chapter/LevelNodeItem.h"

#include "data/records/AccountRecord.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LevelNodeItem::SetUp(int chapter, int level, const std::function<void()>& comingSoon) {
    const bool empty = chapter == NO_LEVEL || level == NO_LEVEL;
    if (levelIdTxt) levelIdTxt->SetText(empty ? "" : std::to_string(chapter) + "-" + std::to_string(level));
    if (empty && comingSoon) comingSoon();
    id = level;
    chapterId = chapter;
    const AccountRecord& account = AccountRecord::Instance();
    const int C = account.CurrentChapter, c = account.CurrentLevelByChapter;
    // Empty is tested first, since a level of -1 in the current chapter would otherwise count as
    // passed. With the account at 3-4, 2-9 is passed, 3-4 current and 3-5 locked.
    if (empty) state = Locked;
    else if (chapter < C || (chapter == C && level < c)) state = Passed;
    else if (chapter == C && level == c) state = Current;
    else state = Locked;
    // The state doubles as the list index; a list too short leaves the picture unchanged.
    if (nodeImg && static_cast<std::size_t>(state) < nodeImgSprites.size()) {
        nodeImg->SetSprite(nodeImgSprites[static_cast<std::size_t>(state)]);
        nodeImg->SetNativeSize();
    }
    if (lightImg) lightImg->GetSceneObject()->SetActive(state == Current);
    if (levelIdTxt && static_cast<std::size_t>(state) < nodeTxtColors.size()) levelIdTxt->SetColor(nodeTxtColors[static_cast<std::size_t>(state)]);
}
