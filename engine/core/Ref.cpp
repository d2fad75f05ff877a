/*
 * Reports the use of a handle whose object is gone, naming the type in readable form. The guards
 * are counted, so nested ones work, and the abort in a debug build happens only while the count is
 * zero.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

int throwGuards = 0;

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; on failure
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

RefChecks::ThrowInsteadOfAbort::ThrowInsteadOfAbort() { ++throwGuards; }
RefChecks::ThrowInsteadOfAbort::~ThrowInsteadOfAbort() { --throwGuards; }

void RefChecks::Gone(const std::type_info& type, uint64_t id) {
    const std::string message = "Ref<" + Demangled(type) + ">: -> or * on a gone object (id " + std::to_string(id) + ")";
    LOG_ERROR(message);
#ifndef NDEBUG
    if (throwGuards == 0) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        std::abort();
    }
#endif
    throw GoneObjectError(message);
}

}  // namespace engine
