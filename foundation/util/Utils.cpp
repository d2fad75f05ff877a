/*
 * Small helpers for screen ratio, curve points, number and date texts and animator state checks.
 * The timing helpers only forward to Timer and TimeUtil, so their rounding and zone rules are
 * decided there.
 */
#include "foundation/util/Utils.h"

#include <cstdio>

#include "engine/render/Screen.h"
#include "foundation/timer/Timer.h"
#include "foundation/util/TimeUtil.h"

float Utils::GetAspectRatio() {
    const int h = engine::Screen::Height();
    return h == 0 ? 0.f : static_cast<float>(engine::Screen::Width()) / static_cast<float>(h);
}

// This threshold is separate from the 0.6 of ScreenHelper::IsPad: a ratio of 0.65 counts as a
// tablet there but gives 0 here.
float Utils::GetMatchWidthOrHeight() { return GetAspectRatio() >= 0.7f ? 1.f : 0.f; }

std::vector<glm::vec3> Utils::GetBeizerList(glm::vec3 start, glm::vec3 control, glm::vec3 end, int segmentNum) {
    std::vector<glm::vec3> points;
    if (segmentNum <= 0) return points;
    points.reserve(static_cast<std::size_t>(segmentNum));
    // Starts at 1, so the start point is not in the list: 4 segments give t = 0.25, 0.5, 0.75 and
    // 1, the last being the end point.
    for (int i = 1; i <= segmentNum; ++i) {
        points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum), start,
                                                   control, end));
    }
    return points;
}

glm::vec3 Utils::CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
    const float u = 1.f - t;
    // A quadratic curve through p0 and p2, pulled towards p1; at t = 0.5 the weights are 0.25, 0.5
    // and 0.25.
    return u * u * p0 + 2.f * u * t * p1 + t * t * p2;
}

std::string Utils::FormatNumberWithComma(long long number) {
    const bool negative = number < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets them at i =
        // 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

bool Utils::IsNames(const engine::AnimatorStateInfo& state, const std::vector<std::string>& names) {
    // An empty list gives false.
    for (const std::string& name : names) {
        if (state.IsName(name)) return true;
    }
    return false;
}

bool Utils::IsTags(const engine::AnimatorStateInfo& state, const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (state.IsTag(tag)) return true;
    }
    return false;
}

engine::Routine Utils::FuncDelayRun(std::function<void()> action, float time) {
    return Timer::DelayRoutine(time, std::move(action));
}

double Utils::GetTimeStampMillisecond() { return TimeUtil::GetCurrentUnixTimeStampMil(); }

std::string Utils::GetTimeStamp() { return TimeUtil::GetCurrentUnixTimeStampStr(); }

std::string Utils::Unix2Time(double stamp) {
    const DateTime local = TimeUtil::UnixTimeStampToDateTime(stamp);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.year, local.month, local.day);
    return text;
}
