#include "xls/api/XLSBIFFDocument.h"

#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/numbers/NumberConversions.h"
#include "xls/biff/drawing/BIFF_DrawingMessages.h"
#include "xls/biff/drawing/BIFF_DrawingObj.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/drawing/chart/BIFF_DrawingObjChart.h"
#include "xls/biff/drawing/chart/BIFF_SheetCharts.h"
#include "xls/biff/formula/BIFF_DecodeFormula.h"
#include "xls/biff/formula/BIFF_Names.h"
#include "xls/biff/sheet/BIFF5Sheets.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/biff/workbook/BIFF5.h"

#include <cmath>
#include <memory>

namespace xls {

namespace {

// The blip types a stored picture may take: every type of the format but the error.
bool IsStoredBlipType(TMSOBlipType type) {
    switch (type) {
    case msoblipUNKNOWN:
    case msoblipEMF:
    case msoblipWMF:
    case msoblipPICT:
    case msoblipJPEG:
    case msoblipPNG:
    case msoblipDIB:
    case msoblipTIFF:
        return true;
    default:
        return false;
    }
}

// A length of a chart record in points (1/72 inch) in EMU, whole; the record's 16-bit points fit.
int32_t PointsToEmu(double points) {
    constexpr double EmuPerPoint = 12700;
    return static_cast<int32_t>(std::lround(points * EmuPerPoint));
}

TXLSBIFFAnchor AnchorOf(const TDrwAnchor& object) {
    return {object.GetCol1(), object.GetCol1Offset(), object.GetRow1(), object.GetRow1Offset(),
            object.GetCol2(), object.GetCol2Offset(), object.GetRow2(), object.GetRow2Offset()};
}

// The pictures of one BIFF sheet's drawing objects over the workbook's picture store, and the sheet's charts. A sheet
// whose drawing was never made has neither, and gets its drawing when a picture is added.
class TXLSBIFFDrawingObjectsImpl : public TXLSBIFFDrawingObjects {
public:
    TXLSBIFFDrawingObjectsImpl(TSheet& sheet, TEscherGroup& store) : FSheet(sheet), FStore(store) {}

    int32_t PictureCount() const override {
        return FSheet.HasDrawing() ? FSheet.DrawingObjects().Pictures().Count() : 0;
    }

    // An empty picture frame names picture 0, a shape without a picture property -1: neither is stored.
    bool GetPicture(int32_t index, TXLSBIFFPicture& picture) const override {
        const TDrwPicture& object = FSheet.DrawingObjects().Pictures().GetItem(index);
        const int32_t id = object.GetPictureId();
        if (id < 1 || id > FStore.Count()) {
            return false;
        }
        const TMSOPicture& stored = FStore.GetItem(id - 1);
        rtl::TMemoryStream file;
        stored.SaveToStream(file);
        const auto* bytes = static_cast<const uint8_t*>(file.Memory());
        picture.File.assign(bytes, bytes + file.Size());
        picture.PictureType = static_cast<TXLSBIFFPictureType>(stored.BlipType());
        picture.Anchor = AnchorOf(object);
        return true;
    }

    // The name and kind are checked before anything is added, so that a refused picture leaves store and sheet alone.
    void AddPicture(rtl::UnicodeStringView name, TXLSBIFFPictureType type, std::span<const uint8_t> file,
                    const TXLSBIFFAnchor& anchor) override {
        FStore.CheckUniqueName(name);
        const auto blipType = static_cast<TMSOBlipType>(type);
        if (!IsStoredBlipType(blipType)) {
            throw rtl::Exception(BIFFDrawingMessages::UnknownPictureType + rtl::IntToStr(type));
        }
        rtl::TMemoryStream stream;
        stream.WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
        stream.Seek(0, rtl::soBeginning);
        FStore.AddPicture().LoadFromStream(stream, name, blipType);
        TDrwPicture& object = FSheet.DrawingObjects().Pictures().Add();
        object.SetPictureName(name);
        object.SetCol1(anchor.Col1);
        object.SetCol1Offset(anchor.Col1Offset);
        object.SetRow1(anchor.Row1);
        object.SetRow1Offset(anchor.Row1Offset);
        object.SetCol2(anchor.Col2);
        object.SetCol2Offset(anchor.Col2Offset);
        object.SetRow2(anchor.Row2);
        object.SetRow2Offset(anchor.Row2Offset);
    }

    int32_t ChartCount() const override { return FSheet.HasDrawing() ? FSheet.Charts().Count() : 0; }

    TXLSBIFFChart GetChart(int32_t index) const override {
        const TDrwChart& chart = FSheet.Charts().GetItem(index);
        return {AnchorOf(chart), chart.Name(), static_cast<int32_t>(chart.SpId()), chart.Kinds()};
    }

private:
    TSheet& FSheet;
    TEscherGroup& FStore;
};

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
    std::unique_ptr<TExternalNames> TakeExternalNames() override {
        TBIFFExternalNames& names = FBIFF.GetExternalNames();
        auto taken = std::make_unique<TBIFFExternalNames>(std::move(names));
        names.Clear();
        return taken;
    }
    void LoadFromFile() override { FBIFF.LoadFromFile(); }
    void LoadFromStream(rtl::TStream& stream) override { FBIFF.LoadFromStream(&stream); }
    std::unique_ptr<TXLSBIFFDrawingObjects> AddSheet() override { return DrawingObjectsOf(FBIFF.Sheets().Add()); }
    int32_t SheetCount() const override { return FBIFF.Sheets().Count(); }

    std::unique_ptr<TXLSBIFFDrawingObjects> GetDrawingObjects(int32_t index) override {
        return DrawingObjectsOf(FBIFF.GetSheet(index));
    }

    int32_t ChartSheetCount() const override { return FBIFF.SheetCharts().Count(); }

    // The chart's area is in points.
    bool GetChartSheet(int32_t index, TXLSBIFFChartSheet& result) const override {
        const TSheetChart& chart = FBIFF.SheetCharts().GetItem(index);
        try {
            const TChartSheetArea area = chart.Area();
            result = {chart.SheetIndex(),      PointsToEmu(area.X),      PointsToEmu(area.Y),
                      PointsToEmu(area.Width), PointsToEmu(area.Height), chart.Kinds()};
        } catch (const EBIFFError&) {
            return false;
        }
        return true;
    }

private:
    std::unique_ptr<TXLSBIFFDrawingObjects> DrawingObjectsOf(TSheet& sheet) {
        return std::make_unique<TXLSBIFFDrawingObjectsImpl>(sheet, FBIFF.Pictures());
    }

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
