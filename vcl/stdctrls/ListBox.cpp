#include "vcl/stdctrls/ListBox.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringUtils.h"
#include "vcl/system/Win32.h"

#include <algorithm>

namespace vcl {

namespace {

TOwnerDrawState OwnerDrawStateOf(UINT itemState) {
    TOwnerDrawState state;
    const struct {
        UINT Bit;
        TOwnerDrawStateFlag Flag;
    } bits[] = {{ODS_SELECTED, odSelected}, {ODS_GRAYED, odGrayed}, {ODS_DISABLED, odDisabled},
                {ODS_CHECKED, odChecked},   {ODS_FOCUS, odFocused}, {ODS_DEFAULT, odDefault}};
    for (const auto& bit : bits) {
        if (itemState & bit.Bit) {
            state.Include(bit.Flag);
        }
    }
    return state;
}

} // namespace

int32_t TListBoxStrings::AddObject(rtl::UnicodeStringView text, rtl::TObject* object) {
    const int32_t countBefore = Count();
    const int32_t index = TStringList::AddObject(text, object);
    if (Count() != countBefore && WindowFollows()) {
        if (FListBox.IsVirtual()) {
            FListBox.SyncVirtualCount();
        } else {
            const rtl::UnicodeString added(text);
            FListBox.Send(LB_INSERTSTRING, static_cast<uintptr_t>(index), reinterpret_cast<intptr_t>(added.c_str()));
        }
    }
    return index;
}

void TListBoxStrings::InsertObject(int32_t index, rtl::UnicodeStringView text, rtl::TObject* object) {
    TStringList::InsertObject(index, text, object);
    if (!WindowFollows()) {
        return;
    }
    if (FListBox.IsVirtual()) {
        FListBox.SyncVirtualCount();
        FListBox.Invalidate();
    } else {
        const rtl::UnicodeString added(text);
        FListBox.Send(LB_INSERTSTRING, static_cast<uintptr_t>(index), reinterpret_cast<intptr_t>(added.c_str()));
    }
}

void TListBoxStrings::Delete(int32_t index) {
    TStringList::Delete(index);
    if (!WindowFollows()) {
        return;
    }
    if (FListBox.IsVirtual()) {
        FListBox.SyncVirtualCount();
        FListBox.Invalidate();
    } else {
        FListBox.Send(LB_DELETESTRING, static_cast<uintptr_t>(index));
    }
}

void TListBoxStrings::Clear() {
    TStringList::Clear();
    if (WindowFollows()) {
        FListBox.Send(LB_RESETCONTENT);
    }
}

void TListBoxStrings::Put(int32_t index, rtl::UnicodeStringView text) {
    TStringList::Put(index, text);
    if (!WindowFollows()) {
        return;
    }
    if (FListBox.IsVirtual()) {
        FListBox.Invalidate();
        return;
    }
    const int32_t selected = FListBox.ItemIndex();
    FListBox.Send(LB_DELETESTRING, static_cast<uintptr_t>(index));
    FListBox.Send(LB_INSERTSTRING, static_cast<uintptr_t>(index), reinterpret_cast<intptr_t>(Get(index).c_str()));
    FListBox.SetItemIndex(selected);
}

bool TListBoxStrings::WindowFollows() const {
    return FListBox.HandleAllocated() && !FListBox.FReplacingItems;
}

void TListBoxStrings::Sort() {
    TStringList::Sort();
    FListBox.FillWindow();
}

void TListBoxStrings::CustomSort(const rtl::TStringListSortCompare& compare) {
    TStringList::CustomSort(compare);
    FListBox.FillWindow();
}

TCustomListBox::TCustomListBox(rtl::TComponent* owner)
    : TWinControl(owner), FItems(std::make_unique<TListBoxStrings>(*this)),
      FCanvas(std::make_unique<TControlCanvas>(this)) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    SetControlStyle(ControlStyle() + TControlStyle{csDoubleClicks});
}

TCustomListBox::~TCustomListBox() {
    DestroyHandle();
}

intptr_t TCustomListBox::Send(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    return SendMessageW(Handle(), msg, wParam, lParam);
}

void TCustomListBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, u"LISTBOX");
    params.Style |= WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY;
    params.Style |= IsVirtual() ? LBS_OWNERDRAWFIXED | LBS_NODATA : LBS_HASSTRINGS;
    if (FMultiSelect) {
        params.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    }
    params.Style |= FColumns > 0 ? LBS_MULTICOLUMN : 0;
    params.Style |= FTabWidth > 0 ? LBS_USETABSTOPS : 0;
    params.Style |= FIntegralHeight ? 0 : LBS_NOINTEGRALHEIGHT;
    params.Style |= FStyle == lbOwnerDrawFixed ? LBS_OWNERDRAWFIXED : 0;
    params.Style |= FStyle == lbOwnerDrawVariable ? LBS_OWNERDRAWVARIABLE : 0;
    if (Ctl3D()) {
        params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
        params.Style |= WS_BORDER;
    }
}

// The window's first measuring comes before it can be reflected here: the fixed height is set once it exists.
void TCustomListBox::CreateWnd() {
    TWinControl::CreateWnd();
    if (HasFixedItemHeight()) {
        Send(LB_SETITEMHEIGHT, 0, FItemHeight);
    } else if (FStyle == lbVirtual) {
        Send(LB_SETITEMHEIGHT, 0, FontLineHeight());
    }
    ApplyWindowSettings();
    FillWindow();
    SetItemIndex(FSavedItemIndex);
    FSavedItemIndex = -1;
}

// The window of a virtual list box draws nothing itself: its standard look is drawn here, as high as a standard
// window's lines.
int32_t TCustomListBox::FontLineHeight() {
    FCanvas->Font().Assign(&Font());
    const int32_t height = FCanvas->TextHeight(u"Qq");
    FCanvas->FreeHandle();
    return std::max(height, 1);
}

void TCustomListBox::ApplyWindowSettings() {
    if (FTabWidth > 0) {
        INT stops[] = {FTabWidth};
        Send(LB_SETTABSTOPS, 1, reinterpret_cast<intptr_t>(stops));
    }
    Send(LB_SETHORIZONTALEXTENT, static_cast<uintptr_t>(FScrollWidth));
    UpdateColumnWidth();
}

void TCustomListBox::UpdateColumnWidth() {
    if (FColumns > 0 && HandleAllocated()) {
        Send(LB_SETCOLUMNWIDTH, static_cast<uintptr_t>(std::max(ClientWidth() / FColumns, 1)));
    }
}

void TCustomListBox::Resize() {
    TWinControl::Resize();
    UpdateColumnWidth();
}

void TCustomListBox::DestroyWindowHandle() {
    FSavedItemIndex = ItemIndex();
    FCanvas->FreeHandle();
    TWinControl::DestroyWindowHandle();
}

void TCustomListBox::FillWindow() {
    if (!HandleAllocated()) {
        return;
    }
    Send(WM_SETREDRAW, FALSE);
    Send(LB_RESETCONTENT);
    if (IsVirtual()) {
        SyncVirtualCount();
    } else {
        for (int32_t i = 0; i < FItems->Count(); ++i) {
            Send(LB_ADDSTRING, 0, reinterpret_cast<intptr_t>(FItems->Get(i).c_str()));
        }
    }
    Send(WM_SETREDRAW, TRUE);
    InvalidateRect(WindowHandle(), nullptr, TRUE);
}

void TCustomListBox::SyncVirtualCount() {
    Send(LB_SETCOUNT, static_cast<uintptr_t>(Count()));
}

rtl::TStringList& TCustomListBox::Items() const {
    if (ShowsLinesKeptElsewhere()) {
        CopyLinesToItems();
    }
    return *FItems;
}

int32_t TCustomListBox::Count() const {
    return ShowsLinesKeptElsewhere() ? FLineCount : FItems->Count();
}

rtl::UnicodeStringView TCustomListBox::ItemText(int32_t index) const {
    if (!ShowsLinesKeptElsewhere()) {
        return FItems->Get(index);
    }
    if (index < 0 || index >= FLineCount) {
        throw rtl::EListError(u"List index out of bounds");
    }
    return LineKeptElsewhere(index);
}

