#pragma once
// TFlagScope: sets a flag for a scope and gives it back its value after, however the scope ends. Guards against
// re-entry (a tick running its work, a clamp that scrolls, an editor being placed) are such flags.

#include <utility>

namespace rtl {

class TFlagScope {
public:
    explicit TFlagScope(bool& flag, bool value = true) : FFlag(flag), FSaved(std::exchange(flag, value)) {}
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    ~TFlagScope() { FFlag = FSaved; }

private:
    bool& FFlag;
    bool FSaved;
};

} // namespace rtl
