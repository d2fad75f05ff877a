/*
 * Shows one hero with its stats, skills, gear and model, and lets the player step through the
 * collection, upgrade, reset and re-equip. Show takes the hero from the context, InitData fills
 * the dialog from it, and NewHeroShow then switches to the reveal if the context asks for it. The
 * shared state is heroData, with battleHero as the combat sheet SetInfo builds from it. Handlers
 * change the hero through HeroOperation and then refill the parts they touched. Timers, tweens and
 * slot listeners hold a Ref to the dialog and test it before use.
 */
#include "meta/heroes/HeroDetailDialog.h"

#include <algorithm>

#include "battle/board/GenerationHeroInGame.h"
#include "data/DatabaseHelper.h"
#include "data/io/EnumNames.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "data/tables/Soldier.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "foundation/game/GameHelper.h"
#include "foundation/timer/Timer.h"
#include "foundation/util/CorvaUtil.h"
#include "meta/heroes/HeroDetailTips.h"
#include "meta/heroes/HeroEquipmentItem.h"
#include "meta/heroes/HeroOperation.h"
#include "meta/heroes/HeroSkillItem.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "meta/heroes/UpgradeCostBar.h"
#include "platform/audio/SoundHelper.h"
#include "ui/buttons/LongPressButton.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/lang/LanguageManager.h"

