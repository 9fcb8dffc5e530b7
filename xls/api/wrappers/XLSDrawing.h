#pragma once
// The drawing objects of one sheet as the facade lists them: after a read the sheet's drawing part is sorted into
// pictures, shapes, word art, text boxes and charts, each with the anchor that places it. The objects refer to the
// elements of the drawing document, which the sheet owns; they live until the next read.

#include "rtl/core/Exceptions.h"
#include "rtl/core/Object.h"
#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/core/model/workbook/XLSBIFFServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TXLSColumns;
class TXLSRows;
class TXc12DataWorksheet;
class TXc12GraphicImage;
class TXc12SheetFormatPr;

namespace xpgParseChart {
class TXPGDocXLSXChart;
} // namespace xpgParseChart

namespace xpgParseDrawingCommon {
class TCT_Point2D;
class TCT_PositiveSize2D;
class TCT_Shape;
} // namespace xpgParseDrawingCommon

namespace xpgParseDrawing {
class TCT_AbsoluteAnchor;
class TCT_Marker_Pos;
class TCT_OneCellAnchor;
class TCT_Picture;
class TCT_TwoCellAnchor;
class TEG_ObjectChoices;
class TXPGDocXLSXDrawing;
} // namespace xpgParseDrawing

// The kinds of anchor: between two cells, at one cell with an extent, at a position with an extent.
enum class TXLSDrawingAnchorKind { TwoCell, OneCell, Absolute };

// Where a drawing object sits: the markers, position and extent its anchor element gives (each nullptr where the
// anchor's kind has none or the element lacks it).
class TXLSDrawingAnchor {
public:
    explicit TXLSDrawingAnchor(const xpgParseDrawing::TCT_TwoCellAnchor& anchor);
    explicit TXLSDrawingAnchor(const xpgParseDrawing::TCT_OneCellAnchor& anchor);
    explicit TXLSDrawingAnchor(const xpgParseDrawing::TCT_AbsoluteAnchor& anchor);

    TXLSDrawingAnchorKind GetKind() const { return FKind; }
    // The top-left cell marker (two-cell and one-cell anchors).
    const xpgParseDrawing::TCT_Marker_Pos* GetFrom() const { return FFrom; }
    // The bottom-right cell marker (two-cell anchors).
    const xpgParseDrawing::TCT_Marker_Pos* GetTo() const { return FTo; }
    // The position in EMU (absolute anchors).
    const xpgParseDrawingCommon::TCT_Point2D* GetPos() const { return FPos; }
    // The extent in EMU (one-cell and absolute anchors).
    const xpgParseDrawingCommon::TCT_PositiveSize2D* GetExt() const { return FExt; }

private:
    TXLSDrawingAnchorKind FKind;
    const xpgParseDrawing::TCT_Marker_Pos* FFrom = nullptr;          // not owned
    const xpgParseDrawing::TCT_Marker_Pos* FTo = nullptr;            // not owned
    const xpgParseDrawingCommon::TCT_Point2D* FPos = nullptr;        // not owned
    const xpgParseDrawingCommon::TCT_PositiveSize2D* FExt = nullptr; // not owned
};

// One listed object of a sheet's drawing: its name (the name of its non-visual properties).
class TXLSDrawingObject : public rtl::TObject {
public:
    explicit TXLSDrawingObject(rtl::UnicodeString name) : FName(std::move(name)) {}

    const rtl::UnicodeString& GetName() const { return FName; }

private:
    rtl::UnicodeString FName;
};

// A drawing object placed on the sheet by an anchor: the base of every kind the facade lists.
class TXLSDrwTwoPosShape : public TXLSDrawingObject {
public:
    TXLSDrwTwoPosShape(const TXLSDrawingAnchor& anchor, rtl::UnicodeString name)
        : TXLSDrawingObject(std::move(name)), FAnchor(anchor) {}

    const TXLSDrawingAnchor& GetAnchor() const { return FAnchor; }

private:
    TXLSDrawingAnchor FAnchor;
};

// A picture whose fill has a picture: its element and the stored image it shows (nullptr when the store has none).
class TXLSDrawingImage : public TXLSDrwTwoPosShape {
public:
    TXLSDrawingImage(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TCT_Picture& picture);

    const xpgParseDrawing::TCT_Picture& GetPicture() const { return FPicture; }
    TXc12GraphicImage* GetImage() const;

private:
    const xpgParseDrawing::TCT_Picture& FPicture;
};

// A shape with a preset geometry, and the base of text boxes and word art: its element.
class TXLSDrawingShape : public TXLSDrwTwoPosShape {
public:
    TXLSDrawingShape(const TXLSDrawingAnchor& anchor, const xpgParseDrawingCommon::TCT_Shape& shape);

