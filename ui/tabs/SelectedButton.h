#pragma once
// [SECTION] SelectedButton and SelectedPage
// A small pair for tab-like switches inside a page (the sub-tabs of the hero list and of the bag): the
// button runs the callback it was set up with; the page is shown on Selected (initialised once, the
// first time) and hidden on UnSelected.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class SelectedButton : public engine::Component {
public:
    virtual void Setup(std::function<void()> onClickEvent) { onClickCallback = std::move(onClickEvent); }
    virtual void Selected() = 0;
    virtual void UnSelected() = 0;
    void OnClickEvent() {
        if (onClickCallback) onClickCallback();
    }
    std::function<void()> onClickCallback;
};

class SelectedPage : public engine::Component {
public:
    virtual void Preheat() {}
    virtual void InitPage() { isLoaded = true; }
    virtual void Selected() {
        if (!isLoaded) InitPage();
        GetSceneObject()->SetActive(true);
    }
    virtual void UnSelected() { GetSceneObject()->SetActive(false); }
    bool isLoaded = false;
};
