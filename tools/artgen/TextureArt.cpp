/*
 * Draws skin textures into PNG bytes from short text recipes, one recipe string per frame.
 * ReadTextureLine parses and checks a texture's geometry and PNG settings, and CheckFrameLine runs
 * a frame's operations with no picture behind them, so every word is parsed and checked but
 * nothing is drawn. DrawTexture makes a picture large enough for all frames and gives each frame a
 * TFramePainter offset to its own cell. The painter reads operation words in order and paints
 * through Each and Set, with colours from ParseTextureColor and Mix and shapes from the Glyphs
 * table. Encoding errors come back prefixed with the texture path.
 */
#include "tools/artgen/TextureArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {

using TPixelTest = std::function<bool(int32_t x, int32_t y, int32_t w, int32_t h)>;

// Accepts exactly 6 or 8 hex digits in either case, so stoul below cannot meet a non-digit or
// overflow 32 bits.
uint32_t ParseTextureColor(const std::string& text) {
    if ((text.size() != 6 && text.size() != 8) ||
        text.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        // Empty text, "#"-prefixed text and lengths such as 7 all fail here with the text quoted
        // in the message.
        throw std::invalid_argument("\"" + text + "\" is not RRGGBB or AARRGGBB");
    }
    const auto value = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
    // Six digits carry no alpha, so they are made fully opaque; eight digits are taken as written,
    // alpha in the top byte.
    return text.size() == 6 ? 0xFF000000u | value : value;
}

// Linear blend of two colours at step of steps, done separately on each of the four bytes, alpha
// included.
uint32_t Mix(uint32_t from, uint32_t to, int32_t step, int32_t steps) {
    if (steps <= 1) {
        // A single step (one-pixel frame or half) yields the start colour, which also avoids
        // dividing by zero.
        return from;
    }
    uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>(from >> shift & 0xFF);
        const int b = static_cast<int>(to >> shift & 0xFF);
        // Integer division truncates toward zero, for example a=0x10, b=0x30, step 1 of 3 gives
        // 0x10 + 0x20*1/2 = 0x20; step steps-1 lands exactly on b, and the result stays within
        // 0..255 so no byte spills into its neighbour.
        mixed |= static_cast<uint32_t>(a + (b - a) * step / (steps - 1)) << shift;
    }
    return mixed;
}

// The pixels of each glyph within a frame of w x h, centred.
const std::map<std::string, TPixelTest>& Glyphs() {
    // Built once on first call as a function-local static; each test takes a pixel and the frame
    // size and says whether the pixel belongs to the glyph.
    static const std::map<std::string, TPixelTest> glyphs = {
        {"check",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             const int32_t cx = x - w / 2;
             const int32_t cy = y - h / 2;
             // Two doubled strokes meeting near cx = -1: a short one falling from (-3,-1) to
             // (-1,1) and a long one rising from (-1,2) to (3,-2), each two pixels thick.
             return (cx >= -3 && cx <= -1 && cy == cx + 2) || (cx >= -3 && cx <= -1 && cy == cx + 3) ||
                    (cx >= -1 && cx <= 3 && cy == 1 - cx) || (cx >= -1 && cx <= 3 && cy == 2 - cx);
         }},
        {"arrowdown",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             // Three rows starting one row above the centre, 5, 3 and 1 pixels wide, so the point
             // is at the bottom; for w = 16 the top row covers x 6 to 10.
             const int32_t row = y - (h / 2 - 1);
             return row >= 0 && row < 3 && std::abs(x - w / 2) <= 2 - row;
         }},
        {"arrowup",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             // Mirror of arrowdown: rows are counted upward from one below the centre, so the
             // point is at the top.
             const int32_t row = (h / 2 + 1) - y;
             return row >= 0 && row < 3 && std::abs(x - w / 2) <= 2 - row;
         }},
        {"arrowright",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             // The same three-step wedge turned on its side, columns counted rightward from one
             // left of the centre, so it points right.
             const int32_t column = x - (w / 2 - 1);
             return column >= 0 && column < 3 && std::abs(y - h / 2) <= 2 - column;
         }},
        {"arrowleft",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             const int32_t column = (w / 2 + 1) - x;
             return column >= 0 && column < 3 && std::abs(y - h / 2) <= 2 - column;
         }},
        {"cross",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             const int32_t cx = x - w / 2;
             const int32_t cy = y - h / 2;
             // Both diagonals within seven columns of the centre, each doubled by the off-by-one
             // test beside it, giving a two-pixel-thick X.
             return std::abs(cx) <= 3 && (cx == cy || cx == -cy || cx == cy + 1 || cx + 1 == -cy);
         }},
        {"plus",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             // Seven-pixel bars through the centre row and column; minus below is only the
             // horizontal bar.
             return (y == h / 2 && std::abs(x - w / 2) <= 3) || (x == w / 2 && std::abs(y - h / 2) <= 3);
         }},
        {"minus", [](int32_t x, int32_t y, int32_t w, int32_t h) { return y == h / 2 && std::abs(x - w / 2) <= 3; }},
        {"dot",
         [](int32_t x, int32_t y, int32_t w, int32_t h) { return std::abs(x - w / 2) + std::abs(y - h / 2) <= 2; }},
        {"grip",
         [](int32_t x, int32_t y, int32_t w, int32_t h) {
             // One pixel in every 3 by 3 cell, kept off the outer edge and only on or below the
             // anti-diagonal, so the dots fill the lower-right triangle.
             return x % 3 == 1 && y % 3 == 1 && x > 0 && y > 0 && x < w - 1 && y < h - 1 && x + y >= w - 1;
         }},
        {"line", [](int32_t, int32_t y, int32_t, int32_t h) { return y == h / 2; }},
    };
    return glyphs;
}

