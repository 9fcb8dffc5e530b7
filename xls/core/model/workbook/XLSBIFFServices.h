#pragma once
// What the workbook model, the formula kit and the spreadsheet component need of the BIFF (.xls) reader, behind
// interfaces of their own so that they build and read .xlsx packages without it: the BIFF reader implements them.

#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/model/workbook/Xc12Manager5.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace xls {

// What an external-sheet entry stands for: sheets of the workbook itself, of another workbook, or add-in functions.
enum class TExternalReferenceKind : uint8_t { erkOwnSheets, erkExternalBook, erkAddIn };

// An external-sheet entry as formula text needs it.
struct TExternalReference {
    TExternalReferenceKind Kind = TExternalReferenceKind::erkOwnSheets;
    // The entry's sheets: indexes into the workbook's own sheets (0xFFFE for the workbook, 0xFFFF for a deleted
    // sheet), or into the external workbook's sheet names.
    int32_t FirstSheet = 0;
    int32_t LastSheet = 0;
    // The external workbook's path, as an .xlsx package's external link gives it.
    rtl::UnicodeString BookPath;
    // The external workbook's names of the first and last sheet (empty where it names none).
    rtl::UnicodeString FirstSheetName;
    rtl::UnicodeString LastSheetName;
    // The external name asked for (empty when none was asked for or the workbook's own names are meant).
    rtl::UnicodeString Name;
};

// The BIFF reader's table of external names and external-sheet entries. The model keeps a reference to the current
// one while BIFF data is loaded and never frees it.
class TExternalNames {
public:
    virtual ~TExternalNames() = default;
    // The first and last sheet of the external-sheet entry at index (as stored in 3-D references); true when they
    // are the same sheet.
    virtual bool GetExternSheetRange(int32_t index, int32_t& firstSheet, int32_t& lastSheet) const = 0;
    // Fills reference for the external-sheet entry at index and, when nameIndex (1-based) is above 0, the external
    // name of that number of another workbook or add-in. False, leaving reference alone, when the file has no such
    // entry or name.
    virtual bool GetExternalReference(int32_t index, int32_t nameIndex, TExternalReference& reference) const = 0;
};

// Turns formula tokens in the BIFF reader's format (first byte 0xFE or 0xFF) into formula text.
class TXLSBIFFFormulaDecoder {
public:
    virtual ~TXLSBIFFFormulaDecoder() = default;
    // result is cleared, then filled; argumentSeparator stands between function arguments; col and row are the
    // formula cell's position. Tokens it cannot decode raise.
    virtual void DecodeBIFFFormula(const uint8_t* tokens, int32_t length, int32_t sheetIndex,
                                   rtl::UnicodeString& result, char16_t argumentSeparator, int32_t col,
                                   int32_t row) = 0;
};

// Where a BIFF drawing object sits: its top-left and bottom-right cells, and the offsets into them as fractions of
// the cell's width and height (0 to 1).
struct TXLSBIFFAnchor {
    int32_t Col1 = 0;
    double Col1Offset = 0;
    int32_t Row1 = 0;
    double Row1Offset = 0;
    int32_t Col2 = 0;
    double Col2Offset = 0;
    int32_t Row2 = 0;
    double Row2Offset = 0;
};

// The kinds of stored BIFF picture (MSOBLIPTYPE, MS-ODRAW 2.4.1).
enum TXLSBIFFPictureType : uint8_t {
    xbpNone = 0,
    // A picture of a kind the format has no type for, kept as its file is.
    xbpUnknown = 1,
    xbpEMF = 2,
    xbpWMF = 3,
    xbpPICT = 4,
    xbpJPEG = 5,
    xbpPNG = 6,
    xbpDIB = 7,
    xbpTIFF = 0x11,
};

// A picture object of a BIFF sheet with the stored picture it shows, as the bytes of a picture file (a DIB with its
// bitmap file header).
struct TXLSBIFFPicture {
    TXLSBIFFAnchor Anchor;
    TXLSBIFFPictureType PictureType = xbpNone;
    std::vector<uint8_t> File;
};

