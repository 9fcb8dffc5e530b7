/*
 * Builds test skins from a clone of the registered "Blue" skin, edited by a callback and
 * registered with a painter of its own under a name until the holder is destroyed; the helpers
 * edit such a clone by renaming elements or loading flat-colour frames.
 */
#include "tests/ui/pagecontrol/skins/PCSkinTestSupport.h"

#include "rtl/io/Streams.h"
#include "tests/ui/core/skins/SkinTestSupport.h"
#include "ui/core/painters/uiPainterRegistry.h"
#include "ui/core/skins/elements/uxSkinElements.h"
#include "ui/core/skins/painter/uxSkinInfo.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ui_test {

TEditedBlueSkin::TEditedBlueSkin(const char16_t* name, const std::function<void(ui::TuxSkin&)>& edit) : FName(name) {
    ui::TuiCustomLookAndFeelPainterClass blue = nullptr;
    rtl::TObject* data = nullptr;
    EXPECT_TRUE(ui::ExtendedStylePainters()->FindPainter(u"Blue", blue));
    EXPECT_TRUE(ui::ExtendedStylePainters()->DataOfPainter(blue, data));
    std::unique_ptr<ui::TuxSkin> skin = dynamic_cast<ui::TuxSkinInfo&>(*data).Skin()->CloneSkin();
    edit(*skin);
    std::unique_ptr<rtl::TObject> info = std::make_unique<ui::TuxSkinLookAndFeelPainterInfo>(std::move(skin));
    // The registry keeps FPainter and this name until the destructor unregisters the same name, so
    // the name's characters must outlive this object.
    EXPECT_TRUE(ui::ExtendedStylePainters()->Register(name, &FPainter, info));
}

TEditedBlueSkin::~TEditedBlueSkin() {
    ui::ExtendedStylePainters()->Unregister(FName);
}

void RemoveSkinElements(ui::TuxSkin& skin, std::initializer_list<std::pair<const char*, const char*>> elements) {
    for (const auto& [group, name] : elements) {
        // Both lookups are used unchecked, so each group and element must exist; "TabPane", for
        // example, stays in the skin as "TabPaneGone".
        skin.GetGroupByName(group)->GetElementByName(name)->SetName(std::string(name) + "Gone");
    }
}

void SetFlatSkinImages(ui::TuxSkinElement& element, int32_t frameWidth, int32_t height,
                       const std::vector<uint32_t>& frameColors, ui::TuxSkinElementStates states) {
    const int32_t stateCount = ui::CountImageStates(states);
    element.Image().SetStates(states);
    element.Image().SetMargins({});
    element.Image().SetGradientBeginColor(vcl::clNone);
    // Each image takes one frame per state: 4 frames in one state give 4 images, 16 frames in four
    // states give 4; leftover frames are dropped.
    element.SetImageCount(static_cast<int32_t>(frameColors.size()) / stateCount);
    rtl::TStringStream stream(FlatFramesPng(frameWidth, height, frameColors));
    element.Image().LoadTexture(stream);
    element.Glyph().Clear();
}

} // namespace ui_test
