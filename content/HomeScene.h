#pragma once
// [SECTION] The home scene template ("Scenes/Home")
//   Home           HomeController
//     Canvas         the home screen's canvas, its TabBarController
//       Pager          the pages side by side (PagedScrollRect), above the tab bar; each page made
//                      from its template when first needed:
//                        0 "Pages/ShopPage"    empty until the shop exists
//                        1 "Pages/HeroesPage"  the hero collection (HeroListPage, see
//                                              content/home/HeroListPageTemplate.h)
//                        2 "Pages/HomePage"    HomePage: levelText, startBtn (to the battle),
//                                              settingBtn (the settings dialog); a plain backdrop
//                        3 "Pages/EventsPage"  the hub (RanhornPage): four entries, each with its lock
//                        4 "Pages/PvpPage"     PvpPage, empty
//       TabBar         five tabs (TabButton), titled from the language files
class HomeScene {
public:
    static constexpr int PAGES = 5;
    static constexpr float TAB_BAR_HEIGHT = 200.f;
    static const char* PagePath(int index);
    static void Register();
};