// One chart kind of a chart's plot area (a bar chart, a line chart ...): its element name in a chart part without the
// prefix ("barChart", "pie3DChart") and the number of its series.
struct TXLSChartKind {
    rtl::UnicodeString Name;
    int32_t SeriesCount = 0;
};

// An embedded chart of a BIFF sheet: where its shape sits, its name and shape id, and the kinds of its chart groups in
// the order of its records.
struct TXLSBIFFChart {
    TXLSBIFFAnchor Anchor;
    rtl::UnicodeString Name;
    int32_t ShapeId = 0;
    std::vector<TXLSChartKind> Kinds;
};

// The chart of a BIFF chart sheet: the index of its sheet among the workbook's sheets, the position and size of its
// chart area (EMU; a record's points, 16-bit, fit) and the kinds of its chart groups in the order of its records.
struct TXLSBIFFChartSheet {
    int32_t SheetIndex = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<TXLSChartKind> Kinds;
};

// The drawing objects of one BIFF sheet, as the facade copies their pictures and charts and adds its own pictures.
class TXLSBIFFDrawingObjects {
public:
    virtual ~TXLSBIFFDrawingObjects() = default;

    virtual int32_t PictureCount() const = 0;
    // The picture object at index (0-based) with its stored picture; false, leaving picture alone, when the object
    // names no stored picture.
    virtual bool GetPicture(int32_t index, TXLSBIFFPicture& picture) const = 0;
    // Stores the bytes of a picture file of the type under name and shows it in a new picture object at anchor. A name
    // the store has (any case) raises "A picture with this name already exists.", no type (or one the format does not
    // know) "Unknown picture type " + the type's number; nothing is added then.
    virtual void AddPicture(rtl::UnicodeStringView name, TXLSBIFFPictureType type, std::span<const uint8_t> file,
                            const TXLSBIFFAnchor& anchor) = 0;

    // The embedded charts of the sheet, in the order of its drawing; an index outside 0..ChartCount()-1 raises
    // EListError.
    virtual int32_t ChartCount() const = 0;
    virtual TXLSBIFFChart GetChart(int32_t index) const = 0;
};

// One BIFF workbook bound to a model manager: it reads into the model and keeps the BIFF-only data of the file.
class TXLSBIFFDocument {
public:
    virtual ~TXLSBIFFDocument() = default;

    // The file LoadFromFile reads; nothing is read here.
    virtual void SetFilename(rtl::UnicodeStringView fileName) = 0;
    // Asked for the password of an encrypted file.
    virtual void SetOnPassword(TPasswordEvent handler) = 0;
    // True keeps the file's VBA project.
    virtual void SetKeepVBA(bool keep) = 0;
    // Handed on to the BIFF record reader.
    virtual void SetReaderFlag(bool flag) = 0;
    // The document's table of external names; it lives as long as the document.
    virtual TExternalNames* GetExternalNames() = 0;
    // Hands the table of external names over, so that it can outlive the document; the document keeps an empty one.
    virtual std::unique_ptr<TExternalNames> TakeExternalNames() = 0;
    virtual void LoadFromFile() = 0;
    // Reads from the stream's position.
    virtual void LoadFromStream(rtl::TStream& stream) = 0;
    // Appends an empty BIFF sheet, as the facade does when it adds a sheet, and returns the view of its drawing
    // objects.
    virtual std::unique_ptr<TXLSBIFFDrawingObjects> AddSheet() = 0;
    // The BIFF sheets are the workbook's sheets but its chart sheets, in their order.
    virtual int32_t SheetCount() const = 0;
    // A view of the drawing objects of BIFF sheet index, valid as long as the sheet; an index outside the sheets
    // raises EListError.
    virtual std::unique_ptr<TXLSBIFFDrawingObjects> GetDrawingObjects(int32_t index) = 0;
    // The chart sheets whose records read, in the order of the file; an index outside them raises EListError.
    virtual int32_t ChartSheetCount() const = 0;
    // The chart of chart sheet index; false, leaving chart alone, when its records give none (no CHART record, a chart
    // group of no known kind), which the read reported.
    virtual bool GetChartSheet(int32_t index, TXLSBIFFChartSheet& chart) const = 0;
};

} // namespace xls
