#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"

#include "rtl/text/Format.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Fonts.h"

#include <algorithm>
#include <unordered_map>

namespace xls {

namespace {

constexpr int32_t ChartHeaderSize = 4;
// FONTX (MS-XLS 2.4.123): iFont. FBI (2.4.112): dmixBasis, dmiyBasis, twpHeightBasis, scab, ifnt.
constexpr int32_t FontXIndexOffset = 0;
constexpr int32_t FBIFontOffset = 8;
constexpr int32_t FBISize = 10;

bool IsBOFId(uint16_t id) {
    return (id & 0xFF) == 0x09 && id >> 8 <= 0x08;
}

// BOF (MS-XLS 2.4.21): the kind of substream it begins, at offset 2; only a chart nests in a chart.
constexpr int32_t BOFTypeOffset = 2;
constexpr uint16_t BOFTypeChart = 0x0020;

// False for the BOF of a sheet's or the globals' substream, which cannot stand inside a chart.
bool BeginsChart(const std::vector<uint8_t>& bof) {
    return bof.size() < BOFTypeOffset + 2 || LoadUInt16LE(bof.data() + BOFTypeOffset) == BOFTypeChart;
}

// Builds a tree record by record, as the records come in a substream or in a template: a cursor of open levels
// instead of recursion, for the nesting is the input's.
class TChartTreeBuilder {
public:
    TChartTreeBuilder(TChartRecord& parent, TXc12Fonts& fonts) : FFonts(fonts) {
        FLevels.push_back(&parent);
        for (int32_t i = 0; i < parent.Count(); ++i) {
            const TChartRecord& record = parent.Child(i);
            if (record.Id() == ChartRecordFBI && record.Length() >= FBISize) {
                FTopFBIFonts.emplace(record.Word(FBIFontOffset), record.Font());
            }
        }
    }

    void Begin() {
        TChartRecord& level = *FLevels.back();
        if (level.Count() == 0) {
            throw EBIFFError(ChartMessages::BeginWithoutRecord);
        }
        if (static_cast<int32_t>(FLevels.size()) > ChartMaxNesting) {
            throw EBIFFError(rtl::Format(ChartMessages::NestedTooDeep, {ChartMaxNesting}));
        }
        FLevels.push_back(&level.Child(level.Count() - 1));
    }
    void End() {
        if (FLevels.size() == 1) {
            throw EBIFFError(ChartMessages::EndAtTop);
        }
        FLevels.pop_back();
    }
    TChartRecord& Add(uint16_t id, std::vector<uint8_t> data) {
        TXc12Font* font = nullptr;
        if (id == ChartRecordFontX) {
            font = FontXFont(data);
        } else if (id == ChartRecordFBI) {
            font = FBIFont(data);
        }
        TChartRecord& record = FLevels.back()->Append(id, std::move(data));
        record.SetFont(font);
        if (id == ChartRecordFBI && AtTop()) {
            FTopFBIFonts.emplace(record.Word(FBIFontOffset), font);
        }
        return record;
    }
    // An EOF ends the substream at whatever level: it belongs to the top.
    void AddEOF(std::vector<uint8_t> data) { FLevels.front()->Append(ChartRecordEOF, std::move(data)); }
    bool AtTop() const { return FLevels.size() == 1; }

private:
    // The font of an FBI of the top level with the same index, else the workbook's.
    TXc12Font* FontXFont(const std::vector<uint8_t>& data) {
        const TChartRecord probe(ChartRecordFontX, data, nullptr);
        const uint16_t index = probe.Word(FontXIndexOffset);
        if (const auto found = FTopFBIFonts.find(index); found != FTopFBIFonts.end()) {
            return found->second;
        }
        const TChartRecord& top = *FLevels.front();
        if (top.Count() > 0 && top.Child(top.Count() - 1).Id() == ChartRecordFBI) {
            throw EBIFFError(ChartMessages::FBIMissing);
        }
        return &ChartFont(FFonts, index);
    }
    TXc12Font* FBIFont(const std::vector<uint8_t>& data) {
        const TChartRecord probe(ChartRecordFBI, data, nullptr);
        TXc12Font& font = ChartFont(FFonts, probe.Word(FBIFontOffset));
        font.SetPredefined(true);
        return &font;
    }

