#include "ui/data/filter/uiFilterWrapper.h"

#include "ui/data/filter/uiFilterCriteria.h"

namespace ui {

void TFilterWrapper::DefineProperties(rtl::TFiler& filer) {
    TComponent::DefineProperties(filer);
    FFilter.DefinePublishedProperties(filer);
    FFilter.DefineProperties(filer);
}

} // namespace ui
