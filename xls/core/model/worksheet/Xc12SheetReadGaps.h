#pragma once
// What a reader found missing from a sheet as the file holds it, for a caller that must not take a stand-in for a
// value.

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace xls {

// The formulas a sheet part saved without their results, whose cells read a stand-in (0, FALSE, an empty text) that
// a caller cannot tell from a result, and whether the part ends before its last record (or the file before the part
// begins), so that the rows after the cut are lost. Both are set by the readers only; a sheet made in memory has no
// gaps.
class TXc12SheetReadGaps {
public:
    void AddFormulaWithoutResult(int32_t col, int32_t row);
    // Whether the formula of the cell was saved without its result. Safe to ask from several threads at once.
    bool FormulaResultMissing(int32_t col, int32_t row) const;
    bool HasFormulasWithoutResult() const { return FFormulasWithoutResult != nullptr; }

    bool GetCutShort() const { return FCutShort; }
    void SetCutShort(bool value) { FCutShort = value; }

private:
    // Made with the first such formula: a sheet without one pays a pointer.
    std::unique_ptr<std::unordered_set<uint64_t>> FFormulasWithoutResult;
    bool FCutShort = false;
};

} // namespace xls
