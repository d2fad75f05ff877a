/*
 * Holds messages from the host until the next Input phase, then calls the matching game component.
 * Post fills a queue and installs a frame hook; the hook runs Deliver, which takes the whole
 * queue, finds a Route for each message by exact names and lets the route look up its target.
 * Targets are searched at delivery, not at posting, so an object that appears in between still
 * gets its message. The queue and the hook's handle live together in process-local state, and the
 * route table is constant once built.
 */
#include "platform/host/HostMessages.h"

#include <deque>
#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "platform/ads/AndroidAdBridge.h"
#include "platform/host/HostText.h"
#include "platform/purchase/PaymentController.h"
#include "platform/time/ServerTimeManager.h"
#include "platform/time/SyncData.h"

namespace {

using Ostrel::Platform::ServerTimeManager;

// The first live component T on an active object named `name` (depth first from the roots).
template <class T>
T* FindNamed(engine::SceneObject* object, std::string_view name) {
    // An inactive or dead object hides its whole subtree from the search.
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return nullptr;
    // A name match without the component does not end the search; it goes on into the children,
    // then to the siblings.
    if (object->Name() == name) {
        if (T* t = object->GetComponent<T>()) return t;
    }
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (T* t = FindNamed<T>(object->GetChild(i), name)) return t;
    }
    return nullptr;
}

template <class T>
T* FindNamed(std::string_view name) {
    for (engine::SceneObject* root : engine::SceneObject::Roots()) {
        if (T* t = FindNamed<T>(root, name)) return t;
    }
    return nullptr;
}

// One row of the callback table. The names are bare pointers, so they must outlive the table, as
// string literals do.
struct Route {
    const char* object;
    const char* method;
    // Finds the target and calls it; false when no live target is there.
    std::function<bool(const std::string& text)> deliver;
};

// T is deduced from the member pointer, so a row states its component type only through the
// callback it names. The lambda keeps no target pointer, since the object may be replaced between
// messages.
template <class T>
Route To(const char* object, const char* method, void (T::*fn)(const std::string&)) {
    return Route{object, method, [object, fn](const std::string& text) {
                     T* target = FindNamed<T>(object);
                     if (target == nullptr) return false;
                     (target->*fn)(text);
                     return true;
                 }};
}

// For callbacks that take no argument; whatever text the host sent is ignored.
template <class T>
Route ToNoText(const char* object, const char* method, void (T::*fn)()) {
    return Route{object, method, [object, fn](const std::string&) {
                     T* target = FindNamed<T>(object);
                     if (target == nullptr) return false;
                     (target->*fn)();
                     return true;
                 }};
}

const std::vector<Route>& Table() {
    // Built once, at first use. Names are compared exactly, including case, so
    // "onBannerImpression" keeps its small first letter. Deliver takes the first matching row, so
    // a second row with the same pair would never be reached.
    static const std::vector<Route> table = {
        To("AndroidAdBridge", "OnAdLoaded", &AndroidAdBridge::OnAdLoaded),
        To("AndroidAdBridge", "OnAdRewarded", &AndroidAdBridge::OnAdRewarded),
        To("AndroidAdBridge", "OnAdClicked", &AndroidAdBridge::OnAdClicked),
        To("AndroidAdBridge", "OnAdClosed", &AndroidAdBridge::OnAdClosed),
        To("AndroidAdBridge", "OnAdFailure", &AndroidAdBridge::OnAdFailure),
        To("AndroidAdBridge", "OnBannerLoaded", &AndroidAdBridge::OnBannerLoaded),
        To("AndroidAdBridge", "onBannerImpression", &AndroidAdBridge::onBannerImpression),
        ToNoText("AndroidAdBridge", "OnVideoShown", &AndroidAdBridge::OnVideoShown),
        ToNoText("AndroidAdBridge", "OnVideoClosed", &AndroidAdBridge::OnVideoClosed),
        ToNoText("AndroidAdBridge", "OnReUpdate", &AndroidAdBridge::OnReUpdate),
        To("AndroidAdBridge", "OnKeywordCallback", &AndroidAdBridge::OnKeywordCallback),
        To("PaymentController", "PaymentSuccess", &PaymentController::PaymentSuccess),
        To("PaymentController", "PaymentFailure", &PaymentController::PaymentFailure),
        To("PaymentController", "OnAdImpressionWithBid", &PaymentController::OnAdImpressionWithBid),
        To("PaymentController", "OnInterstitialAdClose", &PaymentController::OnInterstitialAdClose),
        ToNoText("PaymentController", "OnAdClk", &PaymentController::OnAdClk),
        To("SyncData", "OnTimestampSynced", &SyncData::OnTimestampSynced),
        To("ServerTimeManager", "OnTimeSyncCompleted", &ServerTimeManager::OnTimeSyncCompleted),
    };
    return table;
}

struct Queue {
    std::deque<HostMessages::Message> messages;
    // 0 means that no hook is installed.
    uint64_t hook = 0;  // the frame hook delivering them, while messages wait
};

Queue& State() {
    static engine::ProcessLocal<Queue> queue("platform.HostMessages");
    return *queue;
}

}  // namespace

void HostMessages::Post(std::string object, std::string method, std::string text) {
    Queue& queue = State();
    queue.messages.push_back(Message{std::move(object), std::move(method), std::move(text)});
    // Re-added at each post: a hook added now first runs in the next frame (also when this post comes
    // from a delivery), and a hook lost to an engine reset is made again.
    engine::Engine::RemoveFrameHook(queue.hook);
    queue.hook = engine::Engine::AddFrameHook(engine::FramePhase::Input, [] { Deliver(); });
}

int HostMessages::Deliver() {
    std::deque<Message> batch;
    // Swapping empties the shared queue before any callback runs. A callback may therefore call
    // Post without disturbing the loop over batch, and its message waits in the queue.
    batch.swap(State().messages);
    int delivered = 0;
    for (const Message& message : batch) {
        const Route* route = nullptr;
        for (const Route& r : Table()) {
            if (message.object == r.object && message.method == r.method) {
                route = &r;
                break;
            }
        }
        // The names of an unknown message are the host's own text, so they go through ForLog. The
        // other warning prints the table's literals instead.
        if (route == nullptr) {
            LOG_WARN("HostMessages: no callback ", HostText::ForLog(message.object), ".",
                     HostText::ForLog(message.method), "; dropped");
            continue;
        }
        if (!route->deliver(message.text)) {
            LOG_WARN("HostMessages: no live object \"", route->object, "\" for ", route->method, "; dropped");
            continue;
        }
        // Counts calls made, not messages taken: of three messages, one unknown and one without a
        // live object, the result is 1.
        ++delivered;
    }
    Queue& queue = State();
    // The hook goes only if nothing was posted during delivery. If a callback posted one message,
    // the queue holds 1 and the hook made by that Post must stay to deliver it.
    if (queue.messages.empty() && queue.hook != 0) {
        engine::Engine::RemoveFrameHook(queue.hook);
        queue.hook = 0;
    }
    return delivered;
}

std::size_t HostMessages::Pending() { return State().messages.size(); }

std::vector<std::pair<std::string, std::string>> HostMessages::Routes() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Route& r : Table()) out.emplace_back(r.object, r.method);
    return out;
}