    const xpgParseDrawingCommon::TCT_Shape& GetShape() const { return FShape; }

private:
    const xpgParseDrawingCommon::TCT_Shape& FShape;
};

// A shape marked as a text box.
class TXLSDrawingTextBox : public TXLSDrawingShape {
public:
    using TXLSDrawingShape::TXLSDrawingShape;
};

// A one-cell-anchored shape whose text has a 3-D scene.
class TXLSDrawingWordArt : public TXLSDrawingShape {
public:
    using TXLSDrawingShape::TXLSDrawingShape;
};

// A chart, named after its graphic frame: the chart document read for it from an .xlsx package, or the chart kinds
// that the records of an .xls workbook's chart give.
class TXLSDrawingChart : public TXLSDrwTwoPosShape {
public:
    TXLSDrawingChart(const TXLSDrawingAnchor& anchor, rtl::UnicodeString name, xpgParseChart::TXPGDocXLSXChart& chart)
        : TXLSDrwTwoPosShape(anchor, std::move(name)), FChart(&chart) {}
    // A chart of an .xls workbook, which has no chart document: its kinds as its records give them.
    TXLSDrawingChart(const TXLSDrawingAnchor& anchor, rtl::UnicodeString name, std::vector<TXLSChartKind> kinds);

    // The chart document; nullptr for a chart of an .xls workbook.
    xpgParseChart::TXPGDocXLSXChart* GetChart() const { return FChart; }
    // The chart kinds of the plot area, each group of a kind once ("barChart" twice for a bar chart over another),
    // in one order for both formats (area, 3-D area, line, 3-D line, stock, radar, scatter, pie, 3-D pie, doughnut,
    // bar, 3-D bar, pie of pie, surface, 3-D surface, bubble); empty for a chart without a plot area.
    std::vector<TXLSChartKind> GetKinds() const;

private:
    xpgParseChart::TXPGDocXLSXChart* FChart = nullptr; // not owned: the frame's
    std::vector<TXLSChartKind> FBIFFKinds;
};

