/*
 * Lets an object state its own layout sizes, or opt out of layout, and announces changes as they
 * happen. Setters store the value first and then call SetLayoutDirty, without checking whether it
 * differs from the old one. Enabling and disabling make the same call, because a disabled
 * element's ignore flag no longer counts.
 */
#pragma once
// [SECTION] LayoutElement
// Overrides the sizes an element reports to its layout group (values below 0 are not given), or takes
// the element out of the layout altogether.
#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement>, public ILayoutElement {
public:
    void OnEnable() override { SetLayoutDirty(*this); }
    void OnDisable() override { SetLayoutDirty(*this); }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) {
        ignoreLayout_ = value;
        SetLayoutDirty(*this);
    }
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float v) {
        minWidth_ = v;
        SetLayoutDirty(*this);
    }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float v) {
        minHeight_ = v;
        SetLayoutDirty(*this);
    }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) {
        preferredWidth_ = v;
        SetLayoutDirty(*this);
    }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) {
        preferredHeight_ = v;
        SetLayoutDirty(*this);
    }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) {
        flexibleWidth_ = v;
        SetLayoutDirty(*this);
    }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) {
        flexibleHeight_ = v;
        SetLayoutDirty(*this);
    }
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int p) {
        priority_ = p;
        SetLayoutDirty(*this);
    }

private:
    bool ignoreLayout_ = false;
    // Starting at -1 means a new element overrides nothing until a setter gives it a size.
    float minWidth_ = -1.f, minHeight_ = -1.f;
    float preferredWidth_ = -1.f, preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f, flexibleHeight_ = -1.f;
    // One above the interface's default of 0, so a size given here beats the one a group on the
    // same object reports, even when it is smaller.
    int priority_ = 1;
};


}  // namespace engine
