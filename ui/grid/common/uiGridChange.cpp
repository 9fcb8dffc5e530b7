#include "ui/grid/common/uiGridChange.h"

#include <functional>
#include <typeinfo>

namespace ui {

bool TuiCustomGridChange::Matches(const TuiCustomGridChange& other) const {
    return typeid(*this) == typeid(other);
}

size_t TuiCustomGridChange::MatchHash() const {
    return typeid(*this).hash_code();
}

void TuiCustomGridChange::AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const {
    views.push_back(nullptr);
}

size_t TuiCustomGridChange::MixHash(size_t seed, size_t value) {
    // The golden-ratio step spreads neighbouring values (row indexes, view addresses) over the buckets.
    return seed ^ (value + 0x9e3779b97f4a7c15u + (seed << 6) + (seed >> 2));
}

bool TuiCustomGridViewChange::Matches(const TuiCustomGridChange& other) const {
    return TuiCustomGridChange::Matches(other) &&
           static_cast<const TuiCustomGridViewChange&>(other).GridView() == FGridView;
}

size_t TuiCustomGridViewChange::MatchHash() const {
    return MixHash(TuiCustomGridChange::MatchHash(), std::hash<const void*>{}(FGridView));
}

void TuiCustomGridViewChange::AddCoveringViews(std::vector<const TuiCustomGridView*>& views) const {
    if (FGridView != nullptr) {
        views.push_back(FGridView);
    }
    TuiCustomGridChange::AddCoveringViews(views);
}

} // namespace ui
