// The component tour driven from outside as a user drives it, and judged from the screen as the X server holds it
// (through the test's own seam, HostScreen.h): for each look on the look bar and each tab of the page control, the
// page must be painted (not one colour, no black block larger than a control's own dark parts), every control on it
// must stand out from the page's background, two captures of the page must be equal, and every control of the
// library must change its pixels when the look changes. A combo box's list, the date editor's popup calendar, a grid
// column's filter drop-down and the grid's customization form are opened and judged the same way. The pictures of
// each tab in each look stay beside the test log as "ComponentTour.<look>.<tab>.png".

#include "tests/app/acceptance/ProgramProcess.h"
#include "tests/app/acceptance/ScreenCheck.h"
#include "tests/app/acceptance/UserInput.h"
#include "tests/app/acceptance/WindowQueries.h"
#include "tests/app/tour/HostScreen.h"
#include "tests/ui/support/EditWindowView.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace {

using acceptance::TScreenPicture;

constexpr wchar_t TourCaption[] = L"Component tour";
// The families of the tour; the test finds the tabs on the screen and checks that none is missing.
constexpr size_t FamilyCount = 19;
constexpr auto SteadyTimeout = std::chrono::seconds(10);
// How long a step past the last tab is given to show another page.
constexpr auto LastTabWait = std::chrono::seconds(2);
// How long a step to a tab that should follow is given: a loaded machine can take seconds to show a page.
constexpr auto NextTabWait = std::chrono::seconds(60);
// How long Wine is given to show a new window on the display, or to take a closed one away.
constexpr auto PopupMapDelay = std::chrono::milliseconds(500);
// The middle of a form's close box, from the form's top right corner.
constexpr POINT CloseBoxFromTopRight{13, 11};
// The tabs of the tour's grid's three levels and the second level's column filter button, from the grid's top left.
constexpr POINT SalesLevelTab{36, 14};
constexpr POINT RatesLevelTab{88, 14};
constexpr POINT OrdersLevelTab{117, 14};
// The orders the tour's orders level shows expanded, each with its details in windows of their own.
constexpr int ExpandedOrders = 6;
constexpr POINT RatesFilterButton{113, 72};
// The sales records' column headers, filter row, first group row and the first two records below it once that group
// is open, and the amount's and the tax rate's columns, from the grid's top left.
constexpr int SalesHeaderY = 72;
constexpr int SalesFilterRowY = 92;
constexpr int SalesFirstGroupRowY = 117;
constexpr int SalesFirstRecordY = 136;
constexpr int SalesSecondRecordY = 155;
constexpr int SalesRowHeight = SalesSecondRecordY - SalesFirstRecordY;
constexpr int SalesAmountX = 544;
constexpr int SalesRateX = 631;
// The records of the first group whose rates are read before a rate is left in the filter row.
constexpr int SalesRatesRead = 8;
// A text of ten million characters for the memo: numbered lines of a sales list.
constexpr size_t LongMemoLength = 10'000'000;
// A message box that shows again more often than this after Enter closed it comes back for ever.
constexpr size_t RepeatedBoxLimit = 4;
// How long no message box must show for the boxes to count as gone.
constexpr auto BoxesGoneWait = std::chrono::milliseconds(1500);

std::wstring TourProgram() {
    const char* path = std::getenv("TALLYVANE_COMPONENT_TOUR");
    return path ? std::wstring(path, path + std::strlen(path)) : std::wstring();
}

std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// A name fit for a file: letters and digits kept, anything else a hyphen.
std::string FileNamePart(const std::wstring& text) {
    std::string name;
    for (const wchar_t c : text) {
        name += (c < 0x80 && std::iswalnum(c)) ? static_cast<char>(c) : '-';
    }
    return name;
}

bool ClassStartsWith(HWND window, std::wstring_view prefix) {
    return acceptance::ClassOf(window).starts_with(prefix);
}

// A control of the UI library that paints in the look (the framework's own controls are named T..., the library's
// Tui... and Tux...); the library's label draws its text alone, in no look's frame.
bool FollowsTheLook(HWND window) {
    return (ClassStartsWith(window, L"Tui") || ClassStartsWith(window, L"Tux")) &&
           !ClassStartsWith(window, L"TuiLabel");
}

// Two looks in a row that the library paints alike on purpose for a control: the status bar has no flat painter
// (the flat look takes the standard bar), and nothing the filter control draws differs between the ultra-flat look
// and the Office 2003 look built on it; nor does the calculator keypad at rest, whose face and buttons take the button
// face in both (the Office 2003 scheme's face without visual styles).
struct TLooksAlike {
    const wchar_t* ClassName;
    const wchar_t* Before;
    const wchar_t* After;
};
constexpr TLooksAlike LooksAlike[] = {{L"TuxStatusBar", L"Standard", L"Flat"},
                                      {L"TuiFilterControl", L"UltraFlat", L"Office11"},
                                      {L"TuiCustomCalculator", L"UltraFlat", L"Office11"}};

bool PaintedAlike(HWND control, const std::wstring& before, const std::wstring& after) {
    const std::wstring className = acceptance::ClassOf(control);
    return std::any_of(std::begin(LooksAlike), std::end(LooksAlike), [&](const TLooksAlike& alike) {
        return className == alike.ClassName && before == alike.Before && after == alike.After;
    });
}

// The visible windows directly below parent.
std::vector<HWND> VisibleChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child)) {
            children.push_back(child);
        }
    }
    return children;
}

// The colour most pixels of the picture have.
uint32_t BackgroundOf(const TScreenPicture& picture) {
    std::map<uint32_t, int> counts;
    for (const uint32_t pixel : picture.Pixels) {
        ++counts[pixel];
    }
    uint32_t background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    return background;
}

