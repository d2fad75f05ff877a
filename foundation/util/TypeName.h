#pragma once
// The short name of a type: its name without namespaces ("Ostrel::CountDownCenter" -> "CountDownCenter"),
// used where objects and resources are named after their class.

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace typename_detail {
inline std::string Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out != nullptr) ? out : mangled;
    std::free(out);
    return name;
}

inline std::string ShortName(const std::string& full) {
    // Ignore namespaces inside template arguments: cut at the last "::" before any '<'.
    const std::size_t angle = full.find('<');
    const std::string head = full.substr(0, angle);
    const std::size_t colon = head.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace typename_detail

// Worked out once per type (demangling allocates; singletons ask for their name on every look-up).
template <class T>
std::string FullTypeName() {
    static const std::string name = typename_detail::Demangle(typeid(T).name());
    return name;
}

template <class T>
std::string ShortTypeName() {
    static const std::string name = typename_detail::ShortName(FullTypeName<T>());
    return name;
}
