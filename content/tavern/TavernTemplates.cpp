/*
 * Builds the templates of the tavern: the tavern dialog, the chest dialog, the dialogs for one
 * drawn card and for ten, the card face and the glow and sparkle effects around a card. Register
 * files a builder for each path; a builder adds its component, makes the widgets and stores
 * references in the component, which fills in texts and pictures later. Both the tavern and the
 * chest dialog get their odds from BuildProbabilityPanel. The effect paths come from BehindEffect
 * and FrontEffect, used for registering as well as for the ten-card dialog's lists, so the two
 * sides agree.
 */
#include "content/tavern/TavernTemplates.h"

#include <string>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/tavern/CardDialog.h"
#include "meta/tavern/DrawCardButton.h"
#include "meta/tavern/DrawCardItem.h"
#include "meta/tavern/DrawCardScrollTips.h"
#include "meta/tavern/OpenChestDialog.h"
#include "meta/tavern/ProbabilityDetailContent.h"
#include "meta/heroes/CardInfo.h"
#include "meta/tavern/TavernDialog.h"
#include "meta/tavern/TavernMainContent.h"
#include "meta/tavern/TenCardDialog.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/DialogUtil.h"

namespace {

using engine::TextAnchor;

constexpr const char* CARD_BACK = "Sprites/Tavern/card_back";
constexpr const char* TILE_SELECTED = "Sprites/Tavern/tile_selected";
constexpr const char* SALE = "Sprites/Tavern/sale";
constexpr glm::vec4 GOLD{1.f, 0.86f, 0.35f, 1.f};

// Dialog templates are registered under DialogUtil's folder plus the dialog's own NAME; a change
// in either constant reaches the registration by itself.
std::string Path(const char* name) { return std::string(DialogUtil::FOLDER) + name; }
// Tier 2 gives Prefabs/Tavern/CardBehind_2. Build these paths here and nowhere else, since
// registration and lookup must match letter for letter.
std::string BehindEffect(int tier) { return "Prefabs/Tavern/CardBehind_" + std::to_string(tier); }
std::string FrontEffect(int tier) { return "Prefabs/Tavern/CardFront_" + std::to_string(tier); }

// Stops the node's own image and text from taking taps. Children are not visited, so a node with
// child graphics needs a call for each of them or a loop over the subtree.
void NoTouch(UiBuilder& node) {
    if (auto* image = node.Get<engine::Image>()) image->SetRaycastTarget(false);
    if (auto* text = node.Get<engine::Text>()) text->SetRaycastTarget(false);
}

// Declared ahead because BuildTavernDialog calls it before its definition further down.
ProbabilityDetailContent* BuildProbabilityPanel(UiBuilder& panel, float width);

// [SECTION] TavernDialog

void BuildDrawButton(UiBuilder& parent, const char* name, float x, const char* sprite, engine::Ref<DrawCardButton>& out,
                     std::function<void()> onClick) {
    // Builds one draw button and writes its component into out, a field of the dialog. onClick is
    // moved into the button and is empty or unspecified afterwards, so nothing below may use it.
    UiBuilder node = parent.Child(name).Pos(x, 0).Size(400, 220).Sliced(sprite).Button(std::move(onClick));
    auto* button = node.Object().AddComponent<DrawCardButton>();
    out = engine::Ref<DrawCardButton>(button);
    node.Child("drawCardTxt").Top(40).Size(360, 80).Text("", DrawCardButton::FONT_SIZE, TextAnchor::MiddleCenter, UiBuilder::LIGHT)
        .Out(button->drawCardTxt);
    // Icon and price sit in one group that the button component can switch as a whole, apart from
    // the caption above them.
    node.Child("iapGroup").Bottom(22).Size(320, 80).Out(button->iapGroup).Children([&](UiBuilder& group) {
        group.Child("iapIcon").Pos(-90, 0).Size(160, 160).Image().Out(button->iapIcon);
        group.Child("iapPriceTxt").Pos(56, 0).Size(200, 70).Text("", 40, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(button->iapPriceTxt);
    });
    // The sale tag starts hidden, so a button shows it just when DrawCardButton switches it on.
    node.Child("saleGroup").TopRight(-20, -20).Size(120, 60).Image(SALE).Active(false).Out(button->saleGroup).Children([](UiBuilder& sale) {
        sale.Child("label").Stretch().Label("tavern_sale", 24, TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    });
}

void BuildTavernDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<TavernDialog>();
    // One Ref serves the handlers of the whole dialog. Each lambda copies it and tests it, since a
    // tap can come after the dialog is destroyed.
    const engine::Ref<TavernDialog> d(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1560.f}, "tavern_title", 1.f);
    DialogLayout::CloseCross(frame, *dialog);

    // The scroll count beside the title.
    frame.Child("scrollCounter").TopRight(110, 24).Size(190, 80).Children([&](UiBuilder& counter) {
        counter.Child("scrollCurrencyIcon").Pos(-60, 0).Size(64, 64).Image().Out(dialog->scrollCurrencyIcon);
        counter.Child("scrollCurrencyTxt").Pos(36, 0).Size(110, 60).Text("", 36, TextAnchor::MiddleLeft).Out(dialog->scrollCurrencyTxt);
    });

    // The pool strip: one tile per pool, in the order of the pool list.
    UiBuilder strip = frame.Child("mainContent").Top(130).Size(920, 380).Sliced(UiBuilder::PANEL_DARK);
    // TavernMainContent sits on the strip itself; the dialog reaches the pool tiles through it.
    auto* main = strip.Object().AddComponent<TavernMainContent>();
    dialog->mainContent = engine::Ref<TavernMainContent>(main);
    UiBuilder container = strip.Child("cardPoolContainer").Stretch(20).HorizontalLayout(40).Out(main->cardPoolContainer);
    // The layout group exists because HorizontalLayout was called on the container just before;
    // asked for earlier, Get would have nothing to find.
    main->layoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(container.Get<engine::HorizontalLayoutGroup>());
    const struct {
        const char* name;
        const char* sprite;
        const char* key;
    } tiles[] = {{"commonPoolItem", "Sprites/Tavern/pool_common", "tavern_pool_common"},
                 {"superPoolItem", "Sprites/Tavern/pool_super", "tavern_pool_super"}};
    // Two tiles of 400 with a gap of 40 take 840 of the strip's 920 units. The table's order
    // becomes the order of cardPoolItems, so a new pool must be entered at the place it has in the
    // pool list.
    for (const auto& look : tiles) {
        UiBuilder tile = container.Child(look.name).Size(400, 330).LayoutSize(400, 330);
        auto* item = tile.Object().AddComponent<CardPoolItem>();
        // Made inside the loop and captured by value, so each tile's handler calls its own item.
        const engine::Ref<CardPoolItem> itemRef(item);
        item->rectTransform = engine::Ref<engine::RectTransform>(&tile.Rect());
        // The negative inset makes the frame reach 10 units past the tile on each side, and it is
        // created before bgImg, so the tile's picture can cover its middle and leave the rim to be
        // seen.
        tile.Child("selectedTag").Stretch(-10).Sliced(TILE_SELECTED).Active(false).Out(item->selectedTag);
        // The button is on the background picture and not on the tile object, which has no graphic
        // of its own.
        tile.Child("bgImg").Stretch().Sliced(look.sprite).Button([itemRef] {
                if (itemRef) itemRef->OnClickEvent();
            })
            .Out(item->bgImg);
        UiBuilder caption = tile.Child("caption").Bottom(16).Size(370, 64).Label(look.key, 36, TextAnchor::MiddleCenter, UiBuilder::LIGHT);
        // The caption lies over bgImg and would otherwise catch taps on the lower part of the
        // tile.
        NoTouch(caption);
        main->cardPoolItems.emplace_back(item);
    }

    // The current pool's scrolls: a tap shows the scroll tip.
    frame.Child("scrollRow").Top(530).Size(600, 90).Children([&](UiBuilder& row) {
        // Tapping works on the icon alone; the number beside it has no handler.
        row.Child("scrollIcon").Pos(-80, 0).Size(84, 84).Image().Button([d] {
                if (d) d->OnScrollClick();
            })
            .Out(dialog->scrollIcon);
        row.Child("scrollNumTxt").Pos(70, 0).Size(180, 70).Text("", 44, TextAnchor::MiddleLeft).Out(dialog->scrollNumTxt);
    });

    // The probability panel.
    UiBuilder panel = frame.Child("probabilityDetailContent").Top(640).Size(860, 480).Sliced(UiBuilder::PANEL_DARK);
    // The width passed must be the panel's own, because the cells are measured from it.
    dialog->probabilityDetailContent = engine::Ref<ProbabilityDetailContent>(BuildProbabilityPanel(panel, 860));

    // The draw buttons.
    frame.Child("drawButtons").Bottom(60).Size(900, 240).Children([&](UiBuilder& buttons) {
        // Centres at -220 and 220 with a width of 400 leave a gap of 40 in the middle, and the
        // pair spans 840 of the row's 900.
        BuildDrawButton(buttons, "singleDrawButton", -220, UiBuilder::BUTTON_GREEN, dialog->singleDrawButton, [d] {
            if (d) d->CommonDrawCard();
        });
        BuildDrawButton(buttons, "connectDrawButton", 220, UiBuilder::BUTTON_YELLOW, dialog->connectDrawButton, [d] {
            if (d) d->ConnectDrawCard(false);
        });
    });

    // The scroll tip (shown by a tap on the scroll icon).
    UiBuilder tipNode = frame.Child("drawCardScrollTips").Stretch().Group(0.f).Active(false);
    // The tip node was created last in the frame, after the buttons. It starts inactive and with a
    // group value of 0, so both have to change before the tip can be seen.
    auto* tips = tipNode.Object().AddComponent<DrawCardScrollTips>();
    dialog->drawCardScrollTips = engine::Ref<DrawCardScrollTips>(tips);
    // Group on the tip node made this CanvasGroup, so the lookup must come after that call.
    tips->canvasGroup = engine::Ref<engine::CanvasGroup>(tipNode.Get<engine::CanvasGroup>());
    // The container is the dialog's frame and not the tip node, so positions worked out from it
    // are relative to the frame.
    tips->container = engine::Ref<engine::RectTransform>(&frame.Rect());
    tipNode.Child("arrow").Size(40, 40).Pos(0, 120).Image(UiBuilder::PANEL).Out(tips->arrow);
    // Arrow and content are separate siblings with separate references, so either can be moved
    // without the other.
    tipNode.Child("content").Size(560, 200).Pos(0, 250).Sliced(UiBuilder::PANEL).Out(tips->content).Children([&](UiBuilder& body) {
        body.Child("tipIconImg").Left(20).Size(110, 110).Image().Out(tips->tipIconImg);
        body.Child("tipItemNameTxt").Pos(70, 45).Size(380, 60).Text("", 36, TextAnchor::MiddleLeft).Out(tips->tipItemNameTxt);
        body.Child("tipContextTxt").Pos(70, -40).Size(380, 80).Text("", 28, TextAnchor::UpperLeft).Out(tips->tipContextTxt);
    });
}

// [SECTION] CardDialog and its card face

void BuildCardFace(engine::SceneObject& root) {
    // Builds the large card. It starts face down: Ready, the card back, is active, while bg, Hero
    // and Banner are inactive until the card is turned.
    UiBuilder card(root);
    card.Size(520, 700);
    auto* face = root.AddComponent<CardInfo>();
    card.Child("Flip").Stretch().Children([&](UiBuilder& flip) {
        // BgLight, Ready, FX and StarLayOut get no field in CardInfo here, unlike bg or heroImage.
        // They can be reached by their name in the tree, so check for such lookups before renaming
        // or moving one.
        UiBuilder light = flip.Child("BgLight").Size(760, 760).Image("Sprites/Tavern/card_light").Active(false);
        NoTouch(light);
        flip.Child("bg").Stretch().Sliced("").Active(false).Out(face->bgImage);
        flip.Child("Hero").Stretch().Active(false).Children([&](UiBuilder& hero) {
            hero.Child("heroImage").Top(70).Size(400, 400).Image().Out(face->heroImage);
            hero.Child("bgFrameImage").Stretch().Sliced("").Out(face->bgFrameImage);
            hero.Child("qualityFlag").TopRight(24, 16).Size(96, 128).Image().Out(face->qualityFlag);
            hero.Child("qualityText").Bottom(150).Size(440, 60).Text("", 38, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(face->qualityText);
            // Inactive on its own as well, so showing Hero does not bring the icon up with it.
            hero.Child("Icon").Left(20).Size(80, 80).Image().Active(false).Out(face->Icon);
        });
        flip.Child("Ready").Stretch().Sliced(CARD_BACK);
        UiBuilder fx = flip.Child("FX").Stretch(-16).Sliced("Sprites/Tavern/card_fx").Active(false);
        NoTouch(fx);
        flip.Child("StarLayOut").Bottom(90).Size(168, 48).Image("Sprites/Stars/1").Active(false);
    });
    // Banner hangs on the card and not on Flip, so turning or scaling Flip leaves the name plate
    // alone.
    card.Child("Banner").Bottom(-30).Size(480, 96).Active(false).Children([&](UiBuilder& banner) {
        banner.Child("nameBg").Stretch().Sliced("").Out(face->nameBg);
        banner.Child("name").Stretch(6).Text("", 42, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(face->name);
    });
    // Done last, when the images above exist. It covers images and not texts; with raycasts off, a
    // tap on the card's pictures reaches what lies behind them.
    for (auto* image : root.GetComponentsInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
}

// Builds its own canvas with a dim background instead of calling DialogLayout::Frame, so it has no
// frame picture and no close cross. The card is not made here either; it has its own template
// under CARD_PATH.
void BuildCardDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<CardDialog>();
    UiBuilder ui = UiBuilder::CanvasRoot(root);
    ui.Child("background").Stretch().Dim(0.85f).Out(dialog->background);
    UiBuilder frame = ui.Child("frameImage").Size(900, 1500).Out(dialog->frameImage);
    // The title sits in a canvas group of its own, so the dialog can fade it without touching the
    // guide or the collect button.
    frame.Child("panel").Stretch().Group(1.f).Out(dialog->panelCanvasGroup).Children([&](UiBuilder& panel) {
        panel.Child("title").Top(20).Size(760, DialogLayout::TITLE_HEIGHT)
            .Label("card_title", DialogLayout::TITLE_SIZE, TextAnchor::MiddleCenter, GOLD);
    });
    frame.Child("guideContext").Stretch().Active(false).Out(dialog->guideContext);
    // Hidden twice, by a group value of 0 and by being inactive; the dialog has to activate the
    // group and raise its value before the button can be used.
    frame.Child("collectGroup").Bottom(40).Size(420, 140).Group(0.f).Active(false).Out(dialog->collectCanvasGroup).Children([&](UiBuilder& group) {
        // No handler is passed here. The button is handed over in collectBtn, and that reference
        // is where a click action can be attached.
        UiBuilder button = DialogLayout::CaptionButton(group, "collectBtn", UiBuilder::BUTTON_GREEN, "tavern_collect", nullptr);
        button.Size(360, 120).Out(dialog->collectBtn);
    });
}

// [SECTION] TenCardDialog

void BuildCardEffect(engine::SceneObject& root, const std::string& sprite, float inset) {
    // The effect is the small card of 170 by 230 grown by inset on each side: 18 gives 206 by 266,
    // 4 gives 178 by 238. The base numbers repeat the card size in BuildTenCardDialog, so change
    // both together.
    UiBuilder(root).Size(170 + 2 * inset, 230 + 2 * inset).Sliced(sprite);
}

void BuildTenCardDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<TenCardDialog>();
    const engine::Ref<TenCardDialog> d(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1300.f}, "ten_card_title", 0.9f);
    // Index equals tier in both lists. TIERS also bounds the loop in Register, so each path pushed
    // here has a template behind it.
    for (int tier = 0; tier < TavernTemplates::TIERS; ++tier) {
        dialog->behindEffects.push_back(BehindEffect(tier));
        dialog->frontEffects.push_back(FrontEffect(tier));
    }
    frame.Child("cardContainer").Stretch().Group(1.f).Out(dialog->cardContainer).Children([&](UiBuilder& cards) {
        for (int i = 0; i < TenCardDialog::CARDS; ++i) {
            // Five columns 185 apart around the middle: i % 5 gives x = -370, -185, 0, 185, 370,
            // and a card of 170 leaves a gap of 15. Card 7 has column 2 and lies at x = 0, y =
            // -60. The formula knows two rows; card 10 would land exactly on card 5.
            const float x = -370.f + 185.f * static_cast<float>(i % 5);
            const float y = i < 5 ? 250.f : -60.f;
            UiBuilder cardNode = cards.Child("card" + std::to_string(i)).Pos(x, y).Size(170, 230);
            auto* item = cardNode.Object().AddComponent<DrawCardItem>();
            item->itemRect = engine::Ref<engine::RectTransform>(&cardNode.Rect());
            // The face starts hidden and the back made below starts visible, so a card lies face
            // down until DrawCardItem swaps the two.
            cardNode.Child("face").Stretch().Active(false).Out(item->face).Children([&](UiBuilder& face) {
                face.Child("cardBg").Stretch().Sliced("").Out(item->cardBg);
                face.Child("iconImage").Top(14).Size(140, 140).Image().Out(item->iconImage);
                face.Child("bgImage").Stretch().Sliced("").Out(item->bgImage);
                face.Child("nameBg").Bottom(12).Size(160, 48).Sliced("").Out(item->nameBg).Children([&](UiBuilder& plate) {
                    plate.Child("resultNameTxt").Stretch(2).Text("", 26, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(item->resultNameTxt);
                });
            });
            cardNode.Child("cardBack").Stretch().Sliced(CARD_BACK).Out(item->cardBack);
            // Placed after the card's last child, so it catches face, frame and back alike. The
            // cards are for looking at; taps belong to the buttons below.
            for (auto* image : cardNode.Object().GetComponentsInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
            dialog->drawCardItems.emplace_back(item);
        }
    });
    // Starts with a group value of 0 but stays active, unlike collectGroup in BuildCardDialog, so
    // raising the value is enough to show the buttons.
    frame.Child("buttonContainer").Bottom(50).Size(900, 300).Group(0.f).Out(dialog->buttonContainer).Children([&](UiBuilder& buttons) {
        DialogLayout::CaptionButton(buttons, "collectBtn", UiBuilder::BUTTON_GREEN, "tavern_collect", [d] {
            if (d) d->OnCollectBtnClick();
        }).Pos(-220, -40).Size(360, 130);
        UiBuilder again = buttons.Child("openAgainBtn").Pos(220, -40).Size(360, 130).Sliced(UiBuilder::BUTTON_YELLOW).Button([d] {
                if (d) d->OnOpenNextClick();
            })
            .Out(dialog->openAgainBtn);
        // Left empty because the dialog sets the caption through openAgainText; the collect button
        // beside it has a fixed text key.
        again.Child("openAgainText").Stretch(8).Text("", 38, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(dialog->openAgainText);
        // What drawing again costs, above its button.
        again.Child("cost").Pos(0, 115).Size(300, 70).Children([&](UiBuilder& cost) {
            // The cost row is a child of the again button, so it disappears and moves along with
            // it.
            cost.Child("currencyIcon").Pos(-70, 0).Size(60, 60).Image().Out(dialog->currencyIcon);
            cost.Child("costText").Pos(50, 0).Size(180, 60).Text("", 36, TextAnchor::MiddleLeft).Out(dialog->costText);
        });
    });
}

// [SECTION] OpenChestDialog

// The probability panel: its title and the five cells; `panel` gets the component.
ProbabilityDetailContent* BuildProbabilityPanel(UiBuilder& panel, float width) {
    auto* odds = panel.Object().AddComponent<ProbabilityDetailContent>();
    panel.Child("cardPoolTitle").Top(20).Size(width - 60, 70).Text("", 40, TextAnchor::MiddleCenter, GOLD).Out(odds->cardPoolTitle);
    // Five cells of 62 and four gaps of 10 take 350 of the 360 units. The box ends at 100 + 360 =
    // 460, inside the panel's 480.
    panel.Child("cells").Top(100).Size(width - 100, 360).VerticalLayout(10).Children([&](UiBuilder& cells) {
        // q runs from 1 to 5 and goes into the name, while the list counts from 0: cell3 is
        // probabilityCells[2].
        for (int q = 1; q <= 5; ++q) {
            UiBuilder cellNode = cells.Child("cell" + std::to_string(q)).Size(width - 100, 62).LayoutSize(width - 100, 62);
            auto* cell = cellNode.Object().AddComponent<ProbabilityDetailCell>();
            // Both texts are half a cell wide and centred a quarter away from the middle, so they
            // meet without overlap. With width 860 the cell has 760, each text 380, and the
            // centres lie at -190 and 190.
            cellNode.Child("qualityText").Pos(-(width - 100) / 4, 0).Size((width - 100) / 2, 56)
                .Text("", 34, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(cell->qualityText);
            cellNode.Child("probabilityText").Pos((width - 100) / 4, 0).Size((width - 100) / 2, 56)
                .Text("", 34, TextAnchor::MiddleRight, UiBuilder::LIGHT).Out(cell->probabilityText);
            odds->probabilityCells.emplace_back(cell);
        }
    });
    // The component belongs to the panel's object. Callers wrap the plain pointer in an
    // engine::Ref at once and never delete it.
    return odds;
}

void BuildOpenChestDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<OpenChestDialog>();
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {940.f, 1000.f}, "open_chest_title");
    DialogLayout::CloseCross(frame, *dialog);
    // The flag common picks the component type further down. Centres at -225 and 225 with a width
    // of 420 leave a gap of 30 between the chests.
    const struct {
        const char* name;
        const char* key;
        const char* sprite;
        float x;
        bool common;
    } blocks[] = {{"commonChest", "tavern_pool_common", "Sprites/Tavern/pool_common", -225, true},
                  {"superChest", "tavern_pool_super", "Sprites/Tavern/pool_super", 225, false}};
    for (const auto& look : blocks) {
        UiBuilder node = frame.Child(look.name).Pos(look.x, -40).Size(420, 640).Sliced(look.sprite);
        // CommonChestContent is a kind of OpenChestContent, so both chests are wired through the
        // base pointer from here on, and their handlers reach the overrides where there are any.
        OpenChestContent* block = look.common ? node.Object().AddComponent<CommonChestContent>()
                                              : node.Object().AddComponent<OpenChestContent>();
        // The component keeps both pictures, green for a free draw and yellow for a paid one. The
        // button below is built in yellow, the paid look.
        block->freeButtonSprite = UiBuilder::BUTTON_GREEN;
        block->spendButtonSprite = UiBuilder::BUTTON_YELLOW;
        const engine::Ref<OpenChestContent> ref(block);
        node.Child("caption").Top(30).Size(380, 70).Label(look.key, 38, TextAnchor::MiddleCenter, UiBuilder::LIGHT);
        node.Child("tipButton").TopRight(16, 110).Size(72, 72).Image("Sprites/UI/panel").Button([ref] {
                if (ref) ref->OnTipClick();
            })
            .Out(block->tipButton)
            .Children([](UiBuilder& tip) { tip.Child("mark").Stretch().Text("?", 44); });
        node.Child("openChestButton").Bottom(150).Size(340, 130).Sliced(UiBuilder::BUTTON_YELLOW).Button([ref] {
                if (ref) ref->OnOpenChestClick();
            })
            .Out(block->openChestButton)
            .Children([&](UiBuilder& button) {
                button.Child("currencyImage").Left(24).Size(64, 64).Image().Out(block->currencyImage);
                button.Child("keyText").Pos(30, 0).Size(220, 90).Text("", 44, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(block->keyText);
            });
        // The cast gives null for the super chest, so the countdown row is made for the common
        // chest alone and starts hidden.
        if (auto* common = dynamic_cast<CommonChestContent*>(block)) {
            node.Child("countDownObject").Bottom(50).Size(380, 70).Active(false).Out(common->countDownObject).Children([&](UiBuilder& row) {
                row.Child("countDownText").Stretch().Text("", 34, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(common->countDownText);
            });
        }
        // The order follows the table above: index 0 is the common chest, 1 the super chest.
        dialog->openChestContents.emplace_back(block);
    }
    // One panel serves both chests. It is made after them and starts inactive, without a place of
    // its own, so it stands in the frame's middle until it is moved.
    UiBuilder panel = frame.Child("probabilityDetailContent").Size(700, 480).Sliced(UiBuilder::PANEL_DARK).Active(false);
    dialog->probabilityDetailContent = engine::Ref<ProbabilityDetailContent>(BuildProbabilityPanel(panel, 700));
}

}  // namespace

void TavernTemplates::Register() {
    engine::TemplateRegistry::Register(Path(OpenChestDialog::NAME), BuildOpenChestDialog);
    engine::TemplateRegistry::Register(Path(TavernDialog::NAME), BuildTavernDialog);
    engine::TemplateRegistry::Register(Path(CardDialog::NAME), BuildCardDialog);
    engine::TemplateRegistry::Register(Path(TenCardDialog::NAME), BuildTenCardDialog);
    // The card face is registered under its full path, without the dialog folder that Path puts in
    // front.
    engine::TemplateRegistry::Register(CardDialog::CARD_PATH, BuildCardFace);
    for (int tier = 0; tier < TIERS; ++tier) {
        // tier is copied into the lambda because the template is built after the loop has ended; a
        // reference to it would dangle.
        engine::TemplateRegistry::Register(BehindEffect(tier), [tier](engine::SceneObject& root) {
            BuildCardEffect(root, "Sprites/Tavern/glow_" + std::to_string(tier), 18.f);
        });
        engine::TemplateRegistry::Register(FrontEffect(tier), [tier](engine::SceneObject& root) {
            BuildCardEffect(root, "Sprites/Tavern/sparkle_" + std::to_string(tier), 4.f);
        });
    }
}
