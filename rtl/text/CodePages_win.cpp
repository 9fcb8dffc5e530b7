#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"

#include <string>

namespace rtl {

namespace {

[[noreturn]] void RaiseUnsupported(uint32_t codePage) {
    throw EConvertError(Utf8ToUnicode("Code page " + std::to_string(codePage) + " is not supported"));
}

} // namespace

uint32_t ProcessAnsiCodePage() {
    return GetACP();
}

namespace detail {

// Each conversion first tries a buffer as large as the result of any of the usual code pages can be, and measures the
// result only when that is too small: one platform call instead of two.
UnicodeString PlatformAnsiToUnicode(std::string_view text, uint32_t codePage) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // A byte gives at most one UTF-16 unit in a single- or double-byte code page.
    UnicodeString result(text.size(), u'\0');
    int length = MultiByteToWideChar(codePage, 0, text.data(), size, reinterpret_cast<wchar_t*>(result.data()), size);
    if (length == 0) {
        length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
        if (length == 0) {
            RaiseUnsupported(codePage);
        }
        result.assign(static_cast<size_t>(length), u'\0');
        MultiByteToWideChar(codePage, 0, text.data(), size, reinterpret_cast<wchar_t*>(result.data()), length);
    }
    result.resize(static_cast<size_t>(length));
    return result;
}

AnsiString PlatformUnicodeToAnsi(UnicodeStringView text, uint32_t codePage) {
    if (text.empty()) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    // A UTF-16 unit gives at most two bytes in a single- or double-byte code page. A short text is converted on the
    // stack: a result room of twice its units would take a heap block for a text whose bytes fit in the string itself
    // (a product name of a few Chinese characters).
    char stackBytes[128];
    AnsiString result;
    char* bytes = stackBytes;
    if (text.size() * 2 > sizeof stackBytes) {
        result.assign(text.size() * 2, '\0');
        bytes = result.data();
    }
    int length = WideCharToMultiByte(codePage, 0, wide, size, bytes, size * 2, nullptr, nullptr);
    if (bytes == stackBytes && length != 0) {
        return AnsiString(stackBytes, static_cast<size_t>(length));
    }
    if (length == 0) {
        length = WideCharToMultiByte(codePage, 0, wide, size, nullptr, 0, nullptr, nullptr);
        if (length == 0) {
            RaiseUnsupported(codePage);
        }
        result.assign(static_cast<size_t>(length), '\0');
        WideCharToMultiByte(codePage, 0, wide, size, result.data(), length, nullptr, nullptr);
    }
    result.resize(static_cast<size_t>(length));
    return result;
}

} // namespace detail

} // namespace rtl
