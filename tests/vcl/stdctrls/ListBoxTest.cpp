// The list box: items that live without the window and follow into it, owner-draw items drawn and measured by the
// control, the top index, selection by mouse, a window recreated with its items, a virtual list showing lines kept
// elsewhere, and one keeping only its count whose lines, objects and searches its events answer.

#include "vcl/stdctrls/ListBox.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "tests/support/ui/DibSurface.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/SyntheticInput.h"
#include "tests/support/ui/TestForms.h"
#include "tests/vcl/TestControls.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// The colour an owner-drawn item of index paints itself in.
vcl::TColor ItemColor(int32_t index) {
    constexpr vcl::TColor colors[] = {vcl::clRed, vcl::clLime, vcl::clBlue, vcl::clYellow};
    return colors[index % 4];
}

vcl::TListBox* AddListBox(vcl::TWinControl& parent, int itemCount) {
    auto* list = vcl_test::AddControl<vcl::TListBox>(parent, u"List", vcl::Bounds(10, 10, 120, 100));
    for (int i = 0; i < itemCount; ++i) {
        list->Items().Add(u"Item " + rtl::UnicodeString(1, static_cast<char16_t>(u'A' + i)));
    }
    return list;
}

TEST(ListBox, ItemsAddedBeforeTheWindowExistReachItAndFollowEveryChange) {
    auto form = ui_test::CreateTestForm();
    auto* list = AddListBox(*form, 3);
    list->SetItemIndex(1);
    ui_test::ShowTestForm(*form);
    ASSERT_TRUE(list->HandleAllocated());
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->Items().Insert(0, u"First");
    list->Items().Delete(3);
    list->Items().Put(1, u"中文项目");
    wchar_t text[32] = {};
    SendMessageW(list->Handle(), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"中文项目");
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 3);
    list->SetSorted(true);
    SendMessageW(list->Handle(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"First");
    EXPECT_EQ(list->Items().Add(u"AAA"), 0) << "a sorted list inserts in order";
    SendMessageW(list->Handle(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"AAA");

    list->SetItemIndex(2);
    list->SetMultiSelect(true);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 4) << "a new window takes the items";
    EXPECT_EQ(list->ItemIndex(), 2);
    list->Clear();
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 0);
}

TEST(ListBox, OwnerDrawnItemsPaintThemselvesFromTheTopIndex) {
    auto form = ui_test::ShowNewTestForm();
    auto* list = AddListBox(*form, 20);
    std::set<int32_t> drawn;
    list->SetStyle(vcl::lbOwnerDrawFixed);
    list->SetItemHeight(12);
    list->SetOnDrawItem([&](rtl::TObject*, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState) {
        drawn.insert(index);
        list->Canvas().Brush().SetColor(ItemColor(index));
        list->Canvas().FillRect(rect);
    });
    list->SetTopIndex(5);
    EXPECT_EQ(list->TopIndex(), 5);
    EXPECT_EQ(list->ItemRect(5).Height(), 12);
    ui_test::TDibSurface surface(list->Width(), list->Height());
    drawn.clear();
    ui_test::PaintControl(*list, surface);
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(*drawn.begin(), 5) << "nothing above the top index";
    // The surface holds the whole window: the client area starts inside the border.
    const vcl::TRect first = list->ItemRect(5);
    const vcl::TPoint clientOrigin = list->ClientOrigin();
    const vcl::TPoint windowOrigin = form->ClientToScreen({list->Left(), list->Top()});
    const int dx = clientOrigin.X - windowOrigin.X;
    const int dy = clientOrigin.Y - windowOrigin.Y;
    EXPECT_EQ(surface.Pixel(dx + first.Left + 4, dy + first.Top + 4), ItemColor(5));
    EXPECT_EQ(surface.Pixel(dx + first.Left + 4, dy + first.Top + 16), ItemColor(6));
    const std::vector<uint32_t> once = surface.Pixels();
    ui_test::PaintControl(*list, surface);
    EXPECT_EQ(surface.Pixels(), once) << "painting twice gives the same pixels";
}

