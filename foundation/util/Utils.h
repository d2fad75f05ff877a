#pragma once
// [SECTION] Small helpers
// Screen ratios, Bezier point lists, animator state tests, a one-line log, get-or-add of a component,
// the unstarted delayed routine and three time helpers.

#include <sstream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimatorTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class Utils {
public:
    // 1 when screen width / height is 0.7 or more, else 0.
    static float GetMatchWidthOrHeight();
    static float GetAspectRatio();

    // segmentNum points of the quadratic curve at t = i / segmentNum, i = 1..segmentNum (the start point
    // is not included; the last point is `end`). segmentNum <= 0 gives none.
    static std::vector<glm::vec3> GetBeizerList(glm::vec3 start, glm::vec3 control, glm::vec3 end, int segmentNum);
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);

    // The number with thousands separators and no decimals ("1,234,567").
    static std::string FormatNumberWithComma(long long number);

    static bool IsNames(const engine::AnimatorStateInfo& state, const std::vector<std::string>& names);
    static bool IsTags(const engine::AnimatorStateInfo& state, const std::vector<std::string>& tags);

    // One log line: each value's text followed by a blank.
    template <class... Args>
    static void Log(const Args&... args) {
        std::ostringstream out;
        ((out << args << ' '), ...);
        LOG_INFO(out.str());
    }

    // The object's T, added first when missing; nullptr for a null object.
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject* object) {
        if (object == nullptr) return nullptr;
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // The routine of Timer::Schedule (a scaled wait of `time` seconds, then the action), not started.
    static engine::Routine FuncDelayRun(std::function<void()> action, float time);

    // Milliseconds since the epoch (UTC), with fraction.
    static double GetTimeStampMillisecond();
    // Unix seconds rounded to the nearest (halves to even), as decimal text.
    static std::string GetTimeStamp();
    // The local date of a stamp as "yyyy-MM-dd", with the zone offset in force at the stamp.
    static std::string Unix2Time(double stamp);
};
