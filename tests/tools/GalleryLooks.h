#pragma once
// The looks the painter gallery's control pages show side by side and the component tour switches between (the
// four looks, the native look and the three built-in skins), and the form such a page runs in.

#include "ui/core/painters/uiLookAndFeels.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Form.h"

#include <functional>
#include <string>
#include <string_view>

namespace gallery {

struct TGalleryLook {
    const char16_t* Name;
    ui::TuiLookAndFeelKind Kind;
    bool Native;
    const char16_t* Skin;
};

inline constexpr TGalleryLook GalleryLooks[] = {
    {u"Standard", ui::lfStandard, false, u""},
    {u"Flat", ui::lfFlat, false, u""},
    {u"UltraFlat", ui::lfUltraFlat, false, u""},
    {u"Office11", ui::lfOffice11, false, u""},
    {u"Native", ui::lfStandard, true, u""},
    {u"Blue", ui::lfUltraFlat, false, u"Blue"},
    {u"Office2007Blue", ui::lfUltraFlat, false, u"Office2007Blue"},
    {u"UserSkin", ui::lfUltraFlat, false, u"UserSkin"},
};

// The look of that name (as a page's argument gives it), else the first one.
inline const TGalleryLook& GalleryLookNamed(std::string_view name) {
    for (const TGalleryLook& look : GalleryLooks) {
        if (std::u16string_view(look.Name) == std::u16string(name.begin(), name.end())) {
            return look;
        }
    }
    return GalleryLooks[0];
}

// Sets the look on a control's look-and-feel.
template <class TLookAndFeel>
void ApplyGalleryLook(TLookAndFeel& lookAndFeel, const TGalleryLook& look) {
    lookAndFeel.SetKind(look.Kind);
    lookAndFeel.SetNativeStyle(look.Native);
    lookAndFeel.SetSkinName(look.Skin);
}

// Puts the look on the root (which a TuiLookAndFeelController keeps while it exists) in one change: set value by value,
// a kind and a skin would restyle every control of the window twice, the first time in a look that is neither the old
// nor the new one.
inline void ApplyGalleryLookToRoot(const TGalleryLook& look) {
    ui::TuiLookAndFeel values(nullptr);
    ApplyGalleryLook(values, look);
    ui::RootLookAndFeel()->Assign(&values);
}

// Shows a main form with the caption, filled by fill, until its window is closed; the form goes then, while the
// libraries its controls stand on are still there (the application, which owns it, lives until the program ends).
inline int RunGalleryForm(rtl::UnicodeStringView caption, const std::function<void(vcl::TForm&)>& fill) {
    vcl::Application().Initialize();
    // The caption of the error boxes too.
    vcl::Application().SetTitle(caption);
    auto* form = vcl::Application().CreateForm<vcl::TForm>();
    form->SetCaption(caption);
    fill(*form);
    vcl::Application().Run();
    rtl::TComponent::Free(form);
    return 0;
}

} // namespace gallery
