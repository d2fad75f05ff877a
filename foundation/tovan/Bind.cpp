/*
 * Resolves objects by bound type through one process-wide table, whose entries do the actual
 * making. The state sits in function-local statics, so it exists from first use, even during
 * static initialisation. Failures come back as an empty value plus a stored error.
 */
#include "foundation/tovan/Bind.h"

#include "engine/core/ProcessState.h"

namespace Tovan {

std::map<std::type_index, std::unique_ptr<BindingBase>>& Binder::Dic() {
    static std::map<std::type_index, std::unique_ptr<BindingBase>> dic;
    static const bool registered = engine::ProcessState::Register("Tovan.Binder", [] { ResetForTests(); });
    (void)registered;
    return dic;
}

std::optional<InjectException>& Binder::LastErrorSlot() {
    static std::optional<InjectException> error;
    return error;
}

int& Binder::LockCount() {
    static int lockCount = 0;
    return lockCount;
}

IReflection& Binder::SharedReflection() {
    static Reflection reflection;
    return reflection;
}

std::any Binder::GetInstance(std::type_index type, const std::string& name, const Args& pars) {
    int& lockCount = LockCount();
    // A constructor may request further objects and re-enter here. In an unbroken chain, the
    // request that finds the count at 100 is refused, and the count is cleared for later requests.
    if (lockCount >= LOCK_MAX_COUNT) {
        lockCount = 0;
        LastErrorSlot() = InjectException{"注入递归异常，递归出现循环。超出递归最大次数：" + std::to_string(LOCK_MAX_COUNT)};
        LOG_ERROR(LastErrorSlot()->message);
        return {};
    }
    ++lockCount;
    std::any value;
    auto it = Dic().find(type);
    if (it != Dic().end()) {
        std::optional<InjectException> error;
        value = it->second->GetAny(name, pars, error);
        if (error) {
            // Logged first, because the move below takes the message away.
            LOG_ERROR(error->message);
            LastErrorSlot() = std::move(error);
        }
    }
    lockCount = 0;
    return value;
}

void Binder::ReflectionAll() {
    for (auto& [type, binding] : Dic()) binding->ReflectionAll();
}

// Destroys the bindings, so references obtained from Bind() dangle afterwards.
void Binder::ResetForTests() {
    Dic().clear();
    LockCount() = 0;
    LastErrorSlot().reset();
}

}  // namespace Tovan
