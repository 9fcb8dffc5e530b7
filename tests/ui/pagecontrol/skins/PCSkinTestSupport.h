#pragma once
// What the skin painters' tests share: a copy of the built-in "Blue" skin, changed by the test and registered under
// a name of its own for the test's life, with helpers that take elements out of a skin or give an element
// flat-coloured images.

#include "ui/core/skins/elements/uxSkin.h"
#include "ui/core/skins/painter/uxSkinsLookAndFeelPainter.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ui_test {

class TEditedBlueSkin {
public:
    TEditedBlueSkin(const char16_t* name, const std::function<void(ui::TuxSkin&)>& edit);
    ~TEditedBlueSkin();
    TEditedBlueSkin(const TEditedBlueSkin&) = delete;
    TEditedBlueSkin& operator=(const TEditedBlueSkin&) = delete;

private:
    class TPainter final : public ui::TuxSkinLookAndFeelPainter {};

    const char16_t* FName;
    TPainter FPainter;
};

// The elements (group, name) renamed away, so that the skin info stands its red cross in for them.
void RemoveSkinElements(ui::TuxSkin& skin, std::initializer_list<std::pair<const char*, const char*>> elements);
// The element's image made of flat frames (0xAARRGGBB), each frameWidth x height: one image per frame with the state
// normal, or with the states given, one frame per state of each image; the element's glyph is taken away.
void SetFlatSkinImages(ui::TuxSkinElement& element, int32_t frameWidth, int32_t height,
                       const std::vector<uint32_t>& frameColors, ui::TuxSkinElementStates states = {ui::esNormal});

} // namespace ui_test
