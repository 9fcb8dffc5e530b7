/*
 * Judges screenshots of windows by their pixels. ReadScreenPicture captures a screen rectangle
 * into a row-major TScreenPicture. UnpaintedReason names why a picture looks unpainted: no pixels,
 * one colour, or a solid black square. HoldsDarkTextOnLightFace and RowsOfColour inspect parts of
 * a picture. Each pixel is tested channel by channel against fixed limits, the three lowest bytes
 * of its value being the channels.
 */
#include "tests/app/acceptance/ScreenCheck.h"

#include "tests/support/ui/FailureScreenshot.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace acceptance {

namespace {

// A black square of this size is no text, no frame and no grid line: an area left unpainted. A button or an edit
// left black is barely taller than this.
constexpr int BlackBlockSize = 16;
// A channel below BlackLimit counts as black, below DarkLimit as dark text and above LightLimit as
// a light face; each test needs all three channels to pass.
constexpr uint32_t BlackLimit = 0x18;
constexpr uint32_t DarkLimit = 0x60;
constexpr uint32_t LightLimit = 0xC0;

uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

bool AllChannelsBelow(uint32_t pixel, uint32_t limit) {
    return Channel(pixel, 0) < limit && Channel(pixel, 8) < limit && Channel(pixel, 16) < limit;
}

bool AllChannelsAbove(uint32_t pixel, uint32_t limit) {
    return Channel(pixel, 0) > limit && Channel(pixel, 8) > limit && Channel(pixel, 16) > limit;
}

// The top left corner of the first black square found at any position, by the counts of black pixels above and left
// of each pixel (a summed-area table).
std::optional<POINT> FirstBlackBlock(const TScreenPicture& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    const auto stride = static_cast<size_t>(width) + 1;
    // One extra row and column of zeros lets at(x, y) take 0 for x or y without a bounds test.
    // at(x+1, y+1) counts the black pixels of the rectangle from (0, 0) to (x, y).
    std::vector<int32_t> counts(stride * (static_cast<size_t>(height) + 1), 0);
    const auto at = [&](int x, int y) -> int32_t& { return counts[static_cast<size_t>(y) * stride + x]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int32_t black = AllChannelsBelow(picture.At(x, y), BlackLimit) ? 1 : 0;
            at(x + 1, y + 1) = black + at(x, y + 1) + at(x + 1, y) - at(x, y);
        }
    }
    constexpr int32_t squareArea = BlackBlockSize * BlackBlockSize;
    for (int top = 0; top + BlackBlockSize <= height; ++top) {
        for (int left = 0; left + BlackBlockSize <= width; ++left) {
            const int right = left + BlackBlockSize;
            const int bottom = top + BlackBlockSize;
            // The square's black count comes from four corners of the table; it equals 256 only
            // when every pixel of the 16 by 16 square is black. Squares are tried row by row and
            // left to right, so the topmost, then leftmost, square wins, in picture coordinates,
            // not screen.
            if (at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) == squareArea) {
                return POINT{left, top};
            }
        }
    }
    return std::nullopt;
}

std::string Hex(uint32_t value) {
    char text[16];
    // Only the low 24 bits are printed, as six hex digits.
    std::snprintf(text, sizeof(text), "#%06X", value & 0xFFFFFF);
    return text;
}

} // namespace

uint32_t TScreenPicture::At(int x, int y) const {
    // Row-major, Width() pixels a row, with no bounds check.
    return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)];
}

bool IsDarkPixel(uint32_t pixel) {
    return AllChannelsBelow(pixel, DarkLimit);
}

TScreenPicture ReadScreenPicture(const RECT& rect) {
    TScreenPicture picture;
    picture.Rect = rect;
    picture.Pixels = ui_test::ReadScreen(rect.left, rect.top, picture.Width(), picture.Height());
    return picture;
}

std::optional<TRowBand> RowsOfColour(const TScreenPicture& picture, uint32_t colour, int x) {
    if (picture.Pixels.empty() || x < 0 || x >= picture.Width()) {
        return std::nullopt;
    }
    for (int y = 0; y < picture.Height(); ++y) {
        int end = y;
        while (end < picture.Height() && picture.At(x, end) == colour) {
            ++end;
        }
        // A run needs at least two pixels of exactly that colour, so a single matching pixel is
        // skipped. The band is in screen rows, its end exclusive.
        if (end - y >= 2) {
            return TRowBand{picture.Rect.top + y, picture.Rect.top + end};
        }
        // After the loop's increment the next test starts one past the run's end, a pixel already
        // known not to match.
        y = end;
    }
    return std::nullopt;
}

std::string UnpaintedReason(const TScreenPicture& picture) {
    if (picture.Pixels.empty()) {
        return "no picture of it could be read";
    }
    if (std::all_of(picture.Pixels.begin(), picture.Pixels.end(),
                    [&](uint32_t pixel) { return pixel == picture.Pixels.front(); })) {
        return "it is one colour, " + Hex(picture.Pixels.front());
    }
    if (const std::optional<POINT> block = FirstBlackBlock(picture)) {
        return "it holds a black area at (" + std::to_string(block->x) + ", " + std::to_string(block->y) + ")";
    }
    // Empty when none of the three signs holds: the picture counts as painted.
    return {};
}

bool HoldsDarkTextOnLightFace(const TScreenPicture& picture, const RECT& area) {
    // The area is in screen coordinates; it is shifted into the picture and clipped to it.
    const int left = std::max<int>(area.left - picture.Rect.left, 0);
    const int top = std::max<int>(area.top - picture.Rect.top, 0);
    const int right = std::min<int>(area.right - picture.Rect.left, picture.Width());
    const int bottom = std::min<int>(area.bottom - picture.Rect.top, picture.Height());
    long dark = 0;
    long light = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t pixel = picture.At(x, y);
            dark += IsDarkPixel(pixel) ? 1 : 0;
            light += AllChannelsAbove(pixel, LightLimit) ? 1 : 0;
        }
    }
    const long all = static_cast<long>(std::max(right - left, 0)) * std::max(bottom - top, 0);
    // Needs at least one dark pixel and light pixels over half of the area. An area outside the
    // picture has no pixels and gives false.
    return dark > 0 && 2 * light > all;
}

} // namespace acceptance
