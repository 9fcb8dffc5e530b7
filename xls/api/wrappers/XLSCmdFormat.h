#pragma once
// The workbook facade's format command: a cell format held part by part (alignment, number format, font, fill, border,
// protection). Each part records whether the caller assigned it; a border side or protection flag nobody set stays
// "unchanged". Cleared, every part stands at the style sheet's defaults (in copies of its own) and none is assigned,
// and the working format equals the default format. Of the parts' values only the colours can be set yet, and the
// command gives no format to cells yet. The working format refers to the style sheet's objects: whoever empties or
// refills the style sheet clears the command.

#include "rtl/core/Object.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5XFs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace xls {

class TXc12DataStyleSheet;
class TXLSCmdFormat;

// The parts of a format command, in the order their assigned flags are kept.
enum TXLSCmdFormatPartKind : uint8_t { cfpAlignment, cfpProtection, cfpNumber, cfpFill, cfpFont, cfpBorder };
inline constexpr int32_t XLSCmdFormatPartCount = 6;

// A border side or a protection flag is a three-way setting: 0 off, 1 on, or this, left as the cell has it.
inline constexpr uint8_t XLSCmdFormatUnchanged = 2;

// One part of a format command.
class TXLSCmdFormatPart {
public:
    TXLSCmdFormatPart(TXLSCmdFormat& owner, TXLSCmdFormatPartKind kind) : FOwner(owner), FKind(kind) {}
    virtual ~TXLSCmdFormatPart() = default;
    TXLSCmdFormatPart(const TXLSCmdFormatPart&) = delete;
    TXLSCmdFormatPart& operator=(const TXLSCmdFormatPart&) = delete;

    // True once the caller changed something of this part since the command was cleared.
    bool IsAssigned() const;

protected:
    friend class TXLSCmdFormatColor;
    // A colour of the part took a new value; the part counts as assigned.
    virtual void ColorChanged();
    void MarkAssigned();

private:
    TXLSCmdFormat& FOwner;
    TXLSCmdFormatPartKind FKind;
};

// A colour of a format command part: it writes the colour record the part keeps and tells the part.
class TXLSCmdFormatColor {
public:
    TXLSCmdFormatColor(TXLSCmdFormatPart& part, TXc12ColorRec& color) : FPart(part), FColor(color) {}
    TXLSCmdFormatColor(const TXLSCmdFormatColor&) = delete;
    TXLSCmdFormatColor& operator=(const TXLSCmdFormatColor&) = delete;

    const TXc12ColorRec& GetColor() const { return FColor; }
    void SetColor(const TXc12ColorRec& color);
    // True once SetColor ran since the part was reset.
    bool IsAssigned() const { return FAssigned; }
    // The colour record takes color and counts as not assigned.
    void Reset(const TXc12ColorRec& color);

private:
    TXLSCmdFormatPart& FPart;
    TXc12ColorRec& FColor; // the part's record
    bool FAssigned = false;
};

// How text sits in the cells.
class TXLSCmdFormatAlignment : public TXLSCmdFormatPart {
public:
    TXLSCmdFormatAlignment(TXLSCmdFormat& owner, TXc12CellAlignment& alignment)
        : TXLSCmdFormatPart(owner, cfpAlignment), FAlignment(alignment) {}

    const TXc12CellAlignment& GetAlignment() const { return FAlignment; }
    void Reset(const TXc12CellAlignment& alignment) { FAlignment.Assign(alignment); }

private:
    TXc12CellAlignment& FAlignment; // the command's own
};

// The number format, and the scale of the numbers shown with it.
class TXLSCmdFormatNumber : public TXLSCmdFormatPart {
public:
    // The scale of a number part that was not given one.
    static constexpr uint32_t ScaleNotSet = 0x20000000;

    TXLSCmdFormatNumber(TXLSCmdFormat& owner, TXc12NumberFormat& numberFormat)
        : TXLSCmdFormatPart(owner, cfpNumber), FNumberFormat(numberFormat) {}

    const TXc12NumberFormat& GetNumberFormat() const { return FNumberFormat; }
    uint32_t GetScale() const { return FScale; }
    void Reset(const TXc12NumberFormat& numberFormat);

private:
    TXc12NumberFormat& FNumberFormat; // the command's own
    uint32_t FScale = ScaleNotSet;
};

// The font, its colour, and which of its seven styles the caller set.
class TXLSCmdFormatFont : public TXLSCmdFormatPart {
public:
    TXLSCmdFormatFont(TXLSCmdFormat& owner, TXc12Font& font);

    const TXc12Font& GetFont() const { return FFont; }
    TXLSCmdFormatColor& GetColor() { return FColorObj; }
    // The styles whose on or off the caller chose; the others stay as the cells have them.
    TXc12FontStyles GetAssignedStyles() const { return FAssignedStyles; }
    void Reset(const TXc12Font& font);

protected:
    // The font takes the new colour.
    void ColorChanged() override;

private:
    TXc12Font& FFont; // the command's own
    TXc12ColorRec FColor;
    TXLSCmdFormatColor FColorObj;
    TXc12FontStyles FAssignedStyles;
};

// The fill: its pattern and its two colours.
class TXLSCmdFormatFill : public TXLSCmdFormatPart {
public:
    TXLSCmdFormatFill(TXLSCmdFormat& owner, TXc12Fill& fill);

