#pragma once
// The data validations of a BIFF sheet: the DVAL record (MS-XLS 2.4.123) and one TDataValidation per DV record
// (MS-XLS 2.4.122) after it, with its ranges, its texts and its two formulas as BIFF8 tokens, shown and set as text
// through the formula handler. Nothing of it reaches the model.

#include "rtl/core/SmallSet.h"
#include "rtl/text/StringTypes.h"
#include "xls/biff/storage/BIFF_MoveCopy.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace xls {

class TFormulaHandler;
class TXLSStream;

enum TValidationOption : uint8_t { voAllowEmptyCells, voSupressDropDown, voShowPromptBox, voShowErrorBox };
using TValidationOptions = rtl::TSmallSet<TValidationOption>;

enum TValidationType : uint8_t { vtAny, vtInteger, vtNumber, vtList, vtDate, vtTime, vtTextLength, vtCustom };
enum TValidationStyle : uint8_t { vsStop, vsWarning, vsInfo };
enum TValidationOperator : uint8_t {
    vopBetween,
    vopNotBetween,
    vopEqual,
    vopNotEqual,
    vopGreater,
    vopLess,
    vopGreateEqual,
    vopLessEqual,
};

// One validation: a DV record.
class TDataValidation : public TCollectionItemMoveCopy {
public:
    // handler is not owned and must outlive the validation.
    explicit TDataValidation(const TFormulaHandler& handler) : FHandler(&handler) {}

    TValidationOptions Options() const { return FOptions; }
    void SetOptions(TValidationOptions options);
    TValidationType ValidationType() const { return FValidationType; }
    void SetValidationType(TValidationType type);
    TValidationStyle ValidationStyle() const { return FValidationStyle; }
    void SetValidationStyle(TValidationStyle style);
    TValidationOperator ValidationOperator() const { return FValidationOperator; }
    void SetValidationOperator(TValidationOperator op);
    const rtl::UnicodeString& InputTitle() const { return FInputTitle; }
    const rtl::UnicodeString& ErrorTitle() const { return FErrorTitle; }
    const rtl::UnicodeString& InputMsg() const { return FInputMsg; }
    const rtl::UnicodeString& ErrorMsg() const { return FErrorMsg; }
    // The formulas as text; empty when there are no tokens.
    rtl::UnicodeString Expression1() const { return FormulaText(FFormula1); }
    rtl::UnicodeString Expression2() const { return FormulaText(FFormula2); }
    // The text's tokens replace the formula; a formula the encoder refuses raises its error.
    void SetExpression1(rtl::UnicodeStringView text) { SetFormula(text, FFormula1); }
    void SetExpression2(rtl::UnicodeStringView text) { SetFormula(text, FFormula2); }
    const std::vector<uint8_t>& Formula1Tokens() const { return FFormula1; }
    uint32_t Flags() const { return FFlags; }
    // Set by every change made through the properties.
    bool Changed() const { return FChanged; }

    TCellAreas97& Areas() override { return FAreas; }
    const TCellAreas97& Areas() const override { return FAreas; }
    void Assign(const TDataValidation& source);

    // Parses a DV body; a damaged one raises EBIFFError and leaves the validation as it was.
    void Read(std::span<const uint8_t> body);

private:
    rtl::UnicodeString FormulaText(const std::vector<uint8_t>& tokens) const;
    void SetFormula(rtl::UnicodeStringView text, std::vector<uint8_t>& tokens);

    const TFormulaHandler* FHandler; // not owned
    bool FChanged = false;
    uint32_t FFlags = 0;
    TValidationOptions FOptions{voAllowEmptyCells, voShowPromptBox, voShowErrorBox};
    rtl::UnicodeString FInputTitle;
    rtl::UnicodeString FErrorTitle;
    rtl::UnicodeString FInputMsg;
    rtl::UnicodeString FErrorMsg;
    std::vector<uint8_t> FFormula1;
    std::vector<uint8_t> FFormula2;
    TValidationType FValidationType = vtNumber;
    TValidationStyle FValidationStyle = vsStop;
    TValidationOperator FValidationOperator = vopEqual;
    TCellAreas97 FAreas;
};

// The validations of a sheet and their DVAL.
class TDataValidations : public TCollectionMoveCopy<TDataValidation> {
public:
    static constexpr int32_t DValSize = 18;

    // handler is not owned and must outlive the list.
    explicit TDataValidations(const TFormulaHandler& handler);

    TDataValidation& Add();
    // Empties the list and gives the DVAL its new state.
    void Clear();
    const std::array<uint8_t, DValSize>& DVal() const { return FDVal; }
    // Reads the DVAL whose body is in buffer and the DV records it announces, which it reads into buffer. Those read
    // stay when one does not ("Excpected record missing: DV", "Unhandled string in DV", a damaged body), which raises.
    void ReadDVal(TXLSStream& stream, std::vector<uint8_t>& buffer);

private:
    const TFormulaHandler& FHandler;
    std::array<uint8_t, DValSize> FDVal{};
};

} // namespace xls
