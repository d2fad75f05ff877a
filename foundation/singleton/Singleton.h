#pragma once
// The same rule as ClassSingleton: a plain object created on first use and kept for the process.

#include <memory>

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance.reset(new T());
        return *instance;
    }
    // For tests: drop the instance; the next Instance() makes a new one.
    static void ResetInstance() { instance.reset(); }

protected:
    static inline std::unique_ptr<T> instance;
};
