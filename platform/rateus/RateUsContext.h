#pragma once
// The arguments of one opening of the rate-us dialog.

#include <functional>

#include "ui/dialog/DialogContext.h"

class RateUsContext : public DialogContext {
public:
    RateUsContext() = default;
    explicit RateUsContext(std::function<void()> onCloseAction) : OnCloseAction(std::move(onCloseAction)) {}

    std::function<void()> OnCloseAction;  // run after the dialog closed; may be empty
};
