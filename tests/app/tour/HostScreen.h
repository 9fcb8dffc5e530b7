#pragma once
// The test's seam to the screen as the X server holds it: the display's root window read by a program of the host
// (ImageMagick's import), not by the program under test nor through Wine's own screen device context, and the
// pictures a reviewer looks at kept as PNG files. Wine starts host programs itself when asked to run a file that is
// no Windows executable; it gives back no process handle, so each command announces its end with a marker file.

#include "tests/app/acceptance/ScreenCheck.h"

#include <string>
#include <utility>

namespace tour {

// Where the display's pictures come from.
class IScreenSource {
public:
    virtual ~IScreenSource() = default;
    // The whole display; an empty picture when it could not be read.
    virtual acceptance::TScreenPicture CaptureDisplay() = 0;
};

// The X root window read by `import -window root`.
class TXRootWindowSource : public IScreenSource {
public:
    TXRootWindowSource();
    acceptance::TScreenPicture CaptureDisplay() override;

private:
    std::string FWorkFolder;
    int FCaptures = 0;
};

// The part of picture inside rect (screen coordinates), clipped to the picture.
acceptance::TScreenPicture CropPicture(const acceptance::TScreenPicture& picture, const RECT& rect);

// Keeps pictures as "<prefix>.<name>.png" in the folder of the test log; the host converts them all at once at the
// end, as one command.
class TPngKeeper {
public:
    explicit TPngKeeper(std::string prefix) : FPrefix(std::move(prefix)) {}
    void Keep(const acceptance::TScreenPicture& picture, const std::string& name);
    // Converts what was kept; false when the host could not.
    bool Finish();

private:
    std::string FPrefix;
    int FKept = 0;
};

// Runs the shell command on the host and waits up to 20 seconds for it to end; false when it did not.
bool RunHostCommand(const std::string& command);

} // namespace tour
