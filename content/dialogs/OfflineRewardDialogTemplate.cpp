/*
 * Builds the offline reward dialog: a titled frame with a close cross, two amount rows and a
 * collect button. AmountRow makes both rows alike and writes their texts straight into the
 * dialog's fields, which start empty and are filled when the amounts are known. Collecting goes
 * through OnCollectClick, while the cross only closes the dialog.
 */
#include "content/dialogs/OfflineRewardDialogTemplate.h"

#include <string>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "meta/offline/OfflineRewardDialog.h"
#include "ui/UiBuilder.h"

namespace {

using engine::TextAnchor;

// One amount row: icon, caption, total and the rate per minute.
void AmountRow(UiBuilder& frame, const std::string& name, float y, const char* icon, const char* captionKey,
               engine::Ref<engine::Text>& total, engine::Ref<engine::Text>& perMinute, engine::Ref<engine::SceneObject>* rowOut) {
    UiBuilder row = frame.Child(name).Pos(0, y).Size(800, 150).Sliced(UiBuilder::PANEL_DARK);
    // Only a row that the dialog may have to show or hide is handed out; null means the caller
    // does not need it.
    if (rowOut != nullptr) row.Out(*rowOut);
    row.Child("icon").Left(30).Size(100, 100).Image(icon);
    // Caption and total share the same column, 32 above and 32 below the row's middle.
    row.Child("caption").Pos(-70, 32).Size(380, 60)
        .Label(captionKey, 32, TextAnchor::MiddleLeft, UiBuilder::LIGHT);
    row.Child("total").Pos(-70, -32).Size(380, 70)
        .Text("", 48, TextAnchor::MiddleLeft, UiBuilder::WHITE).Out(total);
    row.Child("perMinute").Right(30).Size(260, 70).Text("", 40, TextAnchor::MiddleRight, {0.6f, 0.95f, 0.5f, 1.f}).Out(perMinute);
}

void Build(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<OfflineRewardDialog>();
    const engine::Ref<OfflineRewardDialog> d(dialog);
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {900.f, 1000.f}, "offline_reward_title");
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("desc").Top(130).Size(800, 70).Label("offline_desc", 32);
    // The rows are 150 high and their centres 180 apart (170 and -10), which leaves 30 between
    // them.
    AmountRow(frame, "coinsRow", 170, "Sprites/SharedSprites/Coins", "offline_coins", dialog->coinsText, dialog->coinRewardMin, nullptr);
    // Despite the gems names, this row shows hero experience: its icon, caption and rate field all
    // say so. The whole row is stored in gemsObj.
    AmountRow(frame, "gemsObj", -10, "Sprites/SharedSprites/HeroExp", "offline_hero_exp", dialog->gemsText, dialog->heroExpRewardMin,
              &dialog->gemsObj);
    // The later Size replaces the common 280 x 100 with 420 x 130, and the stretched caption grows
    // with it.
    DialogLayout::CaptionButton(frame, "collectBtn", UiBuilder::BUTTON_GREEN, "offline_collect", [d] {
        if (d) d->OnCollectClick();
    }).Bottom(70).Size(420, 130).Out(dialog->collectBtn);
}

}  // namespace

void OfflineRewardDialogTemplate::Register() { engine::TemplateRegistry::Register(PATH, Build); }
