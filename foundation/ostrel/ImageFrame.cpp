/*
 * Builds one tween sequence per Play that swaps the image's sprite frame by frame, then calls the
 * loop listeners and waits. Frames are looked up when their step runs, so replaced sprites show up
 * during play, while the number of steps stays as it was at Play. Pause, Kill and the speed calls
 * act on the latest sequence only.
 */
#include "foundation/ostrel/ImageFrame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

engine::Sequence ImageFrame::Play(std::optional<float> duration, std::optional<int> loopCount) {
    // The duration is per frame, not for the whole loop: at 12 fps three frames take 3 / 12 = 0.25
    // seconds. A non-positive fps gives 0 instead of dividing by it.
    const float frameTime = duration.value_or(fps > 0.f ? 1.f / fps : 0.f);
    const int count = loopCount.value_or(loops);
    // Ends the previous sequence first; otherwise two would write to the same image.
    Kill();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    engine::Ref<ImageFrame> self(this);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sequence.AppendCallback([self, i] {
            ImageFrame* frame = self.Get();
            // The component may be gone, or ChangeAsset may have shortened the list since Play.
            if (frame == nullptr || i >= frame->sprites.size()) return;
            if (engine::Image* target = frame->image.Get()) target->SetSprite(frame->sprites[i]);
        });
        sequence.AppendInterval(frameTime);
    }
    sequence.AppendCallback([self] {
        if (ImageFrame* frame = self.Get()) frame->loopCallback_.Invoke();
    });
    sequence.AppendInterval(loopInterval);
    sequence.SetLoops(count).SetTarget(this);
    mainTween_ = sequence;
    played_ = true;
    return sequence;
}

void ImageFrame::OnEnable() {
    if (playOnAwake) Play(fps > 0.f ? 1.f / fps : 0.f, loops);
}

void ImageFrame::Pause() {
    if (mainTween_.IsActive()) mainTween_.Pause();
}

void ImageFrame::UnPause() {
    if (mainTween_.IsActive() && mainTween_.IsPlaying()) return;
    Play();
}

void ImageFrame::Kill() {
    if (mainTween_.IsActive()) mainTween_.Kill();
}

void ImageFrame::ChangeSpeed(float value) {
    if (!played_ || !mainTween_.IsActive()) {
        LOG_ERROR("ImageFrame: ChangeSpeed before the animation played; ignored");
        return;
    }
    // The scale belongs to this sequence, which the next Play replaces.
    mainTween_.SetTimeScale(value);
}

void ImageFrame::ResetSpeed() { ChangeSpeed(1.f); }

void ImageFrame::ChangeSprite(int spriteId) {
    if (spriteId < 0 || spriteId >= int(sprites.size())) {
        LOG_ERROR("ImageFrame: frame ", spriteId, " is outside the ", sprites.size(), " frames; ignored");
        return;
    }
    // This does not stop a running animation, whose next frame step overwrites the sprite.
    if (engine::Image* target = image.Get()) target->SetSprite(sprites[std::size_t(spriteId)]);
}

void ImageFrame::ChangeSprite(const std::vector<std::string>& otherSprites) {
    if (sprites.empty()) sprites.resize(otherSprites.size());
    // The frame count stays fixed: six sprites for four frames use the first four, and a shorter
    // list is refused before anything is copied.
    if (otherSprites.size() < sprites.size()) {
        LOG_ERROR("ImageFrame: ", otherSprites.size(), " sprites cannot fill ", sprites.size(), " frames; ignored");
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i] = otherSprites[i];
}

void ImageFrame::AddLoopListener(std::function<void()> callback) {
    if (callback) loopCallback_.AddListener(std::move(callback));
}

void ImageFrame::RemoveLoopListener(const engine::BindableEvent::Listener& listener) {
    if (!listener.IsEmpty()) loopCallback_.RemoveListener(listener);
}
