/*
 * Runs the recruitment screen around one piece of state, the current pool type, from which the
 * scroll counts, draw buttons and probability panel are refilled. Show picks the opening pool and
 * wires the tile strip, whose taps arrive through RefreshContext and whose swipes arrive through
 * PreChangedAction and NextChangeAction. Draws go to TavernDraws by pool type, and a recruit event
 * from elsewhere also refills the panel. Awake registers that listener and OnDestroy removes it,
 * so the two must stay paired.
 */
#include "meta/tavern/TavernDialog.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "foundation/game/SharedAssetLoader.h"
#include "meta/tavern/DrawCardButton.h"
#include "meta/tavern/DrawCardScrollTips.h"
#include "meta/tavern/ProbabilityDetailContent.h"
#include "meta/tavern/TavernCardPool.h"
#include "meta/tavern/TavernDraws.h"
#include "meta/tavern/TavernMainContent.h"
#include "platform/analytics/AnalyticHelper.h"
#include "ui/dialog/DialogUtil.h"

namespace {

// Keeps the order of the configured list, which lets Show use TavernOpeningPool's index on it and
// lets the strip pair its tiles with pools by position.
std::vector<CardPoolType> PoolTypes() {
    std::vector<CardPoolType> types;
    for (const auto& pool : TavernCardPool::cardPoolsConfig()) types.push_back(pool->cardPoolType());
    return types;
}

}  // namespace

TavernDialog* TavernDialog::ShowDialog(std::function<void()> onCloseCallback) {
    auto context = std::make_shared<TavernDialogContext>();
    context->onCloseCallback = std::move(onCloseCallback);
    // The cast gives null when the dialog shown under NAME is not a TavernDialog, so callers must
    // test the result; the event is reported either way.
    auto* dialog = dynamic_cast<TavernDialog*>(DialogUtil::ShowDialogWithContext<TavernDialogContext>(NAME, context, false));
    Reg::PlatformAPI().ReportEvent(AnalyticHelper::DRAW_CARD, "show_content", "");
    return dialog;
}

void TavernDialog::Awake() {
    // The listener tests this Ref, so an event that arrives once the dialog is gone does nothing.
    const engine::Ref<TavernDialog> self(this);
    recruitListener_ = EventListener::FromFunction(
        [self](AppEvent&) {
            if (self) self->RefreshMainCardPanel();
        },
        this);
    Reg::EventDispatcher.AddEventListener(AppEventType::RecruitHero, recruitListener_, 0);
}

void TavernDialog::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::RecruitHero, recruitListener_);
}

TavernCardPool* TavernDialog::CurrentPool() const { return TavernDraws::Pool(cardPool); }

void TavernDialog::Show() {
    Dialog<>::Show();
    const std::vector<CardPoolType> types = PoolTypes();
    const int opening = TavernOpeningPool();
    // An index outside the list, as 0 is when no pools are configured, falls back to Common.
    cardPool = opening < static_cast<int>(types.size()) ? types[static_cast<std::size_t>(opening)] : CardPoolType::Common;
    RefreshMainCardPanel();
    if (TavernMainContent* strip = mainContent.Get()) {
        const engine::Ref<TavernDialog> self(this);
        // Setup ends by treating the current pool's tile as tapped, so the third callback can run
        // before Setup returns; cardPool must already be set by then.
        strip->Setup(
            cardPool, types,
            [self] {
                if (self) self->PreChangedAction();
            },
            [self] {
                if (self) self->NextChangeAction();
            },
            [self](CardPoolType pool) {
                if (self) self->RefreshContext(pool);
            });
    }
    RefreshMainCardPanel();
}

void TavernDialog::Close(Action onComplete, bool isCloseAnim) {
    Dialog<>::Close(std::move(onComplete), isCloseAnim);
    if (closeCallbackRun_) return;
    // Set before the callback runs, so a callback that closes this dialog again does not run it
    // twice.
    closeCallbackRun_ = true;
    if (dialogContext && dialogContext->onCloseCallback) dialogContext->onCloseCallback();
}

