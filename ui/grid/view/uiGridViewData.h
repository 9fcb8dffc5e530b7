#pragma once
// TuiCustomGridViewData: the handler through which a view reaches its records. The base knows only whether the view
// has rows and which engine orders its groups by a summary; the table views' view data maps rows to record objects.

#include "ui/grid/view/uiGridViewHandler.h"

namespace rtl {
class TMetaclass;
} // namespace rtl

namespace ui {

class TuiCustomGridViewData : public TuiGridViewHandler {
public:
    using TuiGridViewHandler::TuiGridViewHandler;

    // The engine that orders the view's groups by a group summary: TuiGridSortingBySummaryEngine.
    virtual const rtl::TMetaclass* GetSortingBySummaryEngineClass() const;
    // The data controller has no rows.
    virtual bool IsEmpty() const;
};

} // namespace ui
