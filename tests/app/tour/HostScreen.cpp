#include "tests/app/tour/HostScreen.h"

#include "rtl/WindowsApi.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace tour {

namespace {

constexpr auto HostWaitLimit = std::chrono::seconds(20);
// A width or height no display has: the limit of what an answer may claim.
constexpr uint32_t MaxPictureSide = 16384;

// A host path as Wine's Z: drive shows it.
std::wstring WindowsPathOf(const std::string& hostPath) {
    std::wstring path = L"Z:";
    for (const char c : hostPath) {
        path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return path;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Polls for the file until HostWaitLimit has passed; whether it came.
bool WaitForFile(const std::wstring& path) {
    const auto deadline = std::chrono::steady_clock::now() + HostWaitLimit;
    while (!FileExists(path)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

uint32_t LittleEndian32(const unsigned char* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}

// The reader's answer: width and height, then 4 bytes a pixel (blue, green, red, unused), as 0x00RRGGBB pixels.
acceptance::TScreenPicture ReadAnswer(const std::wstring& path, const RECT& rect) {
    acceptance::TScreenPicture picture;
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    unsigned char header[8] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header))) {
        return picture;
    }
    const uint32_t width = LittleEndian32(header);
    const uint32_t height = LittleEndian32(header + 4);
    if (width == 0 || height == 0 || width > MaxPictureSide || height > MaxPictureSide) {
        return picture;
    }
    std::vector<unsigned char> bytes(size_t{width} * height * 4);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return picture;
    }
    picture.Rect = {rect.left, rect.top, rect.left + static_cast<LONG>(width), rect.top + static_cast<LONG>(height)};
    picture.Pixels.resize(size_t{width} * height);
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
        picture.Pixels[i] = LittleEndian32(&bytes[4 * i]) & 0xFFFFFF;
    }
    return picture;
}

std::string HostFolderOfTest() {
    return "/tmp/tallyvane-tour-" + std::to_string(GetCurrentProcessId());
}

} // namespace

std::string KeptFolder() {
    const char* folder = std::getenv("TALLYVANE_UI_SCREENSHOT_DIR");
    std::string path = folder ? folder : "";
    if (path.size() >= 2 && path[1] == ':') {
        path.erase(0, 2);
    }
    return path.empty() ? "." : path;
}

bool RunHostCommand(const std::string& command) {
    static int commands = 0;
    const std::string marker = HostFolderOfTest() + "-" + std::to_string(++commands) + ".done";
    std::wstring commandLine = L"Z:\\bin\\sh -c \"";
    for (const char c : command + (command.ends_with('&') ? " " : "; ") + "touch " + marker) {
        commandLine += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    commandLine += L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    // Wine gives no handle of a host process: the marker file tells the end.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::wstring done = WindowsPathOf(marker);
    const bool ended = WaitForFile(done);
    DeleteFileW(done.c_str());
    return ended;
}

TXRootWindowSource::TXRootWindowSource() : FFolder(HostFolderOfTest()) {
    const char* reader = std::getenv("TALLYVANE_X_ROOT_CAPTURE");
    CreateDirectoryW(WindowsPathOf(FFolder).c_str(), nullptr);
    // Wine gives a later program the process id of an earlier one: a request the earlier test's reader never read
    // (its "quit" after the reader had ended by itself) would end this test's reader at once.
    DeleteFileW(WindowsPathOf(FFolder + "/request").c_str());
    if (reader) {
        RunHostCommand(std::string("/usr/bin/python3 '") + reader + "' '" + FFolder + "' </dev/null >/dev/null 2>&1 &");
    }
}

TXRootWindowSource::~TXRootWindowSource() {
    Request("quit");
}

void TXRootWindowSource::Request(const std::string& line) {
    const std::wstring request = WindowsPathOf(FFolder + "/request");
    const std::wstring part = request + L".part";
    {
        std::ofstream file(std::filesystem::path(part), std::ios::binary);
        file << line << '\n';
    }
    // The reader sees the request whole or not at all.
    MoveFileExW(part.c_str(), request.c_str(), MOVEFILE_REPLACE_EXISTING);
}

acceptance::TScreenPicture TXRootWindowSource::Capture(const RECT& rect, const std::string& keepAs) {
    const std::string number = std::to_string(++FCaptures);
    Request(number + " " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
            std::to_string(rect.right - rect.left) + " " + std::to_string(rect.bottom - rect.top) +
            (keepAs.empty() ? "" : " " + keepAs));
    const std::wstring answer = WindowsPathOf(FFolder + "/" + number + ".raw");
    if (!WaitForFile(answer)) {
        return {};
    }
    acceptance::TScreenPicture picture = ReadAnswer(answer, rect);
    DeleteFileW(answer.c_str());
    return picture;
}

acceptance::TScreenPicture CropPicture(const acceptance::TScreenPicture& picture, const RECT& rect) {
    acceptance::TScreenPicture part;
    const RECT& all = picture.Rect;
    part.Rect = {std::max(rect.left, all.left), std::max(rect.top, all.top), std::min(rect.right, all.right),
                 std::min(rect.bottom, all.bottom)};
    if (part.Width() <= 0 || part.Height() <= 0) {
        part.Rect = {};
        return part;
    }
    part.Pixels.reserve(static_cast<size_t>(part.Width()) * static_cast<size_t>(part.Height()));
    for (int y = part.Rect.top; y < part.Rect.bottom; ++y) {
        for (int x = part.Rect.left; x < part.Rect.right; ++x) {
            part.Pixels.push_back(picture.At(x - all.left, y - all.top));
        }
    }
    return part;
}

} // namespace tour
