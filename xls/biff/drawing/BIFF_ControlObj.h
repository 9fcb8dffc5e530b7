#pragma once
// The form controls of a sheet as public collections: list boxes, drop-downs, buttons, check boxes and option buttons,
// each item bound to its shape in the sheet's drawing and showing its anchor, linked cell, source range, text and
// macro. Items of a read file are added as the drawing reports their shapes, items added in code make theirs with the
// defaults of their kind; deleting an item removes its shape.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_DrawingObjAnchor.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TEscherDrawing;
class TShapeClientAnchor;
class TShapeControlListBox;
class TShapeOutsideMsoBaseText;
class TShapeOutsideMsoBaseTextMacro;

// An item of a control collection: its collection id names it ("Button 3").
class TControlItem : public TDrwAnchor {
public:
    TControlItem(rtl::UnicodeStringView prefix, int32_t id, TShape& shape);
    int32_t Id() const { return FId; }

private:
    int32_t FId;
};

// A list box or drop-down.
class TControlListBox : public TControlItem {
public:
    using TControlItem::TControlItem;
    // "$A$1:$A$10"; "No source area assigned" without one.
    rtl::UnicodeString SourceArea() const;
    void SetSourceArea(rtl::UnicodeStringView area);
    // "$C$1"; empty without a linked cell.
    rtl::UnicodeString DestCell() const;
    void SetDestCell(rtl::UnicodeStringView cell);
    TShapeControlListBox& Control() const;
};

class TControlComboBox : public TControlListBox {
public:
    using TControlListBox::TControlListBox;
};

// A control with a text.
class TControlText : public TControlItem {
public:
    using TControlItem::TControlItem;
    rtl::UnicodeString Text() const;
    void SetText(rtl::UnicodeStringView text);

protected:
    TShapeOutsideMsoBaseText& TextObject() const;
};

// A control with a text and a macro.
class TControlTextMacro : public TControlText {
public:
    using TControlText::TControlText;
    // The defined name of the macro; empty without one.
    rtl::UnicodeString MacroName() const;
    void SetMacroName(rtl::UnicodeStringView name);
};

class TControlButton : public TControlTextMacro {
public:
    using TControlTextMacro::TControlTextMacro;
};

class TControlCheckBox : public TControlTextMacro {
public:
    using TControlTextMacro::TControlTextMacro;
};

class TControlRadioButton : public TControlTextMacro {
public:
    using TControlTextMacro::TControlTextMacro;
};

// The drawing's add operation that makes the shape of a new item.
using TAddControlShape = TShapeClientAnchor& (TEscherDrawing::*)();

// The base of the five collections: the items, each bound to a shape of the sheet's drawing.
class TControlObjList {
public:
    // drawing is not owned and must outlive the list; addShape makes the shapes of the items added in code.
    TControlObjList(TEscherDrawing& drawing, rtl::UnicodeStringView prefix, TAddControlShape addShape)
        : FDrawing(drawing), FPrefix(prefix), FAddShape(addShape) {}
    virtual ~TControlObjList() = default;
    TControlObjList(const TControlObjList&) = delete;
    TControlObjList& operator=(const TControlObjList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // An item bound to a shape read from the file: no shape is made for it.
    TControlItem& AddFromFile(TShape& shape);
    // Removes the item's shape from the drawing and the item.
    void Delete(int32_t index);
    // The same for the item with that collection id; nothing when there is none.
    void DeleteById(int32_t id);
    // Removes every item and its shape.
    void Clear();

protected:
    TControlItem& Item(int32_t index) const { return *FItems.at(static_cast<size_t>(index)); }
    // A new item named prefix and its id, with a new shape from addShape.
    TControlItem& AddNew(TAddControlShape addShape, rtl::UnicodeStringView prefix);
    TControlItem& AddNew() { return AddNew(FAddShape, FPrefix); }

private:
    virtual std::unique_ptr<TControlItem> MakeItem(rtl::UnicodeStringView prefix, int32_t id, TShape& shape) const = 0;
    TControlItem& Append(rtl::UnicodeStringView prefix, TShape& shape);

    TEscherDrawing& FDrawing;
    rtl::UnicodeString FPrefix;
    TAddControlShape FAddShape;
    std::vector<std::unique_ptr<TControlItem>> FItems;
    int32_t FNextId = 1;
};

// A collection of items of one class.
template <class TItem>
class TControlCollection : public TControlObjList {
public:
    using TControlObjList::TControlObjList;
    TItem& GetItem(int32_t index) const { return static_cast<TItem&>(Item(index)); }
    // A new item with a new shape in the drawing.
    TItem& Add() { return static_cast<TItem&>(AddNew()); }

private:
    std::unique_ptr<TControlItem> MakeItem(rtl::UnicodeStringView prefix, int32_t id, TShape& shape) const override {
        return std::make_unique<TItem>(prefix, id, shape);
    }
};

using TControlListBoxes = TControlCollection<TControlListBox>;

// The drop-downs, among them the arrows of the sheet's autofilter.
class TControlComboBoxes : public TControlCollection<TControlComboBox> {
public:
    using TControlCollection::TControlCollection;
    // A new autofilter arrow, named "ComboBox Autofilter " and its id.
    TControlComboBox& AddAutoFilter();
};

using TControlButtons = TControlCollection<TControlButton>;
using TControlCheckBoxes = TControlCollection<TControlCheckBox>;
using TControlRadioButtons = TControlCollection<TControlRadioButton>;

// The controls of a sheet.
class TControlObjects {
public:
    explicit TControlObjects(TEscherDrawing& drawing);

    TControlListBoxes& ListBoxes() { return FListBoxes; }
    TControlComboBoxes& ComboBoxes() { return FComboBoxes; }
    TControlButtons& Buttons() { return FButtons; }
    TControlCheckBoxes& CheckBoxes() { return FCheckBoxes; }
    TControlRadioButtons& RadioButtons() { return FRadioButtons; }
    // Adds a control shape read from the file to the collection of its kind; false for a shape that is no control.
    bool AddFromFile(TShape& shape);
    // The macros of the buttons, list boxes and drop-downs follow the deletion of a defined name (1-based position).
    void NameDeleted(int32_t deleted);
    void Clear();

private:
    TControlListBoxes FListBoxes;
    TControlComboBoxes FComboBoxes;
    TControlButtons FButtons;
    TControlCheckBoxes FCheckBoxes;
    TControlRadioButtons FRadioButtons;
};

} // namespace xls