// How many visible windows lie below parent, at any depth.
int VisibleDescendantCount(HWND parent) {
    int count = 0;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM counter) {
            *reinterpret_cast<int*>(counter) += IsWindowVisible(child) ? 1 : 0;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

bool HoldsOtherThan(const TScreenPicture& picture, uint32_t colour) {
    for (const uint32_t pixel : picture.Pixels) {
        if (pixel != colour) {
            return true;
        }
    }
    return false;
}

// Presses and releases the key with Shift held, in the window that has the keyboard focus.
void PressShiftedKey(WORD virtualKey) {
    const auto key = [](WORD code, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = flags;
        return input;
    };
    INPUT inputs[] = {key(VK_SHIFT, 0), key(virtualKey, 0), key(virtualKey, KEYEVENTF_KEYUP),
                      key(VK_SHIFT, KEYEVENTF_KEYUP)};
    SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
}

std::wstring LongMemoText() {
    std::wstring text;
    text.reserve(LongMemoLength + 64);
    for (int line = 1; text.size() < LongMemoLength; ++line) {
        text += L"第" + std::to_wstring(line) + L"行 销售清单 sales list line\r\n";
    }
    return text;
}

class ComponentTourTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::wstring program = TourProgram();
        ASSERT_FALSE(program.empty()) << "TALLYVANE_COMPONENT_TOUR names no program";
        Program = std::make_unique<acceptance::TProgram>(program, FolderOf(program));
        Program->WaitUntil("the tour's window", [] {
            for (HWND window : acceptance::TopLevelWindowsOf(Program->ProcessIds())) {
                if (IsWindowVisible(window) && acceptance::TextOf(window) == TourCaption) {
                    Window = window;
                    return true;
                }
            }
            return false;
        });
    }
    // Closed by its close box as a user closes it, the tour ends by itself with exit code 0: a failure on the way out
    // (an exception from a control freed after its library) ends a program through terminate with code 3.
    static void TearDownTestSuite() {
        if (Program && Window && IsWindowVisible(Window)) {
            ClickCloseBox(Window);
            EXPECT_EQ(Program->WaitForExit(), 0u) << "the tour's exit code after its close box";
        }
        Program.reset();
        Window = nullptr;
    }

    // The page control of the tour and its visible sheet.
    static HWND PageControl() { return acceptance::FindControl(Window, L"TuiPageControl", L""); }
    static HWND VisibleSheet() {
        for (HWND child : VisibleChildrenOf(PageControl())) {
            if (ClassStartsWith(child, L"TuiTabSheet")) {
                return child;
            }
        }
        return nullptr;
    }
    // The look bar's buttons, left to right: the library's buttons above the page control.
    static std::vector<HWND> LookButtons() {
        const RECT pages = acceptance::ScreenRectOf(PageControl());
        std::vector<HWND> buttons;
        for (HWND window : acceptance::DescendantsOf(Window)) {
            if (ClassStartsWith(window, L"TuiButton") && acceptance::ScreenRectOf(window).bottom <= pages.top) {
                buttons.push_back(window);
            }
        }
        std::sort(buttons.begin(), buttons.end(),
                  [](HWND a, HWND b) { return acceptance::ScreenRectOf(a).left < acceptance::ScreenRectOf(b).left; });
        return buttons;
    }

    // The window's rectangle on the display once two captures in a row are equal, the last kept as the PNG file
    // keepAs (a host path) unless it is empty; fails after SteadyTimeout.
    TScreenPicture SteadyPicture(HWND window, const std::string& what, const std::string& keepAs = {}) {
        const RECT rect = acceptance::ScreenRectOf(window);
        TScreenPicture last = Screen.Capture(rect);
        const auto deadline = std::chrono::steady_clock::now() + SteadyTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            TScreenPicture next = Screen.Capture(rect, keepAs);
            if (!next.Pixels.empty() && next.Pixels == last.Pixels) {
                return next;
            }
            last = std::move(next);
        }
        ADD_FAILURE() << what << ": two captures of the same picture never came out equal";
        return last;
    }
    // Where a picture of the tour is kept: "ComponentTour.<name>.png" beside the test log.
    static std::string KeptPicture(const std::string& name) {
        return tour::KeptFolder() + "/ComponentTour." + name + ".png";
    }

    // The page, cut from the picture of the window, is painted and each control on it stands out from the page's
    // background; the controls' pictures by window.
    std::map<HWND, TScreenPicture> CheckPage(const TScreenPicture& window, HWND sheet, const std::string& what) {
        const TScreenPicture page = tour::CropPicture(window, acceptance::ScreenRectOf(sheet));
        EXPECT_EQ(acceptance::UnpaintedReason(page), "") << what;
        const uint32_t background = BackgroundOf(page);
        std::map<HWND, TScreenPicture> controls;
        for (HWND control : VisibleChildrenOf(sheet)) {
            TScreenPicture picture = tour::CropPicture(page, acceptance::ScreenRectOf(control));
            EXPECT_TRUE(HoldsOtherThan(picture, background))
                << what << ": the " << acceptance::Utf8(acceptance::ClassOf(control))
                << " shows only the page's background";
            controls.emplace(control, std::move(picture));
        }
        return controls;
    }

    // The visible top-level window of the tour whose class name holds classPart; nullptr when there is none.
    static HWND VisibleWindowOfClass(std::wstring_view classPart) {
        for (HWND window : acceptance::TopLevelWindowsOf(Program->ProcessIds())) {
            if (IsWindowVisible(window) && acceptance::ClassOf(window).find(classPart) != std::wstring::npos) {
                return window;
            }
        }
        return nullptr;
    }
    // Escape closes a drop-down.
    static void PressEscape(HWND /*popup*/) { acceptance::PressKey(VK_ESCAPE); }
    // A form closes by the close box at the right of its caption.
    static void ClickCloseBox(HWND form) {
        const RECT rect = acceptance::ScreenRectOf(form);
        acceptance::ClickAt({rect.right - CloseBoxFromTopRight.x, rect.top + CloseBoxFromTopRight.y});
    }
    // A window the tour opens over itself, of a class whose name holds classPart, is painted and steady, and shows
    // on the display: once it has closed, its rectangle shows something else.
    void CheckPopup(const std::string& what, std::wstring_view classPart, void (*close)(HWND) = PressEscape) {
        HWND popup = nullptr;
        Program->WaitUntil(what, [&] { return (popup = VisibleWindowOfClass(classPart)) != nullptr; });
        // Wine maps the window on the display a moment after it is visible to Windows.
        std::this_thread::sleep_for(PopupMapDelay);
        const RECT rect = acceptance::ScreenRectOf(popup);
        const TScreenPicture picture =
            SteadyPicture(popup, what, KeptPicture("popup." + FileNamePart(std::wstring(what.begin(), what.end()))));
        EXPECT_EQ(acceptance::UnpaintedReason(picture), "") << what;
        close(popup);
        Program->WaitUntil("the popup to close", [classPart] { return VisibleWindowOfClass(classPart) == nullptr; });
        std::this_thread::sleep_for(PopupMapDelay);
        EXPECT_NE(Screen.Capture(rect).Pixels, picture.Pixels) << what << " never showed on the display";
    }

    // Puts the first look on the window and shows the tab of the given caption: its sheet, nullptr when there is none.
    static HWND ShowTabInFirstLook(std::wstring_view caption) {
        const std::vector<HWND> looks = LookButtons();
        if (looks.empty()) {
            return nullptr;
        }
        acceptance::ClickWindow(looks.front());
        return ShowTab(caption);
    }
    // Shows the tab of the given caption by stepping from the first; nullptr when there is none.
    static HWND ShowTab(std::wstring_view caption) {
        SelectFirstTab();
        for (size_t step = 0; step < 2 * FamilyCount; ++step) {
            HWND sheet = VisibleSheet();
            if (sheet && acceptance::TextOf(sheet) == caption) {
                return sheet;
            }
            NextTab();
        }
        return nullptr;
    }
    static void SelectFirstTab() {
        const RECT pages = acceptance::ScreenRectOf(PageControl());
        acceptance::ClickAt({pages.left + 20, pages.top + 10});
        acceptance::PressKey(VK_HOME);
        Program->WaitUntil("the first tab", [] { return VisibleSheet() != nullptr; });
    }
    static void NextTab() {
        HWND before = VisibleSheet();
        acceptance::PressKey(VK_RIGHT);
        Program->WaitUntil("the next tab", [before] { return VisibleSheet() != before; });
    }
    // Shows the next tab; false when none shows within wait, as after the last, where the key leaves the page as it is.
    static bool StepToNextTab(std::chrono::seconds wait) {
        HWND before = VisibleSheet();
        acceptance::PressKey(VK_RIGHT);
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            if (VisibleSheet() != before) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // A control of the class on the sheet, the index-th from the top.
    static HWND ControlOn(HWND sheet, std::wstring_view className, size_t index = 0) {
        std::vector<HWND> found;
        for (HWND child : VisibleChildrenOf(sheet)) {
            if (ClassStartsWith(child, className)) {
                found.push_back(child);
            }
        }
        std::sort(found.begin(), found.end(),
                  [](HWND a, HWND b) { return acceptance::ScreenRectOf(a).top < acceptance::ScreenRectOf(b).top; });
        return index < found.size() ? found[index] : nullptr;
    }
    // Shows the grid's second level, the tax rates, and clicks the filter button of its column, where the tour's
    // layout puts them: the level's tab beside the first, the button at the header's right end under the group-by
    // box.
    static void ClickGridFilterButton(HWND grid) {
        const RECT rect = acceptance::ScreenRectOf(grid);
        acceptance::ClickAt({rect.left + RatesLevelTab.x, rect.top + RatesLevelTab.y});
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        acceptance::ClickAt({rect.left + RatesFilterButton.x, rect.top + RatesFilterButton.y});
    }
    // Shows the grid page in the first look with the first product's records open under their group row, which has
    // the keyboard: the grid's rectangle on the screen, empty when the page or the grid is missing.
    static RECT OpenFirstSalesGroup() {
        HWND sheet = ShowTabInFirstLook(L"Grid");
        HWND grid = sheet != nullptr ? ControlOn(sheet, L"TuiGrid") : nullptr;
        if (grid == nullptr) {
            return {};
        }
        const RECT rect = acceptance::ScreenRectOf(grid);
        acceptance::ClickAt({rect.left + SalesAmountX, rect.top + SalesFirstGroupRowY});
        acceptance::PressKey(VK_RIGHT);
        return rect;
    }
    // Clicks the drop-down button at the right end of an editor.
    static void ClickEditorButton(HWND editor) {
        const RECT rect = acceptance::ScreenRectOf(editor);
        acceptance::ClickAt({rect.right - 8, (rect.top + rect.bottom) / 2});
    }

    // The window of the tour that has the keyboard focus.
    static HWND FocusedWindow() {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        return GetGUIThreadInfo(GetWindowThreadProcessId(Window, nullptr), &info) ? info.hwndFocus : nullptr;
    }
    // The text of the editor that has the keyboard focus when it lies over the cell at point (a window of a row's
    // height, not the grid itself); nothing otherwise.
    static std::optional<std::wstring> CellEditorTextAt(POINT cell) {
        HWND focused = FocusedWindow();
        const RECT editor = acceptance::ScreenRectOf(focused);
        if (!PtInRect(&editor, cell) || editor.bottom - editor.top >= 2 * SalesRowHeight) {
            return std::nullopt;
        }
        return acceptance::TextOf(focused);
    }
    // The text of the focused cell at point, read as a user reads it: F2 opens its editor, which shows it; Escape
    // closes it again.
    static std::wstring FocusedCellText(POINT cell) {
        acceptance::PressKey(VK_F2);
        std::wstring text;
        Program->WaitUntil("the focused cell's editor", [&] {
            const std::optional<std::wstring> shown = CellEditorTextAt(cell);
            text = shown.value_or(L"");
            return shown.has_value();
        });
        acceptance::PressKey(VK_ESCAPE);
        return text;
    }
    // The visible message boxes of the tour.
    static std::vector<HWND> MessageBoxes() {
        std::vector<HWND> boxes;
        for (HWND window : acceptance::TopLevelWindowsOf(Program->ProcessIds())) {
            if (IsWindowVisible(window) && acceptance::ClassOf(window) == L"#32770") {
                boxes.push_back(window);
            }
        }
        return boxes;
    }
    // The texts of the message boxes that show one after the other while the user closes each with Enter, until none
    // shows for BoxesGoneWait; the count is bounded so that a box that comes back for ever ends the test.
    std::vector<std::wstring> CloseEachMessageBoxWithEnter() {
        std::vector<std::wstring> texts;
        Program->WaitUntil("a message box", [] { return !MessageBoxes().empty(); });
        while (texts.size() < RepeatedBoxLimit) {
            const std::vector<HWND> boxes = MessageBoxes();
            if (boxes.empty()) {
                const auto deadline = std::chrono::steady_clock::now() + BoxesGoneWait;
                while (MessageBoxes().empty() && std::chrono::steady_clock::now() < deadline) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                if (MessageBoxes().empty()) {
                    break;
                }
                continue;
            }
            texts.push_back(acceptance::MessageBoxText(boxes.front()));
            std::this_thread::sleep_for(PopupMapDelay);
            acceptance::PressKey(VK_RETURN);
            Program->WaitUntil("the box to close", [box = boxes.front()] { return !IsWindowVisible(box); });
        }
        return texts;
    }
    // Presses the key count times.
    static void PressKeyTimes(WORD key, int count) {
        for (int i = 0; i < count; ++i) {
            acceptance::PressKey(key);
        }
    }
    // The pointer put where it makes nothing hot: the middle of the visible sheet's bottom edge.
    static void RestPointer() {
        const RECT sheet = acceptance::ScreenRectOf(VisibleSheet());
        acceptance::MovePointer({(sheet.left + sheet.right) / 2, sheet.bottom - 4});
        std::this_thread::sleep_for(PopupMapDelay);
    }
    // The page control's tab strip on the screen: its rows above the visible sheet.
    static RECT TabStripRect() {
        RECT strip = acceptance::ScreenRectOf(PageControl());
        strip.bottom = acceptance::ScreenRectOf(VisibleSheet()).top;
        return strip;
    }

    // Clicks another tab than the visible sheet's: the first, at the strip's left end (no tested page is first).
    static void ClickTabBeside(HWND /*sheet*/) {
        const RECT pages = acceptance::ScreenRectOf(PageControl());
        acceptance::ClickAt({pages.left + 20, pages.top + 10});
    }

    static inline std::unique_ptr<acceptance::TProgram> Program;
    static inline HWND Window = nullptr;
    tour::TXRootWindowSource Screen;
};

