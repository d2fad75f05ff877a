#include "content/GameServices.h"

#include "content/quest/QuestContent.h"
#include "content/shop/ShopContent.h"
#include "content/bag/BagContent.h"

#include <filesystem>
#include <chrono>
#include <memory>
#include <optional>
#include <system_error>

#include "battle/aim/ManualOperationCenter.h"
#include "battle/camera/GameCamera.h"
#include "battle/guide/GuideServices.h"
#include "battle/manager/IBattleResultView.h"
#include "battle/result/GameEndDialog.h"
#include "battle/result/ResultSeams.h"
#include "battle/scene/BoardSeams.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/services/BattleSeams.h"
#include "battle/services/IBattleAnalytics.h"
#include "battle/services/IBuffService.h"
#include "content/BattleContent.h"
#include "content/BattleSceneTemplate.h"
#include "content/battle/BattleSkillSeams.h"
#include "content/battle/BoardScreenParts.h"
#include "content/battle/HudParts.h"
#include "content/HeroSpriteAsset.h"
#include "content/HomeScene.h"
#include "content/LaunchScene.h"
#include "content/result/BattleResultContent.h"
#include "content/devtools/DevShortcuts.h"
#include "content/devtools/TestBattleDialog.h"
#include "content/dialogs/DialogTemplates.h"
#include "content/dialogs/GuideDialogTemplates.h"
#include "content/heroes/HeroDialogTemplates.h"
#include "content/dialogs/HeroBoxDialogTemplate.h"
#include "content/equipment/EquipmentDialogTemplates.h"
#include "content/dialogs/OfflineRewardDialogTemplate.h"
#include "content/home/IdleHomeParts.h"
#include "content/platform/PlatformObjects.h"
#include "content/tavern/BattleRecruit.h"
#include "content/tavern/TavernTemplates.h"
#include "content/ui/UiContent.h"
#include "data/db/Database.h"
#include "data/db/DatabaseServices.h"
#include "data/db/SaveWrites.h"
#include "data/records/DatabaseItemCatalog.h"
#include "data/records/GameDataServices.h"
#include "data/records/HeroStore.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolder.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Reg.h"
#include "foundation/game/GameHelper.h"
#include "foundation/game/SharedSprite.h"
#include "foundation/util/ServerTimestampSource.h"
#include "meta/failure/FailureGuideManager.h"
#include "meta/guide/FreeHeroGuide.h"
#include "meta/heroes/HeroOperation.h"
#include "meta/heroes/HeroUpgradeService.h"
#include "meta/heroes/MergeCardDialog.h"
#include "meta/idle/IdleBattleController.h"
#include "platform/analytics/BattleAnalytics.h"
#include "platform/audio/SoundHelper.h"
#include "platform/host/DesktopAdBridgeHost.h"
#include "platform/host/DesktopPlatformAPI.h"
#include "platform/time/SyncData.h"
#include "ui/UiSeams.h"
#include "ui/buttons/UiSound.h"
#include "ui/dialog/Dialog.h"
#include "ui/scene/SceneMag.h"
#include "ui/tabs/IdleCamera.h"
#include "battle/services/SkillPerformer.h"
#include "skills/buffs/BuffEngine.h"
#include "skills/skill/SkillPerformer.h"
#include "skills/hud/GameHudSeams.h"
#include "skills/hud/HudSeams.h"

