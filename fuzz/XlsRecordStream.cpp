// xls_record_stream FILE: writes the record stream of an .xls workbook (its compound document's "Workbook" or "Book"
// stream, or a BIFF2-4 file whole) to standard output: the seeds of xls_records_fuzz.
// xls_record_stream --charts FILE PREFIX: writes the records of each chart substream after its BOF, up to its EOF, to
// PREFIX-1, PREFIX-2 ...: the seeds of xls_chart_fuzz.
// xls_record_stream --drawings FILE PREFIX: writes the drawing group's records and, for each sheet with a drawing,
// that sheet's drawing records and notes after them to PREFIX-1, PREFIX-2 ...: the seeds of xls_drawing_fuzz.
// Exits 1 with the error on standard error for a file that is no workbook.

#include "RawRecords.h"
#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/base/XLSErrorManager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fuzz::TRawRecord;
using TBytes = std::vector<uint8_t>;

constexpr uint16_t SubstreamChart = 0x0020;

void Append(TBytes& bytes, const TRawRecord& record) {
    bytes.insert(bytes.end(), record.Bytes.begin(), record.Bytes.end());
}

void WriteFile(const std::string& prefix, int32_t& count, const TBytes& bytes) {
    const std::string name = prefix + "-" + std::to_string(++count);
    if (FILE* file = std::fopen(name.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// The records after each chart BOF up to the EOF that closes it, nested substreams included.
void WriteCharts(const std::vector<TRawRecord>& records, const std::string& prefix) {
    int32_t count = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].Id != xls::BIFFRecordBOF8 || records[i].BodyWord(2) != SubstreamChart) {
            continue;
        }
        TBytes chart;
        int32_t open = 1;
        for (size_t j = i + 1; j < records.size() && open > 0; ++j) {
            open += records[j].Id == xls::BIFFRecordBOF8 ? 1 : records[j].Id == xls::BIFFRecordEOF ? -1 : 0;
            Append(chart, records[j]);
        }
        WriteFile(prefix, count, chart);
    }
}

bool IsDrawingRecord(uint16_t id) {
    return id == xls::BIFFRecordMsoDrawing || id == xls::BIFFRecordObj || id == xls::BIFFRecordTxo ||
           id == xls::BIFFRecordNote || id == xls::BIFFRecordImData;
}

// The drawing group's records, then for each sheet after the globals its drawing records (with the CONTINUE records
// that follow them), charts left out.
void WriteDrawings(const std::vector<TRawRecord>& records, const std::string& prefix) {
    TBytes group;
    std::vector<TBytes> sheets;
    bool inGroup = false;
    bool inDrawing = false;
    int32_t depth = 0;
    for (const TRawRecord& record : records) {
        if (record.Id == xls::BIFFRecordBOF8) {
            if (++depth == 1) {
                sheets.emplace_back();
            }
        } else if (record.Id == xls::BIFFRecordEOF) {
            --depth;
        }
        const bool continued = record.Id == xls::BIFFRecordContinue;
        inGroup = record.Id == xls::BIFFRecordMsoDrawingGroup || (inGroup && continued);
        inDrawing = depth == 1 && sheets.size() > 1 && (IsDrawingRecord(record.Id) || (inDrawing && continued));
        if (inGroup) {
            Append(group, record);
        } else if (inDrawing) {
            Append(sheets.back(), record);
        }
    }
    int32_t count = 0;
    for (const TBytes& sheet : sheets) {
        if (!sheet.empty()) {
            TBytes seed = group;
            seed.insert(seed.end(), sheet.begin(), sheet.end());
            WriteFile(prefix, count, seed);
        }
    }
}

TBytes RecordStream(const char* fileName) {
    xls::TXLSErrorManager errors;
    xls::TXLSStream stream(errors);
    if (stream.OpenFile(rtl::Utf8ToUnicode(fileName)) == xls::xvNone) {
        throw rtl::Exception(u"no workbook");
    }
    TBytes bytes(static_cast<size_t>(stream.Size()));
    stream.Seek(0, rtl::soBeginning);
    bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), static_cast<int32_t>(bytes.size()))));
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    const bool split = argc == 4 && (std::strcmp(argv[1], "--charts") == 0 || std::strcmp(argv[1], "--drawings") == 0);
    if (argc != 2 && !split) {
        std::fprintf(stderr, "usage: xls_record_stream [--charts|--drawings] FILE [PREFIX]\n");
        return 1;
    }
    try {
        const TBytes bytes = RecordStream(argv[split ? 2 : 1]);
        if (!split) {
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        } else if (std::strcmp(argv[1], "--charts") == 0) {
            WriteCharts(fuzz::WholeRecords(bytes), argv[3]);
        } else {
            WriteDrawings(fuzz::WholeRecords(bytes), argv[3]);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
