#pragma once
// The filter bar's buttons, each a view info of its kind that knows its side, when it shows and its size, and names
// its painter: TuiGridFilterCloseButtonViewInfo (left, while the filter has conditions: clears it),
// TuiGridFilterActivateButtonViewInfo (left, while the filter has conditions: switches it on and off),
// TuiGridFilterCustomizeButtonViewInfo (right, with FilterBox.CustomizeDialog: opens the filter dialog, captioned
// "Customize...") and TuiGridFilterDropDownButtonViewInfo (right, while recently used filters are kept: drops them
// down). Their look follows the state the table controller keeps for them.

#include "rtl/text/StringTypes.h"
#include "ui/grid/cells/uiGridViewCellViewInfo.h"

#include <cstdint>

namespace ui {

class TuiGridFilterViewInfo;
class TuiGridFilterButtonsViewInfo;
enum TuiButtonState : uint8_t;
enum TuiGridFilterBarButtonKind : uint8_t;

class TuiCustomGridFilterButtonViewInfo : public TuiCustomGridViewCellViewInfo {
    RTL_DECLARE_CLASS(TuiCustomGridFilterButtonViewInfo, TuiCustomGridViewCellViewInfo)
public:
    TuiCustomGridFilterButtonViewInfo(TuiGridFilterButtonsViewInfo& container, TuiGridFilterBarButtonKind kind);

    TuiGridFilterButtonsViewInfo& Container() const { return FContainer; }
    TuiGridFilterViewInfo& FilterBar() const;
    TuiGridFilterBarButtonKind Kind() const { return FKind; }
    virtual bool RightAligned() const { return false; }
    // The button shows in the bar as the view is now.
    virtual bool IsShown() const = 0;
    virtual vcl::TSize Size() const = 0;
    // Normal, hot or pressed, as the table controller follows the pointer over the bar.
    TuiButtonState ButtonState() const;

private:
    TuiGridFilterButtonsViewInfo& FContainer;
    TuiGridFilterBarButtonKind FKind;
};

class TuiGridFilterCloseButtonViewInfo : public TuiCustomGridFilterButtonViewInfo {
    RTL_DECLARE_CLASS(TuiGridFilterCloseButtonViewInfo, TuiCustomGridFilterButtonViewInfo)
public:
    explicit TuiGridFilterCloseButtonViewInfo(TuiGridFilterButtonsViewInfo& container);
    bool IsShown() const override;
    vcl::TSize Size() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

class TuiGridFilterActivateButtonViewInfo : public TuiCustomGridFilterButtonViewInfo {
    RTL_DECLARE_CLASS(TuiGridFilterActivateButtonViewInfo, TuiCustomGridFilterButtonViewInfo)
public:
    explicit TuiGridFilterActivateButtonViewInfo(TuiGridFilterButtonsViewInfo& container);
    bool IsShown() const override;
    vcl::TSize Size() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

class TuiGridFilterCustomizeButtonViewInfo : public TuiCustomGridFilterButtonViewInfo {
    RTL_DECLARE_CLASS(TuiGridFilterCustomizeButtonViewInfo, TuiCustomGridFilterButtonViewInfo)
public:
    explicit TuiGridFilterCustomizeButtonViewInfo(TuiGridFilterButtonsViewInfo& container);
    bool RightAligned() const override { return true; }
    bool IsShown() const override;
    // The caption in the bar's font within the button's frame and caption indents.
    vcl::TSize Size() const override;
    static rtl::UnicodeString Caption();
    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

class TuiGridFilterDropDownButtonViewInfo : public TuiCustomGridFilterButtonViewInfo {
    RTL_DECLARE_CLASS(TuiGridFilterDropDownButtonViewInfo, TuiCustomGridFilterButtonViewInfo)
public:
    explicit TuiGridFilterDropDownButtonViewInfo(TuiGridFilterButtonsViewInfo& container);
    bool RightAligned() const override { return true; }
    // While the view keeps recently used filters and has some.
    bool IsShown() const override;
    // The close box's size.
    vcl::TSize Size() const override;
    TuiCustomGridCellPainterClass GetPainterClass() const override;
};

} // namespace ui
