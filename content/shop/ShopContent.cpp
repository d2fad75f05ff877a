/*
 * Builds the shop page, the single shop pack and the currency counters. The page and the pack are
 * templates in the registry; the page's grids carry just a shop type and the path of the pack
 * template, so no pack is made here. The counters are built straight into a given canvas or battle
 * part by the two public build methods, both through AddCounter. On the home screen the counters'
 * icon rects are also handed to the TabBarController, which ties the bar's layout to the places
 * that flying rewards aim at.
 */
#include "content/shop/ShopContent.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/shop/CurrencyCanvas.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/ShopPage.h"
#include "ui/UiBuilder.h"
#include "ui/tabs/TabBarController.h"

namespace {

using engine::TextAnchor;

constexpr const char* COIN_ICON = "Sprites/SharedSprites/Coins";
constexpr const char* GEM_ICON = "Sprites/SharedSprites/Gems";
constexpr const char* HERO_EXP_ICON = "Sprites/SharedSprites/HeroExp";
constexpr glm::vec4 PAGE_COLOUR{0.3f, 0.24f, 0.18f, 1.f};
constexpr glm::vec4 COUNTER_COLOUR{0.f, 0.f, 0.f, 0.55f};
constexpr float CELL_W = 300.f, CELL_H = 340.f, GAP = 24.f;

// Makes numbered picture paths that count from 0: stem "coin_pack_" with n = 3 gives
// Sprites/Shop/coin_pack_0 to coin_pack_2. Position in the list equals the number in the name.
std::vector<std::string> Pictures(const char* stem, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::string("Sprites/Shop/") + stem + std::to_string(i));
    return out;
}

// Turns raycasts off for the graphics of a whole subtree, texts as well as images. Call it after
// the subtree is finished, because graphics added later are not touched.
void NoTaps(engine::SceneObject& object) {
    for (engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>(true)) graphic->SetRaycastTarget(false);
}

