/*
 * Builds three dialogs of the chapter feature in code and files them under their template paths.
 * Register gives the registry one builder function per path; a builder receives a root object,
 * adds the dialog component first and then makes the widgets, writing references to them into the
 * component's fields through Out. Tap handlers run after the builder has returned, so they hold an
 * engine::Ref by value and test it before the call. The chapter list dialog also gets a
 * ChapterList component on its map, which collects the nodes in chapter order.
 */
#include "content/quest/ChapterContent.h"

#include <string>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/chapter/ChapterList.h"
#include "meta/chapter/ChapterListDialog.h"
#include "meta/chapter/ChapterRewardDialog.h"
#include "meta/chapter/ChapterUnlockGuideDialog.h"
#include "meta/chapter/ConquestLevelNode.h"
#include "ui/UiBuilder.h"

namespace {

// One reward line: the currency's icon and "+amount".
UiBuilder RewardLine(UiBuilder& list, const std::string& name, const char* icon, engine::Ref<engine::Text>& text) {
    // The line stands in the vertical layout of BuildRewardDialog, so its measure is given twice,
    // as its own size and as its layout size; change both together.
    UiBuilder line = list.Child(name).Size(600, 110).LayoutSize(600, 110);
    line.Child("icon").Left(80).Size(96, 96).Image(icon);
    line.Child("amount").Right(40).Size(360, 90).Text("", 52, engine::TextAnchor::MiddleLeft).Out(text);
    // The builder goes back to the caller so that it can store the whole line as a container,
    // while text already refers to the amount.
    return line;
}

void BuildRewardDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<ChapterRewardDialog>();
    const engine::Ref<ChapterRewardDialog> ref(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {900.f, 900.f}, "chapter_reward_title");
    DialogLayout::CloseCross(frame, *dialog).Out(dialog->closeBtn);
    // Three lines of 110 and two gaps of 20 take 370 of the 400 units of height; a fourth line
    // would need 500.
    frame.Child("rewards").Pos(0, 40).Size(600, 400).VerticalLayout(20, {}, engine::TextAnchor::MiddleCenter).Children([&](UiBuilder& list) {
        RewardLine(list, "coinContainer", "Sprites/SharedSprites/Coins", dialog->coinText).Out(dialog->coinContainer);
        RewardLine(list, "diamondContainer", "Sprites/SharedSprites/Gems", dialog->gemText).Out(dialog->diamondContainer);
        RewardLine(list, "expContainer", "Sprites/SharedSprites/HeroExp", dialog->expText).Out(dialog->expContainer);
    });
    UiBuilder claim = frame.Child("claimRow").Bottom(60).Size(600, 110);
    DialogLayout::CaptionButton(claim, "claimBtn", UiBuilder::BUTTON_GREEN, "chapter_reward_claim", [ref] {
        if (ref) ref->OnClickClaim();
    }).Out(dialog->claimBtn);
}

void BuildUnlockGuideDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<ChapterUnlockGuideDialog>();
    const engine::Ref<ChapterUnlockGuideDialog> ref(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {900.f, 700.f}, "chapter_unlock_guide_title");
    frame.Child("tip").Top(140).Size(760, 120).Label("chapter_unlock_guide_tip", DialogLayout::BODY_SIZE);
    // No close cross is made in this dialog, so the back button is the way out that the template
    // itself offers.
    UiBuilder back = frame.Child("backBtn").Pos(0, -120).Size(260, 100).Sliced(UiBuilder::BUTTON_BLUE).Button([ref] {
        if (ref) ref->Close();
    });
    back.Out(dialog->backBtn);
    back.Child("caption").Stretch(8).Label("chapter_back", DialogLayout::BUTTON_TEXT_SIZE, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    engine::Ref<engine::Image> hand;
    frame.Child("hand").Size(72, 96).Image(ChapterContent::HAND).Out(dialog->hand).Out(hand);
    // The hand is a picture that can lie over a button; with raycasts on, it would take the taps
    // meant for what it covers.
    if (hand) hand->SetRaycastTarget(false);
}

