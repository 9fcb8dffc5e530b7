#pragma once
// Chart substreams built record by record, read into trees and written back, on a workbook model whose fonts the
// FONTX and FBI records refer to.

#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/drawing/chart/BIFF_RecordStorageChart.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <cstdint>
#include <memory>

namespace xls::test {

inline TBytes BeginRecord() {
    return Record(ChartRecordBegin, {});
}
inline TBytes EndRecord() {
    return Record(ChartRecordEnd, {});
}
// A record followed by its children between BEGIN and END.
inline TBytes WithChildren(const TBytes& record, std::initializer_list<TBytes> children) {
    return Concat({record, BeginRecord(), Concat(children), EndRecord()});
}

// The body of an AI record (MS-XLS 2.4.15) of id and rt with formula tokens.
inline TBytes AIBody(uint8_t id, uint8_t rt, const TBytes& tokens = {}) {
    return Concat({{id, rt}, Word(0), Word(0), Word(static_cast<uint16_t>(tokens.size())), tokens});
}
// A SERIES record (2.4.252) of cValy values with its children.
inline TBytes SeriesRecord(std::initializer_list<TBytes> children, uint16_t values = 3) {
    return WithChildren(Record(ChartRecordSeries, Concat({Word(1), Word(1), Word(3), Word(values), Word(1), Word(0)})),
                        children);
}
// A chart substream whose CHART record holds children.
inline TBytes ChartSubstream(std::initializer_list<TBytes> children) {
    return Concat({BOF8(SubstreamChart), WithChildren(Record(ChartRecordChart, TBytes(16)), children), EOFRecord()});
}

struct TChartFixture : TBIFFModel {
    // BIFF fonts 0 to fontCount - 1, after the model's default font.
    explicit TChartFixture(int32_t fontCount = 6) {
        for (int32_t i = 0; i < fontCount; ++i) {
            Fonts().Add();
        }
    }
    TXc12Fonts& Fonts() { return Manager.StyleSheet().Fonts(); }

    // The records read into a new tree.
    std::unique_ptr<TChartRecord> ReadTree(const TBytes& records) {
        TXLSStream stream(*Manager.Errors());
        stream.CreateMemoryStream();
        stream.WriteBytes(records.data(), static_cast<int32_t>(records.size()));
        stream.Seek(0, rtl::soBeginning);
        auto root = NewChartRoot();
        ReadChartRecords(*root, stream, Fonts());
        return root;
    }
    // The records the tree writes.
    TBytes Written(const TChartRecord& root) {
        TXLSStream stream(*Manager.Errors());
        stream.CreateMemoryStream();
        WriteChartRecords(root, stream);
        TBytes bytes(static_cast<size_t>(stream.Size()));
        stream.Seek(0, rtl::soBeginning);
        stream.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
        return bytes;
    }
};

} // namespace xls::test
