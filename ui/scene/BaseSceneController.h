#pragma once
// [SECTION] BaseSceneController
// The controller on the root of a scene template. It owns two duties of the whole application: the
// back key (the top dialog closes; with none, the scene's own HandleBackEvent runs) and writing the
// settings stores when the application is paused, before the scene's ApplicationPause hook.
//
// BaseSceneController<> is the base; BaseSceneController<TContext> (TContext a SceneContext) keeps
// the context it was initialised with, when it is one.

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "ui/scene/SceneContext.h"

template <class TContext = void>
class BaseSceneController;

template <>
class BaseSceneController<void> : public engine::Component {
public:
    void Awake() override {}
    virtual void Initialize(std::shared_ptr<SceneContext> context) { (void)context; }
    virtual void Dispose() {}
    void Update() override;  // the back key
    virtual void ApplicationPause() {}
    virtual void HandleBackEvent() {}

    // The back key: true when a dialog took it; otherwise the scene's HandleBackEvent runs.
    bool OnBackPressed();
    void OnApplicationPause(bool paused) override;
};

template <class TContext>
class BaseSceneController : public BaseSceneController<void> {
    static_assert(std::is_base_of_v<SceneContext, TContext>, "TContext must be a SceneContext");

public:
    std::shared_ptr<TContext> sceneContext;

    void Initialize(std::shared_ptr<SceneContext> context) override {
        sceneContext = std::dynamic_pointer_cast<TContext>(context);
        BaseSceneController<void>::Initialize(std::move(context));
    }
    void Dispose() override {
        BaseSceneController<void>::Dispose();
        sceneContext = nullptr;
    }
};
