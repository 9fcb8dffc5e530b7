#include "tests/support/ui/BandedPage.h"

#include "rtl/WindowsApi.h"

namespace ui_test {

namespace {

void FillBand(HDC dc, RECT band, vcl::TColor color) {
    const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color));
    FillRect(dc, &band, brush);
    DeleteObject(brush);
}

} // namespace

TBandedPage::TBandedPage(rtl::TComponent* owner) : vcl::TCustomControl(owner) {
    SetColor(vcl::clBtnFace);
}

void TBandedPage::Dispatch(vcl::TMessage& message) {
    if (message.Msg != WM_ERASEBKGND) {
        vcl::TCustomControl::Dispatch(message);
        return;
    }
    const HDC dc = reinterpret_cast<HDC>(message.WParam);
    const int middle = Height() / 2;
    FillBand(dc, {0, 0, Width(), middle}, BandedPageTop);
    FillBand(dc, {0, middle, Width(), Height()}, BandedPageBottom);
    message.Result = 1;
}

} // namespace ui_test
