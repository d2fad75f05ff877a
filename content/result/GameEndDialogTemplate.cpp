/*
 * Builds the dialog shown at the end of a battle, with the widgets for a win and for a loss in the
 * same tree. Register files the Build function under PATH; Build adds GameEndDialog to the root
 * and stores a reference to each part that the dialog later shows, hides, fills or moves. Which
 * side is seen is not decided here. Lambdas given to Children capture locals by reference and must
 * run during Build, while the tap handlers carry a Ref by value and outlive it.
 */
#include "content/result/GameEndDialogTemplate.h"

#include <string>

#include "battle/result/GameEndDialog.h"
#include "content/dialogs/DialogLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "ui/UiBuilder.h"

namespace {

constexpr const char* COIN_ICON = "Sprites/SharedSprites/Coins";
constexpr const char* GEM_ICON = "Sprites/SharedSprites/Gems";

void Build(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<GameEndDialog>();
    const engine::Ref<GameEndDialog> owner(dialog);
    // The handler looks the dialog up at the moment of the tap, so a tap after the dialog is gone
    // does nothing.
    auto onContinue = [owner] {
        if (GameEndDialog* d = owner.Get()) d->OnContinueClick();
    };
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {900.f, 1240.f}, "");
    frame.Child("winTran").Top(30).Size(760, 130).Sliced(UiBuilder::PANEL, GameEndDialogTemplate::WIN_BANNER)
        .Out(dialog->winTran).Children([](UiBuilder& banner) {
            banner.Child("title").Stretch(8).Label("result_victory", 64, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
        });
    // The counters the flights aim at, in the frame's top corners.
    frame.Child("coinTarget").Anchors({0.f, 1.f}, {0.f, 1.f}).Pos(70, -200).Size(64, 64).Image(COIN_ICON).Out(dialog->coinTarget);
    // Mirror image of coinTarget: anchored to the right corner with x = -70, it keeps the same
    // distance from its edge when the frame's width changes.
    frame.Child("gemsTarget").Anchors({1.f, 1.f}, {1.f, 1.f}).Pos(-70, -200).Size(64, 64).Image(GEM_ICON).Out(dialog->gemsTarget);

    // The middle part starts inactive and has to be switched on by the dialog. It takes its size
    // from GameEndDialog's constants, as the content frame inside it does, so the two stay equal
    // at the start.
    frame.Child("middle").Pos(0, -40).Size(GameEndDialog::CONTENT_WIDTH, GameEndDialog::CONTENT_HEIGHT).Active(false)
        .Out(dialog->middle).Children([&](UiBuilder& middle) {
            middle.Child("content").Top(0).Size(GameEndDialog::CONTENT_WIDTH, GameEndDialog::CONTENT_HEIGHT)
                .Sliced(UiBuilder::PANEL_DARK).Out(dialog->content).Children([&](UiBuilder& content) {
                    content.Child("rewardTitle").Top(20).Size(660, 60)
                        .Label("result_rewards", 40, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
                    content.Child("rewardContainer").Top(90).Size(660, 150).HorizontalLayout(20)
                        .Out(dialog->rewardContainer).Children([&](UiBuilder& rewards) {
                            // The row template: cloned once per reward, itself never shown.
                            UiBuilder row = rewards.Child("finishRewardItem").Size(260, 130)
                                .LayoutSize(260, 130).Sliced(UiBuilder::PANEL, GameEndDialogTemplate::REWARD_ROW);
                            // The item component sits on the row itself, so a clone of the row
                            // brings its own component with references to its icon and number.
                            auto* item = row.Object().AddComponent<FinishRewardItem>();
                            row.Children([&](UiBuilder& r) {
                                r.Child("icon").Left(16).Size(96, 96).Image().Out(item->rewardIconImg);
                                r.Child("num").Right(12).Size(130, 90)
                                    .Text("", 44, engine::TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(item->rewardNumTxt);
                            });
                            // Switched off after its children are built. Clones of an inactive
                            // object start inactive too, so whoever clones the row has to activate
                            // the copy.
                            row.Active(false);
                            dialog->finishRewardItemPrefab = engine::Ref<FinishRewardItem>(item);
                        });
                    // The win picture is a child of the content frame, below the reward row: the
                    // row ends at 90 + 150 = 240 and this part starts at 280.
                    content.Child("winContent").Top(280).Size(660, 300).Out(dialog->winContent).Children([](UiBuilder& win) {
                        win.Child("cheer").Stretch().Label("result_win_cheer", 44, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
                    });
                });
        });
    // The lose panel: its banner and the advice rows, over the content frame.
    frame.Child("loseTran").Stretch().Out(dialog->loseTran).Children([&](UiBuilder& lose) {
        // The banner has the same place and size as winTran, so loseTran and winTran are meant to
        // be shown one at a time.
        lose.Child("banner").Top(30).Size(760, 130).Sliced(UiBuilder::PANEL, GameEndDialogTemplate::LOSE_BANNER)
            .Children([](UiBuilder& banner) {
                banner.Child("title").Stretch(8).Label("result_defeat", 64, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT);
            });
        // Three rows of 130 and two gaps of 16 take 422 of the 440 units. If ADVICE_ROWS grows to
        // 4, the rows need 568 and this height has to grow too.
        UiBuilder advice = lose.Child("gameEndFail").Pos(0, -190).Size(660, 440).VerticalLayout(16);
        auto* fail = advice.Object().AddComponent<GameEndFail>();
        dialog->gameEndFail = engine::Ref<GameEndFail>(fail);
        advice.Children([&](UiBuilder& rows) {
            for (int i = 0; i < GameEndDialogTemplate::ADVICE_ROWS; ++i) {
                UiBuilder cellNode = rows.Child("failGuideCell" + std::to_string(i)).Size(660, 130)
                    .LayoutSize(660, 130).Sliced(UiBuilder::PANEL, GameEndDialogTemplate::ADVICE_ROW);
                auto* cell = cellNode.Object().AddComponent<FailGuideCell>();
                // Each row's handler gets a Ref to its own cell; the text is left empty here and
                // is filled through guideContext.
                const engine::Ref<FailGuideCell> cellRef(cell);
                cellNode.Button([cellRef] {
                    if (FailGuideCell* c = cellRef.Get()) c->OnClickEvent();
                });
                cellNode.Children([&](UiBuilder& c) {
                    c.Child("text").Stretch(16).Text("", 36, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT)
                        .Out(cell->guideContext);
                });
                // The list keeps the order from top to bottom, so index 0 is failGuideCell0.
                fail->failGuideCells.emplace_back(cell);
            }
        });
    });
    // A direct child of the frame, outside winTran, middle and loseTran, so hiding those leaves
    // the button as it is.
    DialogLayout::CaptionButton(frame, "continueBtn", UiBuilder::BUTTON_GREEN, "result_continue", onContinue)
        .Bottom(40).Size(360, 120).Out(dialog->continueBtn);
}

}  // namespace

void GameEndDialogTemplate::Register() { engine::TemplateRegistry::Register(PATH, Build); }
