#pragma once
// IuiGridDataControllerServices: what a table view's controller asks of its data controller about a record window
// (grid mode), where the data may be larger than the records the controller holds. A data controller that keeps all
// its records answers "not handled" and -1, and the table controller scrolls and counts by itself; one that holds a
// window of the data scrolls it, places the scroll bar and says whether the focus stands at either end of the data.

#include "rtl/core/Interfaces.h"

#include <cstdint>

namespace ui {

class IuiGridDataControllerServices : public virtual rtl::IInterface {
public:
    static constexpr rtl::TGUID IID = rtl::GUIDLiteral(u"{FEEE7E69-BD54-4B5D-BA0B-B6116B69C0CC}");

    // After a deferred refresh of the record window: the window may hold a different number of records now.
    virtual void CheckBufferCount() = 0;
    // Whether the data controller scrolled by a line (a page) itself.
    virtual bool ScrollByLines(bool forward) = 0;
    virtual bool ScrollByPage(bool forward) = 0;
    // No focusable record before (after) the focused one.
    virtual bool IsAtFirstRecord() = 0;
    virtual bool IsAtLastRecord() = 0;
    // The vertical scroll bar's position and record count; -1 leaves them to the table controller.
    virtual int32_t GetScrollBarPos() = 0;
    virtual int32_t GetScrollBarRecordCount() = 0;
    // Whether the data controller moved to the scroll bar position itself.
    virtual bool SetScrollBarPos(int32_t position) = 0;

protected:
    ~IuiGridDataControllerServices() = default;
};

} // namespace ui
