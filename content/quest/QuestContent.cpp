/*
 * Registers the templates of the quest dialog, its cell and its reward row, and of two arena
 * sceneries, then passes on to ChapterContent. The quest parts are linked by path and not by
 * pointer: the dialog stores the path of the cell, and the cell stores the path of the reward row.
 * The builders leave texts empty and hand references to the widgets to the components, which fill
 * them later. BuildBattleTheme stands apart from the registry and equips an existing scene part
 * directly.
 */
#include "content/quest/QuestContent.h"

#include "content/dialogs/DialogLayout.h"
#include "content/quest/ChapterContent.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "meta/quest/QuestCell.h"
#include "meta/quest/QuestDialog.h"
#include "meta/quest/QuestRewardItem.h"
#include "meta/theme/ThemeDisplayModel.h"
#include "meta/theme/ThemeInfo.h"
#include "ui/UiBuilder.h"

namespace {

constexpr float CELL_WIDTH = 900.f;
constexpr float CELL_HEIGHT = 230.f;

// Builds one icon and number pair; the row has no tap handler, and the cell lines up such rows in
// its rewards box.
void BuildRewardRow(engine::SceneObject& root) {
    auto* item = root.AddComponent<QuestRewardItem>();
    UiBuilder row(root);
    row.Size(170, 64).LayoutSize(170, 64);
    row.Child("icon").Left(0).Size(56, 56).Image().Out(item->rewardIconImg);
    row.Child("num").Right(0).Size(108, 56).Text("", 28, engine::TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(item->rewardNumTxt);
}

void BuildCell(engine::SceneObject& root) {
    auto* cell = root.AddComponent<QuestCell>();
    cell->rewardItemPrefab = QuestContent::REWARD_ROW;
    // The order matters to whoever indexes this list: 0 is the claim-off picture, 1 the claim-on
    // one. The button below starts with the off picture.
    cell->buttonSprites = {QuestContent::CLAIM_OFF, QuestContent::CLAIM_ON};
    const engine::Ref<QuestCell> ref(cell);
    UiBuilder ui(root);
    ui.Size(CELL_WIDTH, CELL_HEIGHT).LayoutSize(CELL_WIDTH, CELL_HEIGHT).Sliced(UiBuilder::PANEL_DARK).Out(cell->rectTransform);
    ui.Child("desc").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(30, -18).Size(600, 60)
        .Text("", 30, engine::TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(cell->descTxt);
    ui.Child("progressBg").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(30, -90).Size(560, 40).Sliced("Sprites/UI/bar_bg")
        .Children([&](UiBuilder& bar) {
            engine::Ref<engine::Image> fill;
            bar.Child("fill").Stretch(3).Image("Sprites/UI/bar_fill_green").Out(fill);
            // Filled, horizontal, origin 0: the bar is shown by the image's fill amount, so
            // progress changes that amount and leaves the width alone.
            if (fill) {
                fill->SetType(engine::Image::Type::Filled);
                fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
                fill->SetFillOrigin(0);
            }
            cell->progressImg = fill;
            bar.Child("progress").Stretch().Text("", 26, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(cell->progressTxt);
        });
    ui.Child("rewards").Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Pos(30, 14).Size(560, 70).HorizontalLayout(12, {}, engine::TextAnchor::MiddleLeft)
        .Out(cell->rewardContent);
    // The whole claim button reports to OnClickEvent, whichever picture it shows; what a tap may
    // do is decided in QuestCell.
    ui.Child("claimBtn").Right(30).Size(240, 100).Sliced(QuestContent::CLAIM_OFF).Out(cell->buttonImg)
        .Button([ref] {
            if (ref) ref->OnClickEvent();
        })
        .Children([&](UiBuilder& b) {
            b.Child("caption").Stretch(8).Text("", 32, engine::TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(cell->claimBtnText);
        });
}

void BuildDialog(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<QuestDialog>();
    dialog->questCellPrefab = QuestContent::CELL;
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1400.f}, "quest_title");
    DialogLayout::CloseCross(frame, *dialog);
    // Five cells of 230 with four gaps of 16 take 1214 of the 1220 units; a sixth would run over
    // the box.
    frame.Child("quests").Top(140).Size(CELL_WIDTH, 1220).VerticalLayout(16).Out(dialog->questContainer);
}

// The ground lies a hair below y = 0 and has a far negative sorting order, which keeps it beneath
// what is drawn at ground level.
void BuildScenery(engine::SceneObject& root, SceneThemeType type) {
    root.GetTransform().SetPosition(glm::vec3(0.f, -0.01f, 0.f));
    auto* ground = root.AddComponent<engine::SpriteRenderer>();
    ground->SetSprite("Themes/" + std::string(SceneThemeTypeName(type)));
    ground->SetSize(glm::vec2(QuestContent::THEME_SIZE_X, QuestContent::THEME_SIZE_Z));
    ground->SetFlatOnGround(true);
    ground->SetSortingOrder(-200);
}

}  // namespace

void QuestContent::BuildBattleTheme(engine::SceneObject& part) {
    // While the part is inactive, Awake of the new component is held back; it runs at
    // SetActive(true), when refreshWhenThemeChanged is already set. Setting the flag after
    // activation would be too late.
    part.SetActive(false);  // the flag is read in Awake
    part.AddComponent<ThemeDisplayModel>()->refreshWhenThemeChanged = true;
    part.SetActive(true);
}

void QuestContent::Register() {
    // The path is made from the theme's name with ThemeDisplayModel's own folder, and the lambda
    // copies type, because the loop variable is gone when the template is built.
    for (SceneThemeType type : {SceneThemeType::GrassArena, SceneThemeType::SnowArena}) {
        engine::TemplateRegistry::Register(std::string(ThemeDisplayModel::FOLDER) + std::string(SceneThemeTypeName(type)),
                                           [type](engine::SceneObject& root) { BuildScenery(root, type); });
    }
    engine::TemplateRegistry::Register(REWARD_ROW, BuildRewardRow);
    engine::TemplateRegistry::Register(CELL, BuildCell);
    engine::TemplateRegistry::Register("Dialogs/QuestDialog", BuildDialog);
    ChapterContent::Register();
}