// One frame of the picture, drawn by its operations.
class TFramePainter {
public:
    // The picture is not owned; left and top place this frame's cell inside it, and all drawing
    // uses frame-local coordinates.
    TFramePainter(tools::TPngPicture* picture, int32_t left, int32_t top, int32_t width, int32_t height)
        : FPicture(picture), FLeft(left), FTop(top), FWidth(width), FHeight(height) {}

    // Reads one operation name at a time and lets RunOne take that operation's values from the
    // same stream, so an operation's arguments must follow it directly.
    void Run(const std::string& operations) {
        std::istringstream words(operations);
        std::string operation;
        while (words >> operation) {
            RunOne(operation, words);
        }
    }

private:
    // Throws naming the operation when the stream has run out, which is how a missing colour or
    // glyph name is reported.
    std::string Word(std::istringstream& words, const std::string& operation) const {
        std::string word;
        if (!(words >> word)) {
            throw std::invalid_argument("\"" + operation + "\" lacks a value");
        }
        return word;
    }
    uint32_t Color(std::istringstream& words, const std::string& operation) const {
        return ParseTextureColor(Word(words, operation));
    }

    void Set(int32_t x, int32_t y, uint32_t color) {
        if (FPicture) {
            // Offsets frame coordinates to picture coordinates; with no picture (checking only)
            // nothing is written.
            FPicture->At(FLeft + x, FTop + y) = color;
        }
    }
    void Each(const std::function<void(int32_t, int32_t)>& paint) {
        for (int32_t y = 0; y < FHeight; ++y) {
            for (int32_t x = 0; x < FWidth; ++x) {
                paint(x, y);
            }
        }
    }
    // Clears what lies outside the circle that fits the frame and draws its outline, a pixel wide, in color.
    void Disc(uint32_t color) {
        // Radius and centre are half the frame, and distances are measured from pixel centres (the
        // +0.5), so a 16 by 16 frame has centre 8 and radius 8.
        const double radius = std::min(FWidth, FHeight) / 2.0;
        const double centreX = FWidth / 2.0;
        const double centreY = FHeight / 2.0;
        Each([&](int32_t x, int32_t y) {
            // For 16 by 16, pixel (0,0) lies 10.6 out and is cleared, while (0,8) lies 7.52 out,
            // inside the last pixel of radius, and gets the outline colour; pixels further in are
            // left as they were.
            const double distance = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY);
            if (distance > radius) {
                Set(x, y, 0);
            } else if (distance > radius - 1.0) {
                Set(x, y, color);
            }
        });
    }
    void Ring(int32_t inset, uint32_t color) {
        Each([&](int32_t x, int32_t y) {
            // A pixel is drawn when it lies inside the rectangle shrunk by inset on every side and
            // on that rectangle's edge, so inset 1 on 16 by 16 draws rows and columns 1 and 14
            // between 1 and 14.
            const bool inside = x >= inset && y >= inset && x < FWidth - inset && y < FHeight - inset;
            const bool edge = x == inset || y == inset || x == FWidth - 1 - inset || y == FHeight - 1 - inset;
            if (inside && edge) {
                Set(x, y, color);
            }
        });
    }

    // Unknown operations throw, and every value word is read before any pixel is touched, so a bad
    // colour stops the frame before it changes.
    void RunOne(const std::string& operation, std::istringstream& words) {
        if (operation == "fill") {
            const uint32_t color = Color(words, operation);
            Each([&](int32_t x, int32_t y) { Set(x, y, color); });
        } else if (operation == "clear") {
            Each([&](int32_t x, int32_t y) { Set(x, y, 0); });
        } else if (operation == "vgradient" || operation == "hgradient") {
            const uint32_t from = Color(words, operation);
            const uint32_t to = Color(words, operation);
            const bool vertical = operation == "vgradient";
            Each([&](int32_t x, int32_t y) {
                // The step is the row or column index and steps the frame height or width, so the
                // last row or column gets exactly the end colour.
                Set(x, y, vertical ? Mix(from, to, y, FHeight) : Mix(from, to, x, FWidth));
            });
        } else if (operation == "gloss") {
            const uint32_t c1 = Color(words, operation);
            const uint32_t c2 = Color(words, operation);
            const uint32_t c3 = Color(words, operation);
            const uint32_t c4 = Color(words, operation);
            // For height 20, rows 0 to 9 run from c1 to c2 (row 9 is c2) and rows 10 to 19 run
            // from c3 to c4; an odd height gives the lower half the extra row.
            const int32_t half = FHeight / 2;
            Each([&](int32_t x, int32_t y) {
                Set(x, y, y < half ? Mix(c1, c2, y, half) : Mix(c3, c4, y - half, FHeight - half));
            });
        } else if (operation == "border" || operation == "inset") {
            Ring(operation == "border" ? 0 : 1, Color(words, operation));
        } else if (operation == "disc") {
            Disc(Color(words, operation));
        } else if (operation == "round") {
            // Only the four single corner pixels are made transparent; for a one-pixel frame they
            // are the same pixel.
            for (const auto& [x, y] : {std::pair{0, 0}, {FWidth - 1, 0}, {0, FHeight - 1}, {FWidth - 1, FHeight - 1}}) {
                Set(x, y, 0);
            }
        } else if (operation == "glyph") {
            const std::string name = Word(words, operation);
            // The glyph name is checked before its colour is read, so an unknown name is reported
            // even when the colour is missing too.
            const auto glyph = Glyphs().find(name);
            if (glyph == Glyphs().end()) {
                throw std::invalid_argument("no glyph \"" + name + "\"");
            }
            const uint32_t color = Color(words, operation);
            Each([&](int32_t x, int32_t y) {
                if (glyph->second(x, y, FWidth, FHeight)) {
                    Set(x, y, color);
                }
            });
        } else {
            throw std::invalid_argument("unknown operation \"" + operation + "\"");
        }
    }

    tools::TPngPicture* FPicture; // not owned; nullptr when only checking
    int32_t FLeft;
    int32_t FTop;
    int32_t FWidth;
    int32_t FHeight;
};

} // namespace

