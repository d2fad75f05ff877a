/*
 * Passes ad requests to the host and turns the host's text callbacks into registered actions.
 * Awake makes a bridge the current one, binds the host and has VideoController fill the tables, so
 * it must run before any request or callback. Requests go through Host(), callbacks that carry a
 * number go through Run, and the video callbacks drive the time scale and the music. The current
 * bridge, the showing flag and the saved scale sit in per-process state outside the component, so
 * a pause begun under one bridge can be ended by another.
 */
#include "platform/ads/AndroidAdBridge.h"

#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "foundation/Reg.h"
#include "platform/ads/IAdBridgeHost.h"
#include "platform/ads/VideoController.h"
#include "platform/audio/AudioController.h"
#include "platform/host/HostText.h"

namespace {

struct BridgeState {
    engine::Ref<AndroidAdBridge> instance;
    bool videoShowing = false;
    float scaleAtShow = 1.f;
};

BridgeState& State() {
    static engine::ProcessLocal<BridgeState> state("platform.AndroidAdBridge");
    return *state;
}

}  // namespace

AndroidAdBridge* AndroidAdBridge::Instance() { return State().instance.Get(); }

AndroidAdBridge* AndroidAdBridge::Create() {
    engine::SceneObject* object = engine::SceneObject::Create(OBJECT_NAME);
    object->SetDontDestroyOnLoad();
    return object->AddComponent<AndroidAdBridge>();
}

bool AndroidAdBridge::VideoShowing() { return State().videoShowing; }

void AndroidAdBridge::Awake() {
    State().instance = engine::Ref<AndroidAdBridge>(this);
    adLoadedActions.clear();
    adRewardedActions.clear();
    adClickedActions.clear();
    adClosedActions.clear();
    adFailureActions.clear();
    bannerLoadedActions.clear();
    bannerImpressionActions.clear();
    // Only the presence of a host is remembered. A host installed after this point stays unbound
    // for this bridge, because Host() tests the flag before looking.
    adBridgeClass = engine::Services::Find<IAdBridgeHost>() != nullptr;
    // Must come after the clears above, which would otherwise drop the actions that Setup
    // registers.
    VideoController::Instance().Setup(this);
}

IAdBridgeHost* AndroidAdBridge::Host() const {
    return adBridgeClass ? engine::Services::Find<IAdBridgeHost>() : nullptr;
}

void AndroidAdBridge::LoadAd(int viewId) {
    if (IAdBridgeHost* host = Host()) host->loadAd(viewId);
}
void AndroidAdBridge::ShowAd(int viewId) {
    if (IAdBridgeHost* host = Host()) host->showAd(viewId);
}
bool AndroidAdBridge::IsAdLoaded(int viewId) {
    IAdBridgeHost* host = Host();
    return host != nullptr && host->isAdLoaded(viewId);
}
bool AndroidAdBridge::IsAdLoadedWhenShow(int viewId) {
    IAdBridgeHost* host = Host();
    return host != nullptr && host->isAdLoadedWhenShow(viewId);
}
bool AndroidAdBridge::IsShowLoading(int viewId) {
    IAdBridgeHost* host = Host();
    return host != nullptr && host->isShowLoading(viewId);
}
bool AndroidAdBridge::IsLoadAdOnVideoClose(int viewId) {
    IAdBridgeHost* host = Host();
    return host != nullptr && host->isLoadAdOnVideoClose(viewId);
}
std::optional<std::string> AndroidAdBridge::GetTransferFlowAds() {
    IAdBridgeHost* host = Host();
    return host != nullptr ? host->getTransferFlowAds() : std::nullopt;
}

void AndroidAdBridge::Run(const Table& table, const char* callback, const std::string& text) {
    const std::optional<int32_t> viewId = HostText::ParseInt32(text);
    if (!viewId) {
        LOG_WARN("AndroidAdBridge: ", callback, " with \"", HostText::ForLog(text),
                 "\", not a placement number; nothing runs");
        return;
    }
    auto it = table.find(*viewId);
    // A number nobody registered is passed over without a log. An empty function is too, since
    // calling one would throw.
    if (it == table.end() || !it->second) return;
    // A copy: the action may register another one under its own number.
    const AdAction action = it->second;
    action();
}

void AndroidAdBridge::OnVideoShown() {
    BridgeState& state = State();
    // Only the first of several shown calls saves the scale. With 1.5 in force, a second call
    // would otherwise save the 0 set below, and the close would then leave the game frozen.
    if (!state.videoShowing) {
        state.scaleAtShow = engine::Time::TimeScale();
        state.videoShowing = true;
    }
    engine::Time::SetTimeScale(0.f);
    AudioController::Instance()->StopBackgroundMusic();
}

void AndroidAdBridge::OnVideoClosed() {
    BridgeState& state = State();
    // Without a matching show, scaleAtShow is its initial 1 or left from an earlier video, so the
    // current scale stays. The music is resumed in both cases.
    if (state.videoShowing) {
        engine::Time::SetTimeScale(state.scaleAtShow);
        state.videoShowing = false;
    } else {
        LOG_INFO("AndroidAdBridge: a video closed that was not shown; time scale left at ", engine::Time::TimeScale());
    }
    AudioController::Instance()->ResumeBackgroundMusic();
}

void AndroidAdBridge::OnReUpdate() { (void)Reg::PlatformAPI().GetConfigString(true); }

void AndroidAdBridge::OnKeywordCallback(const std::string& keyword) {
    // The limit counts bytes, not characters: 85 three-byte characters (255 bytes) pass, 86 (258
    // bytes) do not.
    if (keyword.size() > MAX_KEYWORD_BYTES || !HostText::IsValidUtf8(keyword)) {
        LOG_WARN("AndroidAdBridge: keyword refused (", keyword.size(), " bytes, ",
                 HostText::IsValidUtf8(keyword) ? "too long" : "not UTF-8", ")");
        return;
    }
    CPlayerPrefs::SetString(KEYWORD_PREF, keyword);
    CPlayerPrefs::Save();
}
