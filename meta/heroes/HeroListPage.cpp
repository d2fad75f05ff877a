/*
 * Fills two hero grids, one from the account's collection and one from the hero table, and opens
 * dialogs from the page. PageInit sets up the tab buttons once, while each PageDidSelect goes
 * through LoadData, which hands both grids new model lists and then has UpdateList reload their
 * cells. A tab press loads nothing; it only moves the selection from one button to another.
 */
#include "meta/heroes/HeroListPage.h"

#include <algorithm>

#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/heroes/HeroListTabButton.h"
#include "meta/heroes/MergeCardDialog.h"
#include "platform/audio/SoundHelper.h"
#include "ui/cards/HeroCardList.h"

void HeroListPage::PageInit() {
    TabPage::PageInit();
    if (tabsInited_) return;
    tabsInited_ = true;
    InitTabButtons();
    if (engine::ScrollRect* view = allHeroesScrollView.Get()) view->GetSceneObject()->SetActive(true);
    if (engine::ScrollRect* view = allIllustrationScrollView.Get()) view->GetSceneObject()->SetActive(false);
}

void HeroListPage::PageDidSelect() {
    TabPage::PageDidSelect();
    LoadData();
}

void HeroListPage::InitTabButtons() {
    const engine::Ref<HeroListPage> self(this);
    for (const engine::Ref<HeroListTabButton>& ref : heroListTabButtons) {
        HeroListTabButton* button = ref.Get();
        if (button == nullptr) continue;
        const engine::Ref<HeroListTabButton> buttonRef(button);
        button->Setup(heroListTabButtonSprite, [self, buttonRef] {
            if (HeroListPage* page = self.Get()) page->OnTabButtonClick(buttonRef.Get());
        });
        // Every button is put in the unselected look first, so that only the front one ends up
        // selected.
        button->UnSelected();
    }
    // Only the front entry is tried: if it is null, no tab starts selected, even when later ones
    // exist.
    HeroListTabButton* first = heroListTabButtons.empty() ? nullptr : heroListTabButtons.front().Get();
    selectedButton = engine::Ref<HeroListTabButton>(first);
    if (first != nullptr) first->Selected();
}

void HeroListPage::OnTabButtonClick(HeroListTabButton* tabButton) {
    if (tabButton == nullptr) return;
    // The old button is unselected before the new one is selected. When both are the same button,
    // this order leaves it selected and its page shown; the reverse would leave it hidden.
    if (HeroListTabButton* previous = selectedButton.Get()) previous->UnSelected();
    selectedButton = engine::Ref<HeroListTabButton>(tabButton);
    tabButton->Selected();
}

std::vector<HeroListPage::Model> HeroListPage::SortedCollection() {
    std::vector<Model> heroes;
    for (const Model& hero : AccountRecord::Instance().GetHeroStore().collectedHeroes) {
        if (hero) heroes.push_back(hero);
    }
    // The comparison dereferences both pointers, which is why null entries were dropped above. The
    // stable sort keeps heroes that compare equal in the order of the collection.
    std::stable_sort(heroes.begin(), heroes.end(), [](const Model& a, const Model& b) { return HeroData::SortsBefore(*a, *b); });
    return heroes;
}

std::vector<HeroListPage::Model> HeroListPage::IllustrationModels() {
    std::vector<Model> models;
    for (const std::shared_ptr<Hero>& hero : DatabaseHelper::Instance().GetAllHeroes()) {
        if (hero) models.push_back(std::make_shared<HeroData>(hero->Id, 1, hero->Quality, 1));
    }
    return models;
}

void HeroListPage::LoadData() {
    HeroCardList* collected = collectedHeroList.Get();
    HeroCardList* illustrations = illustrationHeroList.Get();
    if (collected != nullptr) collected->SetupModels(SortedCollection());
    if (illustrations != nullptr) illustrations->SetupModels(IllustrationModels());
    if (collected != nullptr) {
        const engine::Ref<HeroListPage> self(this);
        collected->onItemClick = [self](const Model& data) {
            if (HeroListPage* page = self.Get()) page->OnItemClick(data);
        };
        collected->elementInitCallback = nullptr;
    }
    UpdateList();
}

void HeroListPage::UpdateList() {
    if (HeroCardList* collected = collectedHeroList.Get()) collected->LoadCells(true);
    if (HeroCardList* illustrations = illustrationHeroList.Get()) illustrations->LoadCells(true);
}

void HeroListPage::OnItemClick(const Model& data) {
    if (!data) return;
    SoundHelper::Button();
    const engine::Ref<HeroCardList> collected = collectedHeroList;
    // The callback holds the grid, not the page, and reloads cells without a new SortedCollection;
    // the order is renewed by the next LoadData.
    HeroDetailDialog::ShowDialog(data, false, [collected] {
        if (HeroCardList* list = collected.Get()) list->LoadCells(true);  // a level-up or reset shows at once
    }, false);
}

void HeroListPage::OnMergeClick() {
    SoundHelper::Button();
    MergeCardDialog::ShowDialog(nullptr);
}
