/*
 * Adds the quest entry, the chapter button and the level strip to the home page. The entry passes
 * its taps to a QuestEntry, which also gets the red dot, while the chapter button opens the
 * chapter map directly. The strip is a progress bar with a row of level nodes, handed over to a
 * LevelContent that drives them. A small component on the strip looks once, at start, for a
 * chapter reward still owed.
 */
#include "content/home/QuestHomeParts.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chapter/ChapterListDialog.h"
#include "meta/chapter/ChapterRewardRecord.h"
#include "meta/chapter/LevelContent.h"
#include "meta/chapter/LevelNodeItem.h"
#include "meta/quest/QuestEntry.h"
#include "ui/UiBuilder.h"
#include "ui/dialog/Dialog.h"

namespace {

// Opens the chapter map in passed mode when the home page starts while a passed chapter's reward is
// owed (the map's reward dialog pays it and records it, so it opens no second time after that).
class ChapterArrival : public engine::Cloneable<ChapterArrival> {
public:
    void Start() override {
        // A chapter number of zero or less means that nothing is owed, so the page starts without
        // a dialog.
        if (ChapterRewardRecord::OwedChapter() <= 0) return;
        // The map may already be open when the page starts; without this test a second one would
        // be stacked on it.
        if (Dialog<>::CheckDialogShowing(ChapterListDialog::NAME)) return;
        ChapterListDialog::ShowDialog(true);
    }
};

void BuildStrip(UiBuilder& page) {
    UiBuilder strip = page.Child("levelStrip").Top(150).Size(600, 160);
    auto* content = strip.Object().AddComponent<LevelContent>();
    strip.Object().AddComponent<ChapterArrival>();
    engine::Ref<engine::Image> barFill;
    // The function fills the local barFill through its capture, and the lines below rely on that
    // having happened by the time Children returns.
    strip.Child("progressBg").Pos(0, 10).Size(560, 20).Sliced("Sprites/UI/bar_bg").Children([&](UiBuilder& bar) {
        bar.Child("fill").Stretch(3).Image("Sprites/UI/bar_fill_yellow").Out(barFill);
    });
    if (barFill) {
        // As a filled image the bar shows progress by how much of it is drawn, from the left edge,
        // and keeps its full size.
        barFill->SetType(engine::Image::Type::Filled);
        barFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        barFill->SetFillOrigin(0);
        barFill->SetRaycastTarget(false);
    }
    content->progressScroll = barFill;
    for (int i = 0; i < QuestHomeParts::STRIP_NODES; ++i) {
        // Nodes stand 120 apart, starting at -240: index 2 lands on 0 and index 4 on 240. The row
        // is centred only with five nodes, so another STRIP_NODES needs another start value.
        const float x = -240.f + 120.f * static_cast<float>(i);
        UiBuilder nodeUi = strip.Child("node" + std::to_string(i + 1)).Pos(x, 10).Size(100, 100);
        auto* node = nodeUi.Object().AddComponent<LevelNodeItem>();
        // The sprites go in the order passed, current, locked, with three text colours beside
        // them; keep the order when replacing one.
        node->nodeImgSprites = {"Sprites/Chapter/level_passed", "Sprites/Chapter/level_current", "Sprites/Chapter/level_locked"};
        node->nodeTxtColors = {UiBuilder::LIGHT, UiBuilder::INK, {0.8f, 0.8f, 0.8f, 1.f}};
        nodeUi.Child("light").Size(100, 100).Image("Sprites/Chapter/level_glow").Out(node->lightImg);
        nodeUi.Child("node").Size(64, 64).Image("Sprites/Chapter/level_locked").Out(node->nodeImg);
        nodeUi.Child("level").Bottom(-34).Size(110, 36).Text("", 26, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(node->levelIdTxt);
        content->levelNodeItems.emplace_back(node);
    }
    strip.Child("comingSoon").Bottom(-50).Size(560, 44).Label("level_coming_soon", 32, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)
        .Out(content->comingSoon);
    // The strip only shows: it takes no taps from what lies under it.
    for (engine::Graphic* graphic : strip.Object().GetComponentsInChildren<engine::Graphic>(true)) graphic->SetRaycastTarget(false);
}

}  // namespace

void QuestHomeParts::Build(UiBuilder& page) {
    UiBuilder entryNode = page.Child("questEntry").TopRight(40, 200).Size(180, 120)
                              .Sliced(UiBuilder::BUTTON_YELLOW);
    auto* entry = entryNode.Object().AddComponent<QuestEntry>();
    const engine::Ref<QuestEntry> ref(entry);
    entryNode.Button([ref] {
        if (ref) ref->OnEntryClick();
    });
    entryNode.Child("label").Stretch(6).Label("quest_entry", 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    engine::Ref<engine::Image> dot;
    // The node is written out twice: to the entry, and to a local image reference needed to stop
    // the dot from taking taps meant for the button.
    entryNode.Child("redDot").TopRight(-6, -6).Size(36, 36).Image("Sprites/UI/red_dot").Out(entry->redDot).Out(dot);
    if (dot) dot->SetRaycastTarget(false);

    // Opened by hand, the map is not in passed mode, unlike the call made at start for an owed
    // reward.
    page.Child("chapterBtn").TopRight(40, 360).Size(180, 120).Sliced(UiBuilder::BUTTON_BLUE)
        .Button([] { ChapterListDialog::ShowDialog(false); })
        .Children([](UiBuilder& b) { b.Child("label").Stretch(6).Label("chapter_list_title", 30, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
    BuildStrip(page);
}
