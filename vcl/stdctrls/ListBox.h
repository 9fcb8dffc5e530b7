#pragma once
// TCustomListBox and TListBox: the Windows list box as a framework control. Items keeps the strings (and an object
// per string) whether or not the window exists, and every change reaches the window at once; a virtual list box may
// instead keep only its count and show lines kept elsewhere (SetCount with OnData, or SetLines), read one at a time
// when painted, measured or searched. An owner-draw list box (fixed or variable item heights) draws its items through
// DrawItem (OnDrawItem, or the text on the brush) and asks MeasureItem for the heights, when its parent reflects
// WM_DRAWITEM and WM_MEASUREITEM back to it.

#include "rtl/text/StringList.h"
#include "vcl/controls/ControlCanvas.h"
#include "vcl/controls/WinControl.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vcl {

class TCustomListBox;

// The virtual styles keep only the count in the window (the strings stay in Items, or the lines are kept elsewhere),
// for lists of many thousands that must fill at once: lbVirtual draws its items in the standard look, one font line
// high; lbVirtualOwnerDraw draws them through OnDrawItem, ItemHeight high.
enum TListBoxStyle : uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };

// odComboBoxEdit: the item is drawn in a combo box's edit field rather than in its list.
enum TOwnerDrawStateFlag : uint8_t {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odDefault,
    odComboBoxEdit
};
using TOwnerDrawState = rtl::TSmallSet<TOwnerDrawStateFlag>;

using TDrawItemEvent =
    std::function<void(rtl::TObject* sender, int32_t index, const TRect& rect, TOwnerDrawState state)>;
using TMeasureItemEvent = std::function<void(rtl::TObject* sender, int32_t index, int32_t& height)>;
// The text of a line kept outside the list box; it stays valid until the next line is asked or the lines change.
using TListBoxLineText = std::function<rtl::UnicodeStringView(int32_t index)>;
// The data of a line of a virtual list box that keeps only its count: its text, its object, and the line a typed
// prefix finds (-1 for none).
using TLBGetDataEvent = std::function<void(TWinControl* control, int32_t index, rtl::UnicodeString& data)>;
using TLBGetDataObjectEvent = std::function<void(TWinControl* control, int32_t index, rtl::TObject*& object)>;
using TLBFindDataEvent = std::function<int32_t(TWinControl* control, rtl::UnicodeStringView findString)>;

// The strings of a list box: kept here, and passed on to the window whenever it exists.
class TListBoxStrings : public rtl::TStringList {
public:
    explicit TListBoxStrings(TCustomListBox& listBox) : FListBox(listBox) {}

    int32_t AddObject(rtl::UnicodeStringView text, rtl::TObject* object) override;
    void InsertObject(int32_t index, rtl::UnicodeStringView text, rtl::TObject* object) override;
    void Delete(int32_t index) override;
    void Clear() override;
    void Put(int32_t index, rtl::UnicodeStringView text) override;
    void Sort() override;
    void CustomSort(const rtl::TStringListSortCompare& compare) override;
    // Adds a line the window shows already: it hears nothing of it.
    void AddShownLine(rtl::UnicodeStringView text) { TStringList::AddObject(text, nullptr); }

private:
    // The window exists and takes each change as it comes.
    bool WindowFollows() const;

    TCustomListBox& FListBox;
};

// A Windows list box. Columns above 0 lays the items out in columns of that many to the client width, scrolled
// sideways; ScrollWidth is the width the horizontal bar scrolls over (0: none); TabWidth above 0 expands tabs in the
// items to stops of that many dialog units.
class TCustomListBox : public TWinControl {
    RTL_DECLARE_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(rtl::TComponent* owner);
    ~TCustomListBox() override;

    void Dispatch(TMessage& message) override;

