#pragma once
// The read of a workbook as the import does it, shared by the workbook fuzz targets: the component reads the input,
// then every stored cell is visited and formula cells are asked for their formula text too (a damaged or circular
// formula may raise, nothing may crash), and every chart of the sheets' drawings is asked for its kinds and its style
// parts (parsed when first asked for; one that does not parse raises). One component
// serves every input: making it costs more than most reads, and a read that fails leaves it empty and ready for the
// next, as the import relies on.

#include "WorkbookVisit.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "xls/api/XLSSpreadsheet.h"
#include "xls/api/XLSWorksheet.h"
#include "xls/drawing/xpgParseChart.h"

namespace fuzz {

inline void VisitStyleParts(const xls::TXLSDrawingChart& chart) {
    if (chart.GetChart() == nullptr) {
        return;
    }
    try {
        static_cast<void>(chart.GetChart()->GetStyleDOM());
        static_cast<void>(chart.GetChart()->GetColorStyleDOM());
    } catch (const rtl::Exception&) {
    }
}

inline void ReadAndVisitWorkbook(rtl::TStream& input) {
    static xls::TXLSSpreadsheet book(nullptr);
    try {
        book.LoadFromStream(input, true);
    } catch (const rtl::Exception&) {
        return;
    }
    for (int32_t index = 0; index < book.GetSheetCount(); ++index) {
        xls::TXLSWorksheet& sheet = *book.GetSheet(index);
        // The stored cells, not the used area: two far-apart cells make that huge, and a slow input should mean a
        // slow reader, not a long walk over empty positions.
        bench::VisitStoredCells(sheet, [&](int32_t col, int32_t row, int32_t kind) {
            static_cast<void>(sheet.GetAsString(col, row));
            if (kind >= bench::CellKindFloatFormula) {
                try {
                    static_cast<void>(sheet.GetFormulaText(col, row));
                } catch (const rtl::Exception&) {
                }
            }
        });
        const xls::TXLSDrawingObjects<xls::TXLSDrawingChart>& charts = sheet.GetDrawing().GetCharts();
        for (int32_t i = 0; i < charts.Count(); ++i) {
            static_cast<void>(charts.GetItem(i).GetKinds());
            VisitStyleParts(charts.GetItem(i));
        }
    }
}

} // namespace fuzz
