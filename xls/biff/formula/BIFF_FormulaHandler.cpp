/*
 * Implements the formula handler. The constructor points the encoder's name and reference lookups
 * back at this object, so encoding text can add external-sheet entries. Decoding hands the tokens
 * to DecodeBIFFFormula and answers its questions in DecodeLookup. Defined names are numbered in
 * one sequence, the model's names first and then the BIFF side's internal names. LookupName,
 * NameText and NameCount all use that order, and the decoder's name number is taken as 1-based
 * within it.
 */
#include "xls/biff/formula/BIFF_FormulaHandler.h"

#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/core/base/XLSPlatform.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/formula/decoder/XLSFormulaDecoder.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"

namespace xls {

TFormulaHandler::TFormulaHandler(const TXc12Manager& manager, TSheetIndexEvent sheetIndex, TSheetNameEvent sheetName)
    : FManager(manager), FSheetIndex(std::move(sheetIndex)), FSheetName(std::move(sheetName)) {
    // The lambdas capture this. Copying is deleted, so the encoder inside this handler always
    // calls back into the handler that owns it.
    FEncoder.SetNameLookup([this](rtl::UnicodeStringView name) { return LookupName(name); });
    FEncoder.SetReferenceLookup([this](const TEncodeReference& reference, int32_t& externSheet, int32_t& sheet) {
        LookupExternalRef(reference, externSheet, sheet);
    });
}

// The model's defined names belong to the manager and are left as they are, so afterwards
// NameCount equals the model's count alone.
void TFormulaHandler::Clear() {
    FExternalNames.Clear();
    FInternalNames.Clear();
}

rtl::UnicodeString TFormulaHandler::DecodeFormula(std::span<const uint8_t> tokens, int32_t baseCol,
                                                  int32_t baseRow) const {
    // The encoder's separators are used, so decoded text comes out with the same list and decimal
    // characters that EncodeFormula reads back.
    const TBIFFEncodeSeparators& separators = FEncoder.Separators();
    rtl::UnicodeString text;
    DecodeBIFFFormula(
        tokens, -1, baseCol, baseRow,
        [this](uint8_t kind, int32_t index, int32_t p4, int32_t p5, int32_t p6, rtl::UnicodeString& answer) {
            DecodeLookup(kind, index, p4, p5, p6, answer);
        },
        {separators.List, separators.List, separators.Decimal, FTrueText, FFalseText}, text);
    return text;
}

int32_t TFormulaHandler::EncodeFormula(rtl::UnicodeStringView text, uint8_t operandClass,
                                       std::span<uint8_t> buffer) const {
    return FEncoder.Encode(text, operandClass, buffer);
}

rtl::UnicodeString TFormulaHandler::StoredFormulaText(std::span<const uint8_t> tokens, int32_t baseCol,
                                                      int32_t baseRow) const {
    // An empty token span gives empty text and never reaches the decoder.
    return tokens.empty() ? rtl::UnicodeString() : DecodeFormula(tokens, baseCol, baseRow);
}

std::vector<uint8_t> TFormulaHandler::StoredFormulaTokens(rtl::UnicodeStringView text, uint8_t operandClass,
                                                          int32_t bufferSize) const {
    std::vector<uint8_t> tokens;
    if (!text.empty()) {
        // The vector is first sized to bufferSize so the encoder has room, then shrunk to the byte
        // count it reports. For example, bufferSize 1024 and a 7-byte formula leave 7 bytes.
        tokens.resize(static_cast<size_t>(bufferSize));
        tokens.resize(static_cast<size_t>(EncodeFormula(text, operandClass, tokens)));
    }
    return tokens;
}

int32_t TFormulaHandler::NameCount() const {
    return FManager.Workbook().GetDefinedNames().Count() + FInternalNames.Count();
}

rtl::UnicodeString TFormulaHandler::NameText(int32_t position) const {
    const int32_t modelNames = FManager.Workbook().GetDefinedNames().Count();
    // The range is checked against the combined count. The message shows the position 1-based.
    if (position < 0 || position >= NameCount()) {
        throw EBIFFError(rtl::Format(BIFFMessages::UnknownDefinedName, {position + 1}));
    }
    // For example, with 3 model names, positions 0 to 2 come from the model and position 4 is
    // internal name 1.
    if (position < modelNames) {
        return DefinedNameText(FManager, position, -1);
    }
    return FInternalNames.GetItem(position - modelNames).GetName();
}

void TFormulaHandler::DecodeLookup(uint8_t kind, int32_t index, int32_t p4, int32_t /*p5*/, int32_t /*p6*/,
                                   rtl::UnicodeString& text) const {
    if (kind == DecodeLookupElf) {
        // The handler decodes with no sheet of its own, so a row or column of one has no name.
        text.clear();
        return;
    }
    // Every kind other than the two above is a defined-name question, with p4 the 1-based
    // position.
    if (kind != DecodeLookupExternal) {
        text = NameText(p4 - 1);
        return;
    }
    // The result is -1 when the EXTERNSHEET entry's book is not this workbook, so such references
    // are given the other book's path and sheet or name text.
    const int32_t sheet = FExternalNames.GetOwnSheetIndex(index);
    if (sheet < 0) {
        text = FExternalNames.GetExternalRefText(index, p4);
    } else if (p4 > 0) {
        // The workbook's own names, as external names of the workbook itself.
        text = NameText(p4 - 1);
    } else if (sheet >= ExternSheetWorkbook) {
        // A sheet index at or above ExternSheetWorkbook names no single sheet, so the reference
        // error text is shown in its place.
        text = rtl::UnicodeString(XLSErrorTexts[XLSErrorIndexRef]) + u"!";
    } else {
        text = QuoteSheetName(FSheetName(sheet)) + u"!";
    }
}

// Names are compared without case. A model name hides an internal name of the same text, because
// the model's list is searched first.
int32_t TFormulaHandler::LookupName(rtl::UnicodeStringView text) const {
    const TXc12DefinedNames& names = FManager.Workbook().GetDefinedNames();
    for (int32_t i = 0; i < names.Count(); ++i) {
        if (rtl::WideCompareText(names.GetItem(i)->GetName(), text) == 0) {
            return i;
        }
    }
    const int32_t internal = FInternalNames.IndexOfName(text);
    // An internal match is offset by the model's count. For example, with 5 model names, internal
    // name 2 is position 7.
    return internal < 0 ? -1 : names.Count() + internal;
}

void TFormulaHandler::LookupExternalRef(const TEncodeReference& reference, int32_t& externSheet,
                                        int32_t& sheetIndex) const {
    // No path and no file means a sheet of this workbook. The sheet count is fetched as well,
    // because FindOrAddOwnSheet needs it when it must create the own-workbook SUPBOOK. An unknown
    // sheet leaves both outputs as they came in.
    if (reference.Path.empty() && reference.File.empty()) {
        int32_t sheetCount = 0;
        const int32_t sheet = FSheetIndex(reference.Sheet, sheetCount);
        if (sheet >= 0) {
            externSheet = FExternalNames.FindOrAddOwnSheet(sheet, sheetCount);
            sheetIndex = sheet;
        }
    } else if (reference.SheetReference) {
        if (!FExternalNames.FindExternalSheet(reference.Path, reference.File, reference.Sheet, externSheet,
                                              sheetIndex)) {
            FExternalNames.AddExternalSheet(reference.Path, reference.File, reference.Sheet, sheetIndex, externSheet);
        }
    } else {
        // External names are only looked up and never added. A name that is not found leaves the
        // outputs as they came in.
        FExternalNames.FindExternalName(reference.Path, reference.File, reference.Target, externSheet, sheetIndex);
    }
}

} // namespace xls
