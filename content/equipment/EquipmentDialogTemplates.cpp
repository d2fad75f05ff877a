/*
 * Builds the equipment dialogs and their list rows as object trees, one builder function per
 * template path. Where a template has a component, its builder adds that to the root, creates the
 * child nodes and stores the parts the component needs in its fields through Out. Dialogs don't
 * build their rows: they receive a row's template path in a prefab field, so the row has to be
 * registered under that same path. Button clicks reach the components through Call, and value
 * texts start empty.
 */
#include "content/equipment/EquipmentDialogTemplates.h"

#include <functional>

#include "content/dialogs/DialogLayout.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "meta/equipment/EnhanceMaterialItem.h"
#include "meta/equipment/EquipmentDetailsDialog.h"
#include "meta/equipment/EquipmentEnhanceDialog.h"
#include "meta/equipment/EquipmentOptItem.h"
#include "meta/equipment/SelectEquipmentDialog.h"
#include "ui/UiBuilder.h"

namespace {

using engine::TextAnchor;

// Turns a member function into a click callback. The lambda captures a Ref and asks it for the
// object on each click, so once Get returns null the click does nothing, where a captured raw
// pointer could dangle. The method must take no arguments, return void and be non-const.
template <class D>
std::function<void()> Call(D* target, void (D::*method)()) {
    const engine::Ref<D> ref(target);
    return [ref, method] {
        if (D* d = ref.Get()) (d->*method)();
    };
}

constexpr glm::vec4 ICON_BACK{0.30f, 0.26f, 0.22f, 1.f};

// The text sits on the root itself and no component is given a reference to it, so code that fills
// a row has to take the Text from the row's root object. The 400 by 52 size equals the cell size
// of both attribute grids below and has to change together with them.
void BuildAttrRow(engine::SceneObject& root) {
    UiBuilder row(root);
    row.Size(400, 52).LayoutSize(400, 52).Text("", 32, TextAnchor::MiddleLeft, UiBuilder::INK);
}

// A masked vertical scroll view whose content grows with its rows from the top; returns the content.
UiBuilder ScrollList(UiBuilder& parent, const char* name, glm::vec2 pos, glm::vec2 size, float spacing) {
    // The caller's position and size go to the view, which clips; rows belong under the returned
    // content node, not under the view.
    UiBuilder view = parent.Child(name).Pos(pos.x, pos.y).Size(size.x, size.y).Image({}, {0.f, 0.f, 0.f, 0.08f});
    view.Object().AddComponent<engine::Mask>();
    auto* scroll = view.Object().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    // Anchored to the view's full top edge with a zero size delta, the content takes the view's
    // width and starts with no height. The pivot at the top keeps its upper edge in place while it
    // grows downwards.
    UiBuilder content = view.Child("listContent").Anchors({0.f, 1.f}, {1.f, 1.f}).Pivot({0.5f, 1.f}).Pos(0, 0).Size(0, 0)
                            .VerticalLayout(spacing);
    // The fitter takes the height from the vertical layout: three 120-high rows with spacing 10
    // give 380. Without it the height would stay 0 and there would be nothing to scroll.
    content.Object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&content.Rect());
    scroll->SetViewport(&view.Rect());
    return content;
}

void BuildDetails(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<EquipmentDetailsDialog>();
    // A path, not an object: it has to match the key under which Register files BuildAttrRow.
    dialog->attrListItemPrefab = EquipmentDialogTemplates::ATTR_ROW;
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {940.f, 1100.f}, "equipment_details_title");
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("iconBack").Pos(-260, 300).Size(220, 220).Sliced(UiBuilder::PANEL_DARK).Children([&](UiBuilder& back) {
        back.Child("icon").Size(170, 170).Image({}, UiBuilder::WHITE).Out(dialog->icon);
    });
    frame.Child("name").Pos(130, 350).Size(500, 70).Text("", 42, TextAnchor::MiddleLeft, UiBuilder::INK).Out(dialog->name);
    frame.Child("attrName").Pos(130, 270).Size(500, 60).Text("", 34, TextAnchor::MiddleLeft, UiBuilder::INK).Out(dialog->attrName);
    // Two 400-wide columns and a gap of 20 take 820 of the 840 width. In height, five rows need 5
    // * 52 + 4 * 8 = 292 of 340 and six need 352, so ten attributes fit; this list doesn't scroll.
    frame.Child("attrListGroup").Pos(0, -40).Size(840, 340).Grid({400, 52}, {20, 8}, 2).Out(dialog->attrListGroup);
    // The dialog gets the group as well as each button, so it can hide the whole row or a single
    // button. The three stand at fixed places 300 apart, so hiding one leaves a gap and doesn't
    // move the others.
    frame.Child("btnGroup").Bottom(50).Size(880, 110).Out(dialog->btnGroup).Children([&](UiBuilder& group) {
        DialogLayout::CaptionButton(group, "removeBtn", UiBuilder::BUTTON_RED, "equipment_remove",
                                    Call(dialog, &EquipmentDetailsDialog::OnRemoveBtnClick))
            .Pos(-300, 0).Size(260, 100).Out(dialog->removeBtn);
        DialogLayout::CaptionButton(group, "enhanceBtn", UiBuilder::BUTTON_YELLOW, "equipment_enhance",
                                    Call(dialog, &EquipmentDetailsDialog::OnEnhanceBtnClick))
            .Pos(0, 0).Size(260, 100).Out(dialog->enhanceBtn);
        DialogLayout::CaptionButton(group, "changeBtn", UiBuilder::BUTTON_GREEN, "equipment_change",
                                    Call(dialog, &EquipmentDetailsDialog::OnChangeBtnClick))
            .Pos(300, 0).Size(260, 100).Out(dialog->changeBtn);
    });
}

