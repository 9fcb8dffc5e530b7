/*
 * Reads and edits data validations. TDataValidations::ReadDVal keeps the DVAL bytes and then reads
 * from the stream as many DV records as the DVAL announces. TDataValidation::Read parses each DV
 * into flags, four texts, two token formulas and its ranges. Setters store a value and set
 * FChanged, and formula text goes through the handler relative to the top-left cell of the
 * validation's areas. The stream's buffer is reused for every record.
 */
#include "xls/biff/sheet/BIFF_Validate.h"

#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/stream/BIFF_BodyCursor.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/biff/stream/BIFF_Utils.h"

#include <utility>

namespace xls {

namespace {

// The DV flags (MS-XLS 2.4.122): the type, the error style and the operator, and the options.
constexpr int32_t DvTypeShift = 0;
// The type is in bits 0-3, the style in bits 4-6 and the operator in bits 20-23. For flags
// 0x00300123: type 3 gives vtList, style (0x12 & 7) = 2 gives vsInfo, operator 3 gives
// vopNotEqual, and bit 0x100 sets voAllowEmptyCells.
constexpr uint32_t DvTypeMask = 0x0F;
constexpr int32_t DvStyleShift = 4;
constexpr uint32_t DvStyleMask = 0x07;
constexpr int32_t DvOperatorShift = 20;
constexpr uint32_t DvOperatorMask = 0x0F;
constexpr std::pair<TValidationOption, uint32_t> DvOptionBits[] = {
    {voAllowEmptyCells, 0x00000100},
    {voSupressDropDown, 0x00000200},
    {voShowPromptBox, 0x00040000},
    {voShowErrorBox, 0x00080000},
};

// The DVAL (MS-XLS 2.4.123): idObj is -1 in a new list, idvMac counts the DV records after it.
constexpr int32_t DValObjectId = 10;
constexpr int32_t DValCount = 14;

// The formula unused word between a DV formula's length and its tokens.
constexpr int32_t DvFormulaUnused = 2;
// Each range is four words: first row, last row, first column, last column.
constexpr int32_t DvRangeSize = 8;

template <class TEnum>
TEnum DvEnumOf(uint32_t value, TEnum last, TEnum fallback) {
    // Values past the enum's last member fall back, so style bits 3-7 read as vsStop and operators
    // 8-15 as vopBetween.
    return value <= static_cast<uint32_t>(last) ? static_cast<TEnum>(value) : fallback;
}

// A DV text (XLUnicodeString), trimmed of blanks and control characters: a text of one NUL stands for none.
rtl::UnicodeString ReadDvText(TBIFFBodyCursor& cursor) {
    const uint16_t count = cursor.Word();
    const std::span<const uint8_t> flag = cursor.Take(1);
    // Only flags 0 and 1 are handled; any other value raises before the characters are taken.
    if (flag[0] > 1) {
        throw EBIFFError(BIFFMessages::DVStringUnhandled);
    }
    const std::span<const uint8_t> characters = cursor.Take(FlaggedCharacterBytes(flag[0], count));
    // The span starts at the flag byte and runs over the characters taken right after it, so the
    // converter sees the flag and the characters together.
    return rtl::Trim(UnicodeBodyToWide({flag.data(), characters.size() + 1}, count));
}

std::vector<uint8_t> ReadDvFormula(TBIFFBodyCursor& cursor) {
    const uint16_t length = cursor.Word();
    cursor.Skip(DvFormulaUnused);
    const std::span<const uint8_t> tokens = cursor.Take(length);
    return {tokens.begin(), tokens.end()};
}

} // namespace

void TDataValidation::SetOptions(TValidationOptions options) {
    FOptions = options;
    FChanged = true;
}

void TDataValidation::SetValidationType(TValidationType type) {
    FValidationType = type;
    FChanged = true;
}

void TDataValidation::SetValidationStyle(TValidationStyle style) {
    FValidationStyle = style;
    FChanged = true;
}

void TDataValidation::SetValidationOperator(TValidationOperator op) {
    FValidationOperator = op;
    FChanged = true;
}

rtl::UnicodeString TDataValidation::FormulaText(const std::vector<uint8_t>& tokens) const {
    int32_t col = 0;
    int32_t row = 0;
    FAreas.TopLeft(col, row);
    // Relative references start from the top-left cell of the areas, or from A1 when there are
    // none.
    return FHandler->StoredFormulaText(tokens, col, row);
}

void TDataValidation::SetFormula(rtl::UnicodeStringView text, std::vector<uint8_t>& tokens) {
    // The old tokens are replaced only once the handler returns, so a refused text leaves them and
    // FChanged as they were.
    tokens = FHandler->StoredFormulaTokens(text, FormulaClassReference, ValidationFormulaSize);
    FChanged = true;
}

void TDataValidation::Assign(const TDataValidation& source) {
    *this = source;
    FChanged = true;
}

void TDataValidation::Read(std::span<const uint8_t> body) {
    TBIFFBodyCursor cursor(BIFFRecordDV, body);
    const uint32_t flags = cursor.DWord();
    rtl::UnicodeString texts[4];
    for (rtl::UnicodeString& text : texts) {
        text = ReadDvText(cursor);
    }
    std::vector<uint8_t> formula1 = ReadDvFormula(cursor);
    std::vector<uint8_t> formula2 = ReadDvFormula(cursor);
    const uint16_t ranges = cursor.Word();
    TCellAreas97 areas;
    // At or above the limit no ranges are read, and the validation is left with none.
    if (ranges < BIFFMaxValidationRanges) {
        for (int32_t i = 0; i < ranges; ++i) {
            const TBIFFBody range(cursor.Take(DvRangeSize));
            areas.Add(range.Word(4), range.Word(0), range.Word(6), range.Word(2));
        }
    }
    // Checked whole: only now does the validation change.
    FFlags = flags;
    FValidationType = DvEnumOf((flags >> DvTypeShift) & DvTypeMask, vtCustom, vtAny);
    FValidationStyle = DvEnumOf((flags >> DvStyleShift) & DvStyleMask, vsInfo, vsStop);
    FValidationOperator = DvEnumOf((flags >> DvOperatorShift) & DvOperatorMask, vopLessEqual, vopBetween);
    // Options are rebuilt from the bits alone, which drops the defaults the constructor gave.
    FOptions = {};
    for (const auto& [option, bit] : DvOptionBits) {
        if ((flags & bit) != 0) {
            FOptions.Include(option);
        }
    }
    FInputTitle = std::move(texts[0]);
    FErrorTitle = std::move(texts[1]);
    FInputMsg = std::move(texts[2]);
    FErrorMsg = std::move(texts[3]);
    FFormula1 = std::move(formula1);
    FFormula2 = std::move(formula2);
    FAreas = std::move(areas);
}

TDataValidations::TDataValidations(const TFormulaHandler& handler) : FHandler(handler) {
    Clear();
}

TDataValidation& TDataValidations::Add() {
    return Append(std::make_unique<TDataValidation>(FHandler));
}

void TDataValidations::Clear() {
    TCollectionMoveCopy::Clear();
    FDVal.fill(0);
    StoreUInt32LE(FDVal.data() + DValObjectId, 0xFFFFFFFF);
}

void TDataValidations::ReadDVal(TXLSStream& stream, std::vector<uint8_t>& buffer) {
    TBIFFBodyCursor cursor(BIFFRecordDVal, buffer);
    // The DVAL is copied and its count read before the loop, because every ReadNextRecordOf
    // overwrites buffer, which dval points into.
    const std::span<const uint8_t> dval = cursor.Take(DValSize);
    std::copy(dval.begin(), dval.end(), FDVal.begin());
    const uint32_t count = TBIFFBody(dval).DWord(DValCount);
    for (uint32_t i = 0; i < count; ++i) {
        if (!stream.ReadNextRecordOf(BIFFRecordDV, buffer)) {
            throw EBIFFError(BIFFMessages::DVMissing);
        }
        auto validation = std::make_unique<TDataValidation>(FHandler);
        // A validation is appended only after its body reads, so a failing one is dropped while
        // those before it stay.
        validation->Read(buffer);
        Append(std::move(validation));
    }
}

} // namespace xls