rtl::UnicodeStringView TCustomListBox::LineKeptElsewhere(int32_t index) const {
    if (FOnData) {
        FDataText.clear();
        FOnData(const_cast<TCustomListBox*>(this), index, FDataText);
        return FDataText;
    }
    return FLineText ? FLineText(index) : rtl::UnicodeStringView();
}

rtl::TObject* TCustomListBox::ItemObject(int32_t index) const {
    if (!ShowsLinesKeptElsewhere()) {
        return FItems->GetObject(index);
    }
    if (index < 0 || index >= FLineCount) {
        throw rtl::EListError(u"List index out of bounds");
    }
    rtl::TObject* object = nullptr;
    if (FOnDataObject) {
        FOnDataObject(const_cast<TCustomListBox*>(this), index, object);
    }
    return object;
}

void TCustomListBox::CopyLinesToItems() const {
    FItems->SetCapacity(FLineCount);
    for (int32_t index = 0; index < FLineCount; ++index) {
        FItems->AddShownLine(LineKeptElsewhere(index));
    }
    FKeepsOnlyCount = false;
    FLineText = nullptr;
    FLineCount = 0;
}

void TCustomListBox::SetLines(int32_t count, TListBoxLineText lineText) {
    KeepOnlyCount(count, std::move(lineText));
}

void TCustomListBox::SetCount(int32_t count) {
    KeepOnlyCount(count, ShowsLinesKeptElsewhere() ? FLineText : nullptr);
}

void TCustomListBox::KeepOnlyCount(int32_t count, TListBoxLineText lineText) {
    if (!IsVirtual()) {
        throw rtl::EInvalidOperation(u"Only a virtual list box shows lines kept elsewhere");
    }
    ReplaceItems([&](rtl::TStringList&) {
        FKeepsOnlyCount = true;
        FLineText = std::move(lineText);
        FLineCount = std::max(count, 0);
    });
}

void TCustomListBox::SetOnData(TLBGetDataEvent handler) {
    FOnData = std::move(handler);
    if (ShowsLinesKeptElsewhere() && HandleAllocated()) {
        Invalidate();
    }
}

void TCustomListBox::Clear() {
    FKeepsOnlyCount = false;
    FLineText = nullptr;
    FLineCount = 0;
    FItems->Clear();
}

int32_t TCustomListBox::DataFound(rtl::UnicodeStringView text) {
    const int32_t found = FOnDataFind(this, text);
    return found >= 0 && found < Count() ? found : -1;
}

int32_t TCustomListBox::FindItemText(rtl::UnicodeStringView text) {
    if (IsVirtual() && FOnDataFind) {
        return DataFound(text);
    }
    for (int32_t index = 0; index < Count(); ++index) {
        if (rtl::WideSameText(ItemText(index), text)) {
            return index;
        }
    }
    return -1;
}

int32_t TCustomListBox::FindItemStartingWith(rtl::UnicodeStringView prefix) {
    if (IsVirtual() && FOnDataFind) {
        return DataFound(prefix);
    }
    if (!IsVirtual()) {
        const rtl::UnicodeString text(prefix);
        const auto found = static_cast<int32_t>(
            Send(LB_FINDSTRING, static_cast<uintptr_t>(-1), reinterpret_cast<intptr_t>(text.c_str())));
        return found == LB_ERR ? -1 : found;
    }
    for (int32_t index = 0; index < Count(); ++index) {
        if (rtl::StartsText(prefix, ItemText(index))) {
            return index;
        }
    }
    return -1;
}

void TCustomListBox::ReplaceItems(const rtl::TStringList& items) {
    if (&items != FItems.get()) {
        ReplaceItems([&items](rtl::TStringList& own) { own.AddStrings(items); });
    }
}

void TCustomListBox::ReplaceItems(const std::function<void(rtl::TStringList& items)>& fill) {
    const bool wasReplacing = FReplacingItems;
    FReplacingItems = true;
    try {
        FKeepsOnlyCount = false;
        FLineText = nullptr;
        FLineCount = 0;
        FItems->Clear();
        fill(*FItems);
    } catch (...) {
        FReplacingItems = wasReplacing;
        FillWindow();
        throw;
    }
    FReplacingItems = wasReplacing;
    FillWindow();
}

