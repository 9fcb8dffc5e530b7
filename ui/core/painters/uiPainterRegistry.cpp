/*
 * Keeps one process-wide registry of named skin painters, which the detail functions create and
 * free and ExtendedStylePainters hands out. Register and Unregister change the owned entry list,
 * then pass the painter that came or went to every listener. Lookups scan linearly and match names
 * without case, while each insert re-sorts the list in the user's locale order.
 */
#include "ui/core/painters/uiPainterRegistry.h"

#include "rtl/WindowsApi.h"
#include "ui/core/themes/uxThemeManager.h"

#include <algorithm>

namespace ui {

namespace {

std::unique_ptr<TuiExtendedStylePainters> Registry;

// The user's locale order, case-sensitive.
bool NameGoesFirst(const rtl::UnicodeString& a, const rtl::UnicodeString& b) {
    // The explicit lengths mean no terminator is needed. Only CSTR_LESS_THAN counts as first, so
    // equal names keep their insertion order under stable_sort.
    return CompareStringW(LOCALE_USER_DEFAULT, 0, reinterpret_cast<LPCWSTR>(a.data()), static_cast<int>(a.size()),
                          reinterpret_cast<LPCWSTR>(b.data()), static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

} // namespace

bool TuiExtendedStylePainters::Register(rtl::UnicodeStringView name, TuiCustomLookAndFeelPainterClass painter,
                                        std::unique_ptr<rtl::TObject>& data) {
    TuiExtendedStylePainterInfo* existing = nullptr;
    // The check ignores case, so "Skin" blocks a later "skin".
    if (IndexOfName(name, existing) >= 0) {
        return false;
    }
    // Data is moved only after the duplicate check, so on failure the caller still owns it.
    FItems.push_back(std::make_unique<TuiExtendedStylePainterInfo>(std::move(data), name, painter));
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return NameGoesFirst(a->Name(), b->Name()); });
    // Listeners run after sorting, so a lookup made from a callback finds the new entry.
    NotifyListeners(painter);
    return true;
}

bool TuiExtendedStylePainters::Unregister(rtl::UnicodeStringView name) {
    TuiExtendedStylePainterInfo* info = nullptr;
    const int32_t index = IndexOfName(name, info);
    if (index < 0) {
        return false;
    }
    // Moving the entry out keeps it and its data alive through the notification; it is freed when
    // the method returns.
    const std::unique_ptr<TuiExtendedStylePainterInfo> leaving = std::move(FItems[static_cast<size_t>(index)]);
    FItems.erase(FItems.begin() + index);
    NotifyListeners(leaving->Painter());
    return true;
}

bool TuiExtendedStylePainters::FindPainter(rtl::UnicodeStringView name,
                                           TuiCustomLookAndFeelPainterClass& painter) const {
    TuiExtendedStylePainterInfo* info = nullptr;
    if (IndexOfName(name, info) < 0) {
        return false;
    }
    painter = info->Painter();
    return true;
}

bool TuiExtendedStylePainters::DataOfPainter(TuiCustomLookAndFeelPainterClass painter, rtl::TObject*& data) const {
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [painter](const auto& info) { return info->Painter() == painter; });
    // If one painter is registered under several names, the first in name order wins.
    data = found != FItems.end() ? (*found)->Data() : nullptr;
    return found != FItems.end();
}

int32_t TuiExtendedStylePainters::IndexOfName(rtl::UnicodeStringView name, TuiExtendedStylePainterInfo*& info) const {
    for (size_t index = 0; index < FItems.size(); ++index) {
        if (TextEqualsIgnoreCase(FItems[index]->Name(), name)) {
            info = FItems[index].get();
            return static_cast<int32_t>(index);
        }
    }
    // Resetting info ensures a caller never holds a pointer from an earlier search.
    info = nullptr;
    return -1;
}

void TuiExtendedStylePainters::NotifyListeners(TuiCustomLookAndFeelPainterClass painter) {
    FListeners.ForEachFromLast(
        [painter](IuiPainterRegistryClient* listener) { listener->SkinPaintersChanged(painter); });
}

TuiExtendedStylePainters* ExtendedStylePainters() {
    return Registry.get();
}

namespace detail {

void CreateExtendedStylePainters() {
    // A second call replaces the registry and frees the old entries and their data.
    Registry = std::make_unique<TuiExtendedStylePainters>();
}

void FreeExtendedStylePainters() {
    Registry.reset();
}

} // namespace detail

} // namespace ui
