#pragma once
// [SECTION] The rate-us dialog's template
// "Dialogs/RateUsDialog": the frame with its title, a short line, five star buttons (each with its lit
// star as first child), the five-star text and the submit area, both hidden until a star is chosen.

class RateUsDialogTemplate {
public:
    static constexpr const char* PATH = "Dialogs/RateUsDialog";
    static void Register();
};