TEST_F(ComponentTourTest, EveryTabInEveryLookIsPaintedSteadyAndFollowsTheLook) {
    const std::vector<HWND> looks = LookButtons();
    ASSERT_GE(looks.size(), 8u) << "four looks, the native look and three skins";
    // The pictures of each library control in the look before, by tab and window.
    std::map<std::wstring, std::map<HWND, TScreenPicture>> previous;
    std::wstring previousLook;
    for (HWND look : looks) {
        const std::wstring lookName = acceptance::TextOf(look);
        acceptance::ClickWindow(look);
        SelectFirstTab();
        std::vector<std::wstring> tabs;
        for (HWND sheet = VisibleSheet(); tabs.size() < 2 * FamilyCount; sheet = VisibleSheet()) {
            const std::wstring tab = acceptance::TextOf(sheet);
            const std::string what = acceptance::Utf8(lookName) + ", tab " + acceptance::Utf8(tab);
            const TScreenPicture window =
                SteadyPicture(Window, what, KeptPicture(FileNamePart(lookName) + "." + FileNamePart(tab)));
            std::map<HWND, TScreenPicture> controls = CheckPage(window, sheet, what);
            for (const auto& [control, picture] : controls) {
                const auto before = previous[tab].find(control);
                if (FollowsTheLook(control) && before != previous[tab].end() &&
                    !PaintedAlike(control, previousLook, lookName)) {
                    EXPECT_NE(before->second.Pixels, picture.Pixels)
                        << what << ": the " << acceptance::Utf8(acceptance::ClassOf(control)) << " looks as it did in "
                        << acceptance::Utf8(previousLook);
                }
            }
            previous[tab] = std::move(controls);
            tabs.push_back(tab);
            if (!StepToNextTab(tabs.size() < FamilyCount ? NextTabWait : LastTabWait)) {
                break;
            }
        }
        EXPECT_EQ(tabs.size(), FamilyCount) << acceptance::Utf8(lookName);
        previousLook = lookName;
    }
}

