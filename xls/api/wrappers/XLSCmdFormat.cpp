/*
 * Implements the format command's parts and the command's reset to the style sheet's defaults.
 * Each part edits a copy that the command owns (alignment, number format, font, fill, border). Its
 * assigned flag is kept in the command's array, indexed by the part's kind. A colour object writes
 * the colour record its part keeps, then calls the part's ColorChanged. For the font and the fill,
 * ColorChanged also copies that record into the working copy. Clear resets every part and then
 * takes the default XF as the working format.
 */
#include "xls/api/wrappers/XLSCmdFormat.h"

#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <utility>

namespace xls {

// TXLSCmdFormatPart

bool TXLSCmdFormatPart::IsAssigned() const {
    // The flag is kept by the command, not by the part, so Clear can drop every part's flag with
    // one fill.
    return FOwner.IsAssigned(FKind);
}

void TXLSCmdFormatPart::ColorChanged() {
    // Parts that do not override this, such as the border and the alignment, only mark themselves
    // assigned.
    MarkAssigned();
}

void TXLSCmdFormatPart::MarkAssigned() {
    FOwner.SetAssigned(FKind);
}

// TXLSCmdFormatColor

void TXLSCmdFormatColor::SetColor(const TXc12ColorRec& color) {
    FColor = color;
    FAssigned = true;
    // The part's record is written before the part is told, so an override such as the font's
    // copies the new value, not the old one.
    FPart.ColorChanged();
}

void TXLSCmdFormatColor::Reset(const TXc12ColorRec& color) {
    FColor = color;
    // The part is not told, so resetting from the defaults never marks the part assigned.
    FAssigned = false;
}

// TXLSCmdFormatNumber

void TXLSCmdFormatNumber::Reset(const TXc12NumberFormat& numberFormat) {
    FNumberFormat.Assign(numberFormat);
    FScale = ScaleNotSet;
}

// TXLSCmdFormatFont

TXLSCmdFormatFont::TXLSCmdFormatFont(TXLSCmdFormat& owner, TXc12Font& font)
    : TXLSCmdFormatPart(owner, cfpFont), FFont(font), FColorObj(*this, FColor) {}

void TXLSCmdFormatFont::Reset(const TXc12Font& font) {
    FFont.Assign(font);
    FColorObj.Reset(font.GetColor());
    // No style counts as chosen, so each stays as the cells have it.
    FAssignedStyles = {};
}

void TXLSCmdFormatFont::ColorChanged() {
    FFont.SetColor(FColor);
    MarkAssigned();
}

// TXLSCmdFormatFill

TXLSCmdFormatFill::TXLSCmdFormatFill(TXLSCmdFormat& owner, TXc12Fill& fill)
    : TXLSCmdFormatPart(owner, cfpFill), FFill(fill), FFgColorObj(*this, FFgColor), FBgColorObj(*this, FBgColor) {}

void TXLSCmdFormatFill::Reset(const TXc12Fill& fill) {
    FFill.Assign(fill);
    FFgColorObj.Reset(fill.GetFgColor());
    FBgColorObj.Reset(fill.GetBgColor());
    FPatternAssigned = false;
}

void TXLSCmdFormatFill::ColorChanged() {
    FFill.SetFgColor(FFgColor);
    FFill.SetBgColor(FBgColor);
    MarkAssigned();
}

// TXLSCmdFormatBorder

TXLSCmdFormatBorder::TXLSCmdFormatBorder(TXLSCmdFormat& owner, TXc12Border& border)
    : TXLSCmdFormatPart(owner, cfpBorder), FBorder(border), FColorObj(*this, FColor) {}

void TXLSCmdFormatBorder::Reset(const TXc12Border& border) {
    FBorder.SetOptions(border.GetOptions());
    for (int32_t side = 0; side < XC12BorderSideCount; ++side) {
        // Each of the XC12BorderSideCount sides is copied one by one into the working border,
        // after the options.
        FBorder.GetSide(static_cast<TXc12BorderSide>(side)) = border.GetSide(static_cast<TXc12BorderSide>(side));
    }
    FSides.fill(XLSCmdFormatUnchanged);
    // A border of the style sheet has no line style or colour of its own, only its sides': the first stands for it.
    const TXc12BorderPr& first = border.GetSide(xbsLeft);
    FStyle = first.GetStyle();
    FColorObj.Reset(first.GetColor());
}

// TXLSCmdFormatProtection

void TXLSCmdFormatProtection::Reset() {
    FLocked = XLSCmdFormatUnchanged;
    FHidden = XLSCmdFormatUnchanged;
}

// TXLSDefaultFormats

rtl::TObject* TXLSDefaultFormats::Add(rtl::UnicodeStringView name, std::unique_ptr<rtl::TObject> format) {
    // operator[] makes an empty slot for a new name, and assigning into it frees any format the
    // name held. A null format still takes a slot and counts in Count, while Find returns nullptr
    // for it.
    std::unique_ptr<rtl::TObject>& slot = FFormats[rtl::UnicodeString(name)];
    slot = std::move(format);
    return slot.get();
}

rtl::TObject* TXLSDefaultFormats::Find(rtl::UnicodeStringView name) const {
    const auto found = FFormats.find(rtl::UnicodeString(name));
    return found != FFormats.end() ? found->second.get() : nullptr;
}

// TXLSCmdFormat

TXLSCmdFormat::TXLSCmdFormat(TXc12DataStyleSheet& styleSheet)
    : FStyleSheet(styleSheet), FAlignment(*this, FAlignmentObj), FNumber(*this, FNumberFormat), FFont(*this, FFontObj),
      FFill(*this, FFillObj), FBorder(*this, FBorderObj), FProtection(*this) {
    // The owned copies are declared before the parts, so the parts' references are already bound
    // to built objects here. The style sheet must already hold a default XF, number format, font,
    // fill and border, because Clear dereferences each of them.
    Clear();
}

TXLSCmdFormat::~TXLSCmdFormat() = default;

void TXLSCmdFormat::Clear() {
    FAssigned.fill(false);
    const TXc12XF& defaultXF = *FStyleSheet.XFs().GetDefaultXF();
    FAlignment.Reset(defaultXF.GetAlignment());
    FNumber.Reset(*FStyleSheet.NumberFormats().GetDefault());
    FFont.Reset(*FStyleSheet.Fonts().GetDefaultFont());
    FFill.Reset(*FStyleSheet.Fills().GetDefaultFill());
    FBorder.Reset(*FStyleSheet.Borders().GetDefaultBorder());
    FProtection.Reset();
    // The working format is taken last, from the same default XF whose alignment the alignment
    // part took.
    FXF.Assign(defaultXF);
}

} // namespace xls
