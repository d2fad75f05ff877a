#pragma once
// [SECTION] Countdown centre
// Named countdowns shown on screen (hero box, treasure boxes, the tavern's daily free draw), checked
// every frame. Nothing is stored: callers compute the start value again whenever their screen opens,
// and remove their listeners when they go away.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ostrel/CountDownTimer.h"
#include "foundation/singleton/BremForDebug.h"

namespace Ostrel {

class CountDownCenter : public BremForDebug {
public:
    using Listener = CountDownTimer::Listener;

    static constexpr const char* onDayCountDownKey = "one_day_count_down";

    // The one centre, on its own object that survives scene loads; created on first use.
    static CountDownCenter* DefaultCenter();

    // A new countdown under `key`, replacing any running one of that key with all its listeners.
    void StartCountDown(int seconds, const std::string& key, const Listener& callback);
    // Removes the countdown of `key` without a last announcement.
    void StopCountDown(const std::string& key);
    // False when `key` has no countdown.
    bool AddCountDownAction(const std::string& key, const Listener& listener);
    void RemoveCountDownAction(const std::string& key, const Listener& listener);
    // Announces the countdown of `key` now, changed or not (and ends it at 0).
    void ForceRefresh(const std::string& key);
    // Joins the shared countdown to the next UTC midnight, creating it when missing from `currentTimestamp`
    // (Unix seconds; the device clock when not given). Exactly at midnight it counts a full day.
    void JoinOnDayCountDown(const Listener& listener, std::optional<int> currentTimestamp = std::nullopt);
    void ExitOnDayCountDown(const Listener& listener);

    bool HasCountDown(const std::string& key) const { return countdownDic.count(key) != 0; }

    // The per-frame check; Update calls it.
    void CheckCountDowns();
    void Update() override { CheckCountDowns(); }

private:
    std::function<void()> EndActionFor(const std::string& key, const std::shared_ptr<CountDownTimer>& timer);

    std::map<std::string, std::shared_ptr<CountDownTimer>> countdownDic;
};

}  // namespace Ostrel