TEST_F(ComponentTourTest, TheDropDownsAndTheCustomizationFormArePaintedAndSteady) {
    ASSERT_FALSE(LookButtons().empty());
    acceptance::ClickWindow(LookButtons().front());

    HWND sheet = ShowTab(L"Drop-downs");
    ASSERT_NE(sheet, nullptr);
    ClickEditorButton(ControlOn(sheet, L"TuiComboBox"));
    CheckPopup("the combo box's list", L"Popup");

    sheet = ShowTab(L"Dates");
    ASSERT_NE(sheet, nullptr);
    ClickEditorButton(ControlOn(sheet, L"TuiDateEdit"));
    CheckPopup("the popup calendar", L"Popup");

    sheet = ShowTab(L"Grid");
    ASSERT_NE(sheet, nullptr);
    HWND grid = ControlOn(sheet, L"TuiGrid");
    ASSERT_NE(grid, nullptr);
    ClickGridFilterButton(grid);
    CheckPopup("a column's filter drop-down", L"Popup");

    // The form customizes the sales records' level, which must be showing.
    const RECT gridRect = acceptance::ScreenRectOf(grid);
    acceptance::ClickAt({gridRect.left + SalesLevelTab.x, gridRect.top + SalesLevelTab.y});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    acceptance::ClickWindow(acceptance::FindControl(sheet, L"TuiButton", L"Customize columns"));
    CheckPopup("the customization form", L"Customization", ClickCloseBox);
}

