#pragma once
// [SECTION] The home page's quest and chapter parts
// The quest entry (button with its red dot) on the home page.

class UiBuilder;

class QuestHomeParts {
public:
    static void Build(UiBuilder& page);
};
