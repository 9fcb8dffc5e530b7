/*
 * Implements the base grid cell view info in four parts. Calculating resolves the parameters once
 * through the virtual Get hooks and then sets the bounds. The geometry gives the client, border
 * and text rectangles, and measuring works in the cell's font on its canvas. Custom drawing
 * applies the cell's parameters to the canvas and reads them back around the handlers, and
 * painting goes through a painter made for each paint. A mouse state machine (normal, hot,
 * pressed) starts and stops mouse tracking and capture and opens the popup or clicks, while
 * FLinkedHitTest and the hit test's back pointer are kept in step so a hit test stops naming a
 * cell that unlinks it or is destroyed.
 */
#include "ui/grid/cells/uiGridCellViewInfo.h"

#include "ui/core/controls/control/uiControl.h"
#include "ui/grid/cells/uiGridCellPainter.h"
#include "ui/grid/cells/uiGridHitTests.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace ui {

namespace {

// The two-pixel margins on each side of a cell's text.
constexpr int32_t CellTextMargin = uiGridCellTextMargins / 2;
// Wide and high enough for any text a cell measures.
constexpr int32_t UnboundedTextExtent = 0x3FFFFFFF;
// Masks that clear every alignment flag along one direction before a measurement sets its own.
constexpr uint32_t HorizontalTextFlags = uiGridTextLeft | uiGridTextRight | uiGridTextCenterHorz;
constexpr uint32_t VerticalTextFlags = uiGridTextTop | uiGridTextBottom | uiGridTextCenterVert;

// Any value other than bottom or centre, vaTop included, gives the top flag.
uint32_t VerticalTextFlag(TuiAlignmentVert alignment) {
    switch (alignment) {
    case vaBottom:
        return uiGridTextBottom;
    case vaCenter:
        return uiGridTextCenterVert;
    default:
        return uiGridTextTop;
    }
}

// The span of length placed within [from, to) as alignment puts it.
std::pair<int32_t, int32_t> AlignedSpan(int32_t from, int32_t to, int32_t length, bool atStart, bool atEnd) {
    // With from 10, to 50 and length 20: at start gives 10..30, at end 30..50, centred
    // (10+50-20)/2 = 20, so 20..40. A length longer than the span reaches before from, e.g. 0, 10,
    // 20 centred gives -5..15.
    if (atStart) {
        return {from, from + length};
    }
    if (atEnd) {
        return {to - length, to};
    }
    const int32_t start = (from + to - length) / 2;
    return {start, start + length};
}

} // namespace

// Any value other than right-justify or centre, left-justify included, gives the left flag.
uint32_t AlignmentToTextFlags(vcl::TAlignment alignment) {
    switch (alignment) {
    case vcl::taRightJustify:
        return uiGridTextRight;
    case vcl::taCenter:
        return uiGridTextCenterHorz;
    default:
        return uiGridTextLeft;
    }
}

// The linked hit test forgets the cell, and capture and tracking are released, so nothing calls
// back into the destroyed cell.
TuiCustomGridCellViewInfo::~TuiCustomGridCellViewInfo() {
    if (FLinkedHitTest) {
        FLinkedHitTest->FViewInfo = nullptr;
    }
    SetMouseCapture(false);
    StopMouseTracking(this);
}

// Params come first because CalculateWidth and CalculateHeight overrides may read them. Example:
// Calculate(5, 7) with a width of 100 and a height of 20 gives bounds 5,7,105,27.
void TuiCustomGridCellViewInfo::Calculate(int32_t left, int32_t top, int32_t width, int32_t height) {
    CalculateParamsIfNeeded();
    if (width == -1) {
        width = CalculateWidth();
    }
    if (height == -1) {
        height = CalculateHeight();
    }
    FBounds = vcl::Rect(left, top, left + width, top + height);
    FCalculated = true;
}