TEST(ListBox, VariableOwnerDrawItemsTakeTheHeightsTheyMeasure) {
    auto form = ui_test::ShowNewTestForm();
    auto* list = vcl_test::AddControl<vcl::TListBox>(*form, u"List", vcl::Bounds(10, 10, 120, 100));
    std::vector<int32_t> measured;
    list->SetOnMeasureItem([&](rtl::TObject*, int32_t index, int32_t& height) {
        measured.push_back(index);
        height = 10 + 2 * index;
    });
    list->SetStyle(vcl::lbOwnerDrawVariable);
    for (const char16_t* text : {u"a", u"b", u"c"}) {
        list->Items().Add(text);
    }
    EXPECT_EQ(measured, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(list->ItemRect(0).Height(), 10);
    EXPECT_EQ(list->ItemRect(2).Height(), 14);
    EXPECT_EQ(list->ItemRect(2).Top, 22);
}

TEST(ListBox, AClickSelectsTheItemUnderThePointerAndFiresOnClick) {
    auto form = ui_test::ShowNewTestForm();
    auto* list = AddListBox(*form, 5);
    int clicks = 0;
    list->SetOnClick([&](rtl::TObject*) { ++clicks; });
    const vcl::TRect third = list->ItemRect(2);
    ui_test::Click(*list, {third.Left + 5, third.Top + 2});
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_GE(clicks, 1) << "the selection changed";
    EXPECT_TRUE(list->Selected(2));
    EXPECT_EQ(list->ItemAtPos({third.Left + 5, third.Top + 2}, true), 2);
    EXPECT_EQ(list->ItemAtPos({5, 95}, true), -1) << "below the last item";
    EXPECT_EQ(list->ItemAtPos({5, 95}, false), 5);
    EXPECT_THROW(list->Selected(9), rtl::EListError);
    // The pointer leaves the test forms' area, where later tests do not expect it.
    SetCursorPos(0, 0);
}

// Many thousands of items: the window of a virtual list keeps their count and draws each from Items; a list of
// strings takes a replacement of all its items at once as well.
TEST(ListBox, ReplacedItemsReachAVirtualListAsTheirCountAndAStringListAsTheirTexts) {
    auto form = ui_test::ShowNewTestForm();
    auto* list = AddListBox(*form, 3);
    rtl::TStringList many;
    for (int i = 0; i < 50000; ++i) {
        many.Add(u"Value " + rtl::UnicodeString(1, static_cast<char16_t>(u'A' + i % 26)));
    }
    list->ReplaceItems(many);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 50000);
    wchar_t text[32] = {};
    SendMessageW(list->Handle(), LB_GETTEXT, 27, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"Value B");

    std::set<int32_t> drawn;
    list->SetStyle(vcl::lbVirtualOwnerDraw);
    list->SetItemHeight(12);
    list->SetOnDrawItem([&](rtl::TObject*, int32_t index, const vcl::TRect& rect, vcl::TOwnerDrawState) {
        drawn.insert(index);
        list->Canvas().Brush().SetColor(ItemColor(index));
        list->Canvas().FillRect(rect);
    });
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 50000) << "a new window takes the count";
    many.Clear();
    for (int i = 0; i < 60000; ++i) {
        many.Add(u"Code");
    }
    list->ReplaceItems(many);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 60000);
    list->Items().Add(u"Last");
    list->Items().Delete(0);
    list->Items().Insert(0, u"First");
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 60001);
    list->SetTopIndex(59996);
    EXPECT_EQ(list->ItemRect(60000).Height(), 12);
    ui_test::TDibSurface surface(list->Width(), list->Height());
    drawn.clear();
    ui_test::PaintControl(*list, surface);
    ASSERT_FALSE(drawn.empty());
    EXPECT_GE(*drawn.begin(), list->TopIndex());
    EXPECT_EQ(*drawn.rbegin(), 60000) << "the last item is drawn";
    const vcl::TRect last = list->ItemRect(60000);
    ui_test::Click(*list, {last.Left + 5, last.Top + 2});
    EXPECT_EQ(list->ItemIndex(), 60000);
    EXPECT_EQ(list->Items().Get(list->ItemIndex()), u"Last");
    list->Clear();
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 0);
    SetCursorPos(0, 0);
}

