#pragma once
// [SECTION] DialogContext
// The arguments of one opening of a dialog; each dialog with arguments has its own subclass.

#include <string>
#include <utility>

class DialogContext {
public:
    DialogContext() = default;
    explicit DialogContext(std::string from) : From(std::move(from)) {}
    virtual ~DialogContext() = default;

    std::string From;  // who opened the dialog (kept for diagnostics; nothing reads it)
};
