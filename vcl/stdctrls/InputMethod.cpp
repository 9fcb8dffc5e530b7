#include "vcl/stdctrls/InputMethod.h"

#include "vcl/system/Win32.h"

#include <imm.h>
#include <vector>

namespace vcl {

namespace {

// The conversion a mode opens the input method in; -1 for the modes that set none.
int32_t ImeConversionOf(TImeMode mode) {
    switch (mode) {
    case imSAlpha:
        return IME_CMODE_ALPHANUMERIC;
    case imAlpha:
        return IME_CMODE_ALPHANUMERIC | IME_CMODE_FULLSHAPE;
    case imHira:
        return IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
    case imSKata:
        return IME_CMODE_NATIVE | IME_CMODE_KATAKANA;
    case imKata:
        return IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE;
    case imChinese:
    case imHanguel:
        return IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
    case imSHanguel:
        return IME_CMODE_NATIVE;
    default:
        return -1;
    }
}

} // namespace

void ApplyImeMode(HWND window, TImeMode mode) {
    if (window == nullptr || mode == imDontCare) {
        return;
    }
    if (mode == imDisable) {
        ImmAssociateContextEx(window, nullptr, 0);
        return;
    }
    ImmAssociateContextEx(window, nullptr, IACE_DEFAULT);
    HIMC context = ImmGetContext(window);
    if (context == nullptr) {
        return;
    }
    ImmSetOpenStatus(context, mode == imClose ? FALSE : TRUE);
    const int32_t conversion = ImeConversionOf(mode);
    if (conversion >= 0) {
        DWORD current = 0;
        DWORD sentence = 0;
        ImmGetConversionStatus(context, &current, &sentence);
        ImmSetConversionStatus(context, static_cast<DWORD>(conversion), sentence);
    }
    ImmReleaseContext(window, context);
}

void ActivateImeByName(rtl::UnicodeStringView name) {
    if (name.empty()) {
        return;
    }
    const int count = GetKeyboardLayoutList(0, nullptr);
    std::vector<HKL> layouts(static_cast<size_t>(count > 0 ? count : 0));
    if (layouts.empty() || GetKeyboardLayoutList(count, layouts.data()) <= 0) {
        return;
    }
    for (HKL layout : layouts) {
        wchar_t description[256] = {};
        const UINT length = ImmGetDescriptionW(layout, description, 255);
        if (length > 0 && rtl::UnicodeStringView(reinterpret_cast<const char16_t*>(description), length) == name) {
            ActivateKeyboardLayout(layout, 0);
            return;
        }
    }
}

} // namespace vcl