// Lines kept elsewhere: the window takes their count, each line is read where it is kept when it is painted or
// searched, and asking for Items copies them, after which the list keeps its copy.
TEST(ListBox, AVirtualListShowsLinesKeptElsewhereUntilItsItemsAreAskedFor) {
    auto form = ui_test::ShowNewTestForm();
    auto* list = AddListBox(*form, 3);
    EXPECT_THROW(list->SetLines(1, [](int32_t) { return rtl::UnicodeStringView(u"x"); }), rtl::EInvalidOperation)
        << "a window keeping strings shows its own";
    list->SetStyle(vcl::lbVirtualOwnerDraw);
    std::vector<rtl::UnicodeString> kept;
    for (int i = 0; i < 30000; ++i) {
        kept.push_back((i % 2 ? u"Plum " : u"pear ") + rtl::UnicodeString(1, static_cast<char16_t>(u'A' + i % 26)));
    }
    std::set<int32_t> read;
    list->SetLines(static_cast<int32_t>(kept.size()), [&](int32_t index) {
        read.insert(index);
        return rtl::UnicodeStringView(kept[static_cast<size_t>(index)]);
    });
    EXPECT_EQ(list->Count(), 30000);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 30000);
    EXPECT_EQ(list->ItemText(3), u"Plum D");
    EXPECT_THROW(list->ItemText(30000), rtl::EListError);

    std::map<int32_t, rtl::UnicodeString> drawn;
    list->SetOnDrawItem([&](rtl::TObject*, int32_t index, const vcl::TRect&, vcl::TOwnerDrawState) {
        drawn[index] = rtl::UnicodeString(list->ItemText(index));
    });
    list->SetTopIndex(100);
    read.clear();
    ui_test::TDibSurface surface(list->Width(), list->Height());
    ui_test::PaintControl(*list, surface);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.begin()->first, 100);
    EXPECT_EQ(drawn.begin()->second, kept[100]);
    EXPECT_LT(read.size(), 100u) << "only the painted lines are read";

    struct TSearch {
        const char16_t* Prefix;
        int32_t Found;
    };
    for (const TSearch& search :
         {TSearch{u"PEAR", 0}, TSearch{u"plum b", 1}, TSearch{u"pear c", 2}, TSearch{u"fig", -1}}) {
        EXPECT_EQ(list->FindItemStartingWith(search.Prefix), search.Found) << rtl::UnicodeToUtf8(search.Prefix);
    }

    EXPECT_EQ(list->Items().Count(), 30000);
    EXPECT_EQ(list->Items().Get(29999), kept[29999]);
    kept.clear();
    EXPECT_EQ(list->ItemText(5), u"Plum F") << "the copy stays when the lines kept elsewhere go";
    list->Items().Add(u"Last");
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 30001);
    list->SetLines(2, [](int32_t index) { return rtl::UnicodeStringView(index == 0 ? u"One" : u"Two"); });
    EXPECT_EQ(list->Items().Count(), 2) << "new lines replace the items";
    list->SetLines(4, [](int32_t) { return rtl::UnicodeStringView(u"Four"); });
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 0);
}

// The pixels of rect that are not the colour background.
size_t PixelsOtherThan(const ui_test::TDibSurface& surface, const vcl::TRect& rect, vcl::TColor background) {
    const std::vector<vcl::TColor> pixels = surface.PixelsIn(rect);
    return static_cast<size_t>(std::count_if(pixels.begin(), pixels.end(), [&](vcl::TColor pixel) {
        return pixel != static_cast<vcl::TColor>(vcl::ColorToRGB(background));
    }));
}

