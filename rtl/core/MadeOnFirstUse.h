#pragma once
// MadeOnFirstUse: the object a member owns, made from args the first time it is asked for. Parts that most owners
// never fill (a sheet's drawing, its page breaks) cost a pointer until then.

#include <memory>
#include <utility>

namespace rtl {

template <class T, class... TArgs>
T& MadeOnFirstUse(std::unique_ptr<T>& member, TArgs&&... args) {
    if (member == nullptr) {
        member = std::make_unique<T>(std::forward<TArgs>(args)...);
    }
    return *member;
}

} // namespace rtl
