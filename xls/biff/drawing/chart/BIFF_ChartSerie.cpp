/*
 * TXLSChartSerie is a model over one SERIES record and its children. On construction, Build
 * records the child position of each AI by its id and wraps the DATAFORMAT children, keeping the
 * one with xi 0xFFFF apart as the default point. Getters read formula tokens out of the AI bodies
 * and decode them with the formula handler. Setters re-encode text into those bodies, and
 * SetLiteralName may insert a SERIESTEXT record. Every lookup goes through FAIPositions, so any
 * insertion among the children must shift the stored positions.
 */
#include "xls/biff/drawing/chart/BIFF_ChartSerie.h"

#include "rtl/text/Format.h"
#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/drawing/chart/BIFF_ChartMessages.h"
#include "xls/biff/formula/BIFF_FormulaHandler.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/base/Xc12Utils5.h"

#include <algorithm>
#include <span>

namespace xls {

namespace {

// AI (MS-XLS 2.4.15): id, rt, grbit, ifmt, cce, then the formula tokens.
constexpr int32_t AIIdOffset = 0;
// The rt byte says whether the AI holds a literal (1) or a reference formula (2); SerieName and
// the setters read and write it.
constexpr int32_t AIRtOffset = 1;
constexpr int32_t AICceOffset = 6;
constexpr int32_t AIFormulaOffset = 8;
constexpr uint8_t AIRtLiteral = 1;
constexpr uint8_t AIRtReference = 2;
// The tokens an AI record body has room for.
constexpr int32_t AIMaxTokens = BIFFMaxRecordBody8 - AIFormulaOffset;
// A value-class 3D area becomes a reference-class one, as series data are references.
constexpr uint8_t PtgArea3dValue = 0x5B;
constexpr uint8_t PtgArea3dReference = 0x3B;

// SERIES (2.4.252): cValy, the count of values.
constexpr int32_t SeriesValueCountOffset = 6;
// DATAFORMAT (2.4.74): xi, 0xFFFF for the series' default format.
constexpr int32_t DataFormatXiOffset = 0;
constexpr uint16_t DataFormatDefault = 0xFFFF;
// SERIESTEXT (2.4.254): reserved id, then a ShortXLUnicodeString (cch, fHighByte, characters).
constexpr int32_t SeriesTextCountOffset = 2;
constexpr int32_t SeriesTextFlagOffset = 3;
constexpr int32_t SeriesTextCharsOffset = 4;
// The size of a freshly inserted SERIESTEXT; SetLiteralName reassigns all of its bytes right after
// inserting it.
constexpr int32_t SeriesTextNewSize = 3;
// CHART3DBARSHAPE (2.4.41): riser and taper.
constexpr int32_t BarShapeOffset = 0;
// HasDefDataPoint treats a default DATAFORMAT with at least this many children as complete.
constexpr int32_t DefaultFormatMinChildren = 3;

constexpr char16_t SeriesNameQuote = u'"';

// The bar shape of each geometry, riser in the low byte, taper in the high one.
constexpr uint16_t GeometryShapes[sigLast] = {0x0000, 0x0001, 0x0100, 0x0200, 0x0101, 0x0201};

// The formats a series' default data point gets when it has too few.
constexpr uint8_t BarShapeData[] = {0x00, 0x00};
constexpr uint8_t LineFormatData[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x4f, 0x00};
constexpr uint8_t AreaFormatData[] = {0xcc, 0xff, 0xcc, 0x00, 0xff, 0xff, 0xff, 0x00,
                                      0x01, 0x00, 0x00, 0x00, 0x2a, 0x00, 0x09, 0x00};
constexpr uint8_t PieFormatData[] = {0x00, 0x00};
constexpr uint8_t MarkerFormatData[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00,
                                        0x01, 0x00, 0x4d, 0x00, 0x4d, 0x00, 0x3c, 0x00, 0x00, 0x00};
// The records AddTemplateRecords adds to an incomplete default DATAFORMAT, in this order, each
// with its body bytes.
constexpr TChartTemplateRecord DefaultFormatTemplate[] = {
    {ChartRecordChart3DBarShape, BarShapeData},  {ChartRecordLineFormat, LineFormatData},
    {ChartRecordAreaFormat, AreaFormatData},     {ChartRecordPieFormat, PieFormatData},
    {ChartRecordMarkerFormat, MarkerFormatData},
};

// Reads the ShortXLUnicodeString: flag 1 means two little-endian bytes per character, any other
// flag means one byte widened to char16_t. For example, cch 3 with flag 1 checks and reads 6 bytes
// from offset 4. A cch of 0 returns empty before the flag or the body is checked.
rtl::UnicodeString SeriesTextOf(const TChartRecord& text) {
    const int32_t count = text.Byte(SeriesTextCountOffset);
    if (count == 0) {
        return {};
    }
    const bool wide = text.Byte(SeriesTextFlagOffset) == 1;
    const int32_t size = wide ? 2 * count : count;
    text.CheckField(SeriesTextCharsOffset, size);
    const uint8_t* chars = text.Data().data() + SeriesTextCharsOffset;
    rtl::UnicodeString name;
    for (int32_t i = 0; i < count; ++i) {
        name += wide ? static_cast<char16_t>(LoadUInt16LE(chars + 2 * i)) : static_cast<char16_t>(chars[i]);
    }
    return name;
}

} // namespace

TXLSChartSerie::TXLSChartSerie(TChartRecord& series, TFormulaHandler& handler, TXc12Fonts& fonts)
    : FSeries(series), FHandler(handler), FFonts(fonts) {
    // Build runs at construction, so the positions and data points reflect the children present at
    // that time.
    Build();
}

TXLSChartSerie::~TXLSChartSerie() = default;

// An AI with an id of AICount or above is ignored, and a later AI with the same id overwrites the
// earlier position. A later default DATAFORMAT likewise replaces an earlier one. All other
// DATAFORMATs are kept in child order.
void TXLSChartSerie::Build() {
    for (int32_t i = 0; i < FSeries.Count(); ++i) {
        TChartRecord& child = FSeries.Child(i);
        if (child.Id() == ChartRecordAI) {
            const uint8_t id = child.Byte(AIIdOffset);
            if (id < AICount) {
                FAIPositions[id] = i;
            }
        } else if (child.Id() == ChartRecordDataFormat && child.Word(DataFormatXiOffset) == DataFormatDefault) {
            TakeDefDataPoint(child);
        } else if (child.Id() == ChartRecordDataFormat) {
            FDataPoints.push_back(std::make_unique<TDataPoint>(child));
        }
    }
}

void TXLSChartSerie::TakeDefDataPoint(TChartRecord& dataFormat) {
    FDefDataPoint = std::make_unique<TDataPoint>(dataFormat);
    // FBarShape points into the tree, and only when the first child is CHART3DBARSHAPE; otherwise
    // Geomtery reports sigDefault.
    FBarShape = dataFormat.Child(0).Id() == ChartRecordChart3DBarShape ? &dataFormat.Child(0) : nullptr;
}

TChartRecord& TXLSChartSerie::AI(TAIId id) const {
    if (FAIPositions[id] < 0) {
        throw EBIFFError(ChartMessages::NoData);
    }
    return FSeries.Child(FAIPositions[id]);
}

rtl::UnicodeString TXLSChartSerie::FormulaOf(TAIId id) const {
    const TChartRecord& ai = AI(id);
    // cce is the token byte count. For example, a 20-byte AI allows at most 12 token bytes, so a
    // cce of 14 raises FormulaPastEnd with 14 and 20.
    const int32_t count = ai.Word(AICceOffset);
    if (count == 0) {
        return {};
    }
    if (count > ai.Length() - AIFormulaOffset) {
        throw EBIFFError(rtl::Format(ChartMessages::FormulaPastEnd, {count, ai.Length()}));
    }
    return FHandler.DecodeFormula(std::span<const uint8_t>(ai.Data()).subspan(AIFormulaOffset, count));
}

void TXLSChartSerie::SetFormula(TAIId id, rtl::UnicodeStringView text) {
    TChartRecord& ai = AI(id);
    std::vector<uint8_t> tokens(AIMaxTokens);
    // Empty text skips encoding and yields 0 tokens, which later marks the AI as literal.
    const int32_t count = text.empty() ? 0 : FHandler.EncodeFormula(text, FormulaClassValue, tokens);
    // Only the leading token is converted, so a single 3D area written as a value becomes a
    // reference.
    if (count > 0 && tokens[0] == PtgArea3dValue) {
        tokens[0] = PtgArea3dReference;
    }
    std::vector<uint8_t>& data = ai.Data();
    // The body is cut back to the 8-byte header before the new tokens are appended, so no old
    // tokens remain.
    data.resize(AIFormulaOffset);
    data.insert(data.end(), tokens.begin(), tokens.begin() + count);
    // rt and cce are rewritten together, so FormulaOf and SerieName read the new state.
    data[AIRtOffset] = count > 0 ? AIRtReference : AIRtLiteral;
    StoreUInt16LE(data.data() + AICceOffset, static_cast<uint16_t>(count));
}

void TXLSChartSerie::SetValues(rtl::UnicodeStringView text) {
    SetFormula(AIValues, text);
    int32_t col1 = 0;
    int32_t row1 = 0;
    int32_t col2 = 0;
    int32_t row2 = 0;
    // cValy changes only when the text parses as an area; other text leaves the old count. For
    // example, A1:B3 gives 3 rows by 2 columns, so 6 values.
    if (ParseAreaRef(text, col1, row1, col2, row2)) {
        // An area may hold more cells than the 16-bit count takes: it stops at its largest value.
        const int64_t cells = int64_t{row2 - row1 + 1} * (col2 - col1 + 1);
        FSeries.SetWord(SeriesValueCountOffset, static_cast<uint16_t>(std::min<int64_t>(cells, UINT16_MAX)));
    }
}

rtl::UnicodeString TXLSChartSerie::SerieName() const {
    const TChartRecord& ai = AI(AIName);
    // A non-literal name decodes as a formula. A literal name lives in a SERIESTEXT directly after
    // the name's AI; without one the name is empty, and otherwise it is wrapped in quotes, so Q1
    // reads as "Q1".
    if (ai.Byte(AIRtOffset) != AIRtLiteral) {
        return FormulaOf(AIName);
    }
    const int32_t next = FAIPositions[AIName] + 1;
    if (next >= FSeries.Count() || FSeries.Child(next).Id() != ChartRecordSeriesText) {
        return {};
    }
    const rtl::UnicodeString name = SeriesTextOf(FSeries.Child(next));
    return name.empty() ? name : SeriesNameQuote + name + SeriesNameQuote;
}

void TXLSChartSerie::SetSerieName(rtl::UnicodeStringView text) {
    // A leading quote marks a literal, and a trailing quote is dropped only if present, so "Q1"
    // and "Q1 both store Q1. Empty text goes to SetFormula and becomes a literal with no tokens.
    if (text.empty() || text.front() != SeriesNameQuote) {
        SetFormula(AIName, text);
        return;
    }
    text.remove_prefix(1);
    if (!text.empty() && text.back() == SeriesNameQuote) {
        text.remove_suffix(1);
    }
    SetLiteralName(text);
}

void TXLSChartSerie::SetLiteralName(rtl::UnicodeStringView name) {
    // The length check and the AI lookup both happen before anything is inserted, so a failure
    // leaves the tree unchanged.
    if (static_cast<int32_t>(name.size()) > BIFFMaxShortStringLength) {
        throw EBIFFError(rtl::Format(ChartMessages::SeriesNameTooLong,
                                     {static_cast<int32_t>(name.size()), BIFFMaxShortStringLength}));
    }
    TChartRecord& ai = AI(AIName);
    const int32_t at = FAIPositions[AIName] + 1;
    if (at >= FSeries.Count() || FSeries.Child(at).Id() != ChartRecordSeriesText) {
        // The insertion shifts every child at or after at, so each stored AI position there moves
        // up one. The name's own position is below at and keeps its value.
        FSeries.InsertNew(at, ChartRecordSeriesText, SeriesTextNewSize);
        for (int32_t& position : FAIPositions) {
            if (position >= at) {
                ++position;
            }
        }
    }
    std::vector<uint8_t>& data = FSeries.Child(at).Data();
    // The name is always stored wide (flag 1): for example, Q1 takes 4 header bytes plus 4
    // character bytes, so 8 bytes.
    data.assign(SeriesTextCharsOffset + 2 * name.size(), 0);
    data[SeriesTextCountOffset] = static_cast<uint8_t>(name.size());
    data[SeriesTextFlagOffset] = 1;
    for (size_t i = 0; i < name.size(); ++i) {
        StoreUInt16LE(data.data() + SeriesTextCharsOffset + 2 * i, static_cast<uint16_t>(name[i]));
    }
    // Setting rt to literal makes SerieName read the SERIESTEXT instead of decoding tokens.
    ai.Data()[AIRtOffset] = AIRtLiteral;
}

bool TXLSChartSerie::HasDefDataPoint() const {
    return FDefDataPoint != nullptr && FDefDataPoint->Record().Count() >= DefaultFormatMinChildren;
}

void TXLSChartSerie::SetHasDefDataPoint(bool value) {
    // This only fills an existing, incomplete default DATAFORMAT; it never creates one and never
    // removes children.
    if (!value || FDefDataPoint == nullptr || HasDefDataPoint()) {
        return;
    }
    TChartRecord& dataFormat = FDefDataPoint->Record();
    AddTemplateRecords(dataFormat, DefaultFormatTemplate, FFonts);
    // The model is rebuilt over the extended record so that FBarShape is taken again from its
    // first child.
    TakeDefDataPoint(dataFormat);
}

TSerieItemGeomtery TXLSChartSerie::Geomtery() const {
    if (FBarShape == nullptr) {
        return sigDefault;
    }
    const uint16_t shape = FBarShape->Word(BarShapeOffset);
    // A value is matched by its position in GeometryShapes, which is the enum value; an unlisted
    // value reads as sigDefault.
    const auto* found = std::find(std::begin(GeometryShapes), std::end(GeometryShapes), shape);
    return found == std::end(GeometryShapes) ? sigDefault
                                             : static_cast<TSerieItemGeomtery>(found - std::begin(GeometryShapes));
}

void TXLSChartSerie::SetGeomtery(TSerieItemGeomtery value) {
    // sigLast and above are ignored, as is any write when there is no bar shape.
    if (FBarShape != nullptr && value < sigLast) {
        FBarShape->SetWord(BarShapeOffset, GeometryShapes[value]);
    }
}

} // namespace xls
