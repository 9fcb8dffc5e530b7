// The members of the chart document written by hand: its error handler and its style DOMs.

#include "xls/drawing/xpgParseChart.h"

#include <utility>

namespace xls::xpgParseChart {

TXPGDocXLSXChart::TXPGDocXLSXChart(TXpgPErrors::TErrorHandler handler) {
    Errors().SetErrorHandler(std::move(handler));
}

TXpgSimpleDOM& TXPGDocXLSXChart::CreateStyleDOM() {
    FStyle = std::make_shared<TXpgSharedDOM>();
    return FStyle->DOM();
}

TXpgSimpleDOM& TXPGDocXLSXChart::CreateColorStyleDOM() {
    FColorStyle = std::make_shared<TXpgSharedDOM>();
    return FColorStyle->DOM();
}

} // namespace xls::xpgParseChart