TEST_F(ComponentTourTest, TheOrdersLevelShowsTheDetailsOfItsExpandedOrders) {
    HWND sheet = ShowTabInFirstLook(L"Grid");
    ASSERT_NE(sheet, nullptr);
    HWND grid = ControlOn(sheet, L"TuiGrid");
    ASSERT_NE(grid, nullptr);
    const int salesWindows = VisibleDescendantCount(grid);
    const RECT rect = acceptance::ScreenRectOf(grid);
    acceptance::ClickAt({rect.left + OrdersLevelTab.x, rect.top + OrdersLevelTab.y});
    std::this_thread::sleep_for(PopupMapDelay);
    const TScreenPicture window = SteadyPicture(Window, "the orders level", KeptPicture("Orders"));
    CheckPage(window, sheet, "the orders level");
    EXPECT_GE(VisibleDescendantCount(grid), salesWindows + ExpandedOrders);
    acceptance::ClickAt({rect.left + SalesLevelTab.x, rect.top + SalesLevelTab.y});
    std::this_thread::sleep_for(PopupMapDelay);
}

// An entry the editor refuses, left by a click on another tab (the date editor) or by Tab (the regular-expression
// mask editor), is reported once: after Enter closed the box the editor keeps the focus, the tab strip shows the
// page's tab as before and the page stays. Escape then gives the editor its value back.
TEST_F(ComponentTourTest, AnEntryAnEditorRefusesIsReportedOnceAndItsPageStays) {
    ASSERT_FALSE(LookButtons().empty());
    acceptance::ClickWindow(LookButtons().front());
    struct TCase {
        const wchar_t* Tab;
        const wchar_t* EditorClass;
        size_t Index;
        int BackSpaces;
        const wchar_t* Typed;
        bool LeaveByTab;
        const wchar_t* Error;
    };
    const TCase cases[] = {
        {L"Dates", L"TuiDateEdit", 0, 2, L"", false, L"Invalid Date."},
        {L"Masks", L"TuiMaskEdit", 1, 8, L"B", true, L"The edit value is invalid."},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(acceptance::Utf8(test.Tab));
        HWND sheet = ShowTab(test.Tab);
        ASSERT_NE(sheet, nullptr);
        HWND editor = ControlOn(sheet, test.EditorClass, test.Index);
        ASSERT_NE(editor, nullptr);
        acceptance::ClickWindow(editor);
        acceptance::PressKey(VK_END);
        PressKeyTimes(VK_BACK, test.BackSpaces);
        acceptance::TypeText(test.Typed);
        RestPointer();
        const TScreenPicture strip = SteadyPicture(Window, "the tab strip before");
        const RECT stripRect = TabStripRect();
        if (test.LeaveByTab) {
            acceptance::PressKey(VK_TAB);
        } else {
            ClickTabBeside(sheet);
        }
        EXPECT_EQ(CloseEachMessageBoxWithEnter(), std::vector<std::wstring>{test.Error});
        EXPECT_EQ(VisibleSheet(), sheet);
        EXPECT_TRUE(IsChild(editor, FocusedWindow())) << "the editor keeps the focus";
        RestPointer();
        const TScreenPicture after = SteadyPicture(Window, "the tab strip after");
        EXPECT_EQ(tour::CropPicture(after, stripRect).Pixels, tour::CropPicture(strip, stripRect).Pixels)
            << "the page's tab stays chosen";
        acceptance::PressKey(VK_ESCAPE);
    }
}

