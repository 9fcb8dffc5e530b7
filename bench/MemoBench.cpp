// The memo beside the platform's: 20,000 lines of Chinese text set as the value of our TuiMemo and as the text of a
// plain multi-line EDIT window, each of the same size on a window of its own, then read page by page as a user does:
// Page Down pressed in the focused text, the window repainted after each page, until the last line shows. Both receive
// the same messages; the times cover their handling and painting. Then the look switch: each look of the component
// tour's look bar put on the root in turn, with the memo holding ten million characters and with it empty, shown and
// on a hidden page. Best of three runs. A timing, never a test: it asserts nothing and prints tables.

#include "bench/WindowsBenchSupport.h"
#include "rtl/WindowsApi.h"
#include "rtl/variants/Variant.h"
#include "tests/tools/GalleryLooks.h"
#include "ui/core/uiCoreUnits.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "ui/editors/text/memo/uiMemo.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/forms/Form.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int LineCount = 20000;
constexpr int Width = 560;
constexpr int Height = 420;
constexpr int Runs = 3;
// Far more presses than the text has pages: the reading stops at the last line.
constexpr int MaxPages = LineCount;

struct TTimes {
    double SetText = 1e300;
    double Pages = 1e300;
    int PageCount = 0;
    void KeepBest(const TTimes& run) {
        SetText = std::min(SetText, run.SetText);
        Pages = std::min(Pages, run.Pages);
        PageCount = run.PageCount;
    }
};

// Lines of unequal lengths, as a sales list's descriptions are.
std::u16string ChineseLines() {
    static const char16_t* const Words[] = {u"销售清单", u"含税金额", u"商品名称", u"规格型号", u"计量单位"};
    std::u16string text;
    for (int line = 0; line < LineCount; ++line) {
        if (line > 0) {
            text += u"\r\n";
        }
        text += u"第";
        for (const char ch : std::to_string(line + 1)) {
            text += static_cast<char16_t>(ch);
        }
        text += u"行";
        for (int word = 0; word <= line % 5; ++word) {
            text += u' ';
            text += Words[(line + word) % 5];
        }
    }
    return text;
}

// Presses Page Down in the text window until its first visible line stops moving; answers the pages read.
int ReadPageByPage(HWND text, HWND window) {
    int pages = 0;
    LRESULT first = SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0);
    while (pages < MaxPages) {
        SendMessageW(text, WM_KEYDOWN, VK_NEXT, 1);
        SendMessageW(text, WM_KEYUP, VK_NEXT, 0xC0000001);
        bench::PumpMessages();
        UpdateWindow(window);
        const LRESULT now = SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0);
        if (now == first) {
            break;
        }
        first = now;
        ++pages;
    }
    return pages;
}

TTimes RunMemo(const std::u16string& text) {
    const bench::TFormPtr form = bench::NewBenchForm(Width, Height);
    auto* memo = new ui::TuiMemo(form.get());
    memo->SetParent(form.get());
    memo->MemoProperties().SetScrollBars(vcl::ssVertical);
    memo->SetBounds(0, 0, Width, Height);
    form->Show();
    bench::PumpMessages();
    UpdateWindow(form->Handle());
    TTimes times;
    const bench::Clock::time_point start = bench::Clock::now();
    memo->SetEditValue(rtl::Variant(text));
    bench::PumpMessages();
    UpdateWindow(form->Handle());
    times.SetText = bench::MillisecondsSince(start);
    memo->InnerMemo().SetFocus();
    bench::PumpMessages();
    const bench::Clock::time_point reading = bench::Clock::now();
    times.PageCount = ReadPageByPage(memo->InnerMemo().Handle(), form->Handle());
    times.Pages = bench::MillisecondsSince(reading);
    return times;
}

TTimes RunEdit(const std::u16string& text) {
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                                  Width + 16, Height + 40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0,
                                0, Width, Height, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    bench::PumpMessages();
    UpdateWindow(window);
    TTimes times;
    const bench::Clock::time_point start = bench::Clock::now();
    SetWindowTextW(edit, reinterpret_cast<const wchar_t*>(text.c_str()));
    bench::PumpMessages();
    UpdateWindow(window);
    times.SetText = bench::MillisecondsSince(start);
    SetFocus(edit);
    bench::PumpMessages();
    const bench::Clock::time_point reading = bench::Clock::now();
    times.PageCount = ReadPageByPage(edit, window);
    times.Pages = bench::MillisecondsSince(reading);
    DestroyWindow(window);
    return times;
}

