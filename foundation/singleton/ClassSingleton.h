#pragma once
// A plain object created with its parameterless constructor on first use and kept for the process.

#include <memory>

#include "engine/core/ProcessState.h"
#include "foundation/util/TypeName.h"

template <class T>
class ClassSingleton {
public:
    static T& Instance() {
        if (!instance) {
            static const bool registered =
                engine::ProcessState::Register("singleton." + FullTypeName<T>(), [] { instance.reset(); });
            (void)registered;
            instance.reset(new T());
        }
        return *instance;
    }
    // Drops the instance; the next Instance() makes a new one. ProcessState::ResetAll does this.
    static void ResetInstance() { instance.reset(); }

protected:
    static inline std::unique_ptr<T> instance;
};