// The date editor takes typed characters after its calendar was opened and closed: emptied, it shows the year typed
// with the separator that follows it.
TEST_F(ComponentTourTest, TheDateEditorTakesTypedDigitsAfterItsCalendarClosed) {
    HWND sheet = ShowTabInFirstLook(L"Dates");
    ASSERT_NE(sheet, nullptr);
    HWND editor = ControlOn(sheet, L"TuiDateEdit");
    ASSERT_NE(editor, nullptr);
    acceptance::ClickWindow(editor);
    acceptance::PressKey(VK_F4);
    Program->WaitUntil("the popup calendar", [] { return VisibleWindowOfClass(L"Popup") != nullptr; });
    acceptance::PressKey(VK_ESCAPE);
    Program->WaitUntil("the calendar to close", [] { return VisibleWindowOfClass(L"Popup") == nullptr; });
    Program->WaitUntil("the editor's focus", [editor] { return IsChild(editor, FocusedWindow()) != FALSE; });
    acceptance::PressKey(VK_END);
    PressKeyTimes(VK_BACK, static_cast<int>(acceptance::TextOf(FocusedWindow()).size()));
    RestPointer();
    const TScreenPicture before = SteadyPicture(editor, "the date editor emptied");
    acceptance::TypeText(L"1999");
    RestPointer();
    const TScreenPicture after =
        SteadyPicture(editor, "the date editor after typing", KeptPicture("DateTypedAfterPopup"));
    EXPECT_NE(after.Pixels, before.Pixels) << "the typed year shows";
    EXPECT_EQ(acceptance::TextOf(FocusedWindow()), L"1999/");
    acceptance::PressKey(VK_ESCAPE);
}

// Tab from the check box before the radio group enters the group at its checked item, whose focus frame shows, and
// Down chooses the next item.
TEST_F(ComponentTourTest, TabEntersTheRadioGroupAtItsCheckedItemAndDownChoosesTheNext) {
    HWND sheet = ShowTabInFirstLook(L"Check boxes");
    ASSERT_NE(sheet, nullptr);
    HWND group = ControlOn(sheet, L"TuiRadioGroup");
    HWND lastBox = ControlOn(sheet, L"TuiCheckBox", 2);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(lastBox, nullptr);
    // Three clicks, each its own, bring the three-state box back to its state and leave it focused.
    for (int click = 0; click < 3; ++click) {
        acceptance::ClickWindow(lastBox);
        std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime() + 100));
    }
    RestPointer();
    const TScreenPicture resting = SteadyPicture(group, "the radio group at rest");
    acceptance::PressKey(VK_TAB);
    RestPointer();
    const TScreenPicture entered = SteadyPicture(group, "the radio group entered", KeptPicture("RadioGroupEntered"));
    EXPECT_NE(entered.Pixels, resting.Pixels) << "the focus frame";
    EXPECT_EQ(acceptance::TextOf(FocusedWindow()), L"13%");
    acceptance::PressKey(VK_DOWN);
    RestPointer();
    const TScreenPicture chosen = SteadyPicture(group, "the next item chosen");
    EXPECT_NE(chosen.Pixels, entered.Pixels);
    EXPECT_EQ(acceptance::TextOf(FocusedWindow()), L"9%");
    EXPECT_TRUE(IsChild(group, FocusedWindow()));
    acceptance::PressKey(VK_UP);
}

// The looks' own marks, judged from the screen: under Office2007Blue an editor's text is dark and the calendar greys
// the neighbouring months' days (the skin's grey shows among its numbers), and under the native look the tab control
// shows its highlighted tab in the highlight colour.
TEST_F(ComponentTourTest, TheSkinsEditorTextAndCalendarAndTheNativeHighlightedTabShowOnTheScreen) {
    const std::vector<HWND> looks = LookButtons();
    const auto lookNamed = [&looks](std::wstring_view name) {
        const auto found =
            std::find_if(looks.begin(), looks.end(), [name](HWND look) { return acceptance::TextOf(look) == name; });
        return found != looks.end() ? *found : nullptr;
    };
    const auto holds = [](const TScreenPicture& picture, const std::function<bool(uint32_t)>& wanted) {
        return std::any_of(picture.Pixels.begin(), picture.Pixels.end(), wanted);
    };
    struct TCase {
        const wchar_t* Look;
        const wchar_t* Tab;
        const wchar_t* ControlClass;
        std::function<bool(uint32_t)> Wanted;
    };
    const uint32_t highlight = GetSysColor(COLOR_HIGHLIGHT);
    const uint32_t highlightRgb = (highlight & 0xFF) << 16 | (highlight & 0xFF00) | (highlight >> 16 & 0xFF);
    const TCase cases[] = {
        {L"Office2007Blue", L"Text editors", L"TuiTextEdit", acceptance::IsDarkPixel},
        {L"Office2007Blue", L"Dates", L"TuiCustomCalendar", [](uint32_t pixel) { return pixel == 0x8D8D8D; }},
        {L"Native", L"Tabs", L"TuiTabControl", [highlightRgb](uint32_t pixel) { return pixel == highlightRgb; }},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(acceptance::Utf8(test.Look));
        HWND look = lookNamed(test.Look);
        ASSERT_NE(look, nullptr);
        acceptance::ClickWindow(look);
        HWND sheet = ShowTab(test.Tab);
        ASSERT_NE(sheet, nullptr);
        HWND control = ControlOn(sheet, test.ControlClass);
        ASSERT_NE(control, nullptr);
        RestPointer();
        const TScreenPicture picture = SteadyPicture(control, "the control in its look");
        EXPECT_TRUE(holds(picture, test.Wanted));
    }
}

