#include "xls/api/XLSBIFFDocument.h"

#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/biff/formula/BIFF_Names.h"
#include "xls/biff/workbook/BIFF5.h"

namespace xls {

namespace {

// A BIFF workbook object with the settings the component gives it.
class TXLSBIFFDocumentImpl : public TXLSBIFFDocument {
public:
    explicit TXLSBIFFDocumentImpl(TXc12Manager& manager) : FManager(manager), FBIFF(manager) {}

    void SetFilename(rtl::UnicodeStringView fileName) override { FBIFF.SetFilename(fileName); }
    // The model's password event is the one an encrypted file asks.
    void SetOnPassword(TPasswordEvent handler) override { FManager.SetOnPassword(std::move(handler)); }
    void SetKeepVBA(bool keep) override { FBIFF.SetKeepVBA(keep); }
    // Raw-objects mode: drawings, the drawing group and notes stay raw records.
    void SetReaderFlag(bool flag) override { FBIFF.SetRawObjects(flag); }
    TExternalNames* GetExternalNames() override { return &FBIFF.GetExternalNames(); }
    void LoadFromFile() override { FBIFF.LoadFromFile(); }
    void LoadFromStream(rtl::TStream& stream) override { FBIFF.LoadFromStream(&stream); }
    void AddSheet() override { FBIFF.Sheets().Add(); }

private:
    TXc12Manager& FManager;
    TBIFF5 FBIFF;
};

} // namespace

std::unique_ptr<TXLSBIFFDocument> CreateBIFFDocument(TXc12Manager& manager) {
    return std::make_unique<TXLSBIFFDocumentImpl>(manager);
}

std::unique_ptr<TXLSBIFFFormulaDecoder> CreateBIFFFormulaDecoder(const TXc12Manager& manager) {
    return std::make_unique<TBIFFFormulaDecoder>(manager);
}

} // namespace xls
