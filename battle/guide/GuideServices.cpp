/*
 * Forwards the guide calls of the lower layers to GuideManager's static methods, so the objects
 * here hold no state. For recruits two calls form a pair: NextGuideHero only looks at the current
 * hero and MarkGuideHeroGiven moves the count on, so asking twice without marking gives the same
 * hero.
 */
#include "battle/guide/GuideServices.h"

#include "battle/entries/RecruitEntry.h"
#include "battle/guide/GuideManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/buttons/AnimatedButton.h"

bool GuideRecruitTable::NextGuideHero(int& heroId) { return GuideManager::PeekGuideRecruitHero(heroId); }

bool GuideRecruitTable::MarkGuideHeroGiven() { return GuideManager::AdvanceGuideRecruit(); }

void BoardGuides::MergeGuide() { GuideManager::MergeGuide(); }

bool BoardGuides::IsGuideForChangingHero() { return GuideManager::IsGuideForChangingHero(); }

void BoardGuides::TryGuideRecruit() {
    RecruitEntry* entry = engine::FindFirstObjectOfType<RecruitEntry>();
    if (entry == nullptr) return;
    // The entry's own button: an animated one, or the engine's (the formation screen's entry).
    engine::SceneObject* object = entry->GetSceneObject();
    // The object itself is tried before its children, and an animated button before an engine one;
    // with neither, no guide starts.
    AnimatedButton* animated = object->GetComponent<AnimatedButton>();
    if (animated == nullptr) animated = object->GetComponentInChildren<AnimatedButton>();
    if (animated != nullptr) {
        GuideManager::TryGuideRecruit(*animated);
        return;
    }
    engine::Button* button = object->GetComponent<engine::Button>();
    if (button == nullptr) button = object->GetComponentInChildren<engine::Button>();
    if (button != nullptr) GuideManager::TryGuideRecruit(button->GetSceneObject()->GetTransform(), button->OnClick());
}
