#pragma once
// TuiPCSkinPainter (style 11, "Skin"): a tab control drawn from its look and feel's skin: tab headers, the page frame
// and the navigator buttons are elements of the skin's "PageControl" group, caption colours properties of the tab
// header, and the active tab grows by the group's integers. It runs the Tabs painter's themed paths with the skin's
// elements in place of the theme's parts; whatever the skin lacks (or a look without a skin) takes the Tabs painter's
// way, element by element. It wins for every look that names a skin, being registered after the other styles.

#include "ui/core/skins/elements/uxSkinElementCache.h"
#include "ui/core/skins/painter/uxSkinInfo.h"
#include "ui/pagecontrol/painters/uiPCTabsPainter.h"

#include <memory>

namespace ui {

class TuiPCSkinPainter : public TuiPCTabsPainter {
public:
    class TMetaclass : public TuiPCTabsPainter::TMetaclass {
    public:
        TuiPCStyleID GetStyleID() const override { return 11; }
        rtl::UnicodeString GetStyleName() const override { return u"Skin"; }
        // Every look that has a skin painter.
        bool IsDefaultForLookAndFeel(const TuiLookAndFeel& lookAndFeel) const override;
        bool IsDefaultForNativeStyle(const TuiLookAndFeel& /*lookAndFeel*/) const override { return false; }
        std::unique_ptr<TuiPCCustomPainter> CreatePainter(TuiCustomTabControl& control) const override;
    };

    static const TMetaclass& StaticClass();
    const TuiPCPainterMetaclass& ClassType() const override { return StaticClass(); }

    explicit TuiPCSkinPainter(TuiCustomTabControl& control);
    ~TuiPCSkinPainter() override;

    // With the skin's info the skin draws (the Tabs painter's themed paths).
    bool IsNativePainting() override;
    bool AlwaysHotTracks() override { return true; }
    bool DrawsEmbossedDisabledText() override { return false; }
    bool NeedsDoubleBuffering() override { return false; }
    int32_t CalcTabNormalWidth(const TuiTab& tab) override;
    int32_t CalcTabNormalHeight() override;
    vcl::TRect GetTabCorrection(int32_t visibleIndex) override;
    vcl::TRect GetPageClientExtents() override;
    // The frame element's content offsets, each grown by 1.
    vcl::TRect GetNativeContentOffsets() override;
    std::unique_ptr<TuiRegion> GetTabClipRegion(int32_t visibleIndex) override;
    // Tabs of a row touch; rows lie SelectedHeaderUpGrow apart.
    TuiPCDistances GetTabsDistance() override;
    vcl::TRect TabFocusRectOf(const vcl::TRect& bounds) override;
    vcl::TColor GetTabTextColor(int32_t visibleIndex) override;
    void DrawTabText(TuiCanvas& canvas, rtl::UnicodeStringView text, int32_t visibleIndex,
                     const vcl::TRect& rect) override;
    vcl::TColor GetTabsBackgroundColor() override;
    int32_t GetNavigatorButtonWidth(TuiPCNavigatorButton button) override;
    void DrawNavigatorButton(TuiPCNavigatorButton button, const vcl::TRect& rect) override;
    void DrawPageArea() override;
    void DrawNativePageBackground(HDC dc, vcl::TPoint origin) override;
    void DrawNativeTabBackground(HDC dc, int32_t visibleIndex, const vcl::TRect& rect) override;
    void FillTabBitmapBackground(TuiBitmap32& bitmap, const vcl::TRect& rect, TuiTab& tab) override;
    void DrawNativeFrame(TuiCanvas& canvas) override;
    // The active tab last, so that its grown header lies over its neighbours.
    void DrawTabs() override;
    void CalcNavigatorArea(TuiPCNavigatorButtons buttons, TuiPCTabsPosition& position) override;

    // The header image of a tab's state: 3 disabled, 2 active, 1 hot or highlighted, 0 otherwise.
    int32_t TabHeaderImageIndex(int32_t visibleIndex) const;

private:
    // The skin of the control's look and feel; nullptr without one.
    TuxSkinInfo* Skin() const;
    // The element the skin holds, nullptr without a skin or for an element it lacks.
    TuxSkinElement* Element(TuxSkinElementId id) const;
    // The page frame: "TabPane", or with HideTabs "GroupPanel" (ShowFrame) or "FormContent".
    TuxSkinElement* FrameElement() const;
    // A "PageControl" integer; 0 when missing.
    int32_t Metric(TuxSkinPropertyId id) const;
    // What the Tabs painter would do without a skin: the system theme only when it draws natively itself.
    bool TabsPainterIsThemed();
    void DrawFrameElement(HDC dc, TuxSkinElement& frame, const vcl::TRect& rect);

    std::unique_ptr<TuxSkinElementCache> FFrameCache;
};

} // namespace ui