void BuildItem(engine::SceneObject& root) {
    UiBuilder ui(root);
    ui.Size(CELL_W, CELL_H).Sliced(UiBuilder::PANEL);
    auto* item = root.AddComponent<ShopItem>();
    item->coinsSprites = Pictures("coin_pack_", 3);
    item->gemsSprites = Pictures("gem_pack_", 6);
    const engine::Ref<ShopItem> ref(item);
    // The button covers the whole pack, price plate included; the handler tests its Ref first.
    ui.Button([ref] {
        if (ref) ref->OnButtonClick();
    });
    UiBuilder icon = ui.Child("icon").Pos(0, 50).Size(160, 160).Image().Out(item->icon);
    UiBuilder count = ui.Child("count").Top(14).Size(280, 50).Text("", 38, TextAnchor::MiddleCenter, UiBuilder::INK).Out(item->count);
    UiBuilder price = ui.Child("coinGemsObj").Bottom(16).Size(260, 80).Sliced(UiBuilder::BUTTON_GREEN).Out(item->coinGemsObj);
    price.Child("price").Stretch(4).Text("", 36, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(item->price);
    UiBuilder gemPrice = price.Child("gemPrice").Stretch(4);
    gemPrice.Text("", 36, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(item->gemPrice);
    gemPrice.Child("gem").Left(6).Size(48, 48).Image(GEM_ICON);
    // Without these calls the icon, count and price plate would lie over the pack's button and
    // catch the taps themselves.
    NoTaps(icon.Object());
    NoTaps(count.Object());
    NoTaps(price.Object());
}

void AddGrid(UiBuilder& page, const char* name, const char* titleKey, ShopType type, float top, int rows) {
    page.Child(std::string(name) + "Title").Top(top).Size(900, 60).Label(titleKey, 44, TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    // Gaps lie between rows, so there is one fewer than rows: 2 rows give 2 * 340 + 24 = 704, 1
    // row gives 340. The test for 0 rows keeps the height at 0 instead of -24.
    const float height = rows * CELL_H + (rows > 0 ? (rows - 1) * GAP : 0.f);
    // The grid starts 70 below the title's top, which leaves 10 under the title's 60. Three
    // columns need 3 * 300 + 2 * 24 = 948 units.
    UiBuilder grid = page.Child(name).Top(top + 70).Size(3 * CELL_W + 2 * GAP, height).Grid({CELL_W, CELL_H}, {GAP, GAP}, 3);
    auto* layout = grid.Object().AddComponent<ShopGridLayout>();
    layout->shopType = type;
    layout->itemPrefab = ShopContent::ITEM_PATH;
}

void BuildPage(engine::SceneObject& root) {
    UiBuilder page(root);
    page.Stretch().Image({}, PAGE_COLOUR);
    root.AddComponent<ShopPage>();
    // The fifth argument is the title's top and the last the number of rows. The coin grid ends at
    // 130 + 70 + 340 = 540, before the next title at 580; more rows mean moving what follows.
    AddGrid(page, "CoinsGrid", "shop_coins_title", ShopType::Coins, 130, 1);
    AddGrid(page, "GemsGrid", "shop_gems_title", ShopType::Gems, 580, 2);
    AddGrid(page, "BoxGrid", "shop_box_title", ShopType::box, 1330, 0);
}

// One counter: icon, amount; a tap leads to the shop.
engine::RectTransform* AddCounter(UiBuilder& bar, const char* name, CurrencyType type, const char* icon, float x) {
    // Anchor and pivot are both at the left middle, so x is the counter's left edge in the bar.
    UiBuilder node = bar.Child(name).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(x, 0).Size(230, 70)
                         .Sliced(UiBuilder::PANEL_DARK, COUNTER_COLOUR);
    auto* counter = node.Object().AddComponent<CurrencyCanvas>();
    counter->currencyType = type;
    const engine::Ref<CurrencyCanvas> ref(counter);
    node.Button([ref] {
        if (ref) ref->OnClickEvent();
    });
    UiBuilder iconNode = node.Child("icon").Left(4).Size(62, 62).Image(icon);
    UiBuilder text = node.Child("amount").Stretch(4).Text("", 36, TextAnchor::MiddleRight, UiBuilder::LIGHT).Out(counter->uiText);
    NoTaps(iconNode.Object());
    NoTaps(text.Object());
    // Returns the icon's rect and not the counter's, so a flight ends on the picture. The pointer
    // does not own it; the rect lives as long as the icon object.
    return &iconNode.Rect();
}

}  // namespace

void ShopContent::Register() {
    engine::TemplateRegistry::Register(PAGE_PATH, BuildPage);
    engine::TemplateRegistry::Register(ITEM_PATH, BuildItem);
}

void ShopContent::BuildHomeTopBar(engine::SceneObject& canvas, TabBarController& controller) {
    UiBuilder bar = UiBuilder(canvas).Child("CurrencyBar");
    bar.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(20, -16).Size(760, TOP_BAR_HEIGHT);
    // Counters are 230 wide and start 250 apart, which leaves gaps of 20; the last one ends at 730
    // of the bar's 760.
    controller.coinTarget = AddCounter(bar, "CoinsCounter", CurrencyType::Coins, COIN_ICON, 0);
    controller.gemTarget = AddCounter(bar, "GemsCounter", CurrencyType::Gems, GEM_ICON, 250);
    controller.heroBarTarget = AddCounter(bar, "HeroExpCounter", CurrencyType::HeroExp, HERO_EXP_ICON, 500);
}

void ShopContent::BuildBattleCounters(engine::SceneObject& part) {
    UiBuilder root = UiBuilder::CanvasRoot(part, 5);
    UiBuilder bar = root.Child("Counters");
    bar.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(20, -16).Size(500, TOP_BAR_HEIGHT);
    // The same counters without hero experience. They end at 480 of 500, and the returned icon
    // rects are not used here.
    AddCounter(bar, "CoinsCounter", CurrencyType::Coins, COIN_ICON, 0);
    AddCounter(bar, "GemsCounter", CurrencyType::Gems, GEM_ICON, 250);
}