    TXc12Fonts& FFonts;
    std::vector<TChartRecord*> FLevels; // not owned
    // The font of the first FBI of each font index at the top level: a FONTX looks its FBI up here rather than in a
    // pass over the top level, which a hostile substream fills with as many records as FONTX records follow them.
    std::unordered_map<uint16_t, TXc12Font*> FTopFBIFonts; // fonts not owned
};

// The drawing records of a chart's top level, gathered until a record of another kind ends them and then handed to
// the chart's drawing.
class TChartDrawingRun {
public:
    TChartDrawingRun(TChartTreeBuilder& builder, const TChartDrawingReader& reader)
        : FBuilder(builder), FReader(reader) {}

    // True when the record whose header was read at the top level belongs to the drawing.
    bool Takes(uint16_t id) const {
        if (!FReader) {
            return false;
        }
        return id == BIFFRecordMsoDrawing ||
               (!FRecords.empty() && (id == BIFFRecordObj || id == BIFFRecordTxo || id == BIFFRecordContinue));
    }
    void Add(uint16_t id, std::vector<uint8_t> body) { FRecords.push_back({id, std::move(body)}); }
    // Hands the records gathered to the drawing; those it does not take stay in the tree.
    void Finish() {
        if (FRecords.empty()) {
            return;
        }
        if (FReader(FRecords)) {
            FBuilder.Add(BIFFRecordMsoDrawing, {});
        } else {
            for (TDrawingRecord& record : FRecords) {
                FBuilder.Add(record.Id, std::move(record.Body));
            }
        }
        FRecords.clear();
    }

private:
    TChartTreeBuilder& FBuilder;
    const TChartDrawingReader& FReader;
    std::vector<TDrawingRecord> FRecords;
};

std::vector<uint8_t> ReadChartBody(TXLSStream& stream, const TBIFFHeader& header) {
    std::vector<uint8_t> body;
    stream.ReadBody(header, body);
    return body;
}

// A GELFRAME's OfficeArt data goes on in the GELFRAME and CONTINUE records that follow it.
std::vector<uint8_t> ReadGelFrameData(TXLSStream& stream, const TBIFFHeader& first) {
    std::vector<uint8_t> data = ReadChartBody(stream, first);
    while (stream.PeekRecordId() == ChartRecordGelFrame || stream.PeekRecordId() == ChartRecordContinue) {
        TBIFFHeader header;
        stream.ReadHeader(header);
        const std::vector<uint8_t> piece = ReadChartBody(stream, header);
        data.insert(data.end(), piece.begin(), piece.end());
    }
    return data;
}

// A BOF met in a chart begins a chart nested in it, which ends at its own EOF. The BOF of any other substream ends
// the chart where it stands, its EOF missing (Gnumeric writes a chart sheet so): the stream is put back before that
// BOF for the caller, and the tree gets the EOF that closes it. True when the chart ended.
bool ReadNestedBOF(TChartTreeBuilder& builder, TXLSStream& stream, const TBIFFHeader& header,
                   int32_t& nestedSubstreams) {
    const int64_t start = stream.Position() - ChartHeaderSize;
    std::vector<uint8_t> body = ReadChartBody(stream, header);
    if (!BeginsChart(body)) {
        stream.Seek(start, rtl::soBeginning);
        builder.AddEOF({});
        return true;
    }
    ++nestedSubstreams;
    builder.Add(header.RecID, std::move(body));
    return false;
}

// Adds the record whose header was just read; true when it was the EOF of the chart.
bool ReadChartRecord(TChartTreeBuilder& builder, TXLSStream& stream, const TBIFFHeader& header,
                     int32_t& nestedSubstreams) {
    switch (header.RecID) {
    case ChartRecordEOF:
        if (nestedSubstreams == 0) {
            builder.AddEOF(ReadChartBody(stream, header));
            return true;
        }
        --nestedSubstreams;
        builder.Add(header.RecID, ReadChartBody(stream, header));
        return false;
    case ChartRecordBegin:
        ReadChartBody(stream, header);
        builder.Begin();
        return false;
    case ChartRecordEnd:
        ReadChartBody(stream, header);
        builder.End();
        return false;
    case ChartRecordGelFrame:
        builder.Add(header.RecID, ReadGelFrameData(stream, header));
        return false;
    default:
        if (IsBOFId(header.RecID)) {
            return ReadNestedBOF(builder, stream, header, nestedSubstreams);
        }
        builder.Add(header.RecID, ReadChartBody(stream, header));
        return false;
    }
}

// Passes over the records up to the EOF that closes the open substreams, or to the end of the stream.
void SkipChartSubstream(TXLSStream& stream, int32_t openSubstreams) {
    TBIFFHeader header;
    while (openSubstreams > 0 && stream.ReadHeader(header) == ChartHeaderSize) {
        if (stream.Size() - stream.Position() < header.Length) {
            stream.Seek(0, rtl::soEnd);
            return;
        }
        stream.Seek(header.Length, rtl::soCurrent);
        if (IsBOFId(header.RecID)) {
            ++openSubstreams;
        } else if (header.RecID == ChartRecordEOF) {
            --openSubstreams;
        }
    }
}

std::vector<uint8_t> WrittenData(const TChartRecord& record) {
    std::vector<uint8_t> data = record.Data();
    if (record.Id() == ChartRecordFontX && record.Font() != nullptr) {
        data.assign(2, 0);
        StoreUInt16LE(data.data(), ChartFontIndex(*record.Font()));
    } else if (record.Id() == ChartRecordFBI && record.Font() != nullptr && data.size() >= FBISize) {
        StoreUInt16LE(data.data() + FBIFontOffset, ChartFontIndex(*record.Font()));
    }
    return data;
}

} // namespace

TChartRecord::TChartRecord(uint16_t id, std::vector<uint8_t> data, TChartRecord* parent)
    : FId(id), FData(std::move(data)), FParent(parent) {}

TChartRecord::~TChartRecord() = default;

void TChartRecord::CheckField(int32_t offset, int32_t size) const {
    if (offset < 0 || offset + size > Length()) {
        throw EBIFFError(rtl::Format(ChartMessages::FieldPastEnd, {FId, Length(), size, offset}));
    }
}

uint8_t TChartRecord::Byte(int32_t offset) const {
    CheckField(offset, 1);
    return FData[static_cast<size_t>(offset)];
}

uint16_t TChartRecord::Word(int32_t offset) const {
    CheckField(offset, 2);
    return LoadUInt16LE(FData.data() + offset);
}

void TChartRecord::SetWord(int32_t offset, uint16_t value) {
    CheckField(offset, 2);
    StoreUInt16LE(FData.data() + offset, value);
}

TChartRecord* TChartRecord::Find(uint16_t id) const {
    for (const auto& child : FChildren) {
        if (child->Id() == id) {
            return child.get();
        }
    }
    return nullptr;
}

TChartRecord& TChartRecord::Append(uint16_t id, std::vector<uint8_t> data) {
    FChildren.push_back(std::make_unique<TChartRecord>(id, std::move(data), this));
    return *FChildren.back();
}

TChartRecord& TChartRecord::InsertNew(int32_t index, uint16_t id, int32_t length) {
    auto record = std::make_unique<TChartRecord>(id, std::vector<uint8_t>(static_cast<size_t>(length)), this);
    const auto at = index < 0 || index >= Count() ? FChildren.end() : FChildren.begin() + index;
    return **FChildren.insert(at, std::move(record));
}

std::unique_ptr<TChartRecord> NewChartRoot() {
    return std::make_unique<TChartRecord>(ChartRecordRoot, std::vector<uint8_t>(), nullptr);
}

bool ReadChartRecords(TChartRecord& parent, TXLSStream& stream, TXc12Fonts& fonts, const TChartDrawingReader& drawing) {
    TChartTreeBuilder builder(parent, fonts);
    TChartDrawingRun drawingRun(builder, drawing);
    int32_t nestedSubstreams = 0;
    TBIFFHeader header;
    try {
        while (stream.ReadHeader(header) == ChartHeaderSize) {
            if (builder.AtTop() && nestedSubstreams == 0 && drawingRun.Takes(header.RecID)) {
                drawingRun.Add(header.RecID, ReadChartBody(stream, header));
                continue;
            }
            drawingRun.Finish();
            if (ReadChartRecord(builder, stream, header, nestedSubstreams)) {
                return true;
            }
        }
        drawingRun.Finish();
    } catch (...) {
        // The records up to the substream's EOF are the chart's, whatever became of them.
        SkipChartSubstream(stream, header.RecID == ChartRecordEOF ? nestedSubstreams : nestedSubstreams + 1);
        throw;
    }
    return false;
}

std::unique_ptr<TChartRecord> ReadChartSubstream(TXLSStream& stream, TXc12Fonts& fonts, std::span<const uint8_t> bof,
                                                 const TChartDrawingReader& drawing) {
    auto root = NewChartRoot();
    root->Append(ChartRecordBOF, std::vector<uint8_t>(bof.begin(), bof.end()));
    ReadChartRecords(*root, stream, fonts, drawing);
    return root;
}

void WriteChartRecords(const TChartRecord& parent, TXLSStream& stream, const TChartDrawingWriter& drawing) {
    // The levels still to write, each with the position of its next child: the nesting is the tree's.
    std::vector<std::pair<const TChartRecord*, int32_t>> levels{{&parent, 0}};
    while (!levels.empty()) {
        auto& [level, next] = levels.back();
        if (next == level->Count()) {
            levels.pop_back();
            if (!levels.empty()) {
                stream.WriteRecord(ChartRecordEnd, nullptr, 0);
            }
            continue;
        }
        const TChartRecord& record = level->Child(next++);
        if (drawing && record.Id() == BIFFRecordMsoDrawing && record.Length() == 0) {
            drawing(stream);
            continue;
        }
        const std::vector<uint8_t> data = WrittenData(record);
        stream.WriteRecord(record.Id(), data.data(), static_cast<int32_t>(data.size()));
        if (record.Count() > 0) {
            stream.WriteRecord(ChartRecordBegin, nullptr, 0);
            levels.emplace_back(&record, 0);
        }
    }
}

int32_t AddTemplateRecords(TChartRecord& parent, std::span<const TChartTemplateRecord> records, TXc12Fonts& fonts,
                           int32_t position) {
    TChartTreeBuilder builder(parent, fonts);
    int32_t depth = 0;
    while (position < static_cast<int32_t>(records.size())) {
        const TChartTemplateRecord& record = records[static_cast<size_t>(position++)];
        switch (record.Id) {
        case ChartRecordEOF:
            builder.AddEOF({});
            return position;
        case ChartRecordBegin:
            builder.Begin();
            ++depth;
            break;
        case ChartRecordEnd:
            if (depth == 0) {
                return position;
            }
            builder.End();
            --depth;
            break;
        default:
            builder.Add(record.Id, std::vector<uint8_t>(record.Data.begin(), record.Data.end()));
            break;
        }
    }
    return position;
}

TXc12Font& ChartFont(TXc12Fonts& fonts, int32_t biffIndex) {
    // The model's list starts with its own default font.
    const int32_t position = biffIndex + 1;
    if (biffIndex < 0 || position >= fonts.Count()) {
        throw EBIFFError(rtl::Format(ChartMessages::FontIndexOutside, {biffIndex, std::max(0, fonts.Count() - 1)}));
    }
    return *fonts.GetItem(position);
}

uint16_t ChartFontIndex(const TXc12Font& font) {
    return static_cast<uint16_t>(std::max(0, font.Index() - 1));
}

} // namespace xls
