/*
 * Reads conditional formats and keeps each condition's format parts as raw bytes in record layout,
 * with typed getters and setters over them. ReadCondFmt parses a CONDFMT body into cell ranges,
 * then reads exactly as many following CF records as it names. TCondFmtData::Read walks the
 * optional blocks that the DXFN flags announce and copies anything only once the whole body has
 * been taken. Each font, border and pattern setter updates both the value bits and the state
 * saying whether that part is set. Every condition points at its owning format's area list, whose
 * top-left cell anchors the formula text.
 */
#include "xls/biff/sheet/BIFF_CondFmt.h"

#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/stream/BIFF_BodyCursor.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/biff/stream/BIFF_Utils.h"

#include <algorithm>

namespace xls {

namespace {

// The fields of the font block (DXFFntD, MS-XLS 2.5.86).
constexpr int32_t FontHeight = 64;
constexpr int32_t FontStyleFlags = 68;
constexpr int32_t FontWeight = 72;
constexpr int32_t FontEscapement = 74;
constexpr int32_t FontUnderline = 76;
constexpr int32_t FontColor = 80;
constexpr int32_t FontStyleNotModified = 88;
constexpr int32_t FontEscapementNotModified = 92;
constexpr int32_t FontUnderlineNotModified = 96;
constexpr int32_t FontIndex = 116;
// Marks the font height and the font colour as unset.
constexpr uint32_t FontNotSet = 0xFFFFFFFF;
constexpr uint32_t StyleItalic = 0x02;
constexpr uint32_t StyleStrikeOut = 0x80;
// All style parts counted as not modified; SetFontStyle clears from it exactly the bits it sets.
constexpr uint32_t StyleNotModifiedAll = 0x9A;
constexpr uint16_t WeightNormal = 400;
constexpr uint16_t WeightBold = 700;
// The position of a code in this table is its TXc12Underline value; for example, code 0x21 sits at
// index 3.
constexpr uint8_t UnderlineCodes[] = {0x00, 0x01, 0x02, 0x21, 0x22};

// The DXFN flags (MS-XLS 2.5.81): which blocks follow, and the "not set" bits of the border sides and pattern parts.
constexpr uint32_t HasNumberFormat = 0x02000000;
constexpr uint32_t HasFont = 0x04000000;
constexpr uint32_t HasAlignment = 0x08000000;
constexpr uint32_t HasBorder = 0x10000000;
constexpr uint32_t HasPattern = 0x20000000;
constexpr uint32_t HasProtection = 0x40000000;
// First of four adjacent "not set" bits, one per border side.
constexpr int32_t BorderLeftNotSetBit = 10;
constexpr int32_t PatternNotSetBit = 16;
constexpr int32_t PatternBackColorNotSetBit = 17;
constexpr int32_t PatternForeColorNotSetBit = 18;
// The word after the flags: fIfmtUser, a number format given as a string (DXFNumUsr) rather than an index.
constexpr int32_t DxfnOptionsOffset = 10;
constexpr uint16_t NumberFormatIsUser = 0x0001;
constexpr int32_t NumberFormatIndexSize = 2;
constexpr int32_t AlignmentSize = 8;
constexpr int32_t ProtectionSize = 2;

// A new condition: a cell-value comparison for equality with every DXFN part not set.
constexpr uint8_t CompareCellValue = 1;
constexpr uint8_t CompareFormula = 2;
constexpr uint32_t NewConditionFlags = 0x003FFFFF;
constexpr int32_t FlagsOffset = 6;

// The border block (DXFBdr, MS-XLS 2.5.85): 4-bit styles in the first word, 7-bit colours in the dword after it.
constexpr int32_t BorderColors = 2;
// Colours are 7-bit indexes, 0 to 127.
constexpr int32_t ColorMask = 0x7F;
constexpr int32_t BorderStyleMask = 0x0F;

// The pattern block (DXFPat, MS-XLS 2.5.89).
constexpr int32_t PatternShift = 10;
constexpr int32_t PatternMask = 0x3F;
constexpr int32_t PatternColors = 2;
constexpr int32_t BackColorShift = 0;
constexpr int32_t ForeColorShift = 7;

// The CONDFMT record (MS-XLS 2.4.56): the count of CF records, the count of ranges and the ranges.
constexpr int32_t CondFmtRangeCount = 12;
constexpr int32_t CondFmtFixedSize = 14;
constexpr int32_t CondFmtRangeSize = 8;

// Indexes the shift tables and FAssigned by the enum value; IsOutlineSide callers keep that value
// at or below xbsBottom.
constexpr size_t SideBit(TXc12BorderSide side) {
    return static_cast<size_t>(side);
}

// The style's and the colour's bit positions of a side: left, top, right, bottom.
constexpr int32_t BorderStyleShift[] = {0, 8, 4, 12};
constexpr int32_t BorderColorShift[] = {0, 16, 7, 23};

bool IsOutlineSide(TXc12BorderSide side) {
    return side <= xbsBottom;
}

uint32_t Field(uint32_t word, int32_t shift, uint32_t mask) {
    return (word >> shift) & mask;
}

// Clears the field, then ORs in the masked value, so an oversized value cannot spill into
// neighbouring fields; for example, shift 7, mask 0x7F and value 10 on 0 give 0x500.
uint32_t WithField(uint32_t word, int32_t shift, uint32_t mask, uint32_t value) {
    return (word & ~(mask << shift)) | ((value & mask) << shift);
}

TXc12IndexColor ColorOfIndex(uint32_t index) {
    return static_cast<TXc12IndexColor>(LimitTo64(static_cast<int32_t>(index)));
}

} // namespace

// A fresh font has its height and colour unset, normal weight, and its style, escapement and
// underline parts marked as not modified.
TCondFmtFont::TCondFmtFont() {
    uint8_t* bytes = FBytes.data();
    StoreUInt32LE(bytes + FontHeight, FontNotSet);
    StoreUInt16LE(bytes + FontWeight, WeightNormal);
    StoreUInt32LE(bytes + FontColor, FontNotSet);
    StoreUInt32LE(bytes + FontStyleNotModified, StyleNotModifiedAll);
    StoreUInt32LE(bytes + FontEscapementNotModified, 1);
    StoreUInt32LE(bytes + FontUnderlineNotModified, 1);
    StoreUInt16LE(bytes + FontIndex, 1);
}

// The span comes from TCondFmtData::Read, which took exactly Size bytes for it.
void TCondFmtFont::Read(std::span<const uint8_t> bytes) {
    std::copy_n(bytes.begin(), Size, FBytes.begin());
    FAssigned = true;
}

uint32_t TCondFmtFont::Height20() const {
    const uint32_t height = LoadUInt32LE(FBytes.data() + FontHeight);
    // Unset reads as 0, and SetHeight20(0) stores unset again, so 0 round-trips.
    return height == FontNotSet ? 0 : height;
}

void TCondFmtFont::SetHeight20(uint32_t height) {
    const uint32_t stored = height == 0 ? FontNotSet : height;
    StoreUInt32LE(FBytes.data() + FontHeight, stored);
    // Setting the height to 0 leaves FAssigned false.
    FAssigned = stored != FontNotSet;
}

TXc12FontStyles TCondFmtFont::FontStyle() const {
    TXc12FontStyles style;
    const uint32_t flags = LoadUInt32LE(FBytes.data() + FontStyleFlags);
    // Bold comes from the weight field, at 700 or above, not from the style flags.
    if (LoadUInt16LE(FBytes.data() + FontWeight) >= WeightBold) {
        style.Include(xfsBold);
    }
    if ((flags & StyleItalic) != 0) {
        style.Include(xfsItalic);
    }
    if ((flags & StyleStrikeOut) != 0) {
        style.Include(xfsStrikeOut);
    }
    return style;
}

void TCondFmtFont::SetFontStyle(TXc12FontStyles style) {
    // Returning early means an unchanged style does not mark the font as assigned.
    if (style == FontStyle()) {
        return;
    }
    const uint32_t flags =
        (style.Contains(xfsItalic) ? StyleItalic : 0) | (style.Contains(xfsStrikeOut) ? StyleStrikeOut : 0);
    StoreUInt32LE(FBytes.data() + FontStyleFlags, flags);
    // For italic alone, flags is 0x02 and the not-modified word becomes 0x9A & ~0x02 = 0x98.
    StoreUInt32LE(FBytes.data() + FontStyleNotModified, StyleNotModifiedAll & ~flags);
    StoreUInt16LE(FBytes.data() + FontWeight, style.Contains(xfsBold) ? WeightBold : WeightNormal);
    FAssigned = true;
}

TXc12SubSuperscript TCondFmtFont::Escapment() const {
    const uint16_t escapement = LoadUInt16LE(FBytes.data() + FontEscapement);
    // Stored values above xssSubscript read as none.
    return escapement <= xssSubscript ? static_cast<TXc12SubSuperscript>(escapement) : xssNone;
}

void TCondFmtFont::SetEscapment(TXc12SubSuperscript escapement) {
    if (escapement == Escapment()) {
        return;
    }
    StoreUInt16LE(FBytes.data() + FontEscapement, escapement);
    StoreUInt32LE(FBytes.data() + FontEscapementNotModified, 0);
    FAssigned = true;
}

TXc12Underline TCondFmtFont::Underline() const {
    const uint8_t code = FBytes[FontUnderline];
    // A code missing from the table reads as xulNone.
    const auto* found = std::find(std::begin(UnderlineCodes), std::end(UnderlineCodes), code);
    return found == std::end(UnderlineCodes) ? xulNone
                                             : static_cast<TXc12Underline>(found - std::begin(UnderlineCodes));
}

void TCondFmtFont::SetUnderline(TXc12Underline underline) {
    if (underline == Underline()) {
        return;
    }
    // underline indexes the five-entry table, so it must lie between 0 and 4.
    FBytes[FontUnderline] = UnderlineCodes[underline];
    StoreUInt32LE(FBytes.data() + FontUnderlineNotModified, 0);
    FAssigned = true;
}

TXc12IndexColor TCondFmtFont::Color() const {
    const uint32_t color = LoadUInt32LE(FBytes.data() + FontColor);
    return color == FontNotSet ? xcAutomatic : ColorOfIndex(color);
}

void TCondFmtFont::SetColor(TXc12IndexColor color) {
    // Automatic is stored as unset; other colours are cut to 7 bits before the comparison, so
    // setting an equal colour does not mark the font assigned.
    const uint32_t stored = color == xcAutomatic ? FontNotSet : (color & ColorMask);
    if (stored != LoadUInt32LE(FBytes.data() + FontColor)) {
        StoreUInt32LE(FBytes.data() + FontColor, stored);
        FAssigned = true;
    }
}

TCondFmtBorder::TCondFmtBorder() {
    // Each side's 7-bit colour field starts as xcAutomatic.
    uint32_t colors = 0;
    for (const TXc12BorderSide side : {xbsLeft, xbsTop, xbsRight, xbsBottom}) {
        colors = WithField(colors, BorderColorShift[SideBit(side)], ColorMask, xcAutomatic);
    }
    StoreUInt32LE(FBytes.data() + BorderColors, colors);
}

void TCondFmtBorder::Read(std::span<const uint8_t> bytes, uint32_t flags) {
    std::copy_n(bytes.begin(), Size, FBytes.begin());
    // The DXFN's "not set" bits of the sides come in the order left, right, top, bottom.
    constexpr TXc12BorderSide FlagOrder[] = {xbsLeft, xbsRight, xbsTop, xbsBottom};
    for (int32_t i = 0; i < 4; ++i) {
        // For example, i = 1 tests bit 11, the right side's bit; a clear bit means the side is
        // set.
        FAssigned[SideBit(FlagOrder[i])] = ((flags >> (BorderLeftNotSetBit + i)) & 1) == 0;
    }
}

TXc12CellBorderStyle TCondFmtBorder::Style(TXc12BorderSide side) const {
    // Only left, top, right and bottom have a style here; any other side reads as none.
    if (!IsOutlineSide(side)) {
        return cbsNone;
    }
    const uint32_t style = Field(LoadUInt16LE(FBytes.data()), BorderStyleShift[SideBit(side)], BorderStyleMask);
    // Stored styles above cbsSlantedDashDot read as none.
    return style <= cbsSlantedDashDot ? static_cast<TXc12CellBorderStyle>(style) : cbsNone;
}

void TCondFmtBorder::SetStyle(TXc12BorderSide side, TXc12CellBorderStyle style) {
    if (!IsOutlineSide(side)) {
        return;
    }
    const uint32_t word =
        WithField(LoadUInt16LE(FBytes.data()), BorderStyleShift[SideBit(side)], BorderStyleMask, style);
    StoreUInt16LE(FBytes.data(), static_cast<uint16_t>(word));
    // Setting cbsNone marks the side as not set; a colour change never touches this state.
    FAssigned[SideBit(side)] = style != cbsNone;
}

TXc12IndexColor TCondFmtBorder::Color(TXc12BorderSide side) const {
    if (!IsOutlineSide(side)) {
        return xcAutomatic;
    }
    return ColorOfIndex(Field(LoadUInt32LE(FBytes.data() + BorderColors), BorderColorShift[SideBit(side)], ColorMask));
}

void TCondFmtBorder::SetColor(TXc12BorderSide side, TXc12IndexColor color) {
    if (!IsOutlineSide(side)) {
        return;
    }
    const uint32_t colors = LoadUInt32LE(FBytes.data() + BorderColors);
    StoreUInt32LE(FBytes.data() + BorderColors, WithField(colors, BorderColorShift[SideBit(side)], ColorMask, color));
}

bool TCondFmtBorder::Assigned(TXc12BorderSide side) const {
    return IsOutlineSide(side) && FAssigned[SideBit(side)];
}

void TCondFmtPattern::Read(std::span<const uint8_t> bytes, uint32_t flags) {
    std::copy_n(bytes.begin(), Size, FBytes.begin());
    // As with the border sides, a clear bit means the part is set.
    FPatternAssigned = ((flags >> PatternNotSetBit) & 1) == 0;
    FBackColorAssigned = ((flags >> PatternBackColorNotSetBit) & 1) == 0;
    FForeColorAssigned = ((flags >> PatternForeColorNotSetBit) & 1) == 0;
}

TXc12FillPattern TCondFmtPattern::FillPattern() const {
    const uint32_t pattern = Field(LoadUInt16LE(FBytes.data()), PatternShift, PatternMask);
    // Values above efpGray0625 read as none.
    return pattern <= efpGray0625 ? static_cast<TXc12FillPattern>(pattern) : efpNone;
}

void TCondFmtPattern::SetFillPattern(TXc12FillPattern pattern) {
    StoreUInt16LE(FBytes.data(),
                  static_cast<uint16_t>(WithField(LoadUInt16LE(FBytes.data()), PatternShift, PatternMask, pattern)));
    FPatternAssigned = pattern != efpNone;
}

TXc12IndexColor TCondFmtPattern::BackColor() const {
    const uint32_t color = Field(LoadUInt16LE(FBytes.data() + PatternColors), BackColorShift, ColorMask);
    // A stored 0 reads as automatic.
    return color == 0 ? xcAutomatic : ColorOfIndex(color);
}

void TCondFmtPattern::SetBackColor(TXc12IndexColor color) {
    SetColorField(BackColorShift, color, FBackColorAssigned);
}

TXc12IndexColor TCondFmtPattern::ForeColor() const {
    const uint32_t color = Field(LoadUInt16LE(FBytes.data() + PatternColors), ForeColorShift, ColorMask);
    return color == 0 ? xcAutomatic : ColorOfIndex(color);
}

void TCondFmtPattern::SetForeColor(TXc12IndexColor color) {
    SetColorField(ForeColorShift, color, FForeColorAssigned);
}

void TCondFmtPattern::SetColorField(int32_t shift, TXc12IndexColor color, bool& assigned) {
    // Both 0 and xcAutomatic store 0 and mark the colour as not set.
    const bool automatic = color == 0 || color == xcAutomatic;
    const uint32_t word = LoadUInt16LE(FBytes.data() + PatternColors);
    StoreUInt16LE(FBytes.data() + PatternColors,
                  static_cast<uint16_t>(WithField(word, shift, ColorMask, automatic ? 0 : color)));
    assigned = !automatic;
}

TCondFmtData::TCondFmtData(const TFormulaHandler& handler, const TCellAreas97* areas)
    : FHandler(&handler), FAreas(areas) {
    // A new condition compares the cell value for equality.
    FHeader[0] = CompareCellValue;
    FHeader[1] = coEqual;
    StoreUInt32LE(FHeader.data() + FlagsOffset, NewConditionFlags);
}

bool TCondFmtData::CompareCell() const {
    return FHeader[0] == CompareCellValue;
}

void TCondFmtData::SetCompareCell(bool compare) {
    FHeader[0] = compare ? CompareCellValue : CompareFormula;
}

TConditionOperator TCondFmtData::CompOperator() const {
    // An operator byte beyond coLessEqual reads as coNoComparision.
    return FHeader[1] <= coLessEqual ? static_cast<TConditionOperator>(FHeader[1]) : coNoComparision;
}

void TCondFmtData::SetCompOperator(TConditionOperator op) {
    FHeader[1] = op;
}

// The stored tokens are shown relative to the areas' top-left cell, or to 0,0 when there are no
// areas.
rtl::UnicodeString TCondFmtData::FormulaText(const std::vector<uint8_t>& tokens) const {
    int32_t col = 0;
    int32_t row = 0;
    if (FAreas != nullptr) {
        FAreas->TopLeft(col, row);
    }
    return FHandler->StoredFormulaText(tokens, col, row);
}

// Replaces tokens and writes their byte count, cut to 16 bits, into the header word at
// lengthOffset.
void TCondFmtData::SetFormula(rtl::UnicodeStringView text, std::vector<uint8_t>& tokens, int32_t lengthOffset) {
    tokens = FHandler->StoredFormulaTokens(text, FormulaClassValue, CondFmtFormulaSize);
    StoreUInt16LE(FHeader.data() + lengthOffset, static_cast<uint16_t>(tokens.size()));
}

// The optional blocks follow the header in a fixed order: number format, font, alignment, border,
// pattern, protection, then the two formulas.
void TCondFmtData::Read(std::span<const uint8_t> body) {
    TBIFFBodyCursor cursor(BIFFRecordCF, body);
    const std::span<const uint8_t> header = cursor.Take(HeaderSize);
    const TBIFFBody fields(header);
    const uint32_t flags = fields.DWord(FlagsOffset);
    if ((flags & HasNumberFormat) != 0) {
        if ((fields.Word(DxfnOptionsOffset) & NumberFormatIsUser) != 0) {
            // DXFNumUsr: its size, which counts itself, then the format string.
            const uint16_t size = TBIFFBody(cursor.Take(2)).Word(0);
            // Sizes below 2 skip nothing rather than a negative count.
            cursor.Skip(std::max<int32_t>(size - 2, 0));
        } else {
            cursor.Skip(NumberFormatIndexSize);
        }
    }
    const std::span<const uint8_t> font =
        (flags & HasFont) != 0 ? cursor.Take(TCondFmtFont::Size) : std::span<const uint8_t>();
    if ((flags & HasAlignment) != 0) {
        cursor.Skip(AlignmentSize);
    }
    const auto border = (flags & HasBorder) != 0 ? cursor.Take(TCondFmtBorder::Size) : std::span<const uint8_t>();
    const auto pattern = (flags & HasPattern) != 0 ? cursor.Take(TCondFmtPattern::Size) : std::span<const uint8_t>();
    if ((flags & HasProtection) != 0) {
        cursor.Skip(ProtectionSize);
    }
    // The two formula lengths come from the header that was just taken.
    const auto formula1 = cursor.Take(fields.Word(Cce1Offset));
    const auto formula2 = cursor.Take(fields.Word(Cce2Offset));
    // Checked whole: only now does the condition change.
    std::copy(header.begin(), header.end(), FHeader.begin());
    // A block absent from this record leaves the previous font, border or pattern unchanged.
    if (!font.empty()) {
        FFont.Read(font);
    }
    if (!border.empty()) {
        FBorder.Read(border, flags);
    }
    if (!pattern.empty()) {
        FPattern.Read(pattern, flags);
    }
    FFormula1.assign(formula1.begin(), formula1.end());
    FFormula2.assign(formula2.begin(), formula2.end());
}

// Copies every field but keeps this condition's own areas pointer, so it stays tied to its owner's
// ranges rather than the source's.
void TCondFmtData::Assign(const TCondFmtData& source) {
    const TCellAreas97* areas = FAreas;
    *this = source;
    FAreas = areas;
}

// Each condition points at this format's FAreas, which gives FormulaText its origin.
TConditionalFormat::TConditionalFormat(const TFormulaHandler& handler) {
    for (auto& condition : FConditions) {
        condition = std::make_unique<TCondFmtData>(handler, &FAreas);
    }
}

// Conditions are copied pairwise, then the ranges are rebuilt by value, so the copy does not share
// the source's area list.
void TConditionalFormat::Assign(const TConditionalFormat& source) {
    for (size_t i = 0; i < FConditions.size(); ++i) {
        FConditions[i]->Assign(*source.FConditions[i]);
    }
    FAreas.Clear();
    for (int32_t i = 0; i < source.FAreas.Count(); ++i) {
        const TCellArea97& area = source.FAreas.Get(i);
        FAreas.Add(area.Col1, area.Row1, area.Col2, area.Row2);
    }
}

TConditionalFormat& TConditionalFormats::Add() {
    return Append(std::make_unique<TConditionalFormat>(FHandler));
}

void TConditionalFormats::ReadCondFmt(TXLSStream& stream, std::vector<uint8_t>& buffer) {
    // The format is appended only after ReadInto returns, so a throw leaves the list unchanged.
    auto format = std::make_unique<TConditionalFormat>(FHandler);
    ReadInto(*format, stream, buffer);
    Append(std::move(format));
}

void TConditionalFormats::ReadInto(TConditionalFormat& format, TXLSStream& stream, std::vector<uint8_t>& buffer) {
    TBIFFBodyCursor cursor(BIFFRecordCondFmt, buffer);
    const TBIFFBody body(cursor.Take(CondFmtFixedSize));
    const uint16_t conditions = body.Word(0);
    const uint16_t ranges = body.Word(CondFmtRangeCount);
    for (int32_t i = 0; i < ranges; ++i) {
        // Each range holds four words, first row, last row, first column and last column; words 0,
        // 5, 1, 3 become Add(1, 0, 3, 5).
        const TBIFFBody range(cursor.Take(CondFmtRangeSize));
        format.Areas().Add(range.Word(4), range.Word(0), range.Word(6), range.Word(2));
    }
    // The condition count is checked only after all ranges have been read.
    if (conditions == 0 || conditions > TConditionalFormat::MaxConditions) {
        throw EBIFFError(BIFFMessages::BadCFCount);
    }
    for (int32_t i = 0; i < conditions; ++i) {
        // Each CF record must follow in turn; buffer is reused, so afterwards it holds the last CF
        // body.
        if (!stream.ReadNextRecordOf(BIFFRecordCF, buffer)) {
            throw EBIFFError(BIFFMessages::CFMissing);
        }
        format.Condition(i).Read(buffer);
    }
}

} // namespace xls
