#pragma once
// TuiGridFlagScope: raises a flag for a scope and gives it back its value after, however the scope ends. The grid's
// guards against re-entry (a tick running its work, a clamp that scrolls, an editor being placed) are such flags.

#include <utility>

namespace ui {

class TuiGridFlagScope {
public:
    explicit TuiGridFlagScope(bool& flag) : FFlag(flag), FSaved(std::exchange(flag, true)) {}
    TuiGridFlagScope(const TuiGridFlagScope&) = delete;
    TuiGridFlagScope& operator=(const TuiGridFlagScope&) = delete;
    ~TuiGridFlagScope() { FFlag = FSaved; }

private:
    bool& FFlag;
    bool FSaved;
};

} // namespace ui
