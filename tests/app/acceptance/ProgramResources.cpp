/*
 * Reads and rewrites resources of an executable file on disk. ReadResource loads the file as data
 * only and copies one resource in the first language listed for it. Each setter changes that copy,
 * and WriteResource puts it back under the same type, name and language. WriteChecksum then
 * recomputes the header checksum over the rewritten file. Version numbers are found by scanning
 * the version resource for the fixed-info signature, so reading and rewriting share one search.
 */
#include "tests/app/acceptance/ProgramResources.h"

#include "resources/ProgramStrings.h"
#include "rtl/WindowsApi.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <imagehlp.h>
#include <stdexcept>
#include <vector>

namespace acceptance {

namespace {

constexpr DWORD FixedFileInfoSignature = 0xFEEF04BD;
constexpr int StringsPerBlock = 16;

// A resource of the executable: its bytes and the language it is kept in.
struct TResourceCopy {
    // Empty when the executable has no resource of that type and name; the callers that need one
    // test for that and raise.
    std::vector<unsigned char> Bytes;
    // Stays 0 when the enumeration finds nothing, and FindResourceExW is then asked for language
    // 0.
    WORD Language = 0;
};

BOOL CALLBACK TakeLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
    *reinterpret_cast<WORD*>(found) = language;
    // FALSE stops the enumeration, so only the first language listed is taken.
    return FALSE;
}

TResourceCopy ReadResource(const std::wstring& executable, LPCWSTR type, LPCWSTR name) {
    const HMODULE module = LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) {
        throw std::runtime_error("the program's resources cannot be read");
    }
    TResourceCopy copy;
    EnumResourceLanguagesW(module, type, name, TakeLanguage, reinterpret_cast<LONG_PTR>(&copy.Language));
    if (const HRSRC found = FindResourceExW(module, type, name, copy.Language)) {
        const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
        // The bytes are copied before FreeLibrary, since LockResource points into the module image
        // that goes with it.
        copy.Bytes.assign(bytes, bytes + SizeofResource(module, found));
    }
    FreeLibrary(module);
    return copy;
}

// The executable's CheckSum field set to what the system computes over the file, as the build writes it.
void WriteChecksum(const std::wstring& executable) {
    DWORD header = 0;
    DWORD computed = 0;
    if (MapFileAndCheckSumW(executable.c_str(), &header, &computed) != CHECKSUM_SUCCESS) {
        throw std::runtime_error("the program's checksum cannot be computed");
    }
    std::fstream file(std::filesystem::path(executable), std::ios::binary | std::ios::in | std::ios::out);
    uint32_t peHeader = 0;
    // The DOS header field at 0x3C holds the file offset of the PE header.
    file.seekg(0x3C);
    file.read(reinterpret_cast<char*>(&peHeader), sizeof peHeader);
    // The optional header's CheckSum, after the PE signature and the file header.
    file.seekp(peHeader + 24 + 64);
    file.write(reinterpret_cast<const char*>(&computed), sizeof computed);
    if (!file) {
        throw std::runtime_error("the program's checksum cannot be written");
    }
}

// The program is rewritten as the build makes it: with its checksum.
void WriteResource(const std::wstring& executable, LPCWSTR type, LPCWSTR name, const TResourceCopy& copy) {
    // FALSE keeps every other resource of the file; UpdateResourceW with the same type, name and
    // language replaces just this one.
    const HANDLE update = BeginUpdateResourceW(executable.c_str(), FALSE);
    if (update == nullptr ||
        !UpdateResourceW(update, type, name, copy.Language, const_cast<unsigned char*>(copy.Bytes.data()),
                         static_cast<DWORD>(copy.Bytes.size())) ||
        !EndUpdateResourceW(update, FALSE)) {
        throw std::runtime_error("the program's resources cannot be rewritten");
    }
    WriteChecksum(executable);
}

std::vector<unsigned char> Utf16Bytes(const std::wstring& text) {
    std::vector<unsigned char> bytes(text.size() * sizeof(wchar_t));
    std::memcpy(bytes.data(), text.data(), bytes.size());
    return bytes;
}

