#pragma once
// [SECTION] UI sounds
// The sounds the UI toolkit asks for; the audio services above it play them. Installed by the
// composition root; none installed: nothing sounds.
class IUiSound {
public:
    static constexpr const char* kSeamName = "ui.Sound";
    virtual ~IUiSound() = default;
    virtual void Button() {}    // a button released
    virtual void TabClick() {}  // a tab of the home screen pressed
};
