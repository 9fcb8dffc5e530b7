#pragma once
// OfficeArt records built by hand for the drawing tests: headers, containers, shapes with their anchors, OBJ and TXO
// records, the blip store, and whole drawings and drawing groups.

#include "tests/xls/biff/workbook/BIFFReadTestSupport.h"
#include "xls/biff/drawing/BIFF_Escher.h"
#include "xls/biff/stream/BIFF_Stream.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace xls::test {

// An OfficeArt record: recVer and recInstance, type, length and data.
inline TBytes MSO(uint16_t version, uint16_t instance, uint16_t type, const TBytes& data) {
    return Concat({Word(static_cast<uint16_t>(version | instance << 4)), Word(type),
                   DWord(static_cast<uint32_t>(data.size())), data});
}

inline TBytes Container(uint16_t type, std::initializer_list<TBytes> children, uint16_t instance = 0) {
    return MSO(0xF, instance, type, Concat(children));
}

inline TBytes FSP(uint32_t spId, uint32_t flags, uint16_t shapeType) {
    return MSO(2, shapeType, 0xF00A, Concat({DWord(spId), DWord(flags)}));
}

inline TBytes Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return Concat({DWord(static_cast<uint32_t>(left)), DWord(static_cast<uint32_t>(top)),
                   DWord(static_cast<uint32_t>(right)), DWord(static_cast<uint32_t>(bottom))});
}

// A property of an OPT: its word and value.
struct TOPTEntryBytes {
    uint16_t Property;
    uint32_t Value;
};

// An OPT record declaring count properties (all given ones when count is negative), complex data after them.
inline TBytes OPTRecord(std::initializer_list<TOPTEntryBytes> entries, const TBytes& complex = {}, int32_t count = -1) {
    TBytes data;
    for (const TOPTEntryBytes& entry : entries) {
        data = Concat({data, Word(entry.Property), DWord(entry.Value)});
    }
    const auto declared = static_cast<uint16_t>(count < 0 ? entries.size() : count);
    return MSO(3, declared, 0xF00B, Concat({data, complex}));
}

// A client anchor over columns col1 to col2 and rows row1 to row2, no offsets.
inline TBytes ClientAnchor(uint16_t col1, uint16_t row1, uint16_t col2, uint16_t row2) {
    return MSO(0, 0, 0xF010,
               Concat({Word(0), Word(col1), Word(0), Word(row1), Word(0), Word(col2), Word(0), Word(row2), Word(0)}));
}

inline TBytes ClientData() {
    return MSO(0, 0, 0xF011, {});
}

inline TBytes ClientTextbox() {
    return MSO(0, 0, 0xF00D, {});
}

// A shape anchored to cells with its OBJ's ClientData (and a text box atom when it has text).
inline TBytes AnchoredShape(uint32_t spId, uint16_t shapeType, const TBytes& opt, bool text = false) {
    return Container(0xF004, {FSP(spId, 0x0A00, shapeType), opt, ClientAnchor(1, 1, 3, 5), ClientData(),
                              text ? ClientTextbox() : TBytes()});
}

// A drawing with the drawing id and the shapes (and groups) given, after the patriarch.
inline TBytes DgContainer(uint16_t dgId, const TBytes& shapes) {
    const TBytes patriarch = Container(0xF004, {MSO(1, 0, 0xF009, Rect(0, 0, 0, 0)), FSP(1024, 0x0005, 0)});
    return Container(0xF002,
                     {MSO(0, dgId, 0xF008, Concat({DWord(2), DWord(1026)})), Container(0xF003, {patriarch, shapes})});
}

// An OBJ sub-record.
inline TBytes Sub(uint16_t ft, const TBytes& data) {
    return Concat({Word(ft), Word(static_cast<uint16_t>(data.size())), data});
}

// ftCmo of object type and id with flags, then the sub-records given and ftEnd.
inline TBytes ObjBody(uint16_t ot, uint16_t id, std::initializer_list<TBytes> subRecords = {},
                      uint16_t flags = 0x6011) {
    return Concat({Sub(0x15, Concat({Word(ot), Word(id), Word(flags), TBytes(12, 0)})), Concat(subRecords), DWord(0)});
}

// A TXO body of count characters and runBytes bytes of runs.
inline TBytes TXOBody(uint16_t count, uint16_t runBytes) {
    return Concat({Word(0x0212), TBytes(8, 0), Word(count), Word(runBytes), DWord(0), Word(0)});
}

// Two runs, the last at the text's end.
inline TBytes TwoRuns(uint16_t length) {
    return Concat({Word(0), Word(0), DWord(0), Word(length), Word(0), DWord(0)});
}

// A BSE with its BLIP (none when blip is empty): the BLIP's size, cRef and the blip type.
inline TBytes BSE(uint8_t blipType, uint32_t refCount, const TBytes& blip) {
    return MSO(2, blipType, 0xF007,
               Concat({{blipType, blipType},
                       TBytes(16, 0),
                       Word(0),
                       DWord(static_cast<uint32_t>(blip.size())),
                       DWord(refCount),
                       DWord(0),
                       {0, 0, 0, 0},
                       blip}));
}

// A PNG BLIP of data.
inline TBytes PNGBlip(const TBytes& data) {
    return MSO(0, 0x6E0, 0xF01E, Concat({TBytes(16, 0xAB), {0xFF}, data}));
}

// A metafile BLIP (EMF, 0xF01A) of stored bytes, their inflated size and compression (0 deflate, 0xFE none).
inline TBytes EMFBlip(const TBytes& stored, uint32_t inflatedSize, uint8_t compression) {
    return MSO(0, 0x3D4, 0xF01A,
               Concat({TBytes(16, 0xCD),
                       DWord(inflatedSize),
                       TBytes(16, 0),
                       TBytes(8, 0),
                       DWord(static_cast<uint32_t>(stored.size())),
                       {compression, 0xFE},
                       stored}));
}

// A drawing group with the bookkeeping of drawing 1 and the BSEs given.
inline TBytes DggContainer(std::initializer_list<TBytes> bses) {
    const TBytes fdgg = MSO(0, 0, 0xF006, Concat({DWord(2050), DWord(2), DWord(2), DWord(1), DWord(1), DWord(2)}));
    return Container(0xF000, {fdgg, Container(0xF001, {Concat(bses)}, static_cast<uint16_t>(bses.size()))});
}

// The records of a drawing: an MSODRAWING for each piece of OfficeArt data, with the records that follow it.
inline std::vector<TDrawingRecord> DrawingRecords(std::initializer_list<std::pair<uint16_t, TBytes>> records) {
    std::vector<TDrawingRecord> result;
    for (const auto& [id, body] : records) {
        result.push_back({id, body});
    }
    return result;
}

// The records that write puts on a memory stream, in order.
inline std::vector<TDrawingRecord> WrittenRecords(TXLSErrorManager& errors,
                                                  const std::function<void(TXLSStream&)>& write) {
    TXLSStream stream(errors);
    stream.CreateMemoryStream();
    write(stream);
    stream.Seek(0, rtl::soBeginning);
    std::vector<TDrawingRecord> records;
    TBIFFHeader header;
    while (stream.ReadHeader(header) == 4) {
        stream.ReadBody(header, records.emplace_back(TDrawingRecord{header.RecID, {}}).Body);
    }
    return records;
}

} // namespace xls::test