VS_FIXEDFILEINFO& FixedFileInfo(std::vector<unsigned char>& bytes) {
    // Steps of 4, because the fixed info starts DWORD-aligned after the header's variable-length
    // key. The returned reference points into bytes and is valid only while the vector is not
    // resized.
    for (size_t at = 0; at + sizeof(VS_FIXEDFILEINFO) <= bytes.size(); at += 4) {
        DWORD signature = 0;
        std::memcpy(&signature, bytes.data() + at, sizeof signature);
        if (signature == FixedFileInfoSignature) {
            return *reinterpret_cast<VS_FIXEDFILEINFO*>(bytes.data() + at);
        }
    }
    throw std::runtime_error("the program's version resource has no fixed file information");
}

} // namespace

std::wstring VersionText(const TFileVersion& version) {
    return std::to_wstring(version[0]) + L"." + std::to_wstring(version[1]) + L"." + std::to_wstring(version[2]) +
           L"." + std::to_wstring(version[3]);
}

TFileVersion FileVersionNumbers(const std::wstring& executable) {
    TResourceCopy resource = ReadResource(executable, RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    const VS_FIXEDFILEINFO& info = FixedFileInfo(resource.Bytes);
    // The major number is the high word of the most significant DWORD: 0x00010001 and 0x00070000
    // give 1.1.7.0.
    return {HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS), HIWORD(info.dwFileVersionLS),
            LOWORD(info.dwFileVersionLS)};
}

void SetUpdateAddress(const std::wstring& executable, const std::wstring& address) {
    // A string block holds sixteen counted strings; the address stands alone in its block.
    const LPCWSTR block = MAKEINTRESOURCEW(TALLYVANE_UPDATE_INFO_URL_ID / StringsPerBlock + 1);
    TResourceCopy strings = ReadResource(executable, RT_STRING, block);
    if (strings.Bytes.empty()) {
        throw std::runtime_error("the program carries no update address");
    }
    // Sixteen zero counts make every string of the block empty. The address is inserted after its
    // slot, and the slot then gets its length. With an ID of 35 this is block 3, slot 3: counts 0,
    // 0, 0, n, then the n characters, then twelve zero counts.
    std::vector<wchar_t> counted(StringsPerBlock, L'\0');
    counted.insert(counted.begin() + TALLYVANE_UPDATE_INFO_URL_ID % StringsPerBlock + 1, address.begin(),
                   address.end());
    counted[TALLYVANE_UPDATE_INFO_URL_ID % StringsPerBlock] = static_cast<wchar_t>(address.size());
    strings.Bytes.assign(reinterpret_cast<const unsigned char*>(counted.data()),
                         reinterpret_cast<const unsigned char*>(counted.data() + counted.size()));
    WriteResource(executable, RT_STRING, block, strings);
}

void SetFileVersion(const std::wstring& executable, const TFileVersion& version) {
    const LPCWSTR name = MAKEINTRESOURCEW(VS_VERSION_INFO);
    TResourceCopy resource = ReadResource(executable, RT_VERSION, name);
    const std::vector<unsigned char> oldText = Utf16Bytes(VersionText(FileVersionNumbers(executable)));
    const std::vector<unsigned char> newText = Utf16Bytes(VersionText(version));
    if (oldText.size() != newText.size()) {
        throw std::runtime_error("a version text of another length");
    }
    VS_FIXEDFILEINFO& info = FixedFileInfo(resource.Bytes);
    // MAKELONG takes the low word first, so minor and build go into the low words and major and
    // release into the high ones; file and product version get the same numbers.
    info.dwFileVersionMS = info.dwProductVersionMS = MAKELONG(version[1], version[0]);
    info.dwFileVersionLS = info.dwProductVersionLS = MAKELONG(version[3], version[2]);
    // Every occurrence of the old text is overwritten. std::copy returns the position after the
    // written text, so the search goes on past it.
    for (auto at = resource.Bytes.begin();
         (at = std::search(at, resource.Bytes.end(), oldText.begin(), oldText.end())) != resource.Bytes.end();) {
        at = std::copy(newText.begin(), newText.end(), at);
    }
    WriteResource(executable, RT_VERSION, name, resource);
}

// Wine's UpdateResource keeps a resource it is asked to take out (no data, no size): the bitmap is cut short instead.
void DamageBitmap(const std::wstring& executable, const wchar_t* name) {
    TResourceCopy bitmap = ReadResource(executable, RT_BITMAP, name);
    if (bitmap.Bytes.empty()) {
        throw std::runtime_error("the program carries no such bitmap");
    }
    // Half the bytes, rounded down, are kept from the start.
    bitmap.Bytes.resize(bitmap.Bytes.size() / 2);
    WriteResource(executable, RT_BITMAP, name, bitmap);
}

} // namespace acceptance
