#include "ui/core/objects/uiStringList.h"

namespace ui {

void TuiStringList::Sort() {
    if (FCompare) {
        CustomSort(FCompare);
        return;
    }
    TStringList::Sort();
}

} // namespace ui
