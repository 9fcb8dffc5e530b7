#include "xls/biff/drawing/BIFF_ControlObj.h"

#include "rtl/numbers/NumberConversions.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"

#include <algorithm>

namespace xls {

TControlItem::TControlItem(rtl::UnicodeStringView prefix, int32_t id, TShape& shape)
    : TDrwAnchor(rtl::UnicodeString(prefix) + rtl::IntToStr(id), shape), FId(id) {}

TShapeControlListBox& TControlListBox::Control() const {
    return static_cast<TShapeControlListBox&>(*Shape().Outside());
}

rtl::UnicodeString TControlListBox::SourceArea() const {
    return Control().SourceArea();
}

void TControlListBox::SetSourceArea(rtl::UnicodeStringView area) {
    Control().SetSourceArea(area);
}

rtl::UnicodeString TControlListBox::DestCell() const {
    return Control().DestCell();
}

void TControlListBox::SetDestCell(rtl::UnicodeStringView cell) {
    Control().SetDestCell(cell);
}

TShapeOutsideMsoBaseText& TControlText::TextObject() const {
    return *Shape().Outside()->AsText();
}

rtl::UnicodeString TControlText::Text() const {
    return TextObject().Text();
}

void TControlText::SetText(rtl::UnicodeStringView text) {
    TextObject().SetText(text);
}

rtl::UnicodeString TControlTextMacro::MacroName() const {
    return static_cast<TShapeOutsideMsoBaseTextMacro&>(TextObject()).Macro().GetName();
}

void TControlTextMacro::SetMacroName(rtl::UnicodeStringView name) {
    static_cast<TShapeOutsideMsoBaseTextMacro&>(TextObject()).Macro().SetName(name);
}

TControlItem& TControlObjList::Append(rtl::UnicodeStringView prefix, TShape& shape) {
    FItems.push_back(MakeItem(prefix, FNextId++, shape));
    return *FItems.back();
}

TControlItem& TControlObjList::AddFromFile(TShape& shape) {
    return Append(FPrefix, shape);
}

TControlItem& TControlObjList::AddNew(TAddControlShape addShape, rtl::UnicodeStringView prefix) {
    return Append(prefix, (FDrawing.*addShape)());
}

TControlComboBox& TControlComboBoxes::AddAutoFilter() {
    return static_cast<TControlComboBox&>(AddNew(&TEscherDrawing::AddAutoFilterComboBox, u"ComboBox Autofilter "));
}

void TControlObjList::Delete(int32_t index) {
    TControlItem& item = Item(index);
    FDrawing.RemoveShape(item.Shape());
    FItems.erase(FItems.begin() + index);
}

void TControlObjList::DeleteById(int32_t id) {
    const auto found = std::find_if(FItems.begin(), FItems.end(), [id](const auto& item) { return item->Id() == id; });
    if (found != FItems.end()) {
        Delete(static_cast<int32_t>(found - FItems.begin()));
    }
}

void TControlObjList::Clear() {
    for (const auto& item : FItems) {
        FDrawing.RemoveShape(item->Shape());
    }
    FItems.clear();
}

TControlObjects::TControlObjects(TEscherDrawing& drawing)
    : FListBoxes(drawing, u"ListBox ", &TEscherDrawing::AddListBox),
      FComboBoxes(drawing, u"ComboBox ", &TEscherDrawing::AddComboBox),
      FButtons(drawing, u"Button ", &TEscherDrawing::AddButton),
      FCheckBoxes(drawing, u"CheckBox ", &TEscherDrawing::AddCheckBox),
      FRadioButtons(drawing, u"RadioButton ", &TEscherDrawing::AddRadioButton) {}

bool TControlObjects::AddFromFile(TShape& shape) {
    if (shape.Outside() == nullptr || shape.ClientAnchor() == nullptr) {
        return false;
    }
    switch (shape.Outside()->Kind()) {
    case okListBox:
        FListBoxes.AddFromFile(shape);
        return true;
    case okComboBox:
        FComboBoxes.AddFromFile(shape);
        return true;
    case okButton:
        FButtons.AddFromFile(shape);
        return true;
    case okCheckBox:
        FCheckBoxes.AddFromFile(shape);
        return true;
    case okRadioButton:
        FRadioButtons.AddFromFile(shape);
        return true;
    default:
        return false;
    }
}

void TControlObjects::NameDeleted(int32_t deleted) {
    for (int32_t i = 0; i < FButtons.Count(); ++i) {
        static_cast<TShapeControlButton&>(*FButtons.GetItem(i).Shape().Outside()).Macro().NameDeleted(deleted);
    }
    for (int32_t i = 0; i < FListBoxes.Count(); ++i) {
        FListBoxes.GetItem(i).Control().Macro().NameDeleted(deleted);
    }
    for (int32_t i = 0; i < FComboBoxes.Count(); ++i) {
        FComboBoxes.GetItem(i).Control().Macro().NameDeleted(deleted);
    }
}

void TControlObjects::Clear() {
    FListBoxes.Clear();
    FComboBoxes.Clear();
    FButtons.Clear();
    FCheckBoxes.Clear();
    FRadioButtons.Clear();
}

} // namespace xls
