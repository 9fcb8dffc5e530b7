/*
 * Multi-line inner edit of a text editor. Style bits from CreateParams decide the scroll bars and
 * the wrapping, so changing either recreates the window. Keys go first to the host (InnerKeyPress,
 * InnerKeyUp) and reach the edit's own handling only if neither the memo's Tab and Enter rules nor
 * the host swallowed them. Escape is tracked across its key-down so WM_GETDLGCODE can let the form
 * see it. The container's own scroll bars are refreshed by posted updates after keys and scroll
 * notifications, and only the corner between them is painted in the non-client area.
 */
#include "ui/editors/text/memo/uiInnerMemo.h"

#include "rtl/WindowsApi.h"
#include "ui/core/controls/routines/uiWindowRoutines.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "vcl/graphics/Colors.h"
#include "vcl/system/Messages.h"

#include <utility>

namespace ui {

rtl::UnicodeString NormalizeMemoLineBreaks(rtl::UnicodeStringView text) {
    rtl::UnicodeString result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A "\n\r" pair not preceded by '\r' becomes two CRLF breaks: "a\n\rb" gives "a\r\n\r\nb".
        // A lone '\n' or '\r' is copied as it is.
        if (text[i] == u'\n' && i + 1 < text.size() && text[i + 1] == u'\r' && (i == 0 || text[i - 1] != u'\r')) {
            result += u"\r\n\r\n";
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void ApplyMemoWindowClass(vcl::TCreateParams& params, bool wrapsLines) {
    // Vertical resizing never forces a full redraw; horizontal resizing does only when lines wrap,
    // because wrapped text reflows with the width.
    params.WindowClass.Style &= ~static_cast<uint32_t>(CS_VREDRAW);
    if (!wrapsLines) {
        params.WindowClass.Style &= ~static_cast<uint32_t>(CS_HREDRAW);
    }
    // A different class name for each class style, so the wrapped and unwrapped variants register
    // as separate window classes.
    params.WinClassName += wrapsLines ? u"Wrapped" : u"Unwrapped";
}

TuiCustomInnerMemo::TuiCustomInnerMemo(TuiContainer* editor, IuiInnerTextEditHost& host)
    : TuiCustomInnerTextEdit(editor, host) {
    SetCursor(vcl::crIBeam);
}

void TuiCustomInnerMemo::SetScrollBars(vcl::TScrollStyle value) {
    if (value != FScrollBars) {
        FScrollBars = value;
        // Scroll bar style bits take effect only at window creation through CreateParams.
        RecreateWnd();
    }
}

void TuiCustomInnerMemo::SetWordWrap(bool value) {
    if (value != FWordWrap) {
        FWordWrap = value;
        RecreateWnd();
    }
}

// A new list parsed from the current text; the caller owns it, and changes to it do not reach the
// memo.
std::unique_ptr<rtl::TStringList> TuiCustomInnerMemo::Lines() const {
    auto lines = std::make_unique<rtl::TStringList>();
    lines->SetText(Text());
    return lines;
}

void TuiCustomInnerMemo::SetLines(const rtl::TStringList& lines) {
    rtl::UnicodeString text = lines.GetText();
    const rtl::UnicodeString& lineBreak = lines.LineBreak();
    // Removes the one trailing line break that GetText appends after the last line, so the memo
    // does not gain an empty last line.
    if (text.ends_with(lineBreak)) {
        text.resize(text.size() - lineBreak.size());
    }
    SetText(text);
}

vcl::TPoint TuiCustomInnerMemo::CaretPos() const {
    // -1 asks for the line that holds the caret, or the start of the selection.
    const auto line = static_cast<int32_t>(SendToWindow(EM_LINEFROMCHAR, static_cast<uintptr_t>(-1)));
    const auto lineStart = static_cast<int32_t>(SendToWindow(EM_LINEINDEX, static_cast<uintptr_t>(-1)));
    return {SelStart() - lineStart, line};
}

void TuiCustomInnerMemo::SetCaretPos(vcl::TPoint value) {
    const auto lineStart = static_cast<int32_t>(SendToWindow(EM_LINEINDEX, static_cast<uintptr_t>(value.Y)));
    // A collapsed selection at the line's first character plus X: line start 10 and X 3 put the
    // caret at 13.
    SendToWindow(EM_SETSEL, static_cast<uintptr_t>(lineStart + value.X), lineStart + value.X);
}

void TuiCustomInnerMemo::ReplaceSelection(rtl::UnicodeStringView text) {
    SetSelText(NormalizeMemoLineBreaks(text));
}

void TuiCustomInnerMemo::CreateParams(vcl::TCreateParams& params) {
    TuiCustomInnerTextEdit::CreateParams(params);
    params.Style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    if (FScrollBars == vcl::ssHorizontal || FScrollBars == vcl::ssBoth) {
        params.Style |= WS_HSCROLL;
    }
    if (FScrollBars == vcl::ssVertical || FScrollBars == vcl::ssBoth) {
        params.Style |= WS_VSCROLL;
    }
    if (WrapsLines()) {
        // An edit without automatic horizontal scrolling wraps its lines at the window's width.
        params.Style &= ~static_cast<uint32_t>(ES_AUTOHSCROLL);
    }
    ApplyMemoWindowClass(params, WrapsLines());
}

// Enter and Tab reach the text only when the memo wants them; Ctrl+Enter (a line feed) adds a line where Enter does
// not, and in place, where Ctrl+Enter posts, never.
void TuiCustomInnerMemo::KeyPress(char16_t& key) {
    // The consumed flag is reset for each key and records below whether the refusal or the host
    // swallowed it.
    SetKeyConsumed(false);
    const bool refused = (key == u'\t' && !FWantTabs) || (key == u'\r' && !FWantReturns) ||
                         (key == u'\n' && FWantReturns && Host().IsInplaceEditor());
    if (refused) {
        key = 0;
    }
    if (key != 0) {
        Host().InnerKeyPress(key);
    }
    SetKeyConsumed(key == 0);
    // In place, or when the host used Escape for its popup, the edit's own handling does not see
    // it.
    if (key == VK_ESCAPE && (Host().IsInplaceEditor() || Host().TakePopupKeyHandled())) {
        key = 0;
    }
    if (key != 0) {
        TCustomEdit::KeyPress(key);
    }
}

void TuiCustomInnerMemo::KeyUp(uint16_t& key, vcl::TShiftState shift) {
    SetKeyConsumed(false);
    // A Tab the memo does not take is dropped before the host sees its key-up.
    if (key == VK_TAB && !FWantTabs) {
        key = 0;
    }
    if (key != 0) {
        Host().InnerKeyUp(key, shift);
    }
    SetKeyConsumed(key == 0);
    if (key != 0) {
        TCustomEdit::KeyUp(key, shift);
    }
}

// Up and Down move between lines; at the first or last line they do nothing and stay the memo's.
bool TuiCustomInnerMemo::PassesKeyToHost(uint16_t key) const {
    return key != VK_UP && key != VK_DOWN;
}

void TuiCustomInnerMemo::WndProc(vcl::TMessage& message) {
    if (message.Msg == vcl::CN_KEYDOWN && message.WParam == VK_ESCAPE) {
        // Saves the outer value so nested Escape key-downs restore it, including when the handler
        // throws.
        const bool outer = std::exchange(FEscapeKeyDown, true);
        try {
            TuiCustomInnerTextEdit::WndProc(message);
        } catch (...) {
            FEscapeKeyDown = outer;
            throw;
        }
        FEscapeKeyDown = outer;
        return;
    }
    TuiCustomInnerTextEdit::WndProc(message);
}

void TuiCustomInnerMemo::Dispatch(vcl::TMessage& message) {
    switch (message.Msg) {
    case WM_GETDLGCODE:
        return WMGetDlgCode(message);
    case WM_NCPAINT:
        return WMNCPaint(message);
    case WM_KEYDOWN:
        TuiCustomInnerTextEdit::Dispatch(message);
        if (TuiContainer* editor = Editor(); editor) {
            // The key may have moved the caret and scrolled the text, so the container's bars are
            // updated later.
            PostScrollBarsUpdate(*editor);
        }
        return;
    case vcl::CN_COMMAND:
        TuiCustomInnerTextEdit::Dispatch(message);
        if (HIWORD(message.WParam) == EN_HSCROLL || HIWORD(message.WParam) == EN_VSCROLL) {
            PostScrollBarsUpdate(*Editor());
        }
        return;
    default:
        return TuiCustomInnerTextEdit::Dispatch(message);
    }
}

// The multi-line window's own codes; Tab too when the editor keeps it (and Ctrl is not held), but not "all keys"
// while Escape goes down, so that the form closes on it.
void TuiCustomInnerMemo::WMGetDlgCode(vcl::TMessage& message) {
    DefaultHandler(message);
    message.Result |= DLGC_WANTCHARS;
    // A non-negative GetKeyState means Ctrl is not held, so Ctrl+Tab is left to the dialog.
    if (Host().PostsOnTab() && GetKeyState(VK_CONTROL) >= 0) {
        message.Result |= DLGC_WANTTAB;
    }
    if (FEscapeKeyDown) {
        message.Result &= ~static_cast<intptr_t>(DLGC_WANTALLKEYS);
    }
}

// The container's bars lie over the native ones: only the corner between them is painted, in the look's colour.
void TuiCustomInnerMemo::WMNCPaint(vcl::TMessage& message) {
    // Without scroll bar information the native frame is painted as usual.
    if (!IsScrollBarInfoAvailable()) {
        return DefaultHandler(message);
    }
    message.Result = 0;
    const vcl::TRect corner = Editor()->InnerScrollBarsCorner();
    // With no corner between the bars, nothing is painted and the native frame is suppressed.
    if (corner.IsEmpty()) {
        return;
    }
    HDC dc = GetWindowDC(Handle());
    const RECT rect{corner.Left, corner.Top, corner.Right, corner.Bottom};
    // The brush and the window DC are released below, in the same call.
    const HBRUSH brush = CreateSolidBrush(
        static_cast<COLORREF>(vcl::ColorToRGB(Editor()->LookAndFeel().ActivePainter()->FormContentColor())));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    ReleaseDC(Handle(), dc);
}

} // namespace ui
