// Tokenizes the input, read as UTF-16LE code units, as a formula text: once with an error manager that raises, once
// with one that keeps the errors, so that scanning goes on after each. Every token must lie within the text. What
// tokenizes is then encoded against a small workbook (two sheets, a defined name, a table) and the tokens decoded,
// encoded and decoded again: formula text and tokens of any kind must give errors, never a crash or a hang. The BIFF
// formula handler of the same workbook encodes the text too: it must give tokens or one of its own messages.

#include "rtl/core/Exceptions.h"
#include "rtl/text/StringUtils.h"
#include "tests/xls/core/model/XLSPlainModelFactory.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/base/XLSErrorManager.h"
#include "xls/core/formula/XLSFormulaHandler.h"
#include "xls/core/formula/tokenizer/XLSTokenizer.h"
#include "xls/core/model/workbook/Xc12DataWorkbook5.h"
#include "xls/core/model/workbook/Xc12Manager5.h"
#include "xls/core/model/worksheet/Xc12DataTable5.h"
#include "xls/core/model/worksheet/Xc12DataWorksheet5.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void CheckTokens(const xls::TXLSTokenList& tokens, size_t textSize) {
    for (int32_t index = 0; index < tokens.Count(); ++index) {
        const xls::TXLSToken& token = tokens.GetToken(index);
        if (token.Start < 0 || token.Start > token.End || static_cast<size_t>(token.End) > textSize) {
            std::abort();
        }
    }
}

void Tokenize(const rtl::UnicodeString& text, bool keepErrors) {
    xls::TXLSErrorManager errors;
    errors.SetSaveToList(keepErrors);
    xls::TXLSTokenizer tokenizer(errors);
    tokenizer.SetText(text);
    try {
        if (const auto tokens = tokenizer.Tokenize()) {
            CheckTokens(*tokens, text.size());
        }
    } catch (const rtl::Exception&) {
    }
}

// Sheet1 with a table Table1 on B2:D6 (columns A, B, C), My Sheet, and the workbook name Rate.
struct TFuzzModel {
    xls::TXLSErrorManager Errors;
    xls::model_test::TPlainModelFactory Factory;
    xls::TXc12Manager Manager{&Factory, &Errors};
    xls::TXLSFormulaHandler Handler{Manager};

    TFuzzModel() {
        Manager.CreateParts();
        Manager.Worksheets().Add(-1)->SetName(u"Sheet1");
        Manager.Worksheets().Add(-1)->SetName(u"My Sheet");
        Manager.Workbook().GetDefinedNames().AddName(u"Rate", -1);
        xls::TXc12Table* table = Manager.Worksheets().GetItem(0)->GetTables().Add();
        table->SetName(u"Table1");
        table->SetArea({1, 5, 1, 3});
        for (const char16_t* column : {u"A", u"B", u"C"}) {
            table->GetColumns().Add()->SetName(column);
        }
    }
};

void EncodeAndDecode(TFuzzModel& model, const rtl::UnicodeString& text) {
    try {
        std::vector<uint8_t> ptgs;
        if (model.Handler.EncodeFormula(text, ptgs, 0) == 0) {
            return;
        }
        rtl::UnicodeString decoded;
        model.Handler.DecodeFormula(&model.Manager.Worksheets().GetItem(0)->GetCells(), 0, decoded, false, ptgs);
        std::vector<uint8_t> again;
        if (model.Handler.EncodeFormula(decoded, again, 0) > 0) {
            model.Handler.DecodeFormula(nullptr, 0, decoded, true, again);
            static_cast<void>(xls::TXLSFormulaHandler::TranslateRelativeRefs(again, 3, -2));
        }
    } catch (const rtl::Exception&) {
    }
}

// The handler's sheets are the model's.
xls::TFormulaHandler MakeBIFFHandler(const TFuzzModel& model) {
    const xls::TXc12DataWorksheets& sheets = model.Manager.Worksheets();
    return xls::TFormulaHandler(
        model.Manager,
        [&sheets](rtl::UnicodeStringView name, int32_t& count) {
            count = sheets.Count();
            for (int32_t i = 0; i < sheets.Count(); ++i) {
                if (rtl::WideCompareText(sheets.GetItem(i)->GetName(), name) == 0) {
                    return i;
                }
            }
            return -1;
        },
        [&sheets](int32_t index) { return sheets.GetItem(index)->GetName(); });
}

bool IsEncoderMessage(const rtl::UnicodeString& message) {
    static constexpr std::array<std::u16string_view, 3> Plain = {u"Formula buffer overflow.",
                                                                 u"Illegal use of decimal separator", u"Invalid name"};
    return message.starts_with(u"Error in formula") || std::find(Plain.begin(), Plain.end(), message) != Plain.end();
}

// Encodes with the BIFF handler into a roomy and a tight buffer, and decodes what encodes.
void EncodeBIFF(xls::TFormulaHandler& handler, const rtl::UnicodeString& text) {
    handler.Clear();
    for (const size_t size : {size_t{1024}, size_t{8}}) {
        std::vector<uint8_t> buffer(size);
        int32_t length = 0;
        try {
            length = handler.EncodeFormula(text, xls::FormulaClassValue, buffer);
        } catch (const xls::EBIFFError& error) {
            if (!IsEncoderMessage(error.Message())) {
                std::abort();
            }
            continue;
        }
        try {
            static_cast<void>(
                handler.DecodeFormula(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(length))));
        } catch (const rtl::Exception&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rtl::UnicodeString text(size / 2, u'\0');
    for (size_t index = 0; index < text.size(); ++index) {
        text[index] = static_cast<char16_t>(data[index * 2] | (data[index * 2 + 1] << 8));
    }
    Tokenize(text, false);
    Tokenize(text, true);
    static TFuzzModel model;
    EncodeAndDecode(model, text);
    static xls::TFormulaHandler handler = MakeBIFFHandler(model);
    EncodeBIFF(handler, text);
    return 0;
}
