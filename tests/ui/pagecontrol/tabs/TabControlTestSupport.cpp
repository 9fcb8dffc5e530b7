/*
 * Builds the forms and helpers that the tab-control tests share. Each builder creates its control
 * owned by a new test form, pins the standard look, places the control at the form's corner and
 * parents it, then shows the form and pumps messages. It returns the form together with plain
 * pointers into it.
 */
#include "tests/ui/pagecontrol/tabs/TabControlTestSupport.h"

#include "rtl/WindowsApi.h"
#include "tests/support/ui/MessagePump.h"

#include <gtest/gtest.h>
#include <string>

namespace ui_test {

TTabControlForm ShowTabControlForm(int width, int height, TFormPlacement placement) {
    TTabControlForm result{CreateTestForm<vcl::TForm>()};
    result.Control = new ui::TuiTabControl(result.Form.get());
    result.Control->LookAndFeel().SetKind(ui::lfStandard);
    result.Control->SetBounds(0, 0, width, height);
    result.Control->SetParent(result.Form.get());
    ShowTestForm(*result.Form, width, height, placement);
    PumpMessages(0);
    return result;
}

void AddTabs(ui::TuiTabControl& control, std::initializer_list<const char16_t*> captions) {
    for (const char16_t* caption : captions) {
        control.Tabs().Add(caption);
    }
}

void AddNumberedTabs(ui::TuiTabControl& control, int count) {
    // BeginUpdate and EndUpdate bracket the adds so the tab list takes them as one batch; with a
    // count of 3 the captions are "Tab 0", "Tab 1" and "Tab 2".
    control.Tabs().BeginUpdate();
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        // std::to_string yields only ASCII digits and a minus sign, so widening each char into the
        // UTF-16 string copies it exactly.
        control.Tabs().Add(u"Tab " + std::u16string(number.begin(), number.end()));
    }
    control.Tabs().EndUpdate();
}

std::unique_ptr<TDibSurface> PaintTabControl(ui::TuiCustomTabControl& control) {
    auto surface = std::make_unique<TDibSurface>(control.Width(), control.Height());
    PaintControl(control, *surface);
    return surface;
}

std::unique_ptr<TDibSurface> PaintTabControlTwice(ui::TuiCustomTabControl& control) {
    auto surface = PaintTabControl(control);
    EXPECT_EQ(PaintTabControl(control)->Pixels(), surface->Pixels()) << "painting twice";
    return surface;
}

void HoverTab(ui::TuiCustomTabControl& control, int visibleIndex) {
    const vcl::TPoint centre = TabCenter(control, visibleIndex);
    control.Perform(WM_MOUSEMOVE, 0, MAKELPARAM(centre.X, centre.Y));
    // An ASSERT here only leaves this helper, so a caller that must stop after a failure has to
    // check for a fatal failure itself.
    ASSERT_TRUE(control.VisibleTabs().Tab(visibleIndex).IsHotTracked());
}

vcl::TPoint TabCenter(const ui::TuiCustomTabControl& control, int visibleIndex) {
    const vcl::TRect rect = control.VisibleTabs().Tab(visibleIndex).GetVisibleRect();
    // Integer halving rounds down: a tab spanning 10 to 31 horizontally has its centre at 20.
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

TPageControlForm ShowPageControlForm(int width, int height, std::initializer_list<const char16_t*> captions,
                                     TFormPlacement placement) {
    TPageControlForm result{CreateTestForm<vcl::TForm>()};
    result.Control = new ui::TuiPageControl(result.Form.get());
    result.Control->LookAndFeel().SetKind(ui::lfStandard);
    result.Control->SetBounds(0, 0, width, height);
    result.Control->SetParent(result.Form.get());
    for (const char16_t* caption : captions) {
        // Pages are owned by the form and given to the control in caption order, so Pages[i] holds
        // the page of the i-th caption.
        auto* page = new ui::TuiTabSheet(result.Form.get());
        page->SetCaption(caption);
        page->SetPageControl(result.Control);
        result.Pages.push_back(page);
    }
    ShowTestForm(*result.Form, width, height, placement);
    PumpMessages(0);
    return result;
}

} // namespace ui_test
