#pragma once
// The BIFF workbook object's one entry point for formula text: conditional formats, data validations and chart series
// keep their formulas as BIFF8 tokens and show them as text or set them from text here. It owns the encoder, the
// external references and the BIFF side's defined names, and answers the decoder's and the encoder's questions from
// them, the workbook's sheets and the model's defined names (the file's NAME records, which PtgName tokens name).

#include "rtl/text/StringTypes.h"
#include "xls/biff/formula/BIFF_EncodeFormula.h"
#include "xls/biff/formula/BIFF_Names.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace xls {

class TXc12Manager;

// The sheet of that name (compared without case), or -1; sheetCount is set to the number of sheets.
using TSheetIndexEvent = std::function<int32_t(rtl::UnicodeStringView name, int32_t& sheetCount)>;
// The name of the sheet at index.
using TSheetNameEvent = std::function<rtl::UnicodeString(int32_t index)>;

// Operand classes the callers encode with (value for conditional formats and chart series, reference for data
// validations), and the buffer a conditional format's formula gets.
inline constexpr uint8_t FormulaClassValue = 0x00;
inline constexpr uint8_t FormulaClassReference = 0x20;
inline constexpr int32_t CondFmtFormulaSize = 1024;
inline constexpr int32_t ValidationFormulaSize = 512;

class TFormulaHandler {
public:
    // manager (its defined names) is not owned and must outlive the handler.
    TFormulaHandler(const TXc12Manager& manager, TSheetIndexEvent sheetIndex, TSheetNameEvent sheetName);
    TFormulaHandler(const TFormulaHandler&) = delete;
    TFormulaHandler& operator=(const TFormulaHandler&) = delete;

    // Empties the external references and the defined names, before each read.
    void Clear();

    // The text of tokens (a prefix byte 0xFE or 0xFF may lead), with the user's separators; relative references
    // (PtgRefN, PtgAreaN) are taken from the base cell.
    rtl::UnicodeString DecodeFormula(std::span<const uint8_t> tokens, int32_t baseCol = -1, int32_t baseRow = -1) const;
    // Writes the tokens of text into buffer and gives their byte count; adds the external-sheet entries the text's
    // sheets need.
    int32_t EncodeFormula(rtl::UnicodeStringView text, uint8_t operandClass, std::span<uint8_t> buffer) const;
    // The text of a stored formula whose relative references are taken from the base cell; empty when it has no
    // tokens.
    rtl::UnicodeString StoredFormulaText(std::span<const uint8_t> tokens, int32_t baseCol, int32_t baseRow) const;
    // The tokens of text encoded into a buffer of bufferSize bytes; none for an empty text.
    std::vector<uint8_t> StoredFormulaTokens(rtl::UnicodeStringView text, uint8_t operandClass,
                                             int32_t bufferSize) const;

    // The decoder's questions (TDecodeLookupEvent).
    void DecodeLookup(uint8_t kind, int32_t index, int32_t p4, int32_t p5, int32_t p6, rtl::UnicodeString& text) const;
    // A defined name's position: the model's names first, then the BIFF side's; -1 when there is none.
    int32_t LookupName(rtl::UnicodeStringView text) const;
    // The encoder's reference question (TEncodeReferenceLookup).
    void LookupExternalRef(const TEncodeReference& reference, int32_t& externSheet, int32_t& sheetIndex) const;

    // The words of the Boolean values in decoded text; "TRUE" and "FALSE" unless set.
    void SetTrueText(rtl::UnicodeStringView text) { FTrueText = text; }
    void SetFalseText(rtl::UnicodeStringView text) { FFalseText = text; }
    TBIFFExternalNames& ExternalNames() const { return FExternalNames; }
    TInternalNames& InternalNames() const { return FInternalNames; }

    // The text of the defined name at position (0-based) of LookupName's order; a position outside raises.
    rtl::UnicodeString NameText(int32_t position) const;
    // The defined names of LookupName's order: the model's, then the BIFF side's.
    int32_t NameCount() const;

private:
    const TXc12Manager& FManager;
    TSheetIndexEvent FSheetIndex;
    TSheetNameEvent FSheetName;
    TEncodeFormula FEncoder;
    rtl::UnicodeString FTrueText = u"TRUE";
    rtl::UnicodeString FFalseText = u"FALSE";
    // Lookups answered while encoding add entries: the lists change behind the const encoder.
    mutable TBIFFExternalNames FExternalNames;
    mutable TInternalNames FInternalNames;
};

} // namespace xls
