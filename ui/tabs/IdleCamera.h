#pragma once
// [SECTION] Idle battle camera
// The home screen's idle battle (meta layer) slides its camera with the pages and pauses its fight
// away from the home page. Installed by the composition root; none installed: nothing moves.
class IIdleCamera {
public:
    static constexpr const char* kSeamName = "ui.IdleCamera";
    virtual ~IIdleCamera() = default;
    virtual void CameraMove(int /*pageIndex*/) {}
};