// Reads path, WxH size, colour type, bit depth and an optional layout word; once a read fails the
// later ones leave their defaults, and the checks below catch the result.
TTexture ReadTextureLine(std::istringstream& words) {
    TTexture texture;
    std::string size;
    int colorType = 0;
    std::string layout;
    words >> texture.Path >> size >> colorType >> texture.BitDepth >> layout;
    const size_t x = size.find('x');
    // An empty path means the line had no words; a size without 'x' cannot be split into width and
    // height.
    if (texture.Path.empty() || x == std::string::npos) {
        throw std::invalid_argument("a texture line is: texture <path> <width>x<height> <type> <depth> [vertical]");
    }
    // atoi yields 0 for a non-numeric part, which the range check below turns into an error, for
    // example "x20" or "16xx".
    texture.FrameWidth = std::atoi(size.substr(0, x).c_str());
    texture.FrameHeight = std::atoi(size.substr(x + 1).c_str());
    if (texture.FrameWidth <= 0 || texture.FrameHeight <= 0 || texture.FrameWidth > 256 || texture.FrameHeight > 256) {
        throw std::invalid_argument("a frame is 1 to 256 pixels wide and high, not " + size);
    }
    // A missing or unreadable type stays 0 and is refused here as well.
    if (colorType != 2 && colorType != 3 && colorType != 6) {
        throw std::invalid_argument("a texture is of PNG colour type 2, 3 or 6");
    }
    texture.ColorType = static_cast<tools::TPngColorType>(colorType);
    if (!layout.empty() && layout != "vertical") {
        throw std::invalid_argument("\"" + layout + "\" is not \"vertical\"");
    }
    // Any layout other than an absent word or "vertical" has already thrown, so false means side
    // by side.
    texture.Vertical = layout == "vertical";
    return texture;
}

void CheckFrameLine(const std::string& operations) {
    // Runs the operations over a one-pixel frame with no picture: every word is parsed and
    // validated while Set writes nothing.
    TFramePainter(nullptr, 0, 0, 1, 1).Run(operations);
}

std::vector<uint8_t> DrawTexture(const TTexture& texture) {
    const auto frames = static_cast<int32_t>(texture.Frames.size());
    if (frames == 0) {
        throw std::invalid_argument(texture.Path + " has no frame");
    }
    // Frames side by side widen the picture, stacked frames heighten it; for 3 frames of 16x20
    // that is 48x20 or 16x60.
    tools::TPngPicture picture(texture.Vertical ? texture.FrameWidth : texture.FrameWidth * frames,
                               texture.Vertical ? texture.FrameHeight * frames : texture.FrameHeight);
    for (int32_t frame = 0; frame < frames; ++frame) {
        // Frame i starts at column i*width, or at row i*height when vertical, so each painter
        // draws only its own cell.
        TFramePainter(&picture, texture.Vertical ? 0 : frame * texture.FrameWidth,
                      texture.Vertical ? frame * texture.FrameHeight : 0, texture.FrameWidth, texture.FrameHeight)
            .Run(texture.Frames[static_cast<size_t>(frame)]);
    }
    // Only encoding errors are rewrapped here; painting errors above propagate unprefixed.
    try {
        return tools::EncodePng(picture, texture.ColorType, texture.BitDepth);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(texture.Path + ": " + error.what());
    }
}

} // namespace artgen