int32_t TCustomListBox::ItemIndex() {
    if (!HandleAllocated()) {
        return FSavedItemIndex;
    }
    return static_cast<int32_t>(Send(FMultiSelect ? LB_GETCARETINDEX : LB_GETCURSEL));
}

void TCustomListBox::SetItemIndex(int32_t value) {
    if (!HandleAllocated()) {
        FSavedItemIndex = value;
        return;
    }
    if (FMultiSelect) {
        Send(LB_SETCARETINDEX, static_cast<uintptr_t>(value), FALSE);
    } else {
        Send(LB_SETCURSEL, static_cast<uintptr_t>(value));
    }
}

int32_t TCustomListBox::TopIndex() {
    return static_cast<int32_t>(Send(LB_GETTOPINDEX));
}

void TCustomListBox::SetTopIndex(int32_t value) {
    Send(LB_SETTOPINDEX, static_cast<uintptr_t>(std::max(value, 0)));
}

bool TCustomListBox::Selected(int32_t index) {
    if (index < 0 || index >= Count()) {
        throw rtl::EListError(u"List index out of bounds");
    }
    return Send(LB_GETSEL, static_cast<uintptr_t>(index)) > 0;
}

void TCustomListBox::SetSelected(int32_t index, bool value) {
    if (index < 0 || index >= Count()) {
        throw rtl::EListError(u"List index out of bounds");
    }
    if (FMultiSelect) {
        Send(LB_SETSEL, value ? TRUE : FALSE, index);
    } else {
        Send(LB_SETCURSEL, value ? static_cast<uintptr_t>(index) : static_cast<uintptr_t>(-1));
    }
}

int32_t TCustomListBox::SelCount() {
    if (!FMultiSelect) {
        return ItemIndex() >= 0 ? 1 : 0;
    }
    return static_cast<int32_t>(Send(LB_GETSELCOUNT));
}

int32_t TCustomListBox::ItemAtPos(TPoint point, bool existing) {
    const auto result = static_cast<uint32_t>(Send(LB_ITEMFROMPOINT, 0, PointToLParam(point)));
    const int32_t index = LoWord(result);
    const bool outside = HiWord(result) != 0;
    if (!outside && index < Count()) {
        return index;
    }
    return existing ? -1 : Count();
}

TRect TCustomListBox::ItemRect(int32_t index) {
    RECT rect{};
    if (index >= 0 && index < Count()) {
        Send(LB_GETITEMRECT, static_cast<uintptr_t>(index), reinterpret_cast<intptr_t>(&rect));
    }
    return ToRect(rect);
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
    if (value != FStyle) {
        // Only a virtual window shows lines kept elsewhere.
        if (ShowsLinesKeptElsewhere() && !IsVirtualStyle(value)) {
            CopyLinesToItems();
        }
        FStyle = value;
        RecreateWnd();
    }
}

int32_t TCustomListBox::ItemHeight() {
    if ((FStyle == lbStandard || FStyle == lbVirtual) && HandleAllocated()) {
        return static_cast<int32_t>(Send(LB_GETITEMHEIGHT));
    }
    return FItemHeight;
}

void TCustomListBox::SetItemHeight(int32_t value) {
    if (value > 0 && value != FItemHeight) {
        FItemHeight = value;
        if (HasFixedItemHeight() && HandleAllocated()) {
            Send(LB_SETITEMHEIGHT, 0, value);
            Invalidate();
        }
    }
}

void TCustomListBox::SetMultiSelect(bool value) {
    if (value != FMultiSelect) {
        FMultiSelect = value;
        RecreateWnd();
    }
}

void TCustomListBox::SetExtendedSelect(bool value) {
    if (value != FExtendedSelect) {
        FExtendedSelect = value;
        RecreateWnd();
    }
}

// A window with columns and one without are of different styles.
void TCustomListBox::SetColumns(int32_t value) {
    if (value < 0 || value == FColumns) {
        return;
    }
    const bool styleChanges = (value > 0) != (FColumns > 0);
    FColumns = value;
    if (styleChanges) {
        RecreateWnd();
    } else {
        UpdateColumnWidth();
    }
}

