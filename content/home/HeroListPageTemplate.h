#pragma once
// [SECTION] The hero collection page and the hero card templates
//   "Prefabs/UI/HeroCardContainer"  the light slot of one card (HeroCardContainer)
//   "Prefabs/UI/HeroCardItem"       a card of an owned hero: card background (the press), head, quality
//                                   frame, faction icon, star badge, name plate with "Lv.{0}", the board
//                                   mark and the lock (both hidden)
//   "Prefabs/UI/IllustrationItem"   the same card with the hero's name (or "Locked") on the plate and
//                                   the lock mark over the head
//   "Pages/HeroesPage"              HeroListPage
//     mergeBtn                       the merge dialog
//     tabCollected, tabIllustrations the two tab buttons (HeroListTabButton)
//     allHeroesScrollView            collected heroes (HeroCardList, one group)
//     allIllustrationScrollView      every hero of the hero table (PortraitsCardList, a group per quality)
namespace engine {
class SceneObject;
}

class HeroListPageTemplate {
public:
    static constexpr const char* CONTAINER = "Prefabs/UI/HeroCardContainer";
    static constexpr const char* HERO_CARD = "Prefabs/UI/HeroCardItem";
    static constexpr const char* ILLUSTRATION_CARD = "Prefabs/UI/IllustrationItem";
    static constexpr const char* TAB_SELECTED = "Sprites/UI/hero_tab_selected";
    static constexpr const char* TAB_UNSELECTED = "Sprites/UI/hero_tab_unselected";
    static constexpr const char* LOCK = "Sprites/UI/lock";
    static constexpr float CARD_WIDTH = 230.f, CARD_HEIGHT = 300.f, CARD_SPACING = 24.f;

    // The card templates (used by every hero card grid).
    static void RegisterCards();
    // The page's tree on a page root (the template "Pages/HeroesPage").
    static void BuildPage(engine::SceneObject& root);
    // Both: the cards and the page template under its path.
    static void Register(const char* pagePath);
};
