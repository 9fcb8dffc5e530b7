#pragma once
// TuiStringList: a string list that its user can give an order of its own. With a compare method set, Sort orders the
// entries by it (stably, as the list's own sort does); without one, by their strings.

#include "rtl/text/StringList.h"

namespace ui {

class TuiStringList : public rtl::TStringList {
public:
    const rtl::TStringListSortCompare& Compare() const { return FCompare; }
    void SetCompare(rtl::TStringListSortCompare compare) { FCompare = std::move(compare); }
    void Sort() override;

private:
    rtl::TStringListSortCompare FCompare;
};

} // namespace ui
