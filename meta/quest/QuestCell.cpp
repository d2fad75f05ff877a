/*
 * Draws one quest and plays its claim. QuestDialog calls Setup once with its refresh callback, and
 * Refresh each time the slot gets a quest. A tap goes through OnClickEvent, which claims, lets the
 * callback refresh the dialog, and only then has PlayClaimAnimation pick an animation from what
 * the cell shows by that time. The sequences run on copies made by MakeCopy or on the cell itself,
 * and mainTween holds the current one so that a new claim or the cell's destruction can kill it.
 */
#include "meta/quest/QuestCell.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "meta/quest/QuestManager.h"
#include "meta/quest/QuestRewardItem.h"
#include "meta/quest/QuestText.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

void QuestCell::Setup(std::function<void()> callback) {
    refreshCallback = std::move(callback);
    rewardItems.clear();
}

void QuestCell::Refresh(QuestPtr newQuest) {
    lastQuest = quest;
    quest = std::move(newQuest);
    if (!quest || quest->Target == Campaign::ENDED_TARGET) {
        GetSceneObject()->SetActive(false);
        return;
    }
    GetSceneObject()->SetActive(true);
    const bool finished = quest->IsFinish();
    if (descTxt) descTxt->SetText(QuestText::ToString(*quest));
    if (progressTxt) {
        progressTxt->SetText(finished ? LocalizedText::Text("quest_completed")
                                      : std::to_string(quest->Progress) + "/" + std::to_string(quest->Target));
    }
    if (claimBtnText) claimBtnText->SetText(LocalizedText::Text(finished ? "quest_collect" : "quest_incomplete"));
    if (progressImg) progressImg->SetFillAmount(QuestText::Ratio(*quest));
    if (buttonImg && buttonSprites.size() >= 2) buttonImg->SetSprite(buttonSprites[finished ? 1 : 0]);

    const std::vector<RewardContext>& rewards = quest->RewardContexts;
    // Surplus rows are hidden, not destroyed: going from 3 rewards to 1 hides rows 1 and 2 and
    // reuses row 0.
    for (std::size_t i = rewards.size(); i < rewardItems.size(); ++i) {
        if (rewardItems[i]) rewardItems[i]->GetSceneObject()->SetActive(false);
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i >= rewardItems.size() || !rewardItems[i]) {
            engine::SceneObject* row = rewardContent ? engine::SceneObject::Instantiate(rewardItemPrefab, rewardContent->GetSceneObject()) : nullptr;
            engine::Ref<QuestRewardItem> item(row ? row->GetComponent<QuestRewardItem>() : nullptr);
            // Pushed even when it is empty, so that index i keeps matching rewards[i] and the next
            // Refresh tries again.
            if (i >= rewardItems.size()) rewardItems.push_back(item);
            else rewardItems[i] = item;
        }
        if (rewardItems[i]) rewardItems[i]->Setup(rewards[i]);
    }
}

void QuestCell::OnClickEvent() {
    if (isCopy || !quest) return;
    if (!quest->IsFinish()) {
        TipsDialog::ShowDialog(LocalizedText::Text("quest_incomplete_tip"));  // "Quest is Incomplete"
        return;
    }
    // Kept for the comparison at the end: the callback may re-sort the quests and give this cell
    // another one.
    const QuestPtr before = quest;
    bool paid = false;
    const QuestPtr after = QuestManager::Instance().CompleteMainQuest(quest, &paid);
    if (!paid) return;  // refused: the cell still shows the quest, nothing flies
    quest = after;
    if (refreshCallback) refreshCallback();
    // The comparison is of pointers, not contents: an advanced chain lives on in the same object,
    // so equality means the cell still shows that chain, now at its next step.
    PlayClaimAnimation(quest == before);
}

engine::SceneObject* QuestCell::MakeCopy(engine::SceneObject* parent) {
    engine::SceneObject* copy = engine::SceneObject::Clone(*GetSceneObject(), parent);
    if (copy == nullptr) return nullptr;
    // A copy is a picture only: it never claims, and copies of its own children are not kept.
    for (QuestCell* cell : copy->GetComponentsInChildren<QuestCell>()) {
        cell->isCopy = true;
        cell->quest = nullptr;
        // With an empty handle, the copy's own OnDestroy has no sequence to kill.
        cell->mainTween = {};
    }
    for (engine::Button* button : copy->GetComponentsInChildren<engine::Button>()) button->SetInteractable(false);
    return copy;
}

