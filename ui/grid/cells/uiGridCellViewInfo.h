#pragma once
// TuiCustomGridCellViewInfo: the base of every rectangle a grid draws or hit-tests (a header, a cell, a button, a
// row part): where it is, the colours, font and text it shows, how its text is aligned and bordered, whether the
// pointer is over it or pressing it, which hit test names it, and the painter that draws it.

#include "ui/core/controls/services/uiMouseTracking.h"
#include "ui/core/geometry/uiGeometry.h"
#include "ui/core/graphics/uiCanvas.h"
#include "ui/core/graphics/uiDrawParams.h"
#include "ui/grid/cells/uiGridCellPainter.h"
#include "vcl/controls/ControlTypes.h"
#include "vcl/stdctrls/StdCtrlTypes.h"
#include "vcl/system/Types.h"

#include <cstdint>
#include <memory>

namespace ui {

class TuiControl;
class TuiCustomGridHitTest;

enum TuiGridCellMouseState : uint8_t { cmsNormal, cmsHot, cmsPressed };

// The library's text flags a cell's text is drawn and measured with.
inline constexpr uint32_t uiGridTextLeft = 0x1;
inline constexpr uint32_t uiGridTextRight = 0x2;
inline constexpr uint32_t uiGridTextCenterHorz = 0x4;
inline constexpr uint32_t uiGridTextTop = 0x8;
inline constexpr uint32_t uiGridTextBottom = 0x10;
inline constexpr uint32_t uiGridTextCenterVert = 0x20;
inline constexpr uint32_t uiGridTextSingleLine = 0x40;
inline constexpr uint32_t uiGridTextWordBreak = 0x400;
inline constexpr uint32_t uiGridTextEndEllipsis = 0x800;

// The two 2-pixel margins beside a cell's text.
inline constexpr int32_t uiGridCellTextMargins = 4;
// A width or height of a cell's text grown by its margins.
inline void AddCellTextMargins(int32_t& value) {
    value += uiGridCellTextMargins;
}
// The text-drawing flag of a horizontal alignment: left 1, right 2, centred 4.
uint32_t AlignmentToTextFlags(vcl::TAlignment alignment);

class TuiCustomGridCellViewInfo : public rtl::TObject,
                                  public IuiMouseTrackingCaller,
                                  public IuiMouseTrackingCallerArea {
    RTL_DECLARE_CLASS(TuiCustomGridCellViewInfo, rtl::TObject)
public:
    TuiCustomGridCellViewInfo() = default;
    ~TuiCustomGridCellViewInfo() override;

    // Calculates the parameters when needed; a width or height of -1 is the cell's own.
    virtual void Calculate(int32_t left, int32_t top, int32_t width = -1, int32_t height = -1);
    void CalculateInRect(const vcl::TRect& rect);
    void CalculateParamsIfNeeded();
    const vcl::TRect& Bounds() const { return FBounds; }
    bool Calculated() const { return FCalculated; }
    bool Visible() const { return GetVisible(); }
    // The bounds less each border's width.
    vcl::TRect ClientBounds() const;
    // Where the content lies: the client bounds unless a cell says otherwise.
    virtual vcl::TRect GetContentBounds() const { return ClientBounds(); }
    // The content bounds less the text's margins.
    virtual vcl::TRect GetTextAreaBounds() const;
    // The strip of a border's width outside the client bounds; the side strips reach over the top and bottom borders.
    vcl::TRect GetBorderBounds(TuiBorder side) const;

    vcl::TAlignment AlignmentHorz() const { return FAlignmentHorz; }
    TuiAlignmentVert AlignmentVert() const { return FAlignmentVert; }
    const rtl::UnicodeString& Text() const { return FText; }
    bool MultiLinePainting() const { return FMultiLinePainting; }
    // The text flags for painting (multi-line painting decides the line flag) or for measuring (multi-line does).
    uint32_t GetTextAttributes(bool forPainting) const;
    int32_t BorderWidth(TuiBorder side) const;
    TuiBorders Borders() const { return FBorders; }
    virtual vcl::TColor GetBorderColor(TuiBorder /*side*/) const { return vcl::clDefault; }

    // The colours, font and bitmap the cell is drawn with, as its styles gave them.
    const TuiDrawParams& Params() const { return FParams; }
    // The parameters in force now, and back: custom drawing keeps them around the handlers.
    virtual void SaveParams(TuiDrawParams& params) const { params = FParams; }
    virtual void RestoreParams(const TuiDrawParams& params) { FParams = params; }
    virtual vcl::TBitmap* GetBackgroundBitmap() const { return FParams.Bitmap; }
    bool HasBackgroundBitmap() const { return GetBackgroundBitmap() != nullptr; }

    // Measures in the cell's font on GetCanvas (0 without one): the text's width on one line as the cell measures it,
    // and its height within the text area; WithOffset adds the text's margins.
    int32_t TextWidth();
    int32_t TextWidthWithOffset();
    int32_t TextHeight();
    // The text area narrowed to the text along the asked directions, placed by the alignments; a multi-line painted
    // text wider than the area keeps the area's width.
    vcl::TRect TextBounds(bool horizontal, bool vertical);
    // The borders and the text with its margins.
    virtual int32_t GetBestFitWidth();

    // Custom drawing: the handlers see the cell's parameters on the canvas, and what they leave there becomes the
    // cell's parameters unless they painted the cell (done). Answers done.
    bool CustomDraw(TuiCanvas& canvas);
    bool CustomDrawBackground(TuiCanvas& canvas);
    virtual bool HasCustomDraw() const { return false; }
    virtual bool HasCustomDrawBackground() const { return false; }
    // Paints the cell through a painter of its class made for canvas; nothing unless CanPaint.
    void Paint(TuiCanvas& canvas);
    virtual bool CanPaint() const { return Visible(); }
    // The class of the painter that draws the cell.
    virtual TuiCustomGridCellPainterClass GetPainterClass() const;

    // The mouse. Each answers whether the cell handled the event.
    TuiGridCellMouseState State() const { return FState; }
    void SetState(TuiGridCellMouseState value);
    virtual bool MouseDown(TuiCustomGridHitTest& hitTest, vcl::TMouseButton button, vcl::TShiftState shift);
    virtual bool MouseMove(TuiCustomGridHitTest& hitTest, vcl::TShiftState shift);
    virtual bool MouseUp(TuiCustomGridHitTest& hitTest, vcl::TMouseButton button, vcl::TShiftState shift);
    void MouseLeave() override;
    bool PtInCaller(vcl::TPoint point) override { return ContainsPoint(point); }
    // The capture went elsewhere.
    void CaptureLost() { SetState(cmsNormal); }
    bool HasMouseCapture() const;
    void SetMouseCapture(bool capture);
    bool ContainsPoint(vcl::TPoint point) const;

    // The shared hit test of the cell's class at point, naming this cell; nullptr when the point misses it.
    TuiCustomGridHitTest* GetHitTest(vcl::TPoint point);
    TuiCustomGridHitTest* LinkedHitTest() const { return FLinkedHitTest; }
    // The hit test that named the cell before forgets it; hitTest names it.
    void SetLinkedHitTest(TuiCustomGridHitTest* hitTest);

protected:
    // The cell's hit test, from the shared instances (nullptr: the cell is never hit).
    virtual TuiCustomGridHitTest* CreateHitTest(vcl::TPoint /*point*/) { return nullptr; }
    virtual bool IsOwnHitTest(const TuiCustomGridHitTest& hitTest) const;
    virtual vcl::TAlignment GetAlignmentHorz() const { return vcl::taLeftJustify; }
    virtual TuiAlignmentVert GetAlignmentVert() const { return vaTop; }
    virtual TuiBorders GetBorders() const { return {}; }
    virtual int32_t GetBorderWidth(TuiBorder /*side*/) const { return 0; }
    virtual rtl::UnicodeString GetText() const { return {}; }
    // The cell's styles resolved into params; nothing in the base.
    virtual void GetViewParams(TuiDrawParams& /*params*/) const {}
    virtual bool GetMultiLine() const { return false; }
    virtual bool GetMultiLinePainting() const { return FMultiLine; }
    virtual bool ShowEndEllipsis() const { return false; }
    virtual int32_t CalculateWidth() const { return FBounds.Width(); }
    virtual int32_t CalculateHeight() const { return FBounds.Height(); }
    // Shown: every cell unless its kind says otherwise.
    virtual bool GetVisible() const { return true; }
    virtual bool GetVisibleForHitTest() const { return Visible(); }
    // The area hit tests and mouse tracking use.
    virtual vcl::TRect GetAreaBounds() const { return FBounds; }
    // Empty: no clipping.
    virtual vcl::TRect GetClippingBounds() const { return {}; }
    // The control the cell lies on (its canvas draws there), or nullptr.
    virtual TuiControl* GetControl() const { return nullptr; }
    // The canvas the cell measures its text on, or nullptr.
    virtual TuiCanvas* GetCanvas() const { return nullptr; }
    virtual std::unique_ptr<TuiCustomGridCellPainter> CreatePainter(TuiCanvas& canvas);
    // The handlers of custom drawing; each answers done. None in the base.
    virtual bool DoCustomDraw(TuiCanvas& /*canvas*/) { return false; }
    virtual bool DoCustomDrawBackground(TuiCanvas& /*canvas*/) { return false; }
    // The parameters onto the canvas before the handlers, and what they left there back into the cell.
    virtual void BeforeCustomDraw(TuiCanvas& canvas);
    virtual void AfterCustomDraw(TuiCanvas& canvas);
    virtual bool HotTrack() const { return HasPopup(); }
    virtual bool HasPopup() const { return false; }
    virtual bool CaptureMouseOnPress() const { return false; }
    virtual bool InvalidateOnStateChange() const { return true; }
    virtual void BeforeStateChange() {}
    virtual void StateChanged(TuiGridCellMouseState oldState);
    // After a press released over the cell.
    virtual void Click() {}
    virtual void ShowPopup() {}
    virtual void Invalidate() {}

private:
    friend class TuiCustomGridHitTest;
    void CalculateParams();
    // The parameters onto the canvas, the handlers, and what they left back into the cell unless they were done.
    bool RunCustomDraw(TuiCanvas& canvas, bool (TuiCustomGridCellViewInfo::*handlers)(TuiCanvas&));
    // The text measured in the cell's font with flags within rect (moved to the text's place).
    vcl::TRect MeasureTextRect(const vcl::TRect& rect, uint32_t flags);

    vcl::TRect FBounds;
    rtl::UnicodeString FText;
    TuiDrawParams FParams;
    TuiCustomGridHitTest* FLinkedHitTest = nullptr; // not owned
    vcl::TAlignment FAlignmentHorz = vcl::taLeftJustify;
    TuiAlignmentVert FAlignmentVert = vaTop;
    TuiBorders FBorders;
    TuiGridCellMouseState FState = cmsNormal;
    bool FCalculated = false;
    bool FCalculatingParams = false;
    bool FParamsCalculated = false;
    bool FMultiLine = false;
    bool FMultiLinePainting = false;
};

} // namespace ui