void TavernDialog::RefreshMainCardPanel() {
    TavernCardPool* pool = CurrentPool();
    if (pool == nullptr) return;
    auto sprite = SharedAssetLoader::GetSpecifiedSprite(pool->scrollIcon());
    const std::string scrollSprite = sprite ? sprite->path : std::string();
    const std::string count = std::to_string(pool->scrollCount());
    for (engine::Image* image : {scrollIcon.Get(), scrollCurrencyIcon.Get()})
        if (image != nullptr) image->SetSprite(scrollSprite);
    for (engine::Text* text : {scrollNumTxt.Get(), scrollCurrencyTxt.Get()})
        if (text != nullptr) text->SetText(count);
    if (ProbabilityDetailContent* panel = probabilityDetailContent.Get()) panel->SetupContext(*pool);
    if (DrawCardButton* single = singleDrawButton.Get()) {
        single->Setup(pool->GetDrawCardInitContext(pool->commonDrawPrice(), pool->commonDrawNum()));
        single->Refresh(pool->GetDrawCardButtonRefreshContext(pool->commonDrawNum()));
    }
    if (DrawCardButton* ten = connectDrawButton.Get()) {
        ten->Setup(pool->GetDrawCardInitContext(pool->connectDrawPrice(), pool->connectDrawNum()));
        ten->Refresh(pool->GetDrawCardButtonRefreshContext(pool->connectDrawNum()));
    }
}

void TavernDialog::CommonDrawCard() {
    TavernDraws::CommonDrawCard(cardPool, nullptr);
    if (GetSceneObject() != nullptr) RefreshMainCardPanel();
}

void TavernDialog::ConnectDrawCard(bool isAgainOpen) {
    // The open-again button holds a handle to this dialog: once it is gone, it does nothing.
    const engine::Ref<TavernDialog> self(this);
    TavernDraws::ConnectDrawCard(
        cardPool, isAgainOpen,
        [self] {
            if (self) self->ConnectDrawCard(true);
        },
        this);
    // When a confirmation was asked, nothing is drawn yet at this point; the later draw reaches
    // the panel through the recruit listener.
    RefreshMainCardPanel();
}

void TavernDialog::OnScrollClick() {
    TavernCardPool* pool = CurrentPool();
    DrawCardScrollTips* tips = drawCardScrollTips.Get();
    if (pool == nullptr || tips == nullptr) return;
    TipData data;
    data.itemId = pool->scrollId();
    data.itemNum = pool->scrollCount();
    if (engine::Image* icon = scrollIcon.Get()) data.parent = engine::Ref<engine::Transform>(&icon->GetTransform());
    tips->ShowTip(data);
}

void TavernDialog::RefreshContext(CardPoolType pool) {
    cardPool = pool;
    RefreshMainCardPanel();
}

void TavernDialog::SwitchBy(int step) {
    const std::vector<CardPoolType> types = PoolTypes();
    if (types.empty()) return;
    int index = 0;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] == cardPool) index = static_cast<int>(i);
    const int n = static_cast<int>(types.size());
    // The remainder is made non-negative because % keeps the sign in C++: with two pools, index 0
    // and step -1 give (-1 + 2) % 2 = 1, the last pool. A cardPool missing from the list counts as
    // index 0.
    cardPool = types[static_cast<std::size_t>(((index + step) % n + n) % n)];
    RefreshMainCardPanel();
}

void TavernDialog::PreChangedAction() {
    // The pool changes here and the strip then moves only its tiles; its method does not call
    // back, so one swipe steps the pool once.
    SwitchBy(-1);
    if (TavernMainContent* strip = mainContent.Get()) strip->PreChangedAction();
}

void TavernDialog::NextChangeAction() {
    SwitchBy(1);
    if (TavernMainContent* strip = mainContent.Get()) strip->NextChangeAction();
}
