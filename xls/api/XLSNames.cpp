#include "xls/api/XLSNames.h"

#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/formula/XLSFormulaHandler.h"
#include "xls/core/formula/tokenizer/XLSTokenizer.h"
#include "xls/core/formula/tokens/XLSPtgs.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <span>
#include <vector>

namespace xls {

namespace {

// The name as the warnings of its definition call it.
rtl::UnicodeString NameForWarning(const TXc12DefinedName& name) {
    if (name.GetBuiltIn() < Xc12BuiltinNames.size()) {
        return rtl::UnicodeString(Xc12BuiltinNames[name.GetBuiltIn()]);
    }
    return name.GetName();
}

TXLSCellAreaRec PlainArea(const TXLSPtgArea& area) {
    return {area.First().Row(), area.Last().Row(), area.First().Col(), area.Last().Col()};
}

// A corner of a BIFF8 reference: a 16-bit row, and a column word whose bits 14 and 15 mark a relative column and row.
TXLSPtgCell BIFFCorner(uint32_t rowWord, uint16_t colWord) {
    constexpr uint16_t BIFFColRelative = 0x4000;
    constexpr uint16_t BIFFRowRelative = 0x8000;
    return MakePtgCell(colWord & PtgColMask, static_cast<int32_t>(rowWord & 0xFFFF), (colWord & BIFFColRelative) == 0,
                       (colWord & BIFFRowRelative) == 0);
}

// What a name's tokens refer to, the corners of a cell or area with their "$" flags as compiled tokens keep them,
// whichever form the tokens have.
TXLSNameReferenceKind ReadNameReference(const TXc12Manager& manager, std::span<const uint8_t> ptgs,
                                        TXLSNameReference& reference) {
    const TXLSNameReferenceKind kind = GetNameReference(manager, ptgs, reference);
    const bool biff = ptgs[0] == ptgxBiff || ptgs[0] == ptgxBiffBlock;
    if (biff && (kind == xnrCell || kind == xnrArea)) {
        const TXLSPtgArea& words = reference.Area;
        reference.Area =
            MakePtgArea(BIFFCorner(words.Row1Word, words.Col1Word), BIFFCorner(words.Row2Word, words.Col2Word));
    }
    return kind;
}

TXc12NameDefinitionKind DefinitionKind(TXLSNameReferenceKind kind) {
    switch (kind) {
    case xnrCell:
        return xndkCell;
    case xnrArea:
        return xndkArea;
    case xnrSheetError:
        return xndkRefError;
    default:
        return xndkTokens;
    }
}

} // namespace

TXLSNames::TXLSNames(TXLSClassFactory* factory, TXLSFormulaHandler& handler, TXc12Manager& manager)
    : TXc12DefinedNames(factory), FHandler(handler), FManager(manager) {}

void TXLSNames::Refresh() {
    for (int32_t i = 0; i < Count(); ++i) {
        TXc12DefinedName& name = *GetItem(i);
        // A name read from an .xls comes with its tokens; one read from a package is compiled here.
        if (!name.GetPtgs().empty() || CompileName(name)) {
            ClassifyName(name);
        }
    }
}

// A name's own sheet is where the names its definition uses are looked up first. A name the reader cannot compile
// must not end the read: its errors become a warning.
bool TXLSNames::CompileName(TXc12DefinedName& name) {
    std::vector<uint8_t> ptgs;
    rtl::UnicodeString failure;
    FHandler.TryEncodeFormula(name.TXc12DefinedName::GetDefinition(), ptgs, name.GetLocalSheetId(), failure);
    TXLSErrorManager& errors = *FManager.Errors();
    if (!failure.empty()) {
        errors.ReportWarning(NameForWarning(name) + u": " + failure, XLSWarningFormulaNotCompiled);
        return false;
    }
    if (ptgs.empty()) {
        errors.ReportWarning(NameForWarning(name), XLSErrorInvalidSheetName);
        return false;
    }
    name.SetPtgs(std::move(ptgs));
    return true;
}

void TXLSNames::ClassifyName(TXc12DefinedName& name) const {
    TXLSNameReference reference;
    const TXLSNameReferenceKind kind = ReadNameReference(FManager, name.GetPtgs(), reference);
    name.SetDefinitionKind(DefinitionKind(kind));
    if (kind == xnrCell || kind == xnrArea) {
        name.SetSheetIndex(reference.Sheet);
        name.SetArea(PlainArea(reference.Area));
        if (auto* facadeName = dynamic_cast<TXLSName*>(&name)) {
            facadeName->SetReference(reference.Area);
        }
    }
}

rtl::UnicodeString TXLSName::GetDefinition() const {
    const std::vector<uint8_t>& ptgs = GetPtgs();
    if (ptgs.empty()) {
        return TXc12DefinedName::GetDefinition();
    }
    const TXc12DataWorksheets& sheets = FNames.GetManager().Worksheets();
    switch (GetDefinitionKind()) {
    case xndkRefError:
        return rtl::UnicodeString(XLSErrorTexts[XLSErrorIndexRef]);
    case xndkCell:
    case xndkArea: {
        if (GetSheetIndex() >= sheets.Count()) {
            return rtl::UnicodeString(XLSErrorTexts[XLSErrorIndexRef]);
        }
        const TXLSPtgArea& area = FReference;
        return sheets.GetItem(GetSheetIndex())->QuotedName() + u"!" +
               (GetDefinitionKind() == xndkCell
                    ? PtgCellRefToStr(area.Col1Word, area.Row1Word)
                    : PtgAreaRefToStr(area.Col1Word, area.Row1Word, area.Col2Word, area.Row2Word));
    }
    default: {
        rtl::UnicodeString text;
        FNames.GetHandler().DecodeFormula(nullptr, -1, text, true, ptgs);
        return text;
    }
    }
}

} // namespace xls
