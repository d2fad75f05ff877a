#pragma once
// [SECTION] The heroes' part of the home page
// The merge button: it opens the merge dialog through the home scene's controller
// (HomeController::OnMergeCardClick).

class UiBuilder;

class HeroHomeParts {
public:
    static void AddToHomePage(UiBuilder& page);
};
