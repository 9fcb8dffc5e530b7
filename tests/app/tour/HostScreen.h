#pragma once
// The test's seam to the screen as the X server holds it: the display's root window read on the host by
// x_root_capture.py (XGetImage, what `import -window root` and `xwd -root` read), not by the program under test nor
// through Wine's own screen device context; a picture may be kept as a PNG file for a reviewer. Wine starts a host
// program when asked to run a file that is no Windows executable; the reader stays up for the test's life, so that
// a capture costs one XGetImage rather than a program start.

#include "tests/app/acceptance/ScreenCheck.h"

#include <string>

namespace tour {

// Where the display's pictures come from.
class IScreenSource {
public:
    virtual ~IScreenSource() = default;
    // The display's pixels in rect (screen coordinates), kept as the PNG file keepAs (a host path) unless it is
    // empty; an empty picture when they could not be read.
    virtual acceptance::TScreenPicture Capture(const RECT& rect, const std::string& keepAs = {}) = 0;
};

// The X root window read by the host's reader, x_root_capture.py (TALLYVANE_X_ROOT_CAPTURE names it).
class TXRootWindowSource : public IScreenSource {
public:
    TXRootWindowSource();
    TXRootWindowSource(const TXRootWindowSource&) = delete;
    TXRootWindowSource& operator=(const TXRootWindowSource&) = delete;
    // Ends the reader.
    ~TXRootWindowSource() override;
    acceptance::TScreenPicture Capture(const RECT& rect, const std::string& keepAs = {}) override;

private:
    // Hands the reader a request line.
    void Request(const std::string& line);

    std::string FFolder;
    int FCaptures = 0;
};

// The part of picture inside rect (screen coordinates), clipped to the picture.
acceptance::TScreenPicture CropPicture(const acceptance::TScreenPicture& picture, const RECT& rect);

// The host folder the pictures a reviewer looks at are kept in: that of the test log (TALLYVANE_UI_SCREENSHOT_DIR),
// or the current folder.
std::string KeptFolder();

// Starts the shell command on the host and waits up to 20 seconds until it has ended, or until it has started
// when it ends with "&"; false when it did not.
bool RunHostCommand(const std::string& command);

} // namespace tour
