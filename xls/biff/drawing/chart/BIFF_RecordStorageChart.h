#pragma once
// The records of a chart substream as a tree. A chart's records nest: those between a BEGIN (0x1033) and its END
// (0x1034) are the children of the record before the BEGIN. TChartRecord keeps every record it reads, the ones no
// one interprets included, so that a chart can be written back record for record; BEGIN and END themselves are not
// kept, writing puts them around every record that has children. Each tree hangs below a root record of id
// ChartRecordRoot that holds no data.
//
// A FONTX or FBI record refers to a workbook font. The font is kept beside the record and written as its index, so
// that a chart copied into another workbook keeps its fonts.

#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/drawing/chart/BIFF_ChartRecordIds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TXc12Font;
class TXc12Fonts;
class TXLSStream;

// Takes the drawing records of a chart; true when it read them into a drawing of the chart's own.
using TChartDrawingReader = std::function<bool(std::span<const TDrawingRecord> records)>;
// Writes the drawing of a chart where its records stood.
using TChartDrawingWriter = std::function<void(TXLSStream& stream)>;

// How deep chart records may nest; a real chart goes about 6 levels down.
inline constexpr int32_t ChartMaxNesting = 64;

class TChartRecord {
public:
    TChartRecord(uint16_t id, std::vector<uint8_t> data, TChartRecord* parent);
    TChartRecord(const TChartRecord&) = delete;
    TChartRecord& operator=(const TChartRecord&) = delete;
    ~TChartRecord();

    uint16_t Id() const { return FId; }
    const std::vector<uint8_t>& Data() const { return FData; }
    std::vector<uint8_t>& Data() { return FData; }
    int32_t Length() const { return static_cast<int32_t>(FData.size()); }
    // The record whose children this one is among; nullptr for a root.
    TChartRecord* Parent() const { return FParent; }
    // The workbook font a FONTX or FBI record refers to; nullptr for the others.
    TXc12Font* Font() const { return FFont; }
    void SetFont(TXc12Font* font) { FFont = font; }

    // A record too short for a field of size bytes at offset raises ChartMessages::FieldPastEnd.
    void CheckField(int32_t offset, int32_t size) const;
    // The 8-bit and 16-bit fields at offset, checked as by CheckField.
    uint8_t Byte(int32_t offset) const;
    uint16_t Word(int32_t offset) const;
    void SetWord(int32_t offset, uint16_t value);

    int32_t Count() const { return static_cast<int32_t>(FChildren.size()); }
    TChartRecord& Child(int32_t index) const { return *FChildren[static_cast<size_t>(index)]; }
    // The first child of that id, nullptr when none.
    TChartRecord* Find(uint16_t id) const;
    TChartRecord& Append(uint16_t id, std::vector<uint8_t> data);
    // A new child of length zeroed bytes at index (-1 appends).
    TChartRecord& InsertNew(int32_t index, uint16_t id, int32_t length);

private:
    uint16_t FId;
    std::vector<uint8_t> FData;
    TChartRecord* FParent;      // not owned
    TXc12Font* FFont = nullptr; // not owned
    std::vector<std::unique_ptr<TChartRecord>> FChildren;
};

// A new, empty tree root.
std::unique_ptr<TChartRecord> NewChartRoot();

// Reads the records of a chart substream, from the stream's position up to and including its EOF, as children of
// parent. A chart substream nested in the chart is kept as records and does not end it; the BOF of another kind of
// substream (a sheet's) ends it without its EOF: the tree gets an EOF and the stream is left before that BOF. Hostile
// input (a BEGIN with no record before it, an END at the top, nesting past ChartMaxNesting, a font index outside
// fonts, a record cut short) raises once the stream is past the substream's EOF, so that the records after it stay
// the caller's. Returns true when the substream ended, false when the stream ended before it.
//
// With drawing given, the drawing records of the chart's top level (MSODRAWING with the OBJ, TXO and CONTINUE records
// among them, MS-XLS 2.1.7.20.1 OBJECTS) go to it; when it takes them, an MSODRAWING record without data stands in
// the tree where they were, else they stay in the tree as they are.
bool ReadChartRecords(TChartRecord& parent, TXLSStream& stream, TXc12Fonts& fonts,
                      const TChartDrawingReader& drawing = {});
// A new tree holding the BOF already read with body bof and the records after it up to the substream's EOF.
std::unique_ptr<TChartRecord> ReadChartSubstream(TXLSStream& stream, TXc12Fonts& fonts, std::span<const uint8_t> bof,
                                                 const TChartDrawingReader& drawing = {});
// Writes the children of parent, each record followed by BEGIN, its children and END when it has children. A FONTX
// record writes its font's index, an FBI record its data with its font's index; data longer than a record body goes
// on in CONTINUE records. The MSODRAWING that stands for a drawing taken out of the tree writes the drawing.
void WriteChartRecords(const TChartRecord& parent, TXLSStream& stream, const TChartDrawingWriter& drawing = {});

// Reads a chart's drawing records into drawing; true when they gave shapes. One without shapes is left empty, and so
// is one that does not read, which is told to warn.
bool ReadChartDrawing(TEscherDrawing& drawing, std::span<const TDrawingRecord> records,
                      const TDrawingWarningEvent& warn);
// Appends the records below source to destination's children: written into a BIFF8 memory stream and read back
// against fonts, so that a copy is what a file would give (chart/BIFF_ChartCopy.cpp). The source's drawing, when it
// has one, is written in its place and read into the destination's.
void CopyChartRecords(const TChartRecord& source, TChartRecord& destination, TXc12Fonts& fonts,
                      TEscherDrawing* sourceDrawing = nullptr, TEscherDrawing* destinationDrawing = nullptr);

// One record of a template: its id and its data.
struct TChartTemplateRecord {
    uint16_t Id;
    std::span<const uint8_t> Data;
};
// Appends the records of the template from position on as children of parent: BEGIN takes the following records as
// children of the record appended last, END ends that level, EOF appends an EOF record and ends; FONTX and FBI
// records take their font from fonts as when read. Returns the position after the last record taken.
int32_t AddTemplateRecords(TChartRecord& parent, std::span<const TChartTemplateRecord> records, TXc12Fonts& fonts,
                           int32_t position = 0);

// The workbook font of a BIFF font index (the model keeps its default font before the file's fonts); an index
// outside the fonts raises ChartMessages::FontIndexOutside.
TXc12Font& ChartFont(TXc12Fonts& fonts, int32_t biffIndex);
// The BIFF font index of a workbook font.
uint16_t ChartFontIndex(const TXc12Font& font);

} // namespace xls