void TuiCustomGridCellViewInfo::CalculateInRect(const vcl::TRect& rect) {
    // Negative sizes are clamped to 0, because a width or height of -1 reaching Calculate would
    // mean the cell's own size.
    Calculate(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void TuiCustomGridCellViewInfo::CalculateParamsIfNeeded() {
    // Params are calculated once: nothing here resets FParamsCalculated. FCalculatingParams makes
    // a hook that calls back in return at once instead of recursing.
    if (FParamsCalculated || FCalculatingParams) {
        return;
    }
    FCalculatingParams = true;
    try {
        CalculateParams();
    } catch (...) {
        FCalculatingParams = false;
        FParamsCalculated = true;
        throw;
    }
    FCalculatingParams = false;
    FParamsCalculated = true;
}

void TuiCustomGridCellViewInfo::CalculateParams() {
    FAlignmentHorz = GetAlignmentHorz();
    FAlignmentVert = GetAlignmentVert();
    // Reset so GetViewParams starts from defaults, not from the previous values.
    FParams = {};
    GetViewParams(FParams);
    FBorders = GetBorders();
    FText = GetText();
    FMultiLine = GetMultiLine();
    FMultiLinePainting = GetMultiLinePainting();
    // The base CalculateWidth returns FBounds.Width(), so in the base this leaves Right as it was.
    FBounds.Right = FBounds.Left + CalculateWidth();
}

vcl::TRect TuiCustomGridCellViewInfo::ClientBounds() const {
    // BorderWidth gives 0 for a side missing from FBorders, so only present borders shrink the
    // rectangle.
    return vcl::Rect(FBounds.Left + BorderWidth(bLeft), FBounds.Top + BorderWidth(bTop),
                     FBounds.Right - BorderWidth(bRight), FBounds.Bottom - BorderWidth(bBottom));
}

vcl::TRect TuiCustomGridCellViewInfo::GetTextAreaBounds() const {
    const vcl::TRect content = GetContentBounds();
    // CellTextMargin is 4 / 2 = 2, so content 0,0,100,20 gives 2,2,98,18.
    return vcl::Rect(content.Left + CellTextMargin, content.Top + CellTextMargin, content.Right - CellTextMargin,
                     content.Bottom - CellTextMargin);
}

vcl::TRect TuiCustomGridCellViewInfo::GetBorderBounds(TuiBorder side) const {
    const vcl::TRect client = ClientBounds();
    // Bounds 0,0,100,20 with left and top borders of width 1: client 1,1,100,20, left strip
    // 0,0,1,20 (it reaches the top border), top strip 1,0,100,1.
    const int32_t top = FBorders.Contains(bTop) ? FBounds.Top : client.Top;
    const int32_t bottom = FBorders.Contains(bBottom) ? FBounds.Bottom : client.Bottom;
    switch (side) {
    case bLeft:
        return vcl::Rect(client.Left - BorderWidth(bLeft), top, client.Left, bottom);
    case bTop:
        return vcl::Rect(client.Left, client.Top - BorderWidth(bTop), client.Right, client.Top);
    case bRight:
        return vcl::Rect(client.Right, top, client.Right + BorderWidth(bRight), bottom);
    case bBottom:
        return vcl::Rect(client.Left, client.Bottom, client.Right, client.Bottom + BorderWidth(bBottom));
    }
    // A side outside the four gives an empty rectangle.
    return {};
}

uint32_t TuiCustomGridCellViewInfo::GetTextAttributes(bool forPainting) const {
    // The base GetMultiLinePainting returns FMultiLine, so the two flags differ only where a
    // subclass overrides it.
    const bool multiLine = forPainting ? FMultiLinePainting : FMultiLine;
    return AlignmentToTextFlags(FAlignmentHorz) | VerticalTextFlag(FAlignmentVert) |
           (multiLine ? uiGridTextWordBreak : uiGridTextSingleLine) | (ShowEndEllipsis() ? uiGridTextEndEllipsis : 0);
}

vcl::TRect TuiCustomGridCellViewInfo::MeasureTextRect(const vcl::TRect& rect, uint32_t flags) {
    TuiCanvas* canvas = GetCanvas();
    // With no canvas or no text, the result is a zero-size rectangle at rect's top-left, so widths
    // and heights come out 0.
    if (canvas == nullptr || FText.empty()) {
        return vcl::Rect(rect.Left, rect.Top, rect.Left, rect.Top);
    }
    vcl::TRect measured = rect;
    // The state is saved and restored so the cell's font does not stay on a canvas other code
    // draws with.
    canvas->PushState();
    if (FParams.Font) {
        canvas->SetFont(*FParams.Font);
    }
    // The flags pass as 16 bits; every uiGridText flag, up to 0x800, fits.
    canvas->MeasureTextRect(FText, measured, static_cast<uint16_t>(flags));
    canvas->PopState();
    return measured;
}

int32_t TuiCustomGridCellViewInfo::TextWidth() {
    // The horizontal flags give way to left, and vertical centring is dropped, so the width does
    // not depend on alignment; the huge rectangle keeps the available width from narrowing the
    // text.
    const uint32_t flags = (GetTextAttributes(false) & ~HorizontalTextFlags & ~uiGridTextCenterVert) | uiGridTextLeft;
    return MeasureTextRect(vcl::Rect(0, 0, UnboundedTextExtent, UnboundedTextExtent), flags).Width();
}

int32_t TuiCustomGridCellViewInfo::TextWidthWithOffset() {
    int32_t width = TextWidth();
    // A text 50 wide gives 54.
    AddCellTextMargins(width);
    return width;
}

int32_t TuiCustomGridCellViewInfo::TextHeight() {
    // Measured within the text area, so a word-broken text wraps at the width it is shown in; the
    // vertical alignment is forced to top.
    const uint32_t flags = (GetTextAttributes(false) & ~VerticalTextFlags) | uiGridTextTop;
    return MeasureTextRect(GetTextAreaBounds(), flags).Height();
}

vcl::TRect TuiCustomGridCellViewInfo::TextBounds(bool horizontal, bool vertical) {
    vcl::TRect bounds = GetTextAreaBounds();
    if (horizontal) {
        const int32_t width = TextWidth();
        // Example: area 2..98, text 40 wide, right-aligned: 58..98. A multi-line painted text
        // wider than the area keeps 2..98, since it wraps across the whole width.
        if (!(FMultiLinePainting && bounds.Width() < width)) {
            std::tie(bounds.Left, bounds.Right) =
                AlignedSpan(bounds.Left, bounds.Right, width, FAlignmentHorz == vcl::taLeftJustify,
                            FAlignmentHorz == vcl::taRightJustify);
        }
    }
    if (vertical) {
        std::tie(bounds.Top, bounds.Bottom) =
            AlignedSpan(bounds.Top, bounds.Bottom, TextHeight(), FAlignmentVert == vaTop, FAlignmentVert == vaBottom);
    }
    return bounds;
}

int32_t TuiCustomGridCellViewInfo::GetBestFitWidth() {
    // Borders of 1 on each side and a text 50 wide give 1 + 54 + 1 = 56.
    return BorderWidth(bLeft) + TextWidthWithOffset() + BorderWidth(bRight);
}

bool TuiCustomGridCellViewInfo::CustomDraw(TuiCanvas& canvas) {
    // Short-circuits: without a handler the canvas is not touched and the answer is false.
    return HasCustomDraw() && RunCustomDraw(canvas, &TuiCustomGridCellViewInfo::DoCustomDraw);
}

bool TuiCustomGridCellViewInfo::CustomDrawBackground(TuiCanvas& canvas) {
    return HasCustomDrawBackground() && RunCustomDraw(canvas, &TuiCustomGridCellViewInfo::DoCustomDrawBackground);
}

bool TuiCustomGridCellViewInfo::RunCustomDraw(TuiCanvas& canvas,
                                              bool (TuiCustomGridCellViewInfo::*handlers)(TuiCanvas&)) {
    BeforeCustomDraw(canvas);
    // The pointer to member lets both kinds of custom drawing share one apply, call and read-back
    // sequence.
    const bool done = (this->*handlers)(canvas);
    if (!done) {
        AfterCustomDraw(canvas);
    }
    return done;
}

void TuiCustomGridCellViewInfo::BeforeCustomDraw(TuiCanvas& canvas) {
    TuiDrawParams params;
    // The handler starts from the cell's colours and font already on the canvas.
    SaveParams(params);
    canvas.ApplyDrawParams(params);
}

// The bitmap stays the cell's own: a canvas has none.
void TuiCustomGridCellViewInfo::AfterCustomDraw(TuiCanvas& canvas) {
    // Starting from the cell's own params keeps the cell's values in any field ReadDrawParams does
    // not set.
    TuiDrawParams params;
    SaveParams(params);
    canvas.ReadDrawParams(params);
    RestoreParams(params);
}

void TuiCustomGridCellViewInfo::Paint(TuiCanvas& canvas) {
    if (!CanPaint()) {
        return;
    }
    // The painter lives only for this statement and is freed when MainPaint returns.
    CreatePainter(canvas)->MainPaint();
}

std::unique_ptr<TuiCustomGridCellPainter> TuiCustomGridCellViewInfo::CreatePainter(TuiCanvas& canvas) {
    // The painter class is a factory function; a subclass changes the painter by overriding
    // GetPainterClass.
    return GetPainterClass()(canvas, *this);
}

TuiCustomGridCellPainterClass TuiCustomGridCellViewInfo::GetPainterClass() const {
    return &CellPainterOf<TuiCustomGridCellPainter>;
}

int32_t TuiCustomGridCellViewInfo::BorderWidth(TuiBorder side) const {
    // A width GetBorderWidth gives for a side missing from FBorders is ignored.
    return FBorders.Contains(side) ? GetBorderWidth(side) : 0;
}

void TuiCustomGridCellViewInfo::SetState(TuiGridCellMouseState value) {
    // Setting the same state does nothing: no hooks, no invalidation.
    if (FState == value) {
        return;
    }
    // BeforeStateChange runs while FState still holds the old state.
    BeforeStateChange();
    const TuiGridCellMouseState oldState = FState;
    FState = value;
    StateChanged(oldState);
}

void TuiCustomGridCellViewInfo::StateChanged(TuiGridCellMouseState /*oldState*/) {
    if (InvalidateOnStateChange()) {
        Invalidate();
    }
    switch (FState) {
    case cmsNormal:
        StopMouseTracking(this);
        break;
    case cmsHot:
        // Hot starts tracking over the area bounds, so MouseLeave comes when the pointer leaves; a
        // cell with no control is not tracked.
        if (TuiControl* control = GetControl()) {
            StartMouseTracking(control, GetAreaBounds(), this);
        }
        break;
    case cmsPressed:
        if (CaptureMouseOnPress()) {
            SetMouseCapture(true);
        }
        if (HasPopup()) {
            ShowPopup();
        }
        break;
    }
}

bool TuiCustomGridCellViewInfo::MouseDown(TuiCustomGridHitTest& hitTest, vcl::TMouseButton button,
                                          vcl::TShiftState /*shift*/) {
    // Only the left button on a hot-tracking cell counts, and only when the hit test has the same
    // class as the one the cell creates at that point.
    if (button != vcl::mbLeft || !HotTrack() || !IsOwnHitTest(hitTest)) {
        return false;
    }
    // Without a popup a press always presses. With a popup it toggles between hot and pressed, and
    // a press in the normal state changes nothing yet still counts as handled.
    if (!HasPopup()) {
        SetState(cmsPressed);
    } else if (FState == cmsHot) {
        SetState(cmsPressed);
    } else if (FState == cmsPressed) {
        SetState(cmsHot);
    }
    return true;
}

bool TuiCustomGridCellViewInfo::MouseMove(TuiCustomGridHitTest& hitTest, vcl::TShiftState /*shift*/) {
    if (!HotTrack()) {
        return false;
    }
    // Over only when the hit test names this very cell.
    const bool over = hitTest.ViewInfo() == this;
    if (HasPopup()) {
        // A pressed popup cell ignores moves, so its popup stays pressed.
        if (FState == cmsPressed) {
            return false;
        }
        SetState(over ? cmsHot : cmsNormal);
        return true;
    }
    // While captured, moving off shows hot and moving back shows pressed again; the release
    // decides whether a click happens.
    if (HasMouseCapture()) {
        SetState(over ? cmsPressed : cmsHot);
    } else {
        SetState(over ? cmsHot : cmsNormal);
    }
    return true;
}

bool TuiCustomGridCellViewInfo::MouseUp(TuiCustomGridHitTest& /*hitTest*/, vcl::TMouseButton button,
                                        vcl::TShiftState /*shift*/) {
    // A popup cell does not handle the release; its pressed state ends with the next press.
    if (button != vcl::mbLeft || HasPopup()) {
        return false;
    }
    // Read before SetState resets it.
    const bool wasPressed = FState == cmsPressed;
    // The press is over: a capture kept would press the cell again at the next move over it.
    SetMouseCapture(false);
    SetState(cmsNormal);
    if (wasPressed) {
        Click();
    }
    // True only when a click ran.
    return wasPressed;
}

void TuiCustomGridCellViewInfo::MouseLeave() {
    // While captured, leaving changes nothing; MouseMove and MouseUp decide the state.
    if (HasMouseCapture()) {
        return;
    }
    // A pressed popup cell stays pressed when the pointer leaves.
    if (FState == cmsHot || (FState == cmsPressed && !HasPopup())) {
        SetState(cmsNormal);
    }
}

bool TuiCustomGridCellViewInfo::HasMouseCapture() const {
    const TuiControl* control = GetControl();
    return control && control->MouseCaptureObject() == this;
}

void TuiCustomGridCellViewInfo::SetMouseCapture(bool capture) {
    TuiControl* control = GetControl();
    // Changed only on a real change, so releasing capture never clears a capture another object
    // holds.
    if (control && capture != HasMouseCapture()) {
        control->SetMouseCaptureObject(capture ? this : nullptr);
    }
}

bool TuiCustomGridCellViewInfo::ContainsPoint(vcl::TPoint point) const {
    // An empty clipping rectangle means no clipping, so the whole area counts.
    vcl::TRect area = GetAreaBounds();
    const vcl::TRect clipping = GetClippingBounds();
    if (!clipping.IsEmpty()) {
        area = vcl::IntersectRect(area, clipping);
    }
    return area.Contains(point);
}

TuiCustomGridHitTest* TuiCustomGridCellViewInfo::GetHitTest(vcl::TPoint point) {
    if (!GetVisibleForHitTest() || !ContainsPoint(point)) {
        return nullptr;
    }
    TuiCustomGridHitTest* hitTest = CreateHitTest(point);
    if (hitTest) {
        // The shared instance now names this cell.
        hitTest->SetViewInfo(this);
    }
    return hitTest;
}

void TuiCustomGridCellViewInfo::SetLinkedHitTest(TuiCustomGridHitTest* hitTest) {
    if (FLinkedHitTest == hitTest) {
        return;
    }
    // The old hit test is cleared only if it still names this cell; another cell may have taken it
    // since.
    if (FLinkedHitTest && FLinkedHitTest->FViewInfo == this) {
        FLinkedHitTest->FViewInfo = nullptr;
    }
    FLinkedHitTest = hitTest;
    if (hitTest) {
        hitTest->FViewInfo = this;
    }
}

bool TuiCustomGridCellViewInfo::IsOwnHitTest(const TuiCustomGridHitTest& hitTest) const {
    // CreateHitTest is virtual and non-const, hence the cast. A cell that creates no hit test at
    // that position never matches.
    TuiCustomGridHitTest* own = const_cast<TuiCustomGridCellViewInfo*>(this)->CreateHitTest(hitTest.Pos());
    return own != nullptr && typeid(*own) == typeid(hitTest);
}

} // namespace ui
