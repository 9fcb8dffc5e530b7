#pragma once
// The limits within which the readers take a file in, in one place. Each is either the largest value the format can
// express or a bound on what a hostile file could make a reader spend (memory, time, stack); real files stay far
// inside every one. A file beyond a limit gets an error that names it: a part, archive or package is refused, and a
// sheet's excess cells are reported through the error manager (and left out when it takes the error). Every limit is
// tested at its edge, where the last value it allows is taken and the next one is not.

#include <cstdint>

namespace xls {

// The sheet: columns A to XFD and rows 1 to 1,048,576, zero-based.
inline constexpr int32_t XLSMaxCol = 16383;
inline constexpr int32_t XLSMaxRow = 1048575;

// The sheets of a workbook. A BIFF8 sheet index is 16 bits (TabIndex, MS-XLS 2.5.251), so an .xls sheet list holds no
// more, and the model keeps a workbook that either format can hold (a read workbook may be switched to the other);
// Excel's own files stay far below it. Every sheet costs the model some memory before anything fills it, so a
// workbook that lists more is refused before its sheets are made.
inline constexpr int32_t XLSMaxSheets = 65536;
inline constexpr char16_t XLSTooManySheets[] = u"The workbook lists more than %d sheets";

// Cells and rows of a sheet that may come before an earlier one. Each costs the cell store a move of its row or row
// block, so a file made of them would take quadratic time; real producers write in order.
inline constexpr int32_t XLSMaxOutOfOrder = 256;

// Formula cells that stand for another cell's formula (members of an array formula or a data table) are decoded by
// following the cell they name. A file only ever makes one such step, from a member to its master; a longer chain,
// or one that leads back to a cell already passed, is hostile and gives an error for that cell instead of a hang or
// a recursion as deep as the sheet is long.
inline constexpr int32_t XLSMaxFormulaChain = 8;

// Zip archives. Deflate cannot expand data by more than 1032:1 (a 258-byte match coded in two bits), so an entry that
// declares more inflated bytes than this many times its compressed size is impossible and is refused before anything
// is allocated for it.
inline constexpr uint64_t MaxDeflateRatio = 1032;
// The most data the entries of an archive that is read may hold together, inflated. Each entry already stays within
// its declared size; this bounds what a small hostile archive of many entries makes a reader take in, while a
// workbook's parts come nowhere near it.
inline constexpr uint64_t MaxArchiveDataSize = uint64_t{4} << 30;

// XML parts. The longest tag, comment, or begin tag with its following text that the reader takes; longer ones are
// refused rather than held in an ever larger buffer.
inline constexpr int32_t XpgMaxConstructBytes = 64 * 1024 * 1024;
// The most attributes one tag may carry; far above what any schema element has.
inline constexpr int32_t XpgMaxTagAttributes = 65535;
// The deepest nesting of elements that the element classes and the simple DOM take: far more than any schema nests,
// and a bound on the stacks they keep per open element.
inline constexpr int32_t XpgMaxElementDepth = 1024;
// The largest part parsed into a tree only when a caller asks for it (a chart style part, which every chart naming it
// shares): the read counts its bytes against no chart's limit, and a part of empty elements makes a tree of some 25
// times its size. Real style parts hold some 10 KB.
inline constexpr int64_t XpgMaxSharedPartBytes = int64_t{4} << 20;
// The bytes of the parts that one package parses on demand together, each counted as it is parsed: four parts of the
// most bytes, or the style and colour parts (some 10 KB and 1 KB) of about 1,400 charts.
inline constexpr int64_t XpgMaxSharedPartsBytes = int64_t{16} << 20;

// A warning that each of many items of one kind raises (parts the package lacks, relationship targets outside it) is
// said for this many items and then once with the count of the rest: a relationship part of a million such entries
// gets eleven warnings, not a million.
inline constexpr int32_t XLSMaxRepeatedWarnings = 10;

// Packages. Real ones nest parts a handful of levels deep (root, workbook, sheet, drawing, chart, chart style); a
// deeper chain of relationships is hostile and would only make each part's path longer to resolve.
inline constexpr int32_t OPCMaxRelationshipDepth = 32;

// Drawings. Every graphic frame that names a chart reads the chart part, so a drawing of many frames naming one large
// chart would read it again for each; the chart bytes that one drawing reads together stop here (real drawings read a
// few megabytes), and the charts beyond are reported and left unread. A chart's style parts are shared and parsed
// only when asked for, within XpgMaxSharedPartBytes each and XpgMaxSharedPartsBytes together.
inline constexpr int64_t MaxDrawingChartBytes = int64_t{256} << 20;

} // namespace xls
