/*
 * Keeps named timers in a map and polls them, one NotifyObserver call per key and pass. Listeners
 * run inside that call and may start, stop or replace countdowns, so the code holds its own
 * reference to the timer being notified and never keeps a map iterator across the call. A finished
 * timer leaves the map through the action built by EndActionFor, before its listeners hear 0.
 */
#include "foundation/ostrel/CountDownCenter.h"

#include <vector>

#include "foundation/ostrel/BremSingleGenerator.h"
#include "foundation/ostrel/TimeUtil.h"

namespace Ostrel {

CountDownCenter* CountDownCenter::DefaultCenter() { return BremSingleGenerator<CountDownCenter>::GetBremEntity(); }

void CountDownCenter::StartCountDown(int seconds, const std::string& key, const Listener& callback) {
    countdownDic[key] = std::make_shared<CountDownTimer>(seconds, callback);
}

void CountDownCenter::StopCountDown(const std::string& key) { countdownDic.erase(key); }

bool CountDownCenter::AddCountDownAction(const std::string& key, const Listener& listener) {
    const auto it = countdownDic.find(key);
    if (it == countdownDic.end()) return false;
    it->second->AddAction(listener);
    return true;
}

void CountDownCenter::RemoveCountDownAction(const std::string& key, const Listener& listener) {
    const auto it = countdownDic.find(key);
    if (it != countdownDic.end()) it->second->RemoveAction(listener);
}

std::function<void()> CountDownCenter::EndActionFor(const std::string& key,
                                                    const std::shared_ptr<CountDownTimer>& timer) {
    // Removes the key only while it still holds this timer (a listener may have restarted it).
    std::weak_ptr<CountDownTimer> weak = timer;
    // Without the identity test, a timer that ends after its key was restarted would erase its
    // successor. An expired weak pointer locks to null and matches no stored timer.
    return [this, key, weak] {
        const auto it = countdownDic.find(key);
        if (it != countdownDic.end() && it->second == weak.lock()) countdownDic.erase(it);
    };
}

void CountDownCenter::ForceRefresh(const std::string& key) {
    if (countdownDic.empty() || key.empty()) return;
    const auto it = countdownDic.find(key);
    if (it == countdownDic.end()) return;
    const std::shared_ptr<CountDownTimer> timer = it->second;  // lives through its own removal
    timer->NotifyObserver(EndActionFor(key, timer), true);
}

void CountDownCenter::JoinOnDayCountDown(const Listener& listener, std::optional<int> currentTimestamp) {
    const auto it = countdownDic.find(onDayCountDownKey);
    if (it != countdownDic.end()) {
        it->second->AddAction(listener);
        return;
    }
    // Here a given timestamp matters only when the countdown is created; joining an existing one
    // ignores it.
    const int64_t t = currentTimestamp ? *currentTimestamp : TimeUtil::GetCurrentUnixTimeStamp();
    // The second modulo keeps the result in 0..86399 even for times before 1970. For t = 90000 it
    // is 3600, leaving 82800 seconds; for t = -1 it is 86399, leaving 1.
    const int64_t intoDay = ((t % TimeUtil::SecondsPerDay) + TimeUtil::SecondsPerDay) % TimeUtil::SecondsPerDay;
    StartCountDown(static_cast<int>(TimeUtil::SecondsPerDay - intoDay), onDayCountDownKey, listener);
}

void CountDownCenter::ExitOnDayCountDown(const Listener& listener) {
    // Only the listener goes; the shared countdown runs on, even with no listeners, until it
    // reaches zero.
    RemoveCountDownAction(onDayCountDownKey, listener);
}

void CountDownCenter::CheckCountDowns() {
    if (countdownDic.empty()) return;
    std::vector<std::string> keys;
    keys.reserve(countdownDic.size());
    // The keys are copied because a listener may insert or erase entries, which could invalidate
    // an iterator walking the map.
    for (const auto& pair : countdownDic) keys.push_back(pair.first);
    for (const std::string& key : keys) {
        const auto it = countdownDic.find(key);
        if (it == countdownDic.end()) continue;  // stopped by an earlier listener of this pass
        const std::shared_ptr<CountDownTimer> timer = it->second;
        timer->NotifyObserver(EndActionFor(key, timer), false);
    }
}

}  // namespace Ostrel