// After the keyboard was on a group row or in the filter row (clicked into, or a rate typed and Enter), a click on a
// record's amount takes it there: a digit typed next opens that cell's editor under the pointer, not the filter row's.
TEST_F(ComponentTourTest, AClickOnARecordsCellTakesTheKeyboardThereFromTheGroupRowAndTheFilterRow) {
    const RECT rect = OpenFirstSalesGroup();
    ASSERT_FALSE(IsRectEmpty(&rect));
    const auto at = [&rect](int x, int y) { return POINT{rect.left + x, rect.top + y}; };
    struct TCase {
        const char* From;
        std::function<void()> Enter;
        int RecordY;
    };
    const TCase cases[] = {
        {"the group row", [] {}, SalesFirstRecordY},
        {"the filter row, clicked",
         [&] {
             const POINT filterCell = at(SalesAmountX, SalesFilterRowY);
             acceptance::ClickAt(filterCell);
             Program->WaitUntil("the filter row's editor under the pointer", [filterCell] {
                 const RECT editor = acceptance::ScreenRectOf(FocusedWindow());
                 return PtInRect(&editor, filterCell) != FALSE;
             });
         },
         SalesSecondRecordY},
        {"the filter row, a rate typed and Enter",
         [&] {
             acceptance::ClickAt(at(SalesRateX, SalesFilterRowY));
             acceptance::TypeText(L"0.13");
             acceptance::PressKey(VK_RETURN);
         },
         SalesFirstRecordY},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.From);
        test.Enter();
        const POINT cell = at(SalesAmountX, test.RecordY);
        acceptance::ClickAt(cell);
        acceptance::TypeText(L"7");
        Program->WaitUntil("the record's editor holding the typed digit under the pointer", [cell] {
            HWND focused = FocusedWindow();
            const RECT editor = acceptance::ScreenRectOf(focused);
            return PtInRect(&editor, cell) != FALSE && acceptance::TextOf(focused) == L"7";
        });
        acceptance::PressKey(VK_ESCAPE);
        acceptance::PressKey(VK_ESCAPE);
    }
    RestPointer();
    SteadyPicture(Window, "the grid after the clicks", KeptPicture("GridClickedFromFilterRow"));
}

// A rate typed into the filter row and left in its editor, then a click on a sales record: the rate filters first,
// and the click acts on the record it was aimed at, found where the filter moved it (what is typed next goes into
// that record's amount, in its editor there); a record the rate filters away gets nothing, and what is typed next
// stays in the filter row. Page Down instead of the click takes the keyboard to the first record left; a click on a
// column's header, which sorts the records, leaves it in the filter row.
TEST_F(ComponentTourTest, ARateLeftInTheFilterRowFiltersBeforeTheClickedRecordTakesTheKeyboard) {
    const RECT rect = OpenFirstSalesGroup();
    ASSERT_FALSE(IsRectEmpty(&rect));
    const auto at = [&rect](int x, int y) { return POINT{rect.left + x, rect.top + y}; };
    const auto recordAt = [&at](int x, int row) { return at(x, SalesFirstRecordY + row * SalesRowHeight); };
    // The rates of the first records, read down the rate column (the last but one).
    acceptance::PressKey(VK_DOWN);
    acceptance::PressKey(VK_END);
    acceptance::PressKey(VK_LEFT);
    std::vector<std::wstring> rates;
    for (int row = 0; row < SalesRatesRead; ++row) {
        rates.push_back(FocusedCellText(recordAt(SalesRateX, row)));
        acceptance::PressKey(VK_DOWN);
    }
    // The rate of the first record below one of another rate, which the filter takes away: the record moves up to
    // the row after the records of its rate above it. Not the rate 0, which the filter row's completion would turn
    // into the first rate beginning with it.
    const auto movesUp = [&rates](int row) {
        return rates[row] != L"0" && std::count(rates.begin(), rates.begin() + row, rates[row]) < row;
    };
    int kept = 1;
    while (kept < SalesRatesRead && !movesUp(kept)) {
        ++kept;
    }
    ASSERT_LT(kept, SalesRatesRead) << "no record of the first ones moves up, rates read: " << [&rates] {
        std::string read;
        for (const std::wstring& rate : rates) {
            read += "'" + acceptance::Utf8(rate) + "' ";
        }
        return read;
    }();
    const std::wstring rate = rates[kept];
    const int keptRowFiltered = static_cast<int>(std::count(rates.begin(), rates.begin() + kept, rate));
    const int removed = static_cast<int>(
        std::find_if(rates.begin(), rates.end(), [&](const std::wstring& other) { return other != rate; }) -
        rates.begin());
    const POINT filterCell = at(SalesRateX, SalesFilterRowY);
    const auto typeRateIntoFilterRow = [&filterCell](const std::wstring& text) {
        acceptance::ClickAt(filterCell);
        Program->WaitUntil("the filter row's editor",
                           [&filterCell] { return CellEditorTextAt(filterCell).has_value(); });
        // The cell's text goes first: no rate is longer than four characters.
        acceptance::PressKey(VK_END);
        PressKeyTimes(VK_BACK, 8);
        acceptance::TypeText(text);
    };

    // Each step starts from the rate cleared, the records standing where they stood, and leaves the rate typed in the
    // filter row without Enter; the digit typed next must land where the step took the keyboard.
    struct TStep {
        const char* What;
        std::function<void()> Leave;
        POINT DigitAt;
        const char* Picture;
    };
    const TStep steps[] = {
        {"a click on a record of the rate, which the filter moves up",
         [&] { acceptance::ClickAt(recordAt(SalesAmountX, kept)); }, recordAt(SalesAmountX, keptRowFiltered),
         "GridClickedWithRateLeftInFilterRow"},
        {"a click on a record of another rate, which the filter takes away: the digit stays in the filter row",
         [&] { acceptance::ClickAt(recordAt(SalesAmountX, removed)); }, filterCell, "GridClickedOnRecordFilteredAway"},
        {"Page Down, to the first record left, past the group's row", [] { acceptance::PressKey(VK_NEXT); },
         recordAt(SalesRateX, 0), "GridPageDownWithRateLeftInFilterRow"},
        // Last: the sort moves the records the steps before count on.
        {"a click on the amount's header, which sorts: the digit stays in the filter row",
         [&] { acceptance::ClickAt(at(SalesAmountX, SalesHeaderY)); }, filterCell,
         "GridHeaderClickedWithRateLeftInFilterRow"},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        typeRateIntoFilterRow(L"");
        acceptance::PressKey(VK_RETURN);
        typeRateIntoFilterRow(rate);
        step.Leave();
        acceptance::TypeText(L"7");
        Program->WaitUntil(std::string("the typed digit after ") + step.What,
                           [&step] { return CellEditorTextAt(step.DigitAt) == std::optional<std::wstring>(L"7"); });
        acceptance::PressKey(VK_ESCAPE);
        acceptance::PressKey(VK_ESCAPE);
        RestPointer();
        SteadyPicture(Window, step.What, KeptPicture(step.Picture));
    }
}

