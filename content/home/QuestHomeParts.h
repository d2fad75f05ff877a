#pragma once
// [SECTION] The home page's quest and chapter parts
// On the home page: the quest entry (button with its red dot), the chapter button (the chapter map),
// the five-node level strip of the current chapter, and the arrival that reopens the chapter map in
// passed mode while a passed chapter's reward is owed (also after a restart).

class UiBuilder;

class QuestHomeParts {
public:
    static constexpr int STRIP_NODES = 5;
    static void Build(UiBuilder& page);
};
