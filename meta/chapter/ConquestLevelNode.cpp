/*
 * Fills in one map node and passes its tap on to the callback given in SetUp.
 */
#include "meta/chapter/ConquestLevelNode.h"

#include "data/records/AccountRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/lang/LocalizedText.h"

void ConquestLevelNode::SetUp(int id, std::function<void()> closeMap) {
    chapterId = id;
    onCloseMap = std::move(closeMap);
    if (chapterTxt) chapterTxt->SetText(LocalizedText::Format("chapter_node", {std::to_string(id)}));  // "Chapter {0}"
    if (chapterIdTxt) chapterIdTxt->SetText(std::to_string(id));
    // With CurrentChapter 3, nodes 1 to 3 are unlocked and 4 is locked.
    if (chapterImg) chapterImg->SetSprite(AccountRecord::Instance().CurrentChapter < id ? lockSprite : unLockSprite);
}

void ConquestLevelNode::OnClickLevelNode() {
    // Read at the tap, not stored in SetUp.
    if (chapterId != AccountRecord::Instance().CurrentChapter) return;
    if (onCloseMap) onCloseMap();
}
