/*
 * Screens the names that may enter SQL text and compares names without regard to letter case, one
 * byte at a time.
 */
#include "data/db/TableDescriptor.h"

#include <cctype>

bool IsPlainSqlName(const std::string& name) {
    // The cast is needed: isdigit on a negative char is undefined.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}
