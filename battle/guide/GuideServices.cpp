#include "battle/guide/GuideServices.h"

#include "battle/entries/RecruitEntry.h"
#include "battle/guide/GuideManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/buttons/AnimatedButton.h"

bool GuideRecruitTable::NextGuideHero(int& heroId) { return GuideManager::PeekGuideRecruitHero(heroId); }

bool GuideRecruitTable::MarkGuideHeroGiven() { return GuideManager::AdvanceGuideRecruit(); }

bool BoardGuides::IsGuideForChangingHero() { return GuideManager::IsGuideForChangingHero(); }

void BoardGuides::TryGuideRecruit() {
    RecruitEntry* entry = engine::FindFirstObjectOfType<RecruitEntry>();
    if (entry == nullptr) return;
    engine::SceneObject* object = entry->GetSceneObject();
    AnimatedButton* button = object->GetComponent<AnimatedButton>();
    if (button == nullptr) button = object->GetComponentInChildren<AnimatedButton>();
    if (button != nullptr) GuideManager::TryGuideRecruit(*button);
}