engine::Sequence QuestCell::HideToBottom(engine::SceneObject& item, bool destroyItem) {
    auto* rect = engine::RectTransform::Of(&item);
    // Read before the tween flattens the height, because the callback restores it from here.
    const glm::vec2 size = rect ? rect->SizeDelta() : glm::vec2(0.f);
    engine::Sequence s = engine::Tweens::NewSequence();
    if (rect) s.Append(engine::UiTweens::SizeDelta(*rect, {size.x, 0.f}, 0.15f));
    const engine::Ref<engine::SceneObject> itemRef(&item);
    const engine::Ref<QuestCell> self(this);
    s.AppendCallback([itemRef, self, size, destroyItem] {
        if (!itemRef) return;
        if (destroyItem) {
            engine::SceneObject::Destroy(itemRef.Get());
            return;
        }
        if (auto* r = engine::RectTransform::Of(itemRef.Get())) r->SetSizeDelta(size);
        itemRef->GetTransform().SetAsLastSibling();
    });
    // Grows back from the scale of 0 that the caller's first tween left.
    if (!destroyItem) s.Append(engine::TransformTweens::Scale(item.GetTransform(), 1.f, 0.3f));
    return s;
}

void QuestCell::PlayClaimAnimation(bool sameObject) {
    mainTween.Kill();
    engine::SceneObject* self = GetSceneObject();
    engine::Sequence s = engine::Tweens::NewSequence();
    if (quest && quest->IsFinish() && sameObject) {
        // The next step is met already: a copy slides out to the right while the cell slides back in.
        engine::SceneObject* copy = MakeCopy(self);
        if (copy != nullptr) {
            if (auto* r = engine::RectTransform::Of(copy)) {
                r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                r->SetAnchoredPosition({SLIDE_DISTANCE, 0.f});
            }
            // Taken before the shift. With x at 0 the cell starts at -1080 and moves back to 0,
            // and the copy, a child placed at +1080, first appears where the cell stood.
            const float x = self->GetTransform().LocalPosition().x;
            self->GetTransform().SetLocalPosition(self->GetTransform().LocalPosition() - glm::vec3(SLIDE_DISTANCE, 0, 0));
            s.Append(engine::TransformTweens::Scale(copy->GetTransform(), 0.f, 0.25f));
            s.Append(engine::TransformTweens::LocalMoveX(self->GetTransform(), x, 0.2f));
            const engine::Ref<engine::SceneObject> copyRef(copy);
            s.OnKill([copyRef] {
                if (copyRef) engine::SceneObject::Destroy(copyRef.Get());
            });
        }
    } else if (quest && quest->IsFinish()) {
        // Another quest is shown here now and is finished: a copy of the old picture folds away.
        engine::SceneObject* parent = self->GetTransform().Parent() ? self->GetTransform().Parent()->GetSceneObject() : nullptr;
        engine::SceneObject* copy = MakeCopy(parent);
        if (copy != nullptr) {
            // Takes the cell's own place among its siblings, so the copy folds there and not at
            // the end of the list.
            copy->GetTransform().SetSiblingIndex(self->GetTransform().SiblingIndex());
            s.Append(engine::TransformTweens::Scale(copy->GetTransform(), 0.f, 0.25f));
            s.Append(HideToBottom(*copy, true));
            const engine::Ref<engine::SceneObject> copyRef(copy);
            // The sequence may have destroyed the copy already through HideToBottom; killed early,
            // it has not, and this does.
            s.OnKill([copyRef] {
                if (copyRef) engine::SceneObject::Destroy(copyRef.Get());
            });
        }
    } else {
        // Takes 0.25 s to shrink, 0.15 s to fold and 0.3 s to reappear as the last sibling, 0.7 s
        // in all.
        s.Append(engine::TransformTweens::Scale(self->GetTransform(), 0.f, 0.25f));
        s.Append(HideToBottom(*self, false));
    }
    mainTween = s;
}

void QuestCell::OnDestroy() { mainTween.Kill(); }
