/*
 * Draws the customization form's column list as a stack of header cells, using the grid view's
 * look-and-feel painter for each entry's frame, text, hot state and pressed overlay. The base list
 * box sets its colour and line height once its window exists and again whenever the look changes
 * while it has a window. The columns subclass provides the header background bitmap, the view's
 * end-ellipsis option and a header-moving drag object for a dragged column. The form creates that
 * subclass as its items list and captions the page from a resource string.
 */
#include "ui/grid/tableview/customization/uiGridTableCustomizationForm.h"

#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/painters/uiLookAndFeelPainters.h"
#include "ui/core/system/uxResourceStrings.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/customtable/uiGridStrs.h"
#include "ui/grid/tableview/controller/uiGridColumnMovingObject.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBackgroundBitmaps.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"

namespace ui {

namespace {

// Between an entry's frame and its text.
constexpr int32_t EntryTextIndent = 2;

} // namespace

TuiGridTableItemsListBox::TuiGridTableItemsListBox(rtl::TComponent* owner, TuiCustomGridTableView& gridView)
    : TuiCustomGridTableItemsListBox(owner, gridView) {
    // A view with no grid leaves the list on its own look; otherwise the grid's look becomes its
    // master, so the grid's look changes reach LookAndFeelChanged.
    if (TuiCustomGrid* grid = gridView.Grid()) {
        Style().LookAndFeel().SetMaster(&grid->LookAndFeel());
    }
}

void TuiGridTableItemsListBox::CreateWnd() {
    TuiCustomGridTableItemsListBox::CreateWnd();
    // The look is applied only after the base has created the window, because the line height is
    // measured on the inner list's canvas.
    ApplyLook();
}

void TuiGridTableItemsListBox::LookAndFeelChanged(TuiLookAndFeel* sender, TuiLookAndFeelValues changed) {
    TuiCustomGridTableItemsListBox::LookAndFeelChanged(sender, changed);
    // Before a handle exists there is nothing to repaint, and CreateWnd applies the look when the
    // window is made.
    if (HandleAllocated()) {
        ApplyLook();
        InnerListBox().Invalidate();
    }
}

void TuiGridTableItemsListBox::ApplyLook() {
    Style().SetColor(GridView().LookAndFeelPainter()->CalculatorFaceColor());
    ApplyLineHeight();
}

int32_t TuiGridTableItemsListBox::LineHeight() {
    TuiCanvas& canvas = InnerListBox().InnerCanvas();
    canvas.SetFont(Font());
    // Frame and indent are counted on both top and bottom, and "Qq" gives one text line's height;
    // a frame of 1 and text 13 high give 2 * (1 + 2) + 13 = 19.
    return 2 * (GridView().LookAndFeelPainter()->HeaderFrameWidth() + EntryTextIndent) + canvas.GetTextHeight(u"Qq");
}

void TuiGridTableItemsListBox::DrawLine(TuiCanvas& canvas, const vcl::TRect& rect, bool selected, int32_t index) {
    const TuiCustomLookAndFeelPainter& painter = *GridView().LookAndFeelPainter();
    const int32_t frame = painter.HeaderFrameWidth();
    // content is the entry shrunk by the header frame on all sides; text is indented a further 2
    // pixels only on the left and right, so vertical centring uses the full content height.
    const vcl::TRect content = vcl::Rect(rect.Left + frame, rect.Top + frame, rect.Right - frame, rect.Bottom - frame);
    const vcl::TRect text =
        vcl::Rect(content.Left + EntryTextIndent, content.Top, content.Right - EntryTextIndent, content.Bottom);
    const TuiTextLayout layout{vcl::taLeftJustify, vaCenter, false, UsesEndEllipsis()};
    canvas.SetFont(Font());
    // The painter calls this hook to fill behind the text; when the hook returns false, the
    // painter fills the background itself.
    const TuiBackgroundHook hook = [this](TuiCanvas& target, const vcl::TRect& area) {
        return DrawEntryBackground(target, area);
    };
    painter.PaintHeaderCell(canvas, rect, text, {}, uiAllBorders, selected ? uibsHot : uibsNormal, layout,
                            Items().Get(index), &canvas.Font(), painter.HeaderTextColor(), Style().PaintColor(), hook,
                            false, false);
    // The pressed overlay goes over the content rectangle, inside the frame, after the cell is
    // painted, so it covers the entry's background and text.
    if (selected) {
        painter.PaintPressedHeader(canvas, content);
    }
}

TuiGridTableColumnsListBox::TuiGridTableColumnsListBox(rtl::TComponent* owner, TuiGridTableView& gridView)
    : TuiGridTableItemsListBox(owner, gridView) {}

TuiGridTableView& TuiGridTableColumnsListBox::TableView() const {
    return static_cast<TuiGridTableView&>(GridView());
}

bool TuiGridTableColumnsListBox::DrawEntryBackground(TuiCanvas& canvas, const vcl::TRect& rect) {
    vcl::TBitmap* bitmap = TableView().BackgroundBitmaps().GetBitmap(TuiGridTableBackgroundBitmaps::bbHeader);
    // Without a header bitmap the entry keeps the painter's own header background.
    if (!bitmap) {
        return false;
    }
    canvas.FillRect(rect, bitmap);
    return true;
}

bool TuiGridTableColumnsListBox::UsesEndEllipsis() const {
    return TableView().OptionsView().HeaderEndEllipsis();
}

std::unique_ptr<TuiDragAndDropObject> TuiGridTableColumnsListBox::CreateDragAndDropObject(rtl::TObject* item,
                                                                                          vcl::TPoint point) {
    // Only columns can be dragged out of the list; for any other item no drag object is made, so
    // no drag starts.
    auto* column = dynamic_cast<TuiGridColumn*>(item);
    if (!column) {
        return nullptr;
    }
    return std::make_unique<TuiGridColumnHeaderMovingObject>(TableView().Controller(), *column, point,
                                                             ckCustomizationForm);
}

TuiGridTableColumnsListBox& TuiGridTableCustomizationForm::ColumnsListBox() const {
    // The items list box is the one CreateItemsListBox made, which is a columns list box.
    return static_cast<TuiGridTableColumnsListBox&>(*ItemsListBox());
}

TuiCustomGridTableItemsListBox* TuiGridTableCustomizationForm::CreateItemsListBox() {
    // The form is the owner of the list it creates.
    return new TuiGridTableColumnsListBox(this, static_cast<TuiGridTableView&>(GridTableView()));
}

rtl::UnicodeString TuiGridTableCustomizationForm::GetItemsPageCaption() const {
    return LoadResStringText(suiGridCustomizationFormColumnsPageCaption);
}

} // namespace ui
