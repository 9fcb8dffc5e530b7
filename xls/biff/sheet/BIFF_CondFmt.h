#pragma once
// The conditional formats of a BIFF sheet: one TConditionalFormat per CONDFMT record (MS-XLS 2.4.56) with the cell
// ranges it covers and up to three conditions, one per CF record (MS-XLS 2.4.42) after it. A condition keeps its CF
// header, its two formulas as BIFF8 tokens (shown and set as text through the formula handler) and the font, border
// and pattern blocks of its DXFN byte for byte, presented through properties. Nothing of it reaches the model.

#include "rtl/text/StringTypes.h"
#include "xls/biff/storage/BIFF_MoveCopy.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Borders.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Fills.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Fonts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TFormulaHandler;
class TXLSStream;

enum TConditionOperator : uint8_t {
    coNoComparision,
    coBetween,
    coNotBetween,
    coEqual,
    coNotEqual,
    coGreater,
    coLess,
    coGreateEqual,
    coLessEqual,
};

// The font block of a condition (DXFFntD, MS-XLS 2.5.86) and whether the condition sets a font.
class TCondFmtFont {
public:
    static constexpr int32_t Size = 118;

    TCondFmtFont();

    // The height in twips; 0 when not set.
    uint32_t Height20() const;
    void SetHeight20(uint32_t height);
    TXc12FontStyles FontStyle() const;
    void SetFontStyle(TXc12FontStyles style);
    TXc12SubSuperscript Escapment() const;
    void SetEscapment(TXc12SubSuperscript escapement);
    TXc12Underline Underline() const;
    void SetUnderline(TXc12Underline underline);
    // xcAutomatic when not set.
    TXc12IndexColor Color() const;
    void SetColor(TXc12IndexColor color);

    bool Assigned() const { return FAssigned; }
    std::span<const uint8_t> Bytes() const { return FBytes; }
    void Read(std::span<const uint8_t> bytes);

private:
    std::array<uint8_t, Size> FBytes{};
    bool FAssigned = false;
};

// The border block of a condition (DXFBdr, MS-XLS 2.5.85) and which of its sides the condition sets.
class TCondFmtBorder {
public:
    static constexpr int32_t Size = 8;

    TCondFmtBorder();

    TXc12CellBorderStyle Style(TXc12BorderSide side) const;
    // Also marks the side set, unless the style is cbsNone.
    void SetStyle(TXc12BorderSide side, TXc12CellBorderStyle style);
    // Indexes above 64 read as 64.
    TXc12IndexColor Color(TXc12BorderSide side) const;
    void SetColor(TXc12BorderSide side, TXc12IndexColor color);
    // The sides are xbsLeft, xbsTop, xbsRight and xbsBottom.
    bool Assigned(TXc12BorderSide side) const;

    std::span<const uint8_t> Bytes() const { return FBytes; }
    // The block and the sides the DXFN flags do not mark unchanged.
    void Read(std::span<const uint8_t> bytes, uint32_t flags);

private:
    std::array<uint8_t, Size> FBytes{};
    std::array<bool, 4> FAssigned{};
};

// The pattern block of a condition (DXFPat, MS-XLS 2.5.89) and which of its parts the condition sets.
class TCondFmtPattern {
public:
    static constexpr int32_t Size = 4;

    TXc12FillPattern FillPattern() const;
    void SetFillPattern(TXc12FillPattern pattern);
    // The colour in bits 0-6 and in bits 7-13 of the second word; 0 and indexes above 64 read as xcAutomatic.
    TXc12IndexColor BackColor() const;
    void SetBackColor(TXc12IndexColor color);
    TXc12IndexColor ForeColor() const;
    void SetForeColor(TXc12IndexColor color);

    bool PatternAssigned() const { return FPatternAssigned; }
    bool BackColorAssigned() const { return FBackColorAssigned; }
    bool ForeColorAssigned() const { return FForeColorAssigned; }
    std::span<const uint8_t> Bytes() const { return FBytes; }
    void Read(std::span<const uint8_t> bytes, uint32_t flags);

private:
    void SetColorField(int32_t shift, TXc12IndexColor color, bool& assigned);

    std::array<uint8_t, Size> FBytes{};
    bool FPatternAssigned = false;
    bool FBackColorAssigned = false;
    bool FForeColorAssigned = false;
};

// One condition of a conditional format: a CF record.
class TCondFmtData {
public:
    static constexpr int32_t HeaderSize = 12;