// An owning list of drawing objects of one class, in the order of the drawing. Each kind's list decides which
// anchored objects are of its kind.
template <class T>
class TXLSDrawingObjects {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // An index outside 0..Count()-1 raises rtl::EListError.
    T& GetItem(int32_t index) const {
        if (index < 0 || index >= Count()) {
            throw rtl::EListError(u"Drawing object index out of bounds");
        }
        return *FItems[static_cast<size_t>(index)];
    }
    void Clear() { FItems.clear(); }

protected:
    T* Add(std::unique_ptr<T> item) { return FItems.emplace_back(std::move(item)).get(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

// Each list's Collect lists what an anchor holds when it is of the list's kind and returns it; nullptr otherwise, and
// the list is left as it was.

// The pictures whose fill has a picture.
class TXLSDrawingImages : public TXLSDrawingObjects<TXLSDrawingImage> {
public:
    TXLSDrawingImage* Collect(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
};

// The shapes with a preset geometry.
class TXLSDrawingShapes : public TXLSDrawingObjects<TXLSDrawingShape> {
public:
    TXLSDrawingShape* Collect(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
};

// The shapes whose text has a 3-D scene (the drawing asks about one-cell anchors only).
class TXLSDrawingWordArts : public TXLSDrawingObjects<TXLSDrawingWordArt> {
public:
    TXLSDrawingWordArt* Collect(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
};

// The shapes marked as text boxes.
class TXLSDrawingTextBoxes : public TXLSDrawingObjects<TXLSDrawingTextBox> {
public:
    TXLSDrawingTextBox* Collect(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
};

// The graphic frames whose chart was read, and the charts of an .xls workbook.
class TXLSDrawingCharts : public TXLSDrawingObjects<TXLSDrawingChart> {
public:
    TXLSDrawingChart* Collect(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
    // Lists a chart of an .xls workbook of that name and those kinds, placed by anchor.
    TXLSDrawingChart* CollectBIFF(const TXLSDrawingAnchor& anchor, rtl::UnicodeString name,
                                  std::vector<TXLSChartKind> kinds);
};

// The drawing objects of one sheet, over the sheet's drawing document. After a BIFF read it also holds the drawing
// objects of the matching BIFF sheet and turns their pictures into pictures of the drawing document.
class TXLSDrawing : public rtl::TObject {
public:
    // The first shape id a drawing without larger ids offers.
    static constexpr int32_t FirstShapeId = 1000;

    // A drawing over document, which is not owned and may be nullptr: then every list stays empty.
    explicit TXLSDrawing(xpgParseDrawing::TXPGDocXLSXDrawing* document) : FDocument(document) {}
    // The drawing of sheet, not owned, which makes its document when one is first needed; a sheet whose class factory
    // makes none (a model made without the component's) has none, and then every list stays empty.
    explicit TXLSDrawing(TXc12DataWorksheet& sheet) : FSheet(&sheet) {}

    // Sorts the drawing's anchored objects into the lists, replacing what they held, and raises the next free shape
    // id to the largest id of the anchors' shapes, group shapes and pictures.
    void AfterRead();

    // The sheet's columns and rows, whose widths and heights turn the cell fractions of BIFF anchors into EMU and
    // back, and the sheet's default sizes; none is owned. Without them every cell has the default size.
    void SetCellSizes(TXLSColumns& columns, TXLSRows& rows, const TXc12SheetFormatPr& format);
    // The drawing objects of the matching BIFF sheet, set after a BIFF read; nullptr otherwise.
    TXLSBIFFDrawingObjects* GetBIFFObjects() const { return FBIFFObjects.get(); }
    void SetBIFFObjects(std::unique_ptr<TXLSBIFFDrawingObjects> objects) { FBIFFObjects = std::move(objects); }
    // Stores the picture file of stream (the rest of it) in the picture store under name, whose extension gives its
    // kind, and lists it as an image anchored between the cells of anchor, named "Picture " and its number in the
    // store. A name of no known picture kind gives warning 3006 and nullptr, and nothing is added.
    TXLSDrawingImage* ImportBIFFPicture(rtl::UnicodeStringView name, rtl::TStream& stream,
                                        const TXLSBIFFAnchor& anchor);
    // Lists a chart of the BIFF sheet, anchored between its cells in a graphic frame of the drawing that carries its
    // name and shape id; nullptr, adding nothing, for a drawing without a document.
    TXLSDrawingChart* ImportBIFFChart(const TXLSBIFFChart& chart);
    // Lists the chart of a BIFF chart sheet, as an .xlsx chartsheet's drawing holds its chart: a graphic frame named
    // "Chart 1" at the position of the chart area with its extent; nullptr, adding nothing, for a drawing without a
    // document.
    TXLSDrawingChart* ImportBIFFChartSheet(const TXLSBIFFChartSheet& chart);
    // The BIFF anchor of the cells of an anchor, its offsets (EMU) turned into fractions of the cells (0 to 1); the
    // offsets into the bottom-right cell are rightColOffset and bottomRowOffset (EMU) in place of the anchor's. An
    // anchor without a bottom-right cell ends in its top-left one.
    TXLSBIFFAnchor ToBIFFAnchor(const TXLSDrawingAnchor& anchor, int32_t rightColOffset, int32_t bottomRowOffset);

    // The drawing document; a sheet's is made when asked for. nullptr when there is none.
    xpgParseDrawing::TXPGDocXLSXDrawing* GetDocument() const;
    int32_t GetNextShapeId() const { return FNextShapeId; }
    const TXLSDrawingImages& GetImages() const { return FImages; }
    const TXLSDrawingShapes& GetShapes() const { return FShapes; }
    const TXLSDrawingWordArts& GetWordArts() const { return FWordArts; }
    const TXLSDrawingTextBoxes& GetTextBoxes() const { return FTextBoxes; }
    const TXLSDrawingCharts& GetCharts() const { return FCharts; }

private:
    void Clear();
    void RaiseNextShapeId(const xpgParseDrawing::TEG_ObjectChoices& objects);
    void CollectTwoCell(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
    void CollectOneCell(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
    // Lists a picture with a picture fill, else a frame's chart.
    void CollectImageOrChart(const TXLSDrawingAnchor& anchor, const xpgParseDrawing::TEG_ObjectChoices& objects);
    // A new two-cell anchor of the drawing document between the cells of anchor.
    xpgParseDrawing::TCT_TwoCellAnchor& AddBIFFAnchor(const TXLSBIFFAnchor& anchor);
    // The marker of a cell and a fraction of it, the offset in EMU.
    void PlaceMarker(xpgParseDrawing::TCT_Marker_Pos& marker, int32_t col, double colFraction, int32_t row,
                     double rowFraction);
    int64_t ColumnWidthEmu(int32_t col) const;
    int64_t RowHeightEmu(int32_t row) const;

    // A sheet's document once asked for.
    mutable xpgParseDrawing::TXPGDocXLSXDrawing* FDocument = nullptr; // not owned
    TXc12DataWorksheet* FSheet = nullptr;                             // not owned
    TXLSColumns* FColumns = nullptr;                                  // not owned
    TXLSRows* FRows = nullptr;                                        // not owned
    const TXc12SheetFormatPr* FFormat = nullptr;                      // not owned
    std::unique_ptr<TXLSBIFFDrawingObjects> FBIFFObjects;
    int32_t FNextShapeId = FirstShapeId;
    TXLSDrawingImages FImages;
    TXLSDrawingShapes FShapes;
    TXLSDrawingWordArts FWordArts;
    TXLSDrawingTextBoxes FTextBoxes;
    TXLSDrawingCharts FCharts;
};

} // namespace xls