    // The lines as strings. Lines kept elsewhere (SetLines, SetCount) are copied here when Items is asked, or when the
    // style becomes one that is not virtual, and the list box keeps the copy as its own lines from then on.
    rtl::TStringList& Items() const;
    // The items become a copy of items, passed to the window in one go rather than one by one.
    void ReplaceItems(const rtl::TStringList& items);
    // The items become what fill adds to them once they are cleared, passed to the window in one go.
    void ReplaceItems(const std::function<void(rtl::TStringList& items)>& fill);
    // A virtual list box shows count lines kept elsewhere, without a copy: OnData, or lineText where OnData is
    // unassigned, is asked for a line when it is painted, measured or searched. The items are cleared; the window
    // takes the count.
    void SetLines(int32_t count, TListBoxLineText lineText);
    int32_t Count() const;
    // A virtual list box keeps only count, its lines read through OnData (the items are cleared); only a virtual list
    // box takes a count.
    void SetCount(int32_t count);
    // The text of a line, from the items or from where the lines are kept.
    rtl::UnicodeStringView ItemText(int32_t index) const;
    // The object of a line, from the items or, for lines kept elsewhere, from OnDataObject (none without it).
    rtl::TObject* ItemObject(int32_t index) const;
    // The first line that begins with prefix, in any case; -1 when none. A virtual list box asks OnDataFind when
    // assigned; otherwise, as its window keeps no texts to search, its lines are searched here.
    int32_t FindItemStartingWith(rtl::UnicodeStringView prefix);
    // The first line whose text is text, in any case; -1 when none. A virtual list box asks OnDataFind when assigned.
    int32_t FindItemText(rtl::UnicodeStringView text);
    void Clear();
    // The selected item (the focused one of a multi-select list box), -1 for none.
    int32_t ItemIndex();
    void SetItemIndex(int32_t value);
    // The first visible item.
    int32_t TopIndex();
    void SetTopIndex(int32_t value);
    bool Selected(int32_t index);
    void SetSelected(int32_t index, bool value);
    int32_t SelCount();
    // The item at a client point; with existing, -1 below the last item (else the count).
    int32_t ItemAtPos(TPoint point, bool existing);
    TRect ItemRect(int32_t index);

    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle value);
    // Whether the items are drawn through DrawItem's handlers: lbVirtual keeps the standard look, its window being
    // owner-drawn only because it keeps no strings.
    bool DrawsThroughOnDrawItem() const { return FStyle != lbVirtual; }
    // The height of the items of a fixed owner-draw list box (others measure theirs).
    int32_t ItemHeight();
    void SetItemHeight(int32_t value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    // How several items are selected: with Shift and Ctrl (extended), or each click toggling an item.
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool value);
    int32_t Columns() const { return FColumns; }
    // Negative counts are ignored.
    void SetColumns(int32_t value);
    int32_t ScrollWidth() const { return FScrollWidth; }
    void SetScrollWidth(int32_t value);
    int32_t TabWidth() const { return FTabWidth; }
    void SetTabWidth(int32_t value);
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value);
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool value);
    // Whether typing selects the item that begins with what was typed.
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool value) { FAutoComplete = value; }

    TCanvas& Canvas() const { return *FCanvas; }

    const TDrawItemEvent& OnDrawItem() const { return FOnDrawItem; }
    void SetOnDrawItem(TDrawItemEvent handler) { FOnDrawItem = std::move(handler); }
    const TMeasureItemEvent& OnMeasureItem() const { return FOnMeasureItem; }
    void SetOnMeasureItem(TMeasureItemEvent handler) { FOnMeasureItem = std::move(handler); }
    // The lines of a virtual list box that keeps only its count; a new handler repaints them.
    const TLBGetDataEvent& OnData() const { return FOnData; }
    void SetOnData(TLBGetDataEvent handler);
    const TLBGetDataObjectEvent& OnDataObject() const { return FOnDataObject; }
    void SetOnDataObject(TLBGetDataObjectEvent handler) { FOnDataObject = std::move(handler); }
    const TLBFindDataEvent& OnDataFind() const { return FOnDataFind; }
    void SetOnDataFind(TLBFindDataEvent handler) { FOnDataFind = std::move(handler); }

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWindowHandle() override;
    // Draws an item of an owner-draw list box on Canvas: OnDrawItem, or the item's text on the brush.
    virtual void DrawItem(int32_t index, const TRect& rect, TOwnerDrawState state);
    // The height of an item of a variable owner-draw list box: OnMeasureItem may change it.
    virtual void MeasureItem(int32_t index, int32_t& height);
    void Resize() override;
    // Paints the item a CN_DRAWITEM names; focusRect adds the focus rectangle to the focused item.
    void PaintDrawItemMessage(TMessage& message, bool focusRect);

private:
    friend class TListBoxStrings;

    void CNCommand(TMessage& message);
    void CNDrawItem(TMessage& message);
    void CNMeasureItem(TMessage& message);
    void FillWindow();
    static bool IsVirtualStyle(TListBoxStyle style) { return style == lbVirtual || style == lbVirtualOwnerDraw; }
    bool IsVirtual() const { return IsVirtualStyle(FStyle); }
    bool HasFixedItemHeight() const { return FStyle == lbOwnerDrawFixed || FStyle == lbVirtualOwnerDraw; }
    bool ShowsLinesKeptElsewhere() const { return FKeepsOnlyCount; }
    // Lines kept elsewhere replace the items.
    void KeepOnlyCount(int32_t count, TListBoxLineText lineText);
    rtl::UnicodeStringView LineKeptElsewhere(int32_t index) const;
    // The answer of OnDataFind, -1 when it names no line.
    int32_t DataFound(rtl::UnicodeStringView text);
    // The height of a line of the standard look in the font.
    int32_t FontLineHeight();
    // lbVirtual's lines follow the font.
    void CMFontChanged(TMessage& message);
    // The lines kept elsewhere become the items.
    void CopyLinesToItems() const;
    // The window of a virtual list box takes the count of the items.
    void SyncVirtualCount();
    void UpdateColumnWidth();
    void ApplyWindowSettings();
    intptr_t Send(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0);

    std::unique_ptr<TListBoxStrings> FItems;
    // While set, the list box keeps only FLineCount: the lines come from OnData, or FLineText without it; they are let
    // go once they are copied to the items.
    mutable bool FKeepsOnlyCount = false;
    mutable TListBoxLineText FLineText;
    mutable int32_t FLineCount = 0;
    // The text OnData gave last.
    mutable rtl::UnicodeString FDataText;
    std::unique_ptr<TControlCanvas> FCanvas;
    TListBoxStyle FStyle = lbStandard;
    // While set, changes of the items wait for FillWindow.
    bool FReplacingItems = false;
    int32_t FItemHeight = 16;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    int32_t FColumns = 0;
    int32_t FScrollWidth = 0;
    int32_t FTabWidth = 0;
    bool FIntegralHeight = false;
    bool FAutoComplete = true;
    int32_t FSavedItemIndex = -1; // kept while the window is recreated
    TDrawItemEvent FOnDrawItem;
    TMeasureItemEvent FOnMeasureItem;
    TLBGetDataEvent FOnData;
    TLBGetDataObjectEvent FOnDataObject;
    TLBFindDataEvent FOnDataFind;
};

// The list box components place on forms.
class TListBox : public TCustomListBox {
    RTL_DECLARE_CLASS(TListBox, TCustomListBox)
public:
    using TCustomListBox::TCustomListBox;
};

} // namespace vcl
