#pragma once
// [SECTION] ImageFrame
// A frame-by-frame sprite animation for a UI image: each frame shown for 1 / fps seconds, then the
// loop listeners, then loopInterval; loops times (-1 forever), on the game's time scale. Plays when
// enabled (playOnAwake) and stops when disabled or destroyed. Wrong indices and speed changes before
// any play are logged and ignored.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BindableEvent.h"

namespace engine {
class Image;
}

class ImageFrame : public engine::Cloneable<ImageFrame> {
public:
    engine::Ref<engine::Image> image;
    std::vector<std::string> sprites;  // the frames, in order
    float fps = 12.f;
    int loops = -1;
    float loopInterval = 0.f;
    bool playOnAwake = true;

    engine::Sequence Play(std::optional<float> duration = std::nullopt, std::optional<int> loopCount = std::nullopt);
    void Pause();
    void UnPause();  // goes on when playing; otherwise starts again from the first frame
    void Kill();
    void ChangeSpeed(float value);
    void ResetSpeed();
    void ChangeSprite(int spriteId);
    void ChangeSprite(const std::vector<std::string>& otherSprites);  // copies position by position
    void ChangeAsset(std::vector<std::string> newSprites) { sprites = std::move(newSprites); }
    void Reset() { ChangeSprite(0); }  // the template's reset: frame 0
    void AddLoopListener(std::function<void()> callback);
    void RemoveLoopListener(const engine::BindableEvent::Listener& listener);
    engine::BindableEvent& LoopCallback() { return loopCallback_; }
    const engine::Sequence& MainTween() const { return mainTween_; }

    void OnEnable() override;
    void OnDisable() override { Kill(); }
    void OnDestroy() override { Kill(); }

private:
    engine::Sequence mainTween_;
    bool played_ = false;
    engine::BindableEvent loopCallback_;
};
