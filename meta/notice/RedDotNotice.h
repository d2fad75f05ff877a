#pragma once
// [SECTION] RedDotNotice
// A red dot beside a button that says something waits there: Recruit (a tavern card pool has a free
// draw) or Ascend (three copies of a hero at one star can ascend). The template sets the notice, the
// application event after which the dot looks again, and the dot. The dot mirrors the last look: at
// start and after each event of its type; a notice of type None never changes its dot.

#include "engine/core/Ref.h"
#include "foundation/events/AppEventType.h"
#include "foundation/singleton/BremForDebug.h"

class AppEvent;
namespace engine {
class SceneObject;
}

enum class NoticeType : int { None = 0, Recruit = 1, Ascend = 2 };

class RedDotNotice : public engine::Cloneable<RedDotNotice, BremForDebug> {
public:
    NoticeType type = NoticeType::None;
    AppEventType eventType = AppEventType::None;
    engine::Ref<engine::SceneObject> redDot;

    void Start() override;
    void OnDestroy() override;
    void Refresh(AppEvent& evt);  // the event is not inspected
    void Refresh();

    // Whether the collection holds a group of at least three copies of one hero at one star (the
    // battle's ascension entry's rule).
    static bool IsContainsAscendable();
    // A dot at the top right of a button, hidden until the notice looks.
    static RedDotNotice* AddTo(engine::SceneObject& button, NoticeType type, AppEventType eventType);
    // Whether a configured card pool has a free draw now.
    static bool HasFreeRecruit();

private:
    bool listening_ = false;
};
