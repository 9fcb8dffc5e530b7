#pragma once
// TFilterWrapper: the component a filter criteria is written as and read from in a component stream. Its Filter's
// published settings and form data are its own form data.

#include "rtl/core/Component.h"

namespace ui {

class TuiFilterCriteria;

class TFilterWrapper : public rtl::TComponent {
    RTL_DECLARE_CLASS(TFilterWrapper, rtl::TComponent)
public:
    explicit TFilterWrapper(TuiFilterCriteria& filter) : TComponent(nullptr), FFilter(filter) {}

    TuiFilterCriteria& Filter() const { return FFilter; }
    void DefineProperties(rtl::TFiler& filer) override;

private:
    TuiFilterCriteria& FFilter;
};

} // namespace ui