void TCustomListBox::SetScrollWidth(int32_t value) {
    value = std::max(value, 0);
    if (value == FScrollWidth) {
        return;
    }
    FScrollWidth = value;
    if (HandleAllocated()) {
        Send(LB_SETHORIZONTALEXTENT, static_cast<uintptr_t>(value));
    }
}

void TCustomListBox::SetTabWidth(int32_t value) {
    value = std::max(value, 0);
    if (value != FTabWidth) {
        FTabWidth = value;
        RecreateWnd();
    }
}

void TCustomListBox::SetSorted(bool value) {
    if (value != Sorted()) {
        Items().SetSorted(value);
        FillWindow();
    }
}

void TCustomListBox::SetIntegralHeight(bool value) {
    if (value != FIntegralHeight) {
        FIntegralHeight = value;
        RecreateWnd();
    }
}

void TCustomListBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case CN_COMMAND:
        return CNCommand(message);
    case CN_DRAWITEM:
        return CNDrawItem(message);
    case CN_MEASUREITEM:
        return CNMeasureItem(message);
    case CM_FONTCHANGED:
        return CMFontChanged(message);
    default:
        return TWinControl::Dispatch(message);
    }
}

void TCustomListBox::CMFontChanged(TMessage& message) {
    TWinControl::Dispatch(message);
    // A new height makes the window lay out its lines anew; a font changed in its colour alone keeps the height.
    if (FStyle == lbVirtual && HandleAllocated()) {
        if (const int32_t height = FontLineHeight(); Send(LB_GETITEMHEIGHT) != height) {
            Send(LB_SETITEMHEIGHT, 0, height);
        }
        Invalidate();
    }
}

void TCustomListBox::CNCommand(TMessage& message) {
    switch (HiWord(message.WParam)) {
    case LBN_SELCHANGE:
        return Click();
    case LBN_DBLCLK:
        return DblClick();
    default:
        return;
    }
}

void TCustomListBox::CNDrawItem(TMessage& message) {
    PaintDrawItemMessage(message, true);
}

void TCustomListBox::PaintDrawItemMessage(TMessage& message, bool focusRect) {
    const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    const TOwnerDrawState state = OwnerDrawStateOf(draw.itemState);
    const TRect rect = ToRect(draw.rcItem);
    const TControlLink link(this);
    FCanvas->PaintOn(draw.hDC, [&] {
        FCanvas->Font().Assign(&Font());
        FCanvas->Brush().Assign(&Brush());
        if (state.Contains(odSelected)) {
            FCanvas->Brush().SetColor(clHighlight);
            FCanvas->Font().SetColor(clHighlightText);
        }
        if (static_cast<int>(draw.itemID) < 0) {
            FCanvas->FillRect(rect);
            return;
        }
        DrawItem(static_cast<int32_t>(draw.itemID), rect, state);
        if (focusRect && link.Alive() && state.Contains(odFocused)) {
            FCanvas->DrawFocusRect(rect);
        }
    });
    message.Result = 1;
}

void TCustomListBox::CNMeasureItem(TMessage& message) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
    int32_t height = FItemHeight;
    if (FStyle == lbOwnerDrawVariable) {
        MeasureItem(static_cast<int32_t>(measure.itemID), height);
    }
    measure.itemHeight = static_cast<UINT>(std::max(height, 1));
    message.Result = 1;
}

void TCustomListBox::DrawItem(int32_t index, const TRect& rect, TOwnerDrawState state) {
    if (FOnDrawItem && DrawsThroughOnDrawItem()) {
        FOnDrawItem(this, index, rect, state);
        return;
    }
    FCanvas->FillRect(rect);
    if (index < Count()) {
        FCanvas->TextOut(rect.Left + 2, rect.Top, ItemText(index));
    }
}

void TCustomListBox::MeasureItem(int32_t index, int32_t& height) {
    if (FOnMeasureItem) {
        FOnMeasureItem(this, index, height);
    }
}

} // namespace vcl
