#pragma once
// [SECTION] HeroListPage
// The heroes tab of the home screen: two grids switched by two tab buttons, the collected heroes (best
// first: star, then level, then hero id) and the illustrations of every hero of the hero table (level 1,
// star 1, in the hero's quality; those not owned are marked "Locked"). Both grids are rebuilt on every
// selection of the page, so heroes gained, merged or levelled elsewhere show at once. A press on a
// collected hero opens its detail dialog; when it closes, the collected grid reloads its cells.
//
// The tab controller calls PageInit on every load into view: the tab buttons are set up (the first
// selected, its grid shown) once, and keep their selection while the page lives.
#include <memory>
#include <string>
#include <vector>

#include "data/records/HeroData.h"
#include "engine/core/Ref.h"
#include "ui/tabs/TabPage.h"

namespace engine {
class ScrollRect;
}
class HeroCardList;
class HeroListTabButton;

class HeroListPage : public engine::Cloneable<HeroListPage, TabPage> {
public:
    using Model = std::shared_ptr<HeroData>;

    // [SECTION] Template fields
    engine::Ref<engine::ScrollRect> allHeroesScrollView, allIllustrationScrollView;
    std::vector<std::string> heroListTabButtonSprite;  // 0 selected look, 1 unselected look
    std::vector<engine::Ref<HeroListTabButton>> heroListTabButtons;
    engine::Ref<HeroCardList> collectedHeroList, illustrationHeroList;
    engine::Ref<HeroListTabButton> selectedButton;

    // [SECTION] Page hooks
    void PageInit() override;
    void PageDidSelect() override;  // the base, then LoadData

    // [SECTION] Operations
    void InitTabButtons();
    void OnTabButtonClick(HeroListTabButton* tabButton);
    void LoadData();
    void UpdateList();  // both grids reload their cells
    void OnItemClick(const Model& data);  // the hero's detail dialog
    void OnMergeClick();                  // the merge dialog

    // The collected heroes, best first (a copy of the store's list).
    static std::vector<Model> SortedCollection();
    // One level-1, star-1 record (not stored) per hero-table row, in table order, in the hero's quality.
    static std::vector<Model> IllustrationModels();

private:
    bool tabsInited_ = false;
};
