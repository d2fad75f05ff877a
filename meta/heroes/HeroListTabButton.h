#pragma once
// [SECTION] HeroListTabButton
// One of the hero page's two tab buttons (collected heroes, illustrations). Selected: outline on,
// title white, background sprite entry 0, its page shown. Unselected: outline off, title in
// selectedColor, background sprite entry 1, its page hidden. A sprite list shorter than the entry it
// needs leaves the background as it is.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "ui/tabs/SelectedButton.h"

namespace engine {
class Image;
class Outline;
class Text;
}  // namespace engine

class HeroListTabButton : public engine::Cloneable<HeroListTabButton, SelectedButton> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::Image> buttonBg;
    engine::Ref<engine::Text> titleTxt;
    glm::vec4 selectedColor{0.7f, 0.7f, 0.75f, 1.f};  // the title's colour while not selected
    engine::Ref<SelectedPage> selectedPage;
    engine::Ref<engine::Outline> outlineEx;  // found on the title by Setup
    std::vector<std::string> buttonSprites;  // 0 selected look, 1 unselected look

    using SelectedButton::Setup;
    void Setup(std::vector<std::string> sprites, std::function<void()> onClickCallback);
    void Selected() override;
    void UnSelected() override;

private:
    void Look(bool selected);
};