namespace {

void SetSprite(const engine::Ref<engine::Image>& image, const HeroSpriteManager::Sprite& sprite) {
    // A null sprite clears the path, so stepping to another hero does not leave the picture of the
    // last one.
    if (image) image->SetSprite(sprite ? sprite->path : std::string());
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    // Template references may be unset; these helpers skip them, so a template without one of the
    // fields still opens.
    if (text) text->SetText(value);
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLayerRecursively(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    // Goes down depth first, so the object and its whole subtree end up on the one layer.
    for (int i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(*object.GetChild(i), layer);
}

// The model only shows: every component but the renderers goes before it wakes (no unit logic, no
// navigation agent in a dialog).
void KeepOnlyRenderers(engine::SceneObject& object) {
    for (engine::Component* component : object.AllComponents()) {
        if (dynamic_cast<engine::Renderer*>(component) == nullptr) engine::SceneObject::Destroy(component);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = *object.GetChild(i);
        // The unit's status bar belongs to the battle: the model shows the hero's look only.
        if (child.Name() == "StatusBar") {
            // Destruction takes effect at the end of the frame, while the model is switched on
            // within this one. Hiding the bar first keeps it from being seen until then.
            child.SetActive(false);
            engine::SceneObject::Destroy(&child);
            // The bar goes with its whole subtree, so there is no need to strip its children.
            continue;
        }
        KeepOnlyRenderers(child);
    }
}

}  // namespace

// [SECTION] Opening

HeroDetailDialog* HeroDetailDialog::ShowDialog(std::shared_ptr<HeroData> heroData, bool isGuide,
                                               std::function<void()> callback, bool isNewHeroShow) {
    // While a dialog of this name is showing, a second request gets null and its callback is not
    // kept. Callers have to expect null here as well as for a missing hero.
    if (Dialog<>::CheckDialogShowing(NAME)) return nullptr;
    if (!heroData) {
        LOG_ERROR("HeroDetailDialog: no hero to show");
        return nullptr;
    }
    auto context = std::make_shared<HeroDetailDialogContext>();
    context->heroData = std::move(heroData);
    context->callback = std::move(callback);
    context->isGuide = isGuide;
    context->isNewHeroShow = isNewHeroShow;
    // The cast gives null if the dialog that opened is of another class.
    return dynamic_cast<HeroDetailDialog*>(DialogUtil::ShowDialogWithContext(NAME, std::move(context), false));
}

HeroDetailDialog* HeroDetailDialog::ShowDialog(int recordId, std::function<void()> callback) {
    // Finds the hero by the id of its stored record, not by HeroId, which names the kind of hero.
    std::shared_ptr<HeroData> hero = AccountRecord::Instance().GetHeroStore().GetHeroDataByRecordID(recordId);
    if (!hero) {
        LOG_ERROR("HeroDetailDialog: no collected hero has the record id ", recordId);
        return nullptr;
    }
    return ShowDialog(std::move(hero), false, std::move(callback), false);
}

void HeroDetailDialog::Show() {
    Dialog<>::Show();
    heroData = dialogContext ? dialogContext->heroData : nullptr;
    if (!heroData) {
        LOG_ERROR("HeroDetailDialog: shown without a hero; closed");
        Close(false);
        return;
    }
    const std::vector<std::shared_ptr<HeroData>> collected = Collected();
    // Compares pointers, so the hero is found only if it is the very object the collection holds.
    // Any other one is still shown, with currentIndex at -1.
    const auto at = std::find(collected.begin(), collected.end(), heroData);
    currentIndex = at == collected.end() ? -1 : static_cast<int>(at - collected.begin());
    InitData();
    // Runs after InitData, because the reveal hides and later drops the model that InitData has
    // just placed.
    NewHeroShow();
}

std::vector<std::shared_ptr<HeroData>> HeroDetailDialog::Collected() const {
    // Returns a copy of the list, whose shared pointers keep the heroes alive while a caller works
    // with it, even if the collection changes.
    return AccountRecord::Instance().GetHeroStore().collectedHeroes;
}

// [SECTION] Filling

std::string HeroDetailDialog::QualityName(HeroQuality quality) {
    std::string name(EnumToText(quality));
    // Each round swaps four characters for one, so the loop ends: "RarePlus" has "Plus" at
    // position 4 and becomes "Rare+".
    for (std::size_t at = name.find("Plus"); at != std::string::npos; at = name.find("Plus")) name.replace(at, 4, "+");
    return name;
}

void HeroDetailDialog::InitData() {
    if (!heroData) return;
    // Must come before the texts below, since it builds the battleHero whose name they use.
    SetInfo();
    PlaceModel();
    const std::shared_ptr<Hero>& hero = heroData->Hero;
    SetText(heroTitle, hero ? hero->Title : std::string());
    SetText(heroName, battleHero ? battleHero->Name : std::string());
    const HeroSpriteManager* sprites = HeroSpriteManager::Instance();
    if (sprites != nullptr) SetSprite(qualityFlag, sprites->GetHeroQualityFlag(heroData->Quality));
    SetText(qualityText, GameHelper::GetTextByQuality(QualityName(heroData->Quality), heroData->Quality, false));
    if (hero) {
        if (sprites != nullptr) SetSprite(factionFlag, sprites->GetFactionSprite(hero->Faction));
        SetText(factionText, std::string(EnumToText(hero->Faction)));
        const std::optional<Soldier> soldier = DatabaseHelper::Instance().GetSoldierById(hero->SoldierId);
        // A hero whose soldier is not in the table gets a null sprite and an empty name, so
        // nothing of the previous hero's soldier stays.
        if (sprites != nullptr) SetSprite(soliderFlag, soldier ? sprites->GetHeroCardHeadById(soldier->SoliderId) : nullptr);
        SetText(soliderNameText, soldier ? soldier->Name : std::string());
    }

    // Each skill number once, in table order; the owned version (unlocked by the level) where there is one.
    std::vector<Skill> skills = DatabaseHelper::Instance().GetHeroSkillsDistinct(heroData->HeroId);
    const std::vector<Skill> owned = DatabaseHelper::Instance().GetUserHeroSkills(*heroData);
    for (Skill& skill : skills) {
        const auto mine = std::find_if(owned.begin(), owned.end(), [&](const Skill& s) { return s.SkillNum == skill.SkillNum; });
        // Overwriting in place keeps the table order, whatever order the owned skills come in.
        if (mine != owned.end()) skill = *mine;
    }
    for (std::size_t i = 0; i < heroSkillItem.size(); ++i) {
        HeroSkillItem* item = heroSkillItem[i].Get();
        if (item == nullptr) continue;
        // The template has a fixed number of skill slots. With four slots and three skills the
        // slot at index 3 is hidden; skills beyond the last slot are not shown.
        item->GetSceneObject()->SetActive(i < skills.size());
        if (i < skills.size()) item->InitData(static_cast<int>(i), *heroData, skills[i]);
    }
    SetHeroEquipments();
}

void HeroDetailDialog::SetInfo() {
    if (!heroData) return;
    battleHero.reset();
    // The sheet is built anew on each call, so the numbers below come from one made after the
    // latest change of level or gear.
    battleHero.emplace(heroData);
    SetText(lvText, std::to_string(heroData->Lv));
    SetText(hpText, CorvaUtil::FormatString(battleHero->MaxHp));
    SetText(atkText, CorvaUtil::FormatString(battleHero->Atk));
    SetText(defenseText, CorvaUtil::FormatString(battleHero->Def));
    // The cost is stored under the level it leads to: a hero at level 7 asks for the row of level
    // 8. Without such a row the optional is empty and the button takes its second sprite.
    upgradeHeroCost = DatabaseHelper::Instance().GetUpgradeCost(heroData->Lv + 1);
    if (upgradeCostBar) upgradeCostBar->Setup(upgradeHeroCost);
    bool affordable = false;
    if (upgradeHeroCost) {
        std::string tip;
        // A row without its own currencySpend is priced by Coins alone: Coins 500 gives
        // CurrencySpend{500, 0, 0}. The tip text is required by the call but not shown here.
        affordable = upgradeHeroCost->currencySpend.value_or(CurrencySpend{upgradeHeroCost->Coins, 0, 0}).CanUpgrade(tip);
    }
    if (btnBg) btnBg->SetSprite(btnSprite[affordable ? 0 : 1]);
}

void HeroDetailDialog::PlaceModel() {
    engine::Transform* container = heroContainer.Get();
    if (container == nullptr || !heroData) return;
    // The model before (a child destroyed this frame is still listed until the frame ends).
    engine::SceneObject& holderParent = *container->GetSceneObject();
    for (int i = 0; i < holderParent.ChildCount(); ++i) {
        engine::SceneObject* old = holderParent.GetChild(i);
        // Destroyed children stay in the list for now, so the index can run straight up without
        // skipping any. IsAlive passes over those already destroyed earlier in this frame.
        if (old != nullptr && old->IsAlive()) engine::SceneObject::Destroy(old);
    }
    // Cleared before building, so heroBase does not point at the old model in the meantime.
    heroBase.Reset();
    const std::string path = "Prefabs/Hero/" + HeroSpriteManager::PaddedId(heroData->HeroId);
    // Built under an inactive holder so that nothing of the unit wakes before it is stripped.
    engine::SceneObject* holder = engine::SceneObject::Create("heroModel", container->GetSceneObject());
    holder->SetActive(false);
    engine::SceneObject* model = engine::SceneObject::Instantiate(path, holder);
    if (model == nullptr) {
        // A missing template is logged and the empty holder is still set up, so heroBase is valid
        // and the reveal can run its course.
        LOG_ERROR("HeroDetailDialog: no hero template \"", path, "\"");
    } else {
        KeepOnlyRenderers(*model);
    }
    engine::Transform& t = holder->GetTransform();
    t.SetLocalScale(glm::vec3(MODEL_SCALE));
    t.SetLocalPosition(glm::vec3(0.f));
    t.SetLocalEulerAngles(glm::vec3(0.f, 180.f, 0.f));
    const int layer = engine::LayerMask::NameToLayer(MODEL_LAYER);
    // Applied after the model is attached, so its parts are reached too. A negative result means
    // the layer name is unknown, and the objects then keep the layers they have.
    if (layer >= 0) SetLayerRecursively(*holder, layer);
    auto* group = holder->AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName(MODEL_LAYER);
    group->SetSortingOrder(MODEL_SORTING_ORDER);
    // Switched on last, when stripping, placement, layer and sorting are done, so the model wakes
    // in its final state.
    holder->SetActive(true);
    heroBase = engine::Ref<engine::SceneObject>(holder);
}

// [SECTION] Reveal mode

void HeroDetailDialog::NewHeroShow() {
    // Banner and confirm button belong to the reveal. They are hidden before the mode is checked,
    // so an ordinary opening does not show them.
    if (newHero) newHero->GetSceneObject()->SetActive(false);
    if (newHeroConfirmButton) newHeroConfirmButton->GetSceneObject()->SetActive(false);
    if (!dialogContext || !dialogContext->isNewHeroShow) return;
    // The reveal takes away stepping, closing, the info panel and upgrading; the confirm button,
    // brought in by NewHeroAnim, stays for the player to go on.
    SetShown(leftBtn, false);
    SetShown(rightBtn, false);
    SetShown(closeBtn, false);
    SetShown(infoContainer, false);
    if (upgradeBtn) upgradeBtn->GetSceneObject()->SetActive(false);
    if (upgradeCostBar) upgradeCostBar->GetSceneObject()->SetActive(false);
    NewHeroAnim();
}

void HeroDetailDialog::NewHeroAnim() {
    // PlaceModel left the model visible, so it is hidden again until its drop begins.
    SetShown(heroBase, false);
    if (newHero) newHero->GetSceneObject()->SetActive(false);
    if (newHeroConfirmButton) {
        // The button is active but fully transparent at first; the banner sequence below fades it
        // in.
        newHeroConfirmButton->SetAlpha(0.f);
        newHeroConfirmButton->GetSceneObject()->SetActive(true);
    }
    const engine::Ref<HeroDetailDialog> self(this);
    Timer::Schedule(MODEL_DROP_DELAY, [self] {
        // The delay leaves time for the dialog or the model to go away, so both are tested again
        // when the timer fires.
        if (!self || !self->heroBase) return;
        engine::SceneObject& model = *self->heroBase;
        model.SetActive(true);
        // Lifted to MODEL_DROP_HEIGHT before the tween, which brings it down to the origin, the
        // place PlaceModel gave it. InCubic makes the fall speed up, and the effect plays on
        // landing.
        model.GetTransform().SetLocalPosition(glm::vec3(0.f, MODEL_DROP_HEIGHT, 0.f));
        engine::TransformTweens::LocalMove(model.GetTransform(), glm::vec3(0.f), MODEL_DROP_SECONDS)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([self] {
                if (self) self->PlayUpgradeEffect();
            });
    }, this);
    Timer::Schedule(BANNER_DELAY, [self] {
        if (!self || !self->newHero) return;
        engine::Image& banner = *self->newHero;
        banner.GetSceneObject()->SetActive(true);
        banner.SetAlpha(0.5f);
        banner.GetTransform().SetLocalScale(glm::vec3(3.f));
        // The banner shrinks from three times its size to 1 while it fades from 0.5 to 1, both in
        // the same 0.25 seconds. The button's fade is appended after that and takes 0.5 seconds,
        // so the sequence lasts 0.75 seconds from BANNER_DELAY on.
        engine::Sequence sequence = engine::Tweens::NewSequence();
        sequence.Append(engine::TransformTweens::Scale(banner.GetTransform(), 1.f, 0.25f).SetEase(engine::Ease::InSine));
        sequence.Join(engine::UiTweens::Fade(banner, 1.f, 0.25f).SetEase(engine::Ease::InSine));
        if (self->newHeroConfirmButton) {
            sequence.Append(engine::UiTweens::Fade(*self->newHeroConfirmButton, 1.f, 0.5f).SetEase(engine::Ease::OutQuad));
        }
    }, this);
}

void HeroDetailDialog::Close(Action onComplete, bool isCloseAnim) {
    // Closing twice would send the hero to the board, run the callback and dispatch the event a
    // second time.
    if (closed_ || IsClosing()) return;
    closed_ = true;
    // Context and hero are held in locals, so the steps after the base Close do not depend on the
    // dialog's members. The hero is the one shown last, which after stepping may differ from the
    // one in the context.
    const std::shared_ptr<HeroDetailDialogContext> context = dialogContext;
    const std::shared_ptr<HeroData> hero = heroData;
    Dialog<>::Close(std::move(onComplete), isCloseAnim);
    if (context && context->isNewHeroShow && hero) {
        // The new hero flies from the confirm button to the first free board position (a full board:
        // it stays in the collection). A hero already in the line-up keeps its place.
        const HeroStore& store = AccountRecord::Instance().GetHeroStore();
        // Compares record ids instead of pointers, since the line-up holds FightHeroInfo entries,
        // and skips empty ones.
        const bool onBoard = std::any_of(store.fightHeroInfos.begin(), store.fightHeroInfos.end(),
                                         [&](const std::shared_ptr<FightHeroInfo>& info) { return info && info->Id == hero->Id; });
        if (!onBoard) {
            // Without a confirm button the flight starts at the origin.
            const glm::vec3 from = newHeroConfirmButton ? newHeroConfirmButton->GetTransform().Position() : glm::vec3(0.f);
            GenerationHeroInGame(hero).ToBoard(from, nullptr);
        }
    }
    // Runs within this call, whereas onComplete was handed to the base Close.
    if (context && context->callback) context->callback();
    // The event carries a bare pointer; the local shared pointer keeps the hero alive while it is
    // dispatched.
    if (hero) EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_HERO_DATA, hero.get());
}

// [SECTION] Handlers

void HeroDetailDialog::Step(int delta) {
    const std::vector<std::shared_ptr<HeroData>> collected = Collected();
    if (collected.empty()) return;
    const int count = static_cast<int>(collected.size());
    // Wraps at both ends. The inner remainder can be negative in C++, so count is added and the
    // remainder taken again: with five heroes, index 0 and delta -1 give -1, then 4, and index 4
    // with delta 1 gives 0. The empty list has returned above, so count is not 0.
    currentIndex = ((currentIndex + delta) % count + count) % count;
    heroData = collected[currentIndex];
    InitData();
}

void HeroDetailDialog::OnLeftClick() { Step(-1); }
void HeroDetailDialog::OnRightClick() { Step(1); }

void HeroDetailDialog::OnSoliderClick() {
    if (!heroDetailTips || !heroData || !heroData->Hero) return;
    const std::optional<Soldier> soldier = DatabaseHelper::Instance().GetSoldierById(heroData->Hero->SoldierId);
    TipData tip;
    // The tip is attached to the soldier's picture when the template has one; otherwise parent
    // keeps its default.
    if (soliderFlag) tip.parent = engine::Ref<engine::Transform>(&soliderFlag->GetTransform());
    heroDetailTips->ShowTip(tip, LanguageManager::Instance().Get("hero_detail_solider_tip") + (soldier ? soldier->Name : std::string()));
}

void HeroDetailDialog::OnUpgradeClick() {
    if (!heroData) return;
    // Effect and refresh follow only a successful upgrade. SetInfo then shows the new level and
    // stats and fetches the cost of the level after it.
    if (HeroOperation::UpgradeHero(*heroData, UPGRADE_SOURCE)) {
        PlayUpgradeEffect();
        SetInfo();
    }
}

void HeroDetailDialog::PlayUpgradeEffect() {
    engine::ParticleSystem* effect = upgradeEffect.Get();
    if (effect == nullptr) return;
    // Switched off and on before Play, so the effect object is activated afresh even if it is
    // still showing from an earlier upgrade. The landing of a new hero uses the same effect.
    effect->GetSceneObject()->SetActive(false);
    effect->GetSceneObject()->SetActive(true);
    effect->Play();
}

void HeroDetailDialog::OnResetClick() {
    SoundHelper::Button();
    const engine::Ref<HeroDetailDialog> self(this);
    ConfirmDialog::ShowDialog(LanguageManager::Instance().Get("hero_detail_reset_confirm"), [self] {
        // The answer comes later, so the dialog is tested again, and the hero reset is the one
        // shown at that moment.
        if (!self || !self->heroData) return;
        if (HeroOperation::ResetHero(*self->heroData)) self->SetInfo();
    });
}

void HeroDetailDialog::OnEquipGearBtnClick() {
    if (!heroData) return;
    HeroOperation::EquipBest(*heroData);
    // Slots and stats are refilled whatever EquipBest did. The slots are read back from the
    // database, so they show what is stored and not what was asked for.
    SetHeroEquipments();
    SetInfo();
}

void HeroDetailDialog::OnRemoveGearBtnClick() {
    if (!heroData) return;
    HeroOperation::RemoveAllEquipments(*heroData);
    // As with equipping, the slots are read back first and the stats follow from a new combat
    // sheet.
    SetHeroEquipments();
    SetInfo();
}

void HeroDetailDialog::SetHeroEquipments() {
    if (!heroData) return;
    // A read without a result counts as no gear, which leaves the four slots empty.
    const std::vector<EquipmentData> worn =
        DatabaseHelper::Instance().GetUserHeroEquipmentData(*heroData).value_or(std::vector<EquipmentData>{});
    const std::pair<EquipmentType, HeroEquipmentItem*> slots[] = {
        {EquipmentType::Weapon, heroEquipmentItemWp.Get()},
        {EquipmentType::Armor, heroEquipmentItemArm.Get()},
        {EquipmentType::Helmet, heroEquipmentItemHm.Get()},
        {EquipmentType::Shoes, heroEquipmentItemSh.Get()},
    };
    const engine::Ref<HeroDetailDialog> self(this);
    for (const auto& [type, slot] : slots) {
        if (slot == nullptr) continue;
        // The type is copied into a capture of its own, because a structured binding cannot be
        // captured by name before C++20.
        const auto item = std::find_if(worn.begin(), worn.end(), [type = type](const EquipmentData& e) {
            return e.Equipment && e.Equipment->Type == type;
        });
        // A type the hero does not wear gives nullopt, which overwrites whatever the slot held for
        // the hero before.
        slot->SetData(heroData, item == worn.end() ? std::nullopt : std::optional<EquipmentData>(*item));
        // This method runs again on every step through the collection and after gear changes, on
        // the same slot objects. Without clearing, listeners would pile up, and after three runs
        // one change would call SetInfo three times.
        slot->onDialogShow.clear();
        slot->onDialogClose.clear();
        slot->onEquipmentChanged.clear();
        slot->onEquipmentChanged.push_back([self] {
            if (self) self->SetInfo();
        });
        slot->onDialogShow.push_back([self] {
            if (self) self->OnUpperDialogShow();
        });
        slot->onDialogClose.push_back([self] {
            if (self) self->OnUpperDialogClose();
        });
    }
}

void HeroDetailDialog::OnUpperDialogShow() {
    // The container is hidden and not heroBase, so the model's own active state is untouched. The
    // call has to be paired with OnUpperDialogClose, or the model stays hidden.
    if (heroContainer) heroContainer->GetSceneObject()->SetActive(false);
}

void HeroDetailDialog::OnUpperDialogClose() {
    if (heroContainer) heroContainer->GetSceneObject()->SetActive(true);
}