// The nodes' places on the map, chapter 1 at the bottom, winding up to chapter 9.
constexpr float NODE_X[ChapterContent::NODES] = {-260, 120, 300, -60, -300, 0, 300, 60, -240};
// Entry i of both tables describes one node: index 2 puts node3 at (300, -300). A higher NODES
// needs a new entry in both, because C++ fills a table that is too short with zeros and still
// compiles.
constexpr float NODE_Y[ChapterContent::NODES] = {-520, -460, -300, -200, -40, 80, 220, 360, 460};

void BuildChapterListDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<ChapterListDialog>();
    dialog->manShadowSourceX = -380.f;
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1500.f}, "chapter_list_title");
    DialogLayout::CloseCross(frame, *dialog);
    UiBuilder map = frame.Child("map").Pos(0, -40).Size(900, 1280).Sliced(UiBuilder::PANEL_DARK);
    auto* list = map.Object().AddComponent<ChapterList>();
    list->flagScale = 1.f;
    dialog->chapterList = engine::Ref<ChapterList>(list);
    map.Children([&](UiBuilder& m) {
        for (int i = 0; i < ChapterContent::NODES; ++i) {
            // Names count from 1 while i counts from 0, so i = 8 makes node9. The node starts with
            // the locked picture and empty texts; its component holds both pictures.
            UiBuilder nodeUi = m.Child("node" + std::to_string(i + 1)).Pos(NODE_X[i], NODE_Y[i]).Size(150, 150).Image(ChapterContent::NODE_LOCKED);
            auto* node = nodeUi.Object().AddComponent<ConquestLevelNode>();
            node->lockSprite = ChapterContent::NODE_LOCKED;
            node->unLockSprite = ChapterContent::NODE_UNLOCKED;
            // Made afresh in each pass and captured by value, so every button calls its own node.
            const engine::Ref<ConquestLevelNode> nodeRef(node);
            nodeUi.Button([nodeRef] {
                if (nodeRef) nodeRef->OnClickLevelNode();
            });
            nodeUi.Out(node->chapterImg);
            nodeUi.Child("id").Stretch().Text("", 56, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(node->chapterIdTxt);
            nodeUi.Child("name").Bottom(-50).Size(260, 44).Text("", 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(node->chapterTxt);
            // The position in levelNodes is the chapter order: index 0 is node1.
            list->levelNodes.emplace_back(node);
        }
        engine::Ref<engine::Image> flag, jumpFlag, walker;
        m.Child("locationTag").Size(72, 96).Image(ChapterContent::FLAG).Out(list->locationTag).Out(flag);
        m.Child("jumpLocationTag").Size(72, 96).Image(ChapterContent::FLAG, {1.f, 1.f, 1.f, 0.8f}).Out(list->jumpLocationTag).Out(jumpFlag);
        m.Child("manShadow").Bottom(20).Size(80, 40).Image("Sprites/UI/shadow").Out(dialog->manShadow).Out(walker);
        // Flags and walker can stand over a node, so they let taps through to its button. The mask
        // made below is not in this list, since it has to catch them.
        for (auto* image : {flag.Get(), jumpFlag.Get(), walker.Get()}) {
            if (image) image->SetRaycastTarget(false);
        }
        // While the flag jumps the mask takes every tap on the map.
        m.Child("mask").Stretch().Image("Sprites/UI/dim", {0.f, 0.f, 0.f, 0.35f}).Active(false).Out(dialog->mask);
    });
}

}  // namespace

void ChapterContent::Register() {
    engine::TemplateRegistry::Register("Dialogs/ChapterRewardDialog", BuildRewardDialog);
    engine::TemplateRegistry::Register("Dialogs/ChapterUnlockGuideDialog", BuildUnlockGuideDialog);
    engine::TemplateRegistry::Register("Dialogs/ChapterListDialog", BuildChapterListDialog);
}