    // handler and areas, the format's ranges, whose top-left cell relative references start from, are not owned and
    // must outlive the condition; a condition without areas takes them from A1.
    explicit TCondFmtData(const TFormulaHandler& handler, const TCellAreas97* areas = nullptr);

    // True for a comparison with the cell's value (ct 1), false for a formula (ct 2).
    bool CompareCell() const;
    void SetCompareCell(bool compare);
    TConditionOperator CompOperator() const;
    void SetCompOperator(TConditionOperator op);
    // The formulas as text; empty when there are no tokens.
    rtl::UnicodeString Formula1() const { return FormulaText(FFormula1); }
    rtl::UnicodeString Formula2() const { return FormulaText(FFormula2); }
    // An empty text removes the tokens; a formula the encoder refuses raises its error.
    void SetFormula1(rtl::UnicodeStringView text) { SetFormula(text, FFormula1, Cce1Offset); }
    void SetFormula2(rtl::UnicodeStringView text) { SetFormula(text, FFormula2, Cce2Offset); }
    const std::vector<uint8_t>& Formula1Tokens() const { return FFormula1; }
    const std::vector<uint8_t>& Formula2Tokens() const { return FFormula2; }

    TCondFmtFont& FmtFont() { return FFont; }
    const TCondFmtFont& FmtFont() const { return FFont; }
    TCondFmtBorder& FmtBorder() { return FBorder; }
    const TCondFmtBorder& FmtBorder() const { return FBorder; }
    TCondFmtPattern& FmtPattern() { return FPattern; }
    const TCondFmtPattern& FmtPattern() const { return FPattern; }

    // Parses a CF body. The blocks of the DXFN are stepped over in their order (number format, font, alignment,
    // border, pattern, protection); a body too short for its blocks or formulas raises EBIFFError.
    void Read(std::span<const uint8_t> body);
    void Assign(const TCondFmtData& source);

private:
    static constexpr int32_t Cce1Offset = 2;
    static constexpr int32_t Cce2Offset = 4;

    rtl::UnicodeString FormulaText(const std::vector<uint8_t>& tokens) const;
    void SetFormula(rtl::UnicodeStringView text, std::vector<uint8_t>& tokens, int32_t lengthOffset);

    const TFormulaHandler* FHandler; // not owned
    const TCellAreas97* FAreas;      // not owned
    std::array<uint8_t, HeaderSize> FHeader{};
    std::vector<uint8_t> FFormula1;
    std::vector<uint8_t> FFormula2;
    TCondFmtFont FFont;
    TCondFmtBorder FBorder;
    TCondFmtPattern FPattern;
};

// One CONDFMT: its ranges and its three conditions; those its file does not give keep their defaults.
class TConditionalFormat : public TCollectionItemMoveCopy {
public:
    static constexpr int32_t MaxConditions = 3;

    explicit TConditionalFormat(const TFormulaHandler& handler);

    TCondFmtData& Condition(int32_t index) { return *FConditions.at(static_cast<size_t>(index)); }
    const TCondFmtData& Condition(int32_t index) const { return *FConditions.at(static_cast<size_t>(index)); }
    TCondFmtData& Condition1() { return Condition(0); }
    TCondFmtData& Condition2() { return Condition(1); }
    TCondFmtData& Condition3() { return Condition(2); }
    TCellAreas97& Areas() override { return FAreas; }
    const TCellAreas97& Areas() const override { return FAreas; }
    void Assign(const TConditionalFormat& source);

private:
    std::array<std::unique_ptr<TCondFmtData>, MaxConditions> FConditions;
    TCellAreas97 FAreas;
};

// The conditional formats of a sheet.
class TConditionalFormats : public TCollectionMoveCopy<TConditionalFormat> {
public:
    // handler is not owned and must outlive the list.
    explicit TConditionalFormats(const TFormulaHandler& handler) : FHandler(handler) {}

    TConditionalFormat& Add();
    // Reads the CONDFMT whose body is in buffer and the CF records after it, which it reads into buffer. A format
    // that does not read ("Bad number of CF records.", "Excpected record missing: CF", a damaged body) is not kept.
    void ReadCondFmt(TXLSStream& stream, std::vector<uint8_t>& buffer);

private:
    void ReadInto(TConditionalFormat& format, TXLSStream& stream, std::vector<uint8_t>& buffer);

    const TFormulaHandler& FHandler;
};

} // namespace xls
