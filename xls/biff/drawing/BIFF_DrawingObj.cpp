#include "xls/biff/drawing/BIFF_DrawingObj.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/FileUtils.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/core/base/XLSUtils.h"

#include <algorithm>
#include <array>
#include <utility>

namespace xls {

namespace {

// Shape properties (MS-ODRAW 2.3) the drawing objects read and write.
constexpr uint16_t PropTextLeft = 0x0081;
constexpr uint16_t PropTextTop = 0x0082;
constexpr uint16_t PropTextRight = 0x0083;
constexpr uint16_t PropTextBottom = 0x0084;
constexpr uint16_t PropTextBooleans = 0x00BF;
constexpr uint16_t PropPib = 0x0104;
constexpr uint16_t PropPibName = 0x0105;
constexpr uint16_t PropGeoFlags = 0x0144;
constexpr uint16_t PropFillType = 0x017F;
constexpr uint16_t PropFillColor = 0x0181;
constexpr uint16_t PropFillBooleans = 0x01BF;
constexpr uint16_t PropLineColor = 0x01C0;
constexpr uint16_t PropLineEndArrowhead = 0x01D1;
constexpr uint16_t PropLineBooleans = 0x01FF;
constexpr uint16_t PropName = 0x0380;

// The margins a text has when its shape does not give them (MS-ODRAW 2.3.21): 0.1 inch left and right, 0.05 inch
// top and bottom.
constexpr int64_t DefaultMarginLeftRight = 91440;
constexpr int64_t DefaultMarginTopBottom = 45720;

// Bit fSize of the client anchor's flags (MS-XLS 2.5.193): the object keeps its size when cells change.
constexpr uint32_t AnchorFlagKeepSize = 0x0002;
// The font of a new note's text: the workbook's default font, the first of its FONT records.
constexpr uint16_t DefaultFontIndex = 0;
// Bit fShow of a NOTE record's flags.
constexpr uint16_t NoteFlagShow = 0x0002;

// Shape types (MSOSPT) of the basic shapes besides the line.
constexpr uint32_t ShapeTypeRectangle = 1;
constexpr uint32_t ShapeTypeEllipse = 3;

// The shape type of every auto shape kind, in the order of TAutoShapeType.
constexpr std::array<uint32_t, astQuadArrowCallout + 1> AutoShapeTypes = {183, 184, 66, 67, 68, 69, 70, 76,
                                                                          77,  78,  79, 80, 81, 82, 83};

// Sets the property, adding it (a blip id with fBid) when the table lacks it.
void PutValue(TOPT& opt, uint16_t id, uint32_t value, bool blip = false) {
    if (opt.IndexOfId(id) >= 0) {
        opt.SetValue(id, value);
        return;
    }
    opt.AddValue(id, value, blip);
    opt.FixCount();
}

void PutString(TOPT& opt, uint16_t id, rtl::UnicodeStringView text) {
    if (opt.IndexOfId(id) >= 0) {
        opt.SetString(id, text);
        return;
    }
    opt.AddString(id, text);
    opt.FixCount();
}

// The property's value as the signed 32-bit number the file means; -1 when absent.
int32_t SignedValue(const TOPT& opt, uint16_t id) {
    return static_cast<int32_t>(static_cast<uint32_t>(opt.GetValue(id)));
}

// Writes the ftMacro into the OBJ sub-records: over the one there is, else in place of the closing ftEnd, which
// follows it again.
void PutMacroRecord(TBaseRecordStorage& records, const std::vector<uint8_t>& formula) {
    const int32_t existing = records.Find(ftMacro);
    if (existing >= 0) {
        records.Put(existing, {ftMacro, formula});
        return;
    }
    const int32_t last = records.Count() - 1;
    if (last >= 0 && records.Get(last).Id == ftEnd) {
        records.Put(last, {ftMacro, formula});
    } else {
        records.Add(ftMacro, formula);
    }
    records.Add(ftEnd, {});
}

} // namespace

void TDrwCustom::AssignMacro(rtl::UnicodeStringView name) {
    std::vector<uint8_t> formula;
    TControlMacro(FDrawing.FormulaHandler(), formula).SetName(name);
    PutMacroRecord(Shape().ObjRecords(), formula);
    // A shape that runs a macro is hit by a click anywhere on it.
    Shape().SetHitTestFlags();
}

bool TDrwCustom::GetSizeWithCells() const {
    return (Shape().ClientAnchor()->Flags & AnchorFlagKeepSize) == 0;
}

void TDrwCustom::SetSizeWithCells(bool value) {
    TMSOObjCLIENTANCHOR* anchor = Shape().ClientAnchor();
    if (anchor == nullptr) {
        return;
    }
    anchor->Flags = value ? anchor->Flags & ~AnchorFlagKeepSize : anchor->Flags | AnchorFlagKeepSize;
}

TShapeOutsideMsoBaseText& TCustomDrwText::TextObject() const {
    return *Shape().Outside()->AsText();
}

rtl::UnicodeString TCustomDrwText::GetName() const {
    rtl::UnicodeString name = Shape().OPT().GetString(PropName);
    return name.empty() ? FOwnName : name;
}

void TCustomDrwText::SetName(rtl::UnicodeStringView name) {
    if (!Shape().OPT().GetString(PropName).empty()) {
        Shape().OPT().SetString(PropName, name);
    }
    FOwnName = name;
}

const rtl::UnicodeString& TCustomDrwText::GetText() const {
    return TextObject().Text();
}

void TCustomDrwText::SetText(rtl::UnicodeStringView text) {
    TextObject().SetText(text.substr(0, MaxTextLength));
}

double TCustomDrwText::GetMargin(uint16_t property) const {
    if (Shape().OPT().IndexOfId(property) >= 0) {
        return EmuToCm(SignedValue(Shape().OPT(), property));
    }
    const bool leftRight = property == PropTextLeft || property == PropTextRight;
    return EmuToCm(leftRight ? DefaultMarginLeftRight : DefaultMarginTopBottom);
}

// The property holds a signed 32-bit EMU count: a margin beyond it keeps the nearest one instead of wrapping.
void TCustomDrwText::SetMargin(uint16_t property, double value) {
    const int64_t emu = std::clamp<int64_t>(CmToEmu(value), INT32_MIN, INT32_MAX);
    PutValue(Shape().OPT(), property, static_cast<uint32_t>(static_cast<int32_t>(emu)));
}

double TCustomDrwText::GetMarginLeft() const {
    return GetMargin(PropTextLeft);
}

void TCustomDrwText::SetMarginLeft(double value) {
    SetMargin(PropTextLeft, value);
}

double TCustomDrwText::GetMarginTop() const {
    return GetMargin(PropTextTop);
}

void TCustomDrwText::SetMarginTop(double value) {
    SetMargin(PropTextTop, value);
}

double TCustomDrwText::GetMarginRight() const {
    return GetMargin(PropTextRight);
}

void TCustomDrwText::SetMarginRight(double value) {
    SetMargin(PropTextRight, value);
}

double TCustomDrwText::GetMarginBottom() const {
    return GetMargin(PropTextBottom);
}

void TCustomDrwText::SetMarginBottom(double value) {
    SetMargin(PropTextBottom, value);
}

void TDrwNote::AssignMacro(rtl::UnicodeStringView /*name*/) {
    throw rtl::Exception(BIFFDrawingObjMessages::NoteMacro);
}

TShapeOutsideMsoNote& TDrwNote::Note() const {
    return static_cast<TShapeOutsideMsoNote&>(TextObject());
}

int32_t TDrwNote::GetCellCol() const {
    return Note().Col();
}

void TDrwNote::SetCellCol(int32_t value) {
    Note().Bind(value, Note().Row(), Note().NoteFlags(), Note().Author());
}

int32_t TDrwNote::GetCellRow() const {
    return Note().Row();
}

void TDrwNote::SetCellRow(int32_t value) {
    Note().Bind(Note().Col(), value, Note().NoteFlags(), Note().Author());
}

rtl::UnicodeString TDrwNote::GetAuthor() const {
    return Note().Author();
}

void TDrwNote::SetAuthor(rtl::UnicodeStringView value) {
    Note().Bind(Note().Col(), Note().Row(), Note().NoteFlags(), value);
}

bool TDrwNote::GetAlwaysVisible() const {
    return (Note().NoteFlags() & NoteFlagShow) != 0;
}

void TDrwNote::SetAlwaysVisible(bool value) {
    const uint16_t flags = Note().NoteFlags();
    Note().Bind(Note().Col(), Note().Row(), static_cast<uint16_t>(value ? flags | NoteFlagShow : flags & ~NoteFlagShow),
                Note().Author());
}

TBasicShapeType TDrwBasic::GetShapeType() const {
    switch (Shape().ShapeType()) {
    case ShapeTypeRectangle:
        return bstRectangle;
    case ShapeTypeEllipse:
        return bstEllipse;
    case ShapeTypeLine:
        return Shape().OPT().GetValue(PropLineEndArrowhead) == 1 ? bstArrow : bstLine;
    default:
        return bstLine;
    }
}

void TDrwBasic::SetShapeType(TBasicShapeType value) {
    TShape& shape = Shape();
    TOPT& opt = shape.OPT();
    opt.Clear();
    opt.AddValue(PropTextBooleans, 0x00080008);
    if (value == bstEllipse || value == bstRectangle) {
        shape.SetShapeType(value == bstEllipse ? ShapeTypeEllipse : ShapeTypeRectangle);
        opt.AddValue(PropFillColor, 0x0800000D);
        opt.AddValue(PropFillBooleans, 0x00100010);
        opt.AddValue(PropLineColor, 0x08000040);
    } else {
        shape.SetShapeType(ShapeTypeLine);
        opt.AddValue(PropGeoFlags, 4);
        opt.AddValue(PropFillType, 0x00010000);
        opt.AddValue(PropFillBooleans, 0x00100000);
        opt.AddValue(PropLineColor, 0x08000040);
        opt.AddValue(PropLineEndArrowhead, value == bstArrow ? 1 : 0);
        opt.AddValue(PropLineBooleans, 0x00100010);
    }
    opt.FixCount();
}

void TDrwAutoShape::SetShapeType(TAutoShapeType value) {
    Shape().SetShapeType(AutoShapeTypes.at(value));
}

TAutoShapeType TDrwAutoShape::GetShapeType() const {
    const auto* found = std::find(AutoShapeTypes.begin(), AutoShapeTypes.end(), Shape().ShapeType());
    return found != AutoShapeTypes.end() ? static_cast<TAutoShapeType>(found - AutoShapeTypes.begin()) : astSun;
}

uint32_t TDrwAutoShape::GetLineColor() const {
    return static_cast<uint32_t>(Shape().OPT().GetValue(PropLineColor));
}

void TDrwAutoShape::SetLineColor(uint32_t value) {
    PutValue(Shape().OPT(), PropLineColor, value);
}

uint32_t TDrwAutoShape::GetFillColor() const {
    return static_cast<uint32_t>(Shape().OPT().GetValue(PropFillColor));
}

void TDrwAutoShape::SetFillColor(uint32_t value) {
    PutValue(Shape().OPT(), PropFillColor, value);
}

int32_t TDrwPicture::GetPictureId() const {
    return SignedValue(Shape().OPT(), PropPib);
}

void TDrwPicture::SetPictureId(int32_t id) {
    const TEscherGroup& store = Drawing().Group();
    if (id < 0 || id > store.Count()) {
        throw rtl::Exception(BIFFDrawingObjMessages::PictureIdOutOfRange);
    }
    TOPT& opt = Shape().OPT();
    PutString(opt, PropPibName, id > 0 ? rtl::ExtractFileName(store.GetItem(id - 1).Name()) : rtl::UnicodeString());
    PutValue(opt, PropPib, static_cast<uint32_t>(id), true);
}

rtl::UnicodeString TDrwPicture::GetPictureName() const {
    return Shape().OPT().GetString(PropPibName);
}

void TDrwPicture::SetPictureName(rtl::UnicodeStringView name) {
    const TEscherGroup& store = Drawing().Group();
    for (int32_t i = 0; i < store.Count(); ++i) {
        if (rtl::WideSameText(store.GetItem(i).Name(), name)) {
            SetPictureId(i + 1);
            return;
        }
    }
    throw rtl::Exception(BIFFDrawingObjMessages::PictureNotFound + rtl::UnicodeString(name));
}

TDrwCustom& TDrwCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::EListError(u"Drawing object index out of bounds");
    }
    return *FItems[static_cast<size_t>(index)];
}