namespace {

using engine::Services;
constexpr Services::Kind kStandIn = Services::Kind::StandIn;

// [SECTION] Stand-ins
// Seams whose real implementation is not built yet, by seam name. Keep sorted.
const std::vector<std::string> kStandIns = {
};

// [SECTION] Implementations made here
class GameCameraShake : public ICameraShake {
public:
    void Shake(float duration, float strength, bool vibrate) override {
        GameCamera::CameraShake(duration, strength, vibrate);
    }
};

// The server clock of TimeUtil: the synced server time of the platform layer.
class SyncedServerTimestamp : public IServerTimestampSource {
public:
    int GetServerTimestamp() override { return SyncData::Instance()->GetServerTimestamp(); }
};

// The settings stores' server time: the synced server clock, the wall clock until it is synced.
class SyncedServerTime : public IServerTime {
public:
    std::optional<DateTime> Now() override {
        if (SyncData::SyncedTimestamp() <= 0) return std::nullopt;
        return DateTime(std::chrono::seconds(SyncData::ServerTimeUnixSeconds()));
    }
};

// The UI's sound moments.
class SoundHelperUiSound : public IUiSound {
public:
    void Button() override { SoundHelper::Button(); }
    void TabClick() override { SoundHelper::TabClick(); }
};

// A won battle's sound moment.
class SoundHelperWinCheer : public IWinCheer {
public:
    void Cheer() override { SoundHelper::WinCheer(); }
};

// The dialogs draw through the UI camera of the scene template on screen.
class SceneUiCamera final : public IUiCamera {
public:
    engine::Camera* UiCamera() override { return GameCamera::uiCam.Get(); }
};

// The board refuses drags while a dialog shows.
class DialogStackQuery final : public IDialogQuery {
public:
    bool IsDialogShowing() override { return Dialog<>::HasDialogShowing(); }
};

class BattleSceneRoot : public ISceneRootSource {
public:
    engine::Transform* CurrentRoot() override {
        engine::SceneObject* root = SceneMag::CurrentRoot();
        return root != nullptr ? &root->GetTransform() : nullptr;
    }
};

// The formation screen's hero selection list on the scene shown now, or null.
BattleHeroSelection* ShownHeroSelection() {
    engine::SceneObject* root = SceneMag::CurrentRoot();
    return root != nullptr ? root->GetComponentInChildren<BattleHeroSelection>() : nullptr;
}

// The battle HUD's first-time steps ask whether the failure guide is active.
class FailureGuideHudState final : public IHudGuideState {
public:
    bool IsFailureGuideEnable() override { return FailureGuideManager::Instance().IsGuideEnable; }
};

// After a merge on the board the hero list shows the new state.
class BoardMergeListReload final : public IBoardMergeListener {
public:
    void OnMerged() override {
        if (BattleHeroSelection* list = ShownHeroSelection()) list->Reload();
    }
};

// The quick entry's quote of a hero's next level-up: the one hero operation's cap and cost.
class HeroOperationQuote final : public IHeroUpgradeQuote {
public:
    bool CanUpgradeHero(const HeroData& heroData) override {
        std::string tip;
        return HeroOperation::CanUpgradeHero(heroData, tip);
    }
    int UpgradeCoins(const HeroData& heroData) override {
        const std::optional<UpgradeHeroCost> cost = HeroOperation::GetUpgradeHeroCost(heroData);
        return cost ? cost->Coins : 0;
    }
};

// The formation screen's ascension button opens the merge screen; its close rebuilds the board.
class MergeCardAscensionScreen final : public IAscensionScreen {
public:
    void Show(std::function<void()> onClose) override { MergeCardDialog::ShowDialog(std::move(onClose)); }
};

// The developer test mode's slot dialog.
class TestBattleSlotDialog final : public IDeveloperSlotDialog {
public:
    void ShowDialog(int position, BattleHeroCamp camp) override { TestBattleDialog::ShowDialog(position, camp); }
};

// The home tab bar slides the idle battle's camera and pauses its fight away from the home page.
class IdleBattleCamera final : public IIdleCamera {
public:
    void CameraMove(int pageIndex) override {
        if (IdleBattleController* idle = IdleBattleController::Instance()) idle->CameraMove(pageIndex);
    }
};

// The data layer's own services for the database start-up.
class GameDatabaseServices : public IDatabaseServices {
public:
    DatabaseServices Services() override { return GameDataServices::Default(); }
};

// A seam whose stand-in is the interface's own do-nothing (or default-rule) body.
template <class I>
void InstallDefaultStandIn() {
    Services::Install<I>(std::make_unique<I>(), kStandIn);
}

// [SECTION] Installation, one function per layer that owns seams
void InstallEngineSeams() {}

void InstallFoundationSeams() {
    Services::Install<ISpriteSource>(std::make_unique<ResourceSpriteSource>());
    Services::Install<IGameItemCatalog>(std::make_unique<DatabaseItemCatalog>());
    Services::Install<IHeroSpriteSource>(std::make_unique<HeroSpriteSource>());
}

void InstallDataSeams() {
    Services::Install<IDatabaseServices>(std::make_unique<GameDatabaseServices>());
    Services::Install<ISaveWriteWatch>(std::make_unique<ISaveWriteWatch>());  // every write goes ahead
    Services::Install<IRecruitGuide>(std::make_unique<GuideRecruitTable>());
}

void InstallUiSeams() {
    Services::Install<IUiCamera>(std::make_unique<SceneUiCamera>());
    Services::Install<IIdleCamera>(std::make_unique<IdleBattleCamera>());
}

void InstallBattleSeams() {
    Services::Install<IBattleResultView>(std::make_unique<GameEndResultView>());
    Services::Install<IFailureAdvice>(std::make_unique<FailureAdviceService>());
    Services::Install<IHeroLookup>(std::make_unique<IHeroLookup>());  // its body reads the game database
    Services::Install<IHeroUpgrade>(std::make_unique<HeroUpgradeService>());  // the one level-up rule
    Services::Install<IHeroUpgradeQuote>(std::make_unique<HeroOperationQuote>());
    Services::Install<IBoardMergeListener>(std::make_unique<BoardMergeListReload>());
    Services::Install<IFormationHud>(std::make_unique<GameHudFormation>());
    Services::Install<IAscensionScreen>(std::make_unique<MergeCardAscensionScreen>());
    Services::Install<IBattleRecruit>(std::make_unique<TavernBattleRecruit>());
    Services::Install<IBoardGuides>(std::make_unique<BoardGuides>());
    Services::Install<IFreeHeroGuide>(std::make_unique<FreeHeroGuideService>());
    Services::Install<IDialogQuery>(std::make_unique<DialogStackQuery>());
    Services::Install<IAimingQuery>(std::make_unique<AimingModeQuery>());
    Services::Install<IGroupSkillCaster>(std::make_unique<GroupSkillCaster>());
    Services::Install<ISkillIconSource>(std::make_unique<HeroSkillIconSource>());
    Services::Install<ISceneRootSource>(std::make_unique<BattleSceneRoot>());
    Services::Install<IFailureGuideRecorder>(std::make_unique<FailureGuideWinRecorder>());
    Services::Install<IBattleHud>(std::make_unique<GameHudHits>());
    Services::Install<ICameraShake>(std::make_unique<GameCameraShake>());
    Services::Install<IDeveloperSlotDialog>(std::make_unique<TestBattleSlotDialog>());
}

void InstallSkillsSeams() {
    Services::Install<IBuffService>(std::make_unique<BuffEngine>());
    Services::Install<ISkillPerformerFactory>(std::make_unique<HeroSkill::SkillPerformerFactory>());
    Services::Install<IHudGuideState>(std::make_unique<FailureGuideHudState>());
}
void InstallPlatformSeams() {
    // The desktop answers for the host application: analytics to a file, purchases declined, the
    // device clock as server time.
    Services::Install<IPlatformAPI>(std::make_unique<DesktopPlatformAPI>());
    Services::Install<IAdBridgeHost>(std::make_unique<DesktopAdBridgeHost>());
    Services::Install<IServerTimestampSource>(std::make_unique<SyncedServerTimestamp>());
    Services::Install<IServerTime>(std::make_unique<SyncedServerTime>());
    Services::Install<IBattleAnalytics>(std::make_unique<BattleAnalytics>());
    Services::Install<IWinCheer>(std::make_unique<SoundHelperWinCheer>());
    Services::Install<IUiSound>(std::make_unique<SoundHelperUiSound>());
}
void InstallMetaSeams() {}

}  // namespace

