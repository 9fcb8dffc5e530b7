#pragma once
// TuiGridFilterViewInfo: the band at the top or bottom of a table view that shows the active filter's text, or
// "<Filter is Empty>", with its buttons: on the left close and activate while the filter has conditions, on the right
// the customize button and the drop-down of recently used filters. FilterBox.Visible decides when it shows, and
// FilterBox.Position at which end. Each button is a view info of its kind, made through CreateButtonViewInfo
// (TuiGridFilterButtonsViewInfo); the bar paints through TuiGridFilterPainter, each button through its own painter.

#include "rtl/text/StringTypes.h"
#include "ui/grid/tableview/layout/uiGridFilterBarPlacement.h"
#include "ui/grid/tableview/viewinfo/uiGridPartViewInfo.h"

#include <array>
#include <memory>

namespace ui {

class TuiCustomGridFilterButtonViewInfo;
class TuiCustomGridHitTest;
class TuiGridFilterButtonsViewInfo;
struct TuiDrawParams;

enum TuiGridFilterBarButtonKind : uint8_t { fbbClose, fbbActivate, fbbCustomize, fbbDropDown };

class TuiGridFilterViewInfo : public TuiCustomGridPartViewInfo {
public:
    static constexpr size_t ButtonCount = 4;

    explicit TuiGridFilterViewInfo(TuiGridTableViewInfo& tableViewInfo);
    ~TuiGridFilterViewInfo() override;

    bool Visible() const override;
    TuiGridPartPosition Position() const override;
    const rtl::UnicodeString& Text() const { return FText; }
    const vcl::TRect& TextBounds() const { return FLayout.TextArea; }
    bool ButtonVisible(TuiGridFilterBarButtonKind kind) const { return FButtons[kind].Visible; }
    // Empty when the button is hidden.
    vcl::TRect ButtonBounds(TuiGridFilterBarButtonKind kind) const;
    // The filter is switched on (the activate button's check).
    bool FilterActive() const;
    // The buttons, made on first use.
    TuiGridFilterButtonsViewInfo& Buttons() const;
    // The view info of a button of kind in buttons; a descendant makes its own kinds, which may name their own
    // painter classes.
    virtual std::unique_ptr<TuiCustomGridFilterButtonViewInfo>
    CreateButtonViewInfo(TuiGridFilterButtonsViewInfo& buttons, TuiGridFilterBarButtonKind kind);
    void GetParams(TuiDrawParams& params) const;

    // A button, else the bar; nullptr outside it.
    TuiCustomGridHitTest* HitTestAt(vcl::TPoint point) const;
    TuiCustomGridCellPainterClass GetPainterClass() const override;

protected:
    // Measures the text and the buttons.
    int32_t MeasureShownHeight() override;
    void PlaceContent() override;
    void ClearContent() override;

private:
    mutable std::unique_ptr<TuiGridFilterButtonsViewInfo> FButtonViewInfos;
    std::array<TuiGridFilterBarButton, ButtonCount> FButtons{};
    rtl::UnicodeString FText;
    int32_t FTextWidth = 0;
    TuiGridFilterBarLayout FLayout;
};

} // namespace ui