// An lbVirtual list keeping only its count: OnData gives the text of each painted line, drawn in the standard look at
// the standard height whatever OnDrawItem says; OnDataObject gives the objects, OnDataFind answers the searches (an
// answer naming no line finds nothing), and without it the lines OnData gives are searched.
TEST(ListBox, AVirtualListKeepingOnlyItsCountReadsItsLinesObjectsAndSearchesThroughItsEvents) {
    auto form = ui_test::ShowNewTestForm();
    auto* list = AddListBox(*form, 3);
    EXPECT_THROW(list->SetCount(5), rtl::EInvalidOperation) << "a window keeping strings counts its own";
    const int32_t standardHeight = list->ItemHeight();
    list->SetStyle(vcl::lbVirtual);
    int ownerDrawn = 0;
    list->SetOnDrawItem([&](rtl::TObject*, int32_t, const vcl::TRect&, vcl::TOwnerDrawState) { ++ownerDrawn; });
    std::set<int32_t> asked;
    list->SetOnData([&](vcl::TWinControl* control, int32_t index, rtl::UnicodeString& data) {
        EXPECT_EQ(control, list);
        asked.insert(index);
        data = index % 2 ? u"" : u"Row " + rtl::IntToStr(index);
    });
    list->SetCount(10000);
    EXPECT_EQ(list->Count(), 10000);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 10000);
    EXPECT_EQ(list->ItemText(12), u"Row 12");
    EXPECT_THROW(list->ItemText(10000), rtl::EListError);
    EXPECT_EQ(list->ItemRect(0).Height(), standardHeight) << "one line of the font, as a standard window";

    list->SetTopIndex(100);
    asked.clear();
    ui_test::TDibSurface surface(list->Width(), list->Height());
    ui_test::PaintControl(*list, surface);
    const int32_t shown = list->ClientHeight() / standardHeight + 1;
    ASSERT_FALSE(asked.empty());
    EXPECT_GE(*asked.begin(), 100);
    EXPECT_LE(*asked.rbegin(), 100 + shown) << "only the shown lines are asked";
    for (int32_t index = 100; index < 100 + shown - 1; ++index) {
        const size_t inked = PixelsOtherThan(surface, list->ItemRect(index), vcl::clWindow);
        EXPECT_EQ(inked > 0, index % 2 == 0) << "line " << index << " shows the text OnData gives";
    }
    EXPECT_EQ(ownerDrawn, 0) << "lbVirtual keeps the standard look";

    rtl::TObject objects[3];
    EXPECT_EQ(list->ItemObject(4), nullptr) << "no handler, no object";
    list->SetOnDataObject(
        [&](vcl::TWinControl*, int32_t index, rtl::TObject*& object) { object = &objects[index % 3]; });
    EXPECT_EQ(list->ItemObject(4), &objects[1]);

    struct TSearch {
        const char16_t* Text;
        int32_t StartingWith;
        int32_t Exactly;
    };
    for (const TSearch& search : {TSearch{u"row 1", 10, -1}, TSearch{u"ROW 4", 4, 4}, TSearch{u"fig", -1, -1}}) {
        EXPECT_EQ(list->FindItemStartingWith(search.Text), search.StartingWith) << rtl::UnicodeToUtf8(search.Text);
        EXPECT_EQ(list->FindItemText(search.Text), search.Exactly) << rtl::UnicodeToUtf8(search.Text);
    }
    std::vector<rtl::UnicodeString> sought;
    const std::map<rtl::UnicodeString, int32_t> answers = {{u"r", 42}, {u"past", 10000}, {u"before", -7}};
    list->SetOnDataFind([&](vcl::TWinControl*, rtl::UnicodeStringView text) {
        sought.emplace_back(text);
        return answers.at(rtl::UnicodeString(text));
    });
    EXPECT_EQ(list->FindItemStartingWith(u"r"), 42);
    EXPECT_EQ(list->FindItemText(u"past"), -1);
    EXPECT_EQ(list->FindItemStartingWith(u"before"), -1);
    EXPECT_EQ(sought, (std::vector<rtl::UnicodeString>{u"r", u"past", u"before"}));

    list->Font().SetSize(list->Font().Size() * 2);
    EXPECT_GT(list->ItemRect(0).Height(), standardHeight) << "the lines follow the font";

    asked.clear();
    list->SetStyle(vcl::lbVirtualOwnerDraw);
    EXPECT_EQ(list->Count(), 10000);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCOUNT, 0, 0), 10000);
    EXPECT_LT(asked.size(), 100u) << "another virtual style keeps only the count too";

    // Lines kept elsewhere come from OnData while it is assigned, and from their own function again without it.
    list->SetLines(2, [](int32_t) { return rtl::UnicodeStringView(u"Kept"); });
    EXPECT_EQ(list->ItemText(0), u"Row 0");
    list->SetOnData({});
    EXPECT_EQ(list->ItemText(0), u"Kept");
    list->SetCount(3);
    EXPECT_EQ(list->ItemText(2), u"Kept") << "a new count keeps where the lines are read";
    EXPECT_EQ(list->Items().Count(), 3);
    EXPECT_EQ(list->Items().Get(1), u"Kept") << "asked for, the lines become the items";
}

} // namespace
