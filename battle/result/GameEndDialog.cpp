/*
 * Presents a finished battle's outcome and leaves the scene. ShowDialog packs the outcome into a
 * context; Show reads it to set the panels, then lays out the reward rows, then fills the advice
 * list on a loss. The Reward methods share AddRow, and coins and gems also go through Fly. The
 * button handler, an advice row and the back key all end in OnContinueClick, where one flag lets
 * only the first through.
 */
#include "battle/result/GameEndDialog.h"

#include <algorithm>

#include "data/records/AccountRecord.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Reg.h"
#include "foundation/game/GameHelper.h"
#include "foundation/game/SharedAssetLoader.h"
#include "ui/anim/CoinCollectionAnim.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/scene/SceneMag.h"

GameEndDialog* GameEndDialog::ShowDialog(bool isWin, std::vector<RewardContext> rewardContexts) {
    // This test must come before the closing below, otherwise a second result would close the
    // first. The second call returns null and its rewards are not shown.
    if (Dialog<>::CheckDialogShowing(NAME)) return nullptr;
    if (Dialog<>::HasDialogShowing()) Dialog<>::CloseAllDialogs(true);
    auto context = std::make_shared<GameEndDialogContext>(isWin, std::move(rewardContexts));
    // The cast gives null when nothing opened or when the dialog opened is of another type, so
    // callers must check the result.
    return dynamic_cast<GameEndDialog*>(DialogUtil::ShowDialogWithContext<GameEndDialogContext>(NAME, context, true));
}

void GameEndDialog::Show() {
    Dialog<>::Show();
    // Opened without arguments: a loss with nothing granted.
    if (!dialogContext) dialogContext = std::make_shared<GameEndDialogContext>(false, std::vector<RewardContext>{});
    // The context is non-null from here on, which the Reward methods rely on: they dereference it
    // without a check.
    SetContent();
    DistributionRewards();
    if (!dialogContext->IsWin) {
        if (GameEndFail* fail = gameEndFail.Get()) {
            fail->Do([this](const FailureGuideModel& model) { OnClickFailureGuide(model); });
        }
    }
}

void GameEndDialog::SetContent() {
    const bool win = dialogContext && dialogContext->IsWin;
    if (engine::SceneObject* o = winTran.Get()) o->SetActive(win);
    if (engine::SceneObject* o = loseTran.Get()) o->SetActive(!win);
    if (engine::SceneObject* o = winContent.Get()) o->SetActive(win);
    if (engine::RectTransform* rect = content.Get()) {
        // The height is set to zero first so that the tween unrolls the panel from 0 to 751 in
        // half a second, at constant width.
        rect->SetSizeDelta(glm::vec2(CONTENT_WIDTH, 0.f));
        engine::UiTweens::SizeDelta(*rect, glm::vec2(CONTENT_WIDTH, CONTENT_HEIGHT), CONTENT_OPEN_SECONDS).SetTarget(this);
    }
    Reg::IsWin = win;
    if (engine::SceneObject* o = middle.Get()) o->SetActive(true);
}

// The call order is the row order: coins, gems, heroes, then misc, whatever the order in the
// context.
void GameEndDialog::DistributionRewards() {
    RewardCoins();
    RewardGems();
    RewardHeroes();
    RewardMisc();
}

// Clones the template row under the container and remembers it. A missing template or container
// means no row, but the caller still runs its coin or gem flight.
void GameEndDialog::AddRow(const RewardContext& reward, const std::shared_ptr<const SharedSprite>& icon) {
    FinishRewardItem* prefab = finishRewardItemPrefab.Get();
    engine::RectTransform* parent = rewardContainer.Get();
    if (prefab == nullptr || parent == nullptr) return;
    engine::SceneObject* row = engine::SceneObject::Clone(*prefab->GetSceneObject(), parent->GetSceneObject());
    auto* item = row->GetComponent<FinishRewardItem>();
    if (item == nullptr) return;
    item->Setup(reward, icon);
    rewardRows.emplace_back(item);
}

void GameEndDialog::Fly(bool isCoin, int amount, const engine::RectTransform* target) {
    if (target == nullptr) return;
    const glm::vec3 to = target->Position();
    // The flight starts at the world origin and drops the target's z, so it stays in the z = 0
    // plane.
    CoinCollectionAnim::Show(isCoin, amount, glm::vec3(0.f), glm::vec3(to.x, to.y, 0.f));
}

void GameEndDialog::RewardCoins() {
    const auto& rewards = dialogContext->rewardContexts;
    // Only the first coins entry counts: entries of 100 and 50 give one row of 100. Heroes and
    // misc items get one row per entry instead.
    auto it = std::find_if(rewards.begin(), rewards.end(),
                           [](const RewardContext& r) { return r.rewardItemId == StoreItemKeys::Coins; });
    if (it == rewards.end() || it->rewardItemNum <= 0) return;
    AddRow(*it, SharedAssetLoader::GetCurrencyIcon(CurrencyType::Coins));
    Fly(true, it->rewardItemNum, coinTarget.Get());
}

void GameEndDialog::RewardGems() {
    const auto& rewards = dialogContext->rewardContexts;
    auto it = std::find_if(rewards.begin(), rewards.end(),
                           [](const RewardContext& r) { return r.rewardItemId == StoreItemKeys::Gems; });
    if (it == rewards.end() || it->rewardItemNum <= 0) return;
    AddRow(*it, SharedAssetLoader::GetCurrencyIcon(CurrencyType::Gems));
    Fly(false, it->rewardItemNum, gemsTarget.Get());
}

void GameEndDialog::RewardHeroes() {
    for (const RewardContext& reward : dialogContext->rewardContexts) {
        if (reward.storeType != StoreType::Heroes || reward.rewardItemNum <= 0) continue;
        std::shared_ptr<const SharedSprite> icon;
        // The sprite is requested only for a hero the catalog knows; an unknown id still gets its
        // row, with a null icon.
        if (engine::Services::Get<IGameItemCatalog>().HasHero(reward.rewardItemId)) {
            icon = engine::Services::Get<IHeroSpriteSource>().GetHeroCardHeadById(reward.rewardItemId);
        }
        AddRow(reward, icon);
    }
}

void GameEndDialog::RewardMisc() {
    for (const RewardContext& reward : dialogContext->rewardContexts) {
        if (reward.storeType != StoreType::Misc || reward.rewardItemNum <= 0) continue;
        std::shared_ptr<const SharedSprite> icon;
        if (auto item = engine::Services::Get<IGameItemCatalog>().GetStoreItem(reward.rewardItemId)) {
            icon = SharedAssetLoader::GetSpecifiedSprite(item->name);
        }
        AddRow(reward, icon);
    }
}

const char* GameEndDialog::ContinueScene(int chapter, int levelByChapter) {
    // Chapter 2 level 1 gives Home; chapter 1 level 1 and chapter 2 level 3 both give Battle.
    return chapter > 1 && levelByChapter == 1 ? Scenes::Home : Scenes::Battle;
}

void GameEndDialog::OnContinueClick() {
    if (continued) return;
    // Set before the scene load and Close, so a call arriving during either returns at once.
    continued = true;
    const AccountRecord& account = AccountRecord::Instance();
    SceneMag::Instance()->LoadScene(ContinueScene(account.CurrentChapter, account.CurrentLevelByChapter));
    Close();
}

void GameEndDialog::OnClickFailureGuide(const FailureGuideModel& /*model*/) { OnContinueClick(); }

bool GameEndDialog::HandleBackEvent() {
    OnContinueClick();
    return true;  // closed by the continue itself
}