// A look switch leaves a memo holding ten million characters as the user left it, its page shown or not: the same
// lines in sight and the same selection, and in the first look again the same picture.
TEST_F(ComponentTourTest, ALookSwitchKeepsTheLinesAndSelectionOfAMemoHoldingALongText) {
    const std::vector<HWND> looks = LookButtons();
    ASSERT_GE(looks.size(), 2u);
    acceptance::ClickWindow(looks.front());
    HWND sheet = ShowTab(L"Memo");
    ASSERT_NE(sheet, nullptr);
    HWND memo = ControlOn(sheet, L"TuiMemo");
    ASSERT_NE(memo, nullptr);
    acceptance::ClickWindow(memo);
    Program->WaitUntil("the memo's focus", [memo] { return IsChild(memo, FocusedWindow()) != FALSE; });
    HWND text = FocusedWindow();
    acceptance::PressKey(VK_END, true);
    acceptance::PutTextOnClipboard(LongMemoText());
    acceptance::PressKey('V', true);
    Program->WaitUntil("the pasted text", [text] {
        return static_cast<size_t>(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0)) > LongMemoLength;
    });
    // The user reads some pages down from the top and selects two lines.
    acceptance::PressKey(VK_HOME, true);
    PressKeyTimes(VK_NEXT, 40);
    PressShiftedKey(VK_DOWN);
    PressShiftedKey(VK_DOWN);
    Program->WaitUntil("two lines selected", [text] {
        const ui_test::TEditWindowView view = ui_test::EditWindowViewOf(text);
        const auto lineOf = [text](DWORD position) { return SendMessageW(text, EM_LINEFROMCHAR, position, 0); };
        return view.FirstLine > 0 && lineOf(view.SelEnd) - lineOf(view.SelStart) == 2;
    });
    const ui_test::TEditWindowView read = ui_test::EditWindowViewOf(text);
    // Compared as the memo shows when its page is chosen again: without the focus, so without the caret.
    ShowTab(L"Memo");
    RestPointer();
    const TScreenPicture before = SteadyPicture(memo, "the memo read", KeptPicture("MemoRead"));
    const RECT lookBar{acceptance::ScreenRectOf(Window).left, acceptance::ScreenRectOf(looks.front()).top,
                       acceptance::ScreenRectOf(Window).right, acceptance::ScreenRectOf(looks.front()).bottom};
    const TScreenPicture firstLook = Screen.Capture(lookBar);
    for (const wchar_t* shown : {L"Memo", L"Image"}) {
        SCOPED_TRACE(acceptance::Utf8(shown));
        ShowTab(shown);
        for (size_t look = 1; look <= looks.size(); ++look) {
            acceptance::ClickWindow(looks[look % looks.size()]);
        }
        RestPointer();
        Program->WaitUntil("the first look again", [&] { return Screen.Capture(lookBar).Pixels == firstLook.Pixels; });
        ShowTab(L"Memo");
        EXPECT_EQ(ui_test::EditWindowViewOf(text), read);
        RestPointer();
        EXPECT_EQ(SteadyPicture(memo, "the memo after the looks").Pixels, before.Pixels);
    }
}

// The Mail editor takes a plain address as a mail address, the Web editor a plain host as a web address.
TEST_F(ComponentTourTest, TheLinkEditorsPutTheirOwnSchemeBeforeAPlainAddress) {
    HWND sheet = ShowTabInFirstLook(L"Hyperlink");
    ASSERT_NE(sheet, nullptr);
    struct TCase {
        size_t Editor;
        const wchar_t* Typed;
        const wchar_t* Link;
    };
    const TCase cases[] = {{0, L"www.example.com", L"http://www.example.com"},
                           {1, L"sales@example.com", L"mailto:sales@example.com"}};
    for (const TCase& test : cases) {
        SCOPED_TRACE(acceptance::Utf8(test.Typed));
        HWND editor = ControlOn(sheet, L"TuiHyperLinkEdit", test.Editor);
        ASSERT_NE(editor, nullptr);
        acceptance::ClickWindow(editor);
        Program->WaitUntil("the editor's focus", [editor] { return IsChild(editor, FocusedWindow()) != FALSE; });
        HWND text = FocusedWindow();
        acceptance::PressKey(VK_END);
        PressKeyTimes(VK_BACK, static_cast<int>(acceptance::TextOf(text).size()));
        acceptance::TypeText(test.Typed);
        // Leaving the editor commits the text.
        acceptance::ClickWindow(ControlOn(sheet, L"TuiHyperLinkEdit", 1 - test.Editor));
        Program->WaitUntil("the committed link", [&] { return acceptance::TextOf(text) == test.Link; });
    }
}

} // namespace
