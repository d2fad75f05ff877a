/*
 * Builds the bag's screens in code and registers each builder under a path. BuildBag leaves the
 * list and the tab row empty and gives the dialog the paths of the row and tab templates, which
 * BuildRow and BuildTab build. Out stores a node in a field of the component that works with it,
 * so each builder adds the component before its children. The home page gets its way in through
 * AddBagButton.
 */
#include "content/bag/BagContent.h"

#include <string>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/bag/BagDialog.h"
#include "ui/UiBuilder.h"

namespace {

using engine::TextAnchor;

constexpr float ROW_W = 420.f, ROW_H = 130.f;
constexpr glm::vec4 TAB_COLOUR{0.08f, 0.18f, 0.22f, 1.f};
constexpr glm::vec4 TAB_SELECTED{0.95f, 0.75f, 0.20f, 1.f};

// Covers the object itself and its inactive children (the true argument), but only graphics that
// exist already, so it is called once the subtree is built.
void NoTaps(engine::SceneObject& object) {
    for (engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>(true)) graphic->SetRaycastTarget(false);
}

template <class Row>
void BuildRow(engine::SceneObject& root, const char* sprite, const char* icon) {
    UiBuilder ui(root);
    ui.Size(ROW_W, ROW_H).Sliced(sprite);
    auto* row = root.AddComponent<Row>();
    const engine::Ref<Row> ref(row);
    // The Ref is tested at press time, so a press that comes after the row is gone does nothing.
    ui.Button([ref] {
        if (ref) ref->OnClickEvent();
    });
    // What only shows sits under one node, so a single NoTaps call clears it while the root's own
    // sprite keeps taking the press. The icon ends 16 + 96 = 112 from the left edge and the texts
    // start at 210 + 50 - 140 = 120.
    UiBuilder parts = ui.Child("parts").Stretch();
    parts.Child("icon").Left(16).Size(96, 96).Image(icon);
    parts.Child("nameTxt").Pos(50, 18).Size(280, 56).Text("", 32, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(row->nameTxt);
    parts.Child("countTxt").Pos(50, -30).Size(280, 44).Text("", 30, TextAnchor::MiddleLeft, UiBuilder::WHITE).Out(row->countTxt);
    NoTaps(parts.Object());
}

void BuildTab(engine::SceneObject& root) {
    UiBuilder ui(root);
    ui.Size(280, 90).Image({}, TAB_COLOUR);
    auto* tab = root.AddComponent<BagTabButton>();
    const engine::Ref<BagTabButton> ref(tab);
    ui.Button([ref] {
        if (ref) ref->OnClickEvent();
    });
    UiBuilder mark = ui.Child("selectedMark").Stretch().Image({}, TAB_SELECTED).Out(tab->selectedMark);
    UiBuilder name = ui.Child("tabTypeName").Stretch(4).Text("", 34, TextAnchor::MiddleCenter, UiBuilder::WHITE).Out(tab->tabTypeName);
    // Cleared one by one, because NoTaps on the root would also switch off the tab's own image,
    // which takes the press.
    NoTaps(mark.Object());
    NoTaps(name.Object());
}

void BuildBag(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<BagDialog>();
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1400.f}, "bag_title");
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("tabButtonContent").Top(110).Size(900, 90).HorizontalLayout(20).Out(dialog->tabButtonContent);
    UiBuilder viewport = frame.Child("listViewport").Top(220).Size(900, 1130).Image(UiBuilder::PANEL_DARK);
    viewport.Object().AddComponent<engine::Mask>();
    auto* scroll = viewport.Object().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    // Two columns and their gap take 2 * 420 + 20 = 860 of the viewport's 900. The height starts
    // at 0 and the fitter takes it from the grid: five entries make three rows, 3 * 130 + 2 * 20 =
    // 430.
    UiBuilder content = viewport.Child("listContent").Top(20).Size(2 * ROW_W + 20, 0).Grid({ROW_W, ROW_H}, {20, 20}, 2)
                            .Out(dialog->listContent);
    content.Object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // With the pivot on the top edge the content grows downwards, and the first row keeps its
    // place.
    content.Rect().SetPivot({0.5f, 1.f});
    scroll->SetContent(&content.Rect());
    scroll->SetViewport(&viewport.Rect());
    // These are paths, not objects, so Register must have run before the dialog makes its first
    // row or tab.
    dialog->bagMiscPrefab = BagContent::MISC_ROW_PATH;
    dialog->bagEquipmentPrefab = BagContent::EQUIPMENT_ROW_PATH;
    dialog->tabButtonPrefab = BagContent::TAB_PATH;
}

void BuildMiscDetail(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<MiscDetailDialog>();
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {860.f, 700.f}, "misc_detail_title");
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("miscIcon").Pos(-250, 40).Size(180, 180).Image().Out(dialog->miscIcon);
    frame.Child("titleTxt").Pos(110, 100).Size(480, 70).Text("", 44, TextAnchor::MiddleLeft).Out(dialog->titleTxt);
    frame.Child("subTitleTxt").Pos(110, 20).Size(480, 56).Text("", 34, TextAnchor::MiddleLeft).Out(dialog->subTitleTxt);
    frame.Child("quantityTxt").Pos(110, -60).Size(480, 56).Text("", 34, TextAnchor::MiddleLeft).Out(dialog->quantityTxt);
}

}  // namespace

void BagContent::Register() {
    engine::TemplateRegistry::Register(DIALOG_PATH, BuildBag);
    engine::TemplateRegistry::Register(MISC_DETAIL_PATH, BuildMiscDetail);
    engine::TemplateRegistry::Register(MISC_ROW_PATH, [](engine::SceneObject& root) {
        BuildRow<BagMiscItem>(root, UiBuilder::BUTTON_BLUE, "Sprites/SharedSprites/HeroScroll");
    });
    engine::TemplateRegistry::Register(EQUIPMENT_ROW_PATH, [](engine::SceneObject& root) {
        BuildRow<BagEquipmentItem>(root, UiBuilder::BUTTON_GREY, "Sprites/SharedSprites/Exp");
    });
    engine::TemplateRegistry::Register(TAB_PATH, BuildTab);
}

void BagContent::AddBagButton(UiBuilder& homePage) {
    homePage.Child("bagBtn").TopRight(40, 520).Size(180, 120).Sliced(UiBuilder::BUTTON_BLUE)
        .Button([] { BagDialog::ShowDialog(); })
        .Children([](UiBuilder& b) { b.Child("label").Stretch(6).Label("bag_title", 30, TextAnchor::MiddleCenter, UiBuilder::LIGHT); });
}