    const TXc12Fill& GetFill() const { return FFill; }
    TXLSCmdFormatColor& GetFgColor() { return FFgColorObj; }
    TXLSCmdFormatColor& GetBgColor() { return FBgColorObj; }
    bool IsPatternAssigned() const { return FPatternAssigned; }
    void Reset(const TXc12Fill& fill);

protected:
    // The fill takes the new colours.
    void ColorChanged() override;

private:
    TXc12Fill& FFill; // the command's own
    TXc12ColorRec FFgColor;
    TXc12ColorRec FBgColor;
    TXLSCmdFormatColor FFgColorObj;
    TXLSCmdFormatColor FBgColorObj;
    bool FPatternAssigned = false;
};

// The sides a border command draws: the four edges of each cell, the lines between the cells of a range, and the two
// diagonals.
enum TXLSCmdBorderSide : uint8_t {
    cbdLeft,
    cbdTop,
    cbdRight,
    cbdBottom,
    cbdInsideHoriz,
    cbdInsideVert,
    cbdDiagonalDown,
    cbdDiagonalUp,
};
inline constexpr int32_t XLSCmdBorderSideCount = 8;

// The border: one line style and colour, and for each side whether it is drawn, removed or left unchanged.
class TXLSCmdFormatBorder : public TXLSCmdFormatPart {
public:
    TXLSCmdFormatBorder(TXLSCmdFormat& owner, TXc12Border& border);

    const TXc12Border& GetBorder() const { return FBorder; }
    // 0 off, 1 on or XLSCmdFormatUnchanged.
    uint8_t GetSide(TXLSCmdBorderSide side) const { return FSides.at(side); }
    TXc12CellBorderStyle GetStyle() const { return FStyle; }
    TXLSCmdFormatColor& GetColor() { return FColorObj; }
    // Every side unchanged, in the style and colour of border's first side.
    void Reset(const TXc12Border& border);

private:
    TXc12Border& FBorder; // the command's own
    std::array<uint8_t, XLSCmdBorderSideCount> FSides{};
    TXc12CellBorderStyle FStyle = cbsNone;
    TXc12ColorRec FColor;
    TXLSCmdFormatColor FColorObj;
};

// Whether cells are locked and their formulas hidden.
class TXLSCmdFormatProtection : public TXLSCmdFormatPart {
public:
    explicit TXLSCmdFormatProtection(TXLSCmdFormat& owner) : TXLSCmdFormatPart(owner, cfpProtection) {}

    // 0 off, 1 on or XLSCmdFormatUnchanged.
    uint8_t GetLocked() const { return FLocked; }
    uint8_t GetHidden() const { return FHidden; }
    void Reset();

private:
    uint8_t FLocked = XLSCmdFormatUnchanged;
    uint8_t FHidden = XLSCmdFormatUnchanged;
};

// Named formats a command can start from, each owned.
class TXLSDefaultFormats {
public:
    // Keeps format under name, freeing a format the name held before; returns it.
    rtl::TObject* Add(rtl::UnicodeStringView name, std::unique_ptr<rtl::TObject> format);
    // The format under name (names compare exactly), or nullptr.
    rtl::TObject* Find(rtl::UnicodeStringView name) const;
    int32_t Count() const { return static_cast<int32_t>(FFormats.size()); }
    void Clear() { FFormats.clear(); }

private:
    std::unordered_map<rtl::UnicodeString, std::unique_ptr<rtl::TObject>> FFormats;
};

// The format command of a workbook.
class TXLSCmdFormat {
public:
    // styleSheet is not owned and must outlive the command. The command starts cleared.
    explicit TXLSCmdFormat(TXc12DataStyleSheet& styleSheet);
    TXLSCmdFormat(const TXLSCmdFormat&) = delete;
    TXLSCmdFormat& operator=(const TXLSCmdFormat&) = delete;
    ~TXLSCmdFormat();

    // Every part back to the style sheet's defaults and not assigned; the working format equals the default format.
    void Clear();

    TXLSCmdFormatAlignment& GetAlignment() { return FAlignment; }
    TXLSCmdFormatNumber& GetNumber() { return FNumber; }
    TXLSCmdFormatFont& GetFont() { return FFont; }
    TXLSCmdFormatFill& GetFill() { return FFill; }
    TXLSCmdFormatBorder& GetBorder() { return FBorder; }
    TXLSCmdFormatProtection& GetProtection() { return FProtection; }
    TXLSDefaultFormats& GetDefaults() { return FDefaults; }
    // The working format: the style sheet's format the command starts from.
    const TXc12XF& GetXF() const { return FXF; }

    bool IsAssigned(TXLSCmdFormatPartKind part) const { return FAssigned.at(part); }

private:
    friend class TXLSCmdFormatPart;
    void SetAssigned(TXLSCmdFormatPartKind part) { FAssigned.at(part) = true; }

    TXc12DataStyleSheet& FStyleSheet;
    TXc12CellAlignment FAlignmentObj;
    TXc12NumberFormat FNumberFormat;
    TXc12Font FFontObj;
    TXc12Fill FFillObj;
    TXc12Border FBorderObj;
    TXc12XF FXF;
    TXLSCmdFormatAlignment FAlignment;
    TXLSCmdFormatNumber FNumber;
    TXLSCmdFormatFont FFont;
    TXLSCmdFormatFill FFill;
    TXLSCmdFormatBorder FBorder;
    TXLSCmdFormatProtection FProtection;
    TXLSDefaultFormats FDefaults;
    std::array<bool, XLSCmdFormatPartCount> FAssigned{};
};

} // namespace xls