TDrwCustom& TDrwCollection::Append(TShape& shape) {
    FItems.push_back(MakeItem(FPrefix + rtl::IntToStr(FNextId), shape));
    ++FNextId;
    return *FItems.back();
}

TDrwCustom& TDrwCollection::AddFromFile(TShape& shape) {
    return Append(shape);
}

TDrwCustom& TDrwCollection::AddNew() {
    return Append(MakeShape());
}

void TDrwCollection::Delete(int32_t index) {
    TDrwCustom& item = Item(index);
    FDrawing.RemoveShape(item.Shape());
    FItems.erase(FItems.begin() + index);
}

void TDrwCollection::Clear() {
    for (const auto& item : FItems) {
        FDrawing.RemoveShape(item->Shape());
    }
    FItems.clear();
}

TShape& TDrwTexts::MakeShape() {
    return Drawing().AddTextBox();
}

TShape& TDrwNotes::MakeShape() {
    return Drawing().AddNote(DefaultFontIndex);
}

TShape& TDrwBasics::MakeShape() {
    return Drawing().AddLine();
}

TShape& TDrwAutoShapes::MakeShape() {
    return Drawing().AddAutoShape();
}

TShape& TDrwPictures::MakeShape() {
    TShape& shape = Drawing().AddPictureShape();
    shape.ClientAnchor()->Flags |= AnchorFlagKeepSize;
    return shape;
}

bool TDrawingObjects::AddFromFile(TShape& shape) {
    if (shape.ClientAnchor() == nullptr) {
        return false;
    }
    if (shape.ShapeType() == ShapeTypePicture) {
        FPictures.AddFromFile(shape);
        return true;
    }
    if (shape.ShapeType() != ShapeTypeTextBox || shape.Outside() == nullptr || shape.Outside()->AsText() == nullptr) {
        return false;
    }
    if (shape.Outside()->Kind() == okNote) {
        FNotes.AddFromFile(shape);
    } else {
        FTexts.AddFromFile(shape);
    }
    return true;
}

void TDrawingObjects::Clear() {
    FTexts.Clear();
    FNotes.Clear();
    FBasics.Clear();
    FAutoShapes.Clear();
    FPictures.Clear();
}

} // namespace xls
