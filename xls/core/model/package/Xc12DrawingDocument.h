#pragma once
// The drawing part of a sheet as the model sees it: the drawing model builds the real document; the worksheet only
// owns it and the reader loads it.

#include "rtl/core/Object.h"
#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"

#include <functional>

namespace xls {

// The drawing-part document of one sheet, made by the class factory (xckDrawingDocument).
class TXc12DrawingDocument : public rtl::TObject {
public:
    // What a report on content left out of the drawing is about: unknown content of the drawing or of a chart, or a
    // whole chart that does not read.
    enum class TWarningKind { UnknownContent, ChartLeftOut };
    // Takes the text of such a report.
    using TWarningHandler = std::function<void(TWarningKind kind, rtl::UnicodeStringView message)>;

    // Parses a drawing part into the document; what cannot be read (unknown content, a chart that does not read) is
    // reported to warning and left out, and reading goes on.
    virtual void LoadFromStream(rtl::TStream& stream, const TWarningHandler& warning) = 0;
};

} // namespace xls