// Ten million characters of the same Chinese lines.
constexpr size_t LongTextLength = 10'000'000;

std::u16string LongText(const std::u16string& lines) {
    std::u16string text;
    text.reserve(LongTextLength + lines.size());
    while (text.size() < LongTextLength) {
        text += lines;
        text += u"\r\n";
    }
    return text;
}

// One round of the tour's looks put on the root, the first again at the end, the memo holding text and its page shown
// or not; the processor time of the round, painting included.
double RunLookSwitches(const std::u16string& text, bool pageShown) {
    const bench::TFormPtr form = bench::NewBenchForm(Width, Height);
    // The root keeps the looks while the controller exists, as in the tour.
    new ui::TuiLookAndFeelController(form.get());
    gallery::ApplyGalleryLookToRoot(gallery::GalleryLooks[0]);
    auto* page = new vcl::TPanel(form.get());
    page->SetBounds(0, 0, Width, Height);
    page->SetParent(form.get());
    auto* memo = new ui::TuiMemo(form.get());
    memo->SetParent(page);
    memo->MemoProperties().SetScrollBars(vcl::ssVertical);
    memo->SetBounds(0, 0, Width, Height);
    form->Show();
    // Set into the window once it has its font: a font given later lays the whole text out again.
    memo->SetEditValue(rtl::Variant(text));
    page->SetVisible(pageShown);
    bench::PumpMessages();
    UpdateWindow(form->Handle());
    const double start = bench::ProcessCpuMilliseconds();
    for (const gallery::TGalleryLook& look : gallery::GalleryLooks) {
        gallery::ApplyGalleryLookToRoot(look);
        bench::PumpMessages();
    }
    gallery::ApplyGalleryLookToRoot(gallery::GalleryLooks[0]);
    bench::PumpMessages();
    return bench::ProcessCpuMilliseconds() - start;
}

void PrintLookSwitches(const std::u16string& lines) {
    const std::u16string text = LongText(lines);
    std::printf("\nThe %zu looks of the tour and the first again, processor time, best of %d runs\n",
                std::size(gallery::GalleryLooks), Runs);
    std::printf("%-30s %12s %12s\n", "", "page shown", "page hidden");
    for (const bool holdsText : {false, true}) {
        double shown = 1e300;
        double hidden = 1e300;
        for (int run = 0; run < Runs; ++run) {
            shown = std::min(shown, RunLookSwitches(holdsText ? text : std::u16string(), true));
            hidden = std::min(hidden, RunLookSwitches(holdsText ? text : std::u16string(), false));
        }
        std::printf("%-30s %9.1f ms %9.1f ms\n", holdsText ? "TuiMemo, 10 million characters" : "TuiMemo, empty", shown,
                    hidden);
    }
}

void PrintRow(const char* name, const TTimes& times) {
    std::printf("%-30s %9.1f ms %9.1f ms %8d %9.3f ms\n", name, times.SetText, times.Pages, times.PageCount,
                times.Pages / std::max(times.PageCount, 1));
}

} // namespace

int main() {
    const bench::TEditorBenchUnits units;
    const std::u16string text = ChineseLines();
    TTimes ours;
    TTimes platform;
    for (int run = 0; run < Runs; ++run) {
        ours.KeepBest(RunMemo(text));
        platform.KeepBest(RunEdit(text));
    }
    std::printf("%d Chinese lines set and read page by page, best of %d runs\n", LineCount, Runs);
    std::printf("%-30s %12s %12s %8s %12s\n", "", "set text", "pages", "pages", "per page");
    PrintRow("TuiMemo", ours);
    PrintRow("multi-line EDIT window", platform);
    // Per page: the two fonts need not fit the same number of lines on a page.
    std::printf("%-30s %12.2f %12s %8s %12.2f\n", "ratio", ours.SetText / platform.SetText, "", "",
                (ours.Pages / std::max(ours.PageCount, 1)) / (platform.Pages / std::max(platform.PageCount, 1)));
    PrintLookSwitches(text);
    return 0;
}
