#pragma once
// The table view's customization form: its "Columns" page lists the hidden columns drawn as column headers (the
// selected one hot with the pressed overlay, over the header background bitmap when the view has one), and a column
// dragged from there moves as a header does, from the customization form.

#include "ui/grid/customtable/customization/uiCustomGridTableCustomizationForm.h"

namespace ui {

class TuiGridTableView;

// A list whose entries look like column headers on the look's face colour.
class TuiGridTableItemsListBox : public TuiCustomGridTableItemsListBox {
    RTL_DECLARE_CLASS(TuiGridTableItemsListBox, TuiCustomGridTableItemsListBox)
public:
    TuiGridTableItemsListBox(rtl::TComponent* owner, TuiCustomGridTableView& gridView);

    // 2 x (the look's header frame + 2) + one text line.
    int32_t LineHeight() override;

protected:
    void DrawLine(TuiCanvas& canvas, const vcl::TRect& rect, bool selected, int32_t index) override;
    // Fills rect behind an entry's text: whether it did (the look fills it otherwise).
    virtual bool DrawEntryBackground(TuiCanvas& canvas, const vcl::TRect& rect) = 0;
    virtual bool UsesEndEllipsis() const = 0;
    void CreateWnd() override;
    // The grid's look changed: the face colour and the entries' height follow.
    void LookAndFeelChanged(TuiLookAndFeel* sender, TuiLookAndFeelValues changed) override;

private:
    void ApplyLook();
};

class TuiGridTableColumnsListBox : public TuiGridTableItemsListBox {
    RTL_DECLARE_CLASS(TuiGridTableColumnsListBox, TuiGridTableItemsListBox)
public:
    TuiGridTableColumnsListBox(rtl::TComponent* owner, TuiGridTableView& gridView);

    TuiGridTableView& TableView() const;

protected:
    // The header background bitmap, tiled.
    bool DrawEntryBackground(TuiCanvas& canvas, const vcl::TRect& rect) override;
    // The view's HeaderEndEllipsis.
    bool UsesEndEllipsis() const override;
    // The column's header moving drag, from the customization form.
    std::unique_ptr<TuiDragAndDropObject> CreateDragAndDropObject(rtl::TObject* item, vcl::TPoint point) override;
};

class TuiGridTableCustomizationForm : public TuiCustomGridTableCustomizationForm {
    RTL_DECLARE_CLASS(TuiGridTableCustomizationForm, TuiCustomGridTableCustomizationForm)
public:
    using TuiCustomGridTableCustomizationForm::TuiCustomGridTableCustomizationForm;

    TuiGridTableColumnsListBox& ColumnsListBox() const;

protected:
    TuiCustomGridTableItemsListBox* CreateItemsListBox() override;
    // "Columns".
    rtl::UnicodeString GetItemsPageCaption() const override;
};

} // namespace ui