void BuildOptRow(engine::SceneObject& root) {
    auto* item = root.AddComponent<EquipmentOptItem>();
    UiBuilder row(root);
    row.Size(900, 150).LayoutSize(900, 150).Sliced(UiBuilder::PANEL_DARK);
    row.Child("nameTxt").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(30, 22).Size(520, 60)
        .Text("", 36, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(item->nameTxt);
    // Hidden at first, so a row shows just its name until this line is switched on. The left
    // anchor and pivot make x the inset from the row's left edge. This line spans y -60 to -12 and
    // the name -8 to 52, so both can show together.
    row.Child("equippedBy").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(30, -36).Size(520, 48).Active(false).Out(item->equippedBy)
        .Children([&](UiBuilder& by) {
            by.Child("equippedByHeroText").Stretch().Text("", 28, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(item->equippedByHeroText);
        });
    DialogLayout::CaptionButton(row, "gearBtn", UiBuilder::BUTTON_GREEN, "equipment_gear", Call(item, &EquipmentOptItem::OnGearBtnClick))
        .Right(30).Size(240, 100).Out(item->gearBtn);
    // Both buttons occupy the same place at the right edge, and the row starts with the gear
    // button showing. Whoever activates this one has to deactivate the other, or they overlap.
    DialogLayout::CaptionButton(row, "changeBtn", UiBuilder::BUTTON_BLUE, "equipment_change", Call(item, &EquipmentOptItem::OnChangeBtnClick))
        .Right(30).Size(240, 100).Active(false).Out(item->changeBtn);
}

void BuildSelect(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<SelectEquipmentDialog>();
    dialog->itemPrefab = EquipmentDialogTemplates::OPT_ROW;
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {980.f, 1400.f}, "select_equipment_title");
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("current").Top(130).Size(900, 150).Sliced(UiBuilder::PANEL_DARK).Children([&](UiBuilder& current) {
        current.Child("currentEquipmentIcon").Left(20).Size(120, 120).Image({}, UiBuilder::WHITE).Out(dialog->currentEquipmentIcon);
        current.Child("label").Left(160).Size(200, 60).Label("equipment_current", 32, TextAnchor::MiddleLeft, UiBuilder::LIGHT);
        current.Child("currentEquipmentName").Left(370).Size(500, 60).Text("", 36, TextAnchor::MiddleLeft, UiBuilder::LIGHT)
            .Out(dialog->currentEquipmentName);
    });
    // The rows are 900 wide, the same as the view. Six rows of 150 with gaps of 14 take 970 of the
    // 1000 height; further candidates are reached by scrolling.
    ScrollList(frame, "listView", {0, -110}, {900, 1000}, 14).Out(dialog->listContent);
}

void BuildMaterialRow(engine::SceneObject& root) {
    auto* item = root.AddComponent<EnhanceMaterialItem>();
    UiBuilder row(root);
    row.Size(840, 120).LayoutSize(840, 120).Sliced(UiBuilder::PANEL_DARK).Button(Call(item, &EnhanceMaterialItem::OnClick));
    row.Child("nameTxt").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(24, 20).Size(420, 50)
        .Text("", 32, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(item->nameTxt);
    row.Child("qualityTxt").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(24, -28).Size(220, 44)
        .Text("", 26, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(item->qualityTxt);
    row.Child("gradeTxt").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(250, -28).Size(200, 44)
        .Text("", 26, TextAnchor::MiddleLeft, UiBuilder::LIGHT).Out(item->gradeTxt);
    row.Child("countTxt").Right(170).Size(150, 60).Text("", 34, TextAnchor::MiddleRight, UiBuilder::LIGHT).Out(item->countTxt);
    // Starts hidden, and has its own callback although the whole row is a button too. The count
    // text ends 170 from the right edge while this button takes 24 to 134, so neither covers the
    // other.
    UiBuilder remove = row.Child("removeBtn").Right(24).Size(110, 80).Sliced(UiBuilder::BUTTON_RED)
                           .Button(Call(item, &EnhanceMaterialItem::OnRemoveBtnClick)).Active(false);
    remove.Child("minus").Stretch().Text("-", 52, TextAnchor::MiddleCenter, UiBuilder::LIGHT);
    remove.Out(item->removeBtn);
}

void BuildEnhance(engine::SceneObject& root) {
    auto* dialog = root.AddComponent<EquipmentEnhanceDialog>();
    dialog->materialItemPrefab = EquipmentDialogTemplates::MATERIAL_ROW;
    dialog->attrListItemPrefab = EquipmentDialogTemplates::ATTR_ROW;
    UiBuilder frame = DialogLayout::Frame(root, *dialog, {940.f, 1200.f}, "equipment_enhance_title");
    DialogLayout::CloseCross(frame, *dialog);
    frame.Child("nameTxt").Pos(-120, 430).Size(560, 60).Text("", 40, TextAnchor::MiddleLeft, UiBuilder::INK).Out(dialog->nameTxt);
    frame.Child("gradeTxt").Pos(300, 430).Size(220, 60).Text("", 34, TextAnchor::MiddleRight, UiBuilder::INK).Out(dialog->gradeTxt);
    // Three rows take 3 * 52 + 2 * 6 = 168 of the 180 height, which makes six attributes the limit
    // before the grid runs into the grade line below.
    frame.Child("attrListGroup").Pos(0, 300).Size(840, 180).Grid({400, 52}, {20, 6}, 2).Out(dialog->attrListGroup);
    frame.Child("gradeFromTxt").Pos(-250, 170).Size(300, 56).Text("", 34, TextAnchor::MiddleCenter, UiBuilder::INK).Out(dialog->gradeFromTxt);
    frame.Child("arrow").Pos(0, 170).Size(80, 56).Text(">", 40, TextAnchor::MiddleCenter, UiBuilder::INK);
    frame.Child("gradeToTxt").Pos(250, 170).Size(300, 56).Text("", 34, TextAnchor::MiddleCenter, UiBuilder::INK).Out(dialog->gradeToTxt);
    frame.Child("progressBg").Pos(0, 95).Size(760, 50).Sliced("Sprites/UI/bar_bg").Children([&](UiBuilder& bar) {
        engine::Ref<engine::Image> fill;
        bar.Child("progressBar").Stretch(4).Image(EquipmentDialogTemplates::PROGRESS_FILL).Out(fill);
        if (fill) {
            // A filled image draws the share given by its amount, here growing horizontally; 0.25
            // would show a quarter of the bar. Starting at 0 keeps the bar empty until another
            // value is set.
            fill->SetType(engine::Image::Type::Filled);
            fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
            fill->SetFillOrigin(0);
            fill->SetFillAmount(0.f);
        }
        dialog->progressBar = fill;
        // Created after the bar so that the points are drawn over the fill.
        bar.Child("pointsTxt").Stretch().Text("", 30, TextAnchor::MiddleCenter, UiBuilder::LIGHT).Out(dialog->pointsTxt);
    });
    ScrollList(frame, "materialView", {0, -215}, {860, 500}, 10).Out(dialog->listContent);
    DialogLayout::CaptionButton(frame, "autoSelectBtn", UiBuilder::BUTTON_BLUE, "equipment_auto_select",
                                Call(dialog, &EquipmentEnhanceDialog::OnAutoSelectBtnClick))
        .Pos(-200, -510).Size(300, 100).Out(dialog->autoSelectBtn);
    DialogLayout::CaptionButton(frame, "confirmBtn", UiBuilder::BUTTON_GREEN, "equipment_confirm",
                                Call(dialog, &EquipmentEnhanceDialog::OnConfirmBtnClick))
        .Pos(200, -510).Size(300, 100).Out(dialog->confirmBtn);
}

}  // namespace

// The row constants used here are the ones the dialog builders write into their prefab fields, so
// changing a constant moves both ends together. The dialog paths are literals, so code that opens
// a dialog has to use exactly the same text.
void EquipmentDialogTemplates::Register() {
    engine::TemplateRegistry::Register(ATTR_ROW, BuildAttrRow);
    engine::TemplateRegistry::Register(OPT_ROW, BuildOptRow);
    engine::TemplateRegistry::Register(MATERIAL_ROW, BuildMaterialRow);
    engine::TemplateRegistry::Register("Dialogs/EquipmentDetailsDialog", BuildDetails);
    engine::TemplateRegistry::Register("Dialogs/SelectEquipmentDialog", BuildSelect);
    engine::TemplateRegistry::Register("Dialogs/EquipmentEnhanceDialog", BuildEnhance);
}