bool GameServices::Boot(const BootOptions& options, std::string* error) {
    if (options.dataDir.empty()) {
        if (error != nullptr) *error = "the game needs a data folder";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        if (error != nullptr) *error = "cannot create the data folder " + options.dataDir + ": " + ec.message();
        return false;
    }
    engine::ProcessState::ResetAll();

    // [SECTION] Set-up
    engine::DataFolder::SetPath(options.dataDir);
    KVStorage::Open();
    CPlayerPrefs::Open();
    engine::TweenManager::AttachToEngine();
    BattleContent::Register();
    LaunchScene::Register();
    HeroSpriteAsset::Register();
    HomeScene::Register();
    IdleHomeParts::Register();
    DialogTemplates::Register();
    HudParts::RegisterTemplates();
    GuideDialogTemplates::Register();
    HeroDialogTemplates::Register();
    BoardScreenParts::RegisterDialogs();
    BattleResultContent::Register();
    TavernTemplates::Register();
    HeroBoxDialogTemplate::Register();
    EquipmentDialogTemplates::Register();
    OfflineRewardDialogTemplate::Register();
    QuestContent::Register();
    UiContent::Register();
    ShopContent::Register();
    BagContent::Register();

    InstallEngineSeams();
    InstallFoundationSeams();
    InstallDataSeams();
    InstallUiSeams();
    InstallBattleSeams();
    InstallSkillsSeams();
    InstallPlatformSeams();
    InstallMetaSeams();

    // [SECTION] Start objects
    // The platform interface is initialised at start (target frame rate, host classes).
    Reg::PlatformAPI().Initialize();
    PlatformObjects::RegisterTemplates();
    PlatformObjects::MakeStartObjects();
#ifdef IDLEHERO_DEV_TOOLS
    // A developer build: the key shortcuts, on an object kept across scene loads.
    engine::SceneObject* devTools = engine::SceneObject::Create("DevTools");
    devTools->SetDontDestroyOnLoad();
    devTools->AddComponent<DevShortcuts>();
#endif
    return true;
}

void GameServices::Shutdown() { engine::ProcessState::ResetAll(); }

const std::vector<std::string>& GameServices::StandIns() { return kStandIns; }
