#include "tests/app/tour/HostScreen.h"

#include "rtl/WindowsApi.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace tour {

namespace {

constexpr auto HostCommandTimeout = std::chrono::seconds(20);

// A host path as Wine's Z: drive shows it.
std::wstring WindowsPathOf(const std::string& hostPath) {
    std::wstring path = L"Z:";
    for (const char c : hostPath) {
        path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return path;
}

// The host path of the folder the screenshots go to (TALLYVANE_UI_SCREENSHOT_DIR, "Z:/..."), or the current folder.
std::string KeptFolder() {
    const char* folder = std::getenv("TALLYVANE_UI_SCREENSHOT_DIR");
    std::string path = folder ? folder : "";
    if (path.size() >= 2 && path[1] == ':') {
        path.erase(0, 2);
    }
    return path.empty() ? "." : path;
}

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A binary PPM (P6) as the picture's 0x00RRGGBB pixels.
acceptance::TScreenPicture ReadPpm(const std::wstring& path) {
    acceptance::TScreenPicture picture;
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int maximum = 0;
    file >> magic >> width >> height >> maximum;
    file.get();
    if (magic != "P6" || width <= 0 || height <= 0 || maximum != 255 || width > 16384 || height > 16384) {
        return picture;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return picture;
    }
    picture.Rect = {0, 0, width, height};
    picture.Pixels.resize(bytes.size() / 3);
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
        picture.Pixels[i] = (uint32_t{bytes[3 * i]} << 16) | (uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
    }
    return picture;
}

bool WritePpm(const std::string& hostPath, const acceptance::TScreenPicture& picture) {
    std::ofstream file(WindowsPathOf(hostPath), std::ios::binary);
    file << "P6\n" << picture.Width() << ' ' << picture.Height() << "\n255\n";
    std::vector<char> bytes;
    bytes.reserve(picture.Pixels.size() * 3);
    for (const uint32_t pixel : picture.Pixels) {
        bytes.push_back(static_cast<char>(pixel >> 16));
        bytes.push_back(static_cast<char>(pixel >> 8));
        bytes.push_back(static_cast<char>(pixel));
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace

bool RunHostCommand(const std::string& command) {
    static int commands = 0;
    const std::string marker =
        "/tmp/tallyvane-tour-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++commands) + ".done";
    std::wstring commandLine = L"Z:\\bin\\sh -c \"";
    for (const char c : command + "; touch " + marker) {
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
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::wstring done = WindowsPathOf(marker);
    const auto deadline = std::chrono::steady_clock::now() + HostCommandTimeout;
    while (!FileExists(done)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    DeleteFileW(done.c_str());
    return true;
}

TXRootWindowSource::TXRootWindowSource()
    : FWorkFolder("/tmp/tallyvane-tour-" + std::to_string(GetCurrentProcessId())) {}

acceptance::TScreenPicture TXRootWindowSource::CaptureDisplay() {
    const std::string file = FWorkFolder + "-" + std::to_string(++FCaptures) + ".ppm";
    if (!RunHostCommand("import -silent -window root ppm:" + file)) {
        return {};
    }
    const std::wstring path = WindowsPathOf(file);
    acceptance::TScreenPicture picture = ReadPpm(path);
    DeleteFileW(path.c_str());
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

void TPngKeeper::Keep(const acceptance::TScreenPicture& picture, const std::string& name) {
    if (WritePpm(KeptFolder() + "/" + FPrefix + "." + name + ".ppm", picture)) {
        ++FKept;
    }
}

bool TPngKeeper::Finish() {
    if (FKept == 0) {
        return true;
    }
    FKept = 0;
    const std::string files = "'" + FPrefix + "'.*.ppm";
    return RunHostCommand("cd '" + KeptFolder() + "' && mogrify -format png -quality 10 " + files + " && rm -f " +
                          files);
}

} // namespace tour
