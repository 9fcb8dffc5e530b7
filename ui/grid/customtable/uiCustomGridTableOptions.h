/*
 * Declares the option objects a table view carries on top of the grid-level options. Each class
 * derives from a grid-level options base, keeps its settings in plain fields (most with in-class
 * defaults), reads them through inline getters and changes them through out-of-line setters. Every
 * class except the plain table base overrides Assign, so one options object can take over
 * another's settings. The filtering class owns the item popup options and the list of recently
 * used filters, hands both out by reference, and routes filter customization to dialogs, events or
 * the filter builder.
 */
#pragma once
// The settings a table view carries: behaviour, customization, data, selection and view options, its date-time
// handling, and its filtering with the filter bar ("FilterBox"), the item filter popups and the recently used
// filters. Each setter says what the grid must redo: 0 repaint, 1 layout, 2 size.

#include "rtl/core/SmallSet.h"
#include "rtl/text/StringTypes.h"
#include "ui/grid/customtable/filtering/uiGridFilterMRU.h"
#include "ui/grid/view/uiGridViewOptions.h"

#include <cstdint>
#include <memory>

namespace ui {

class TuiCustomGridTableItem;
class TuiCustomGridTableView;

// How date-time values are split into groups, stored in one byte like the other choice enums here.
enum TuiGridDateTimeGrouping : uint8_t {
    dtgDefault,
    dtgByDateAndTime,
    dtgRelativeToToday,
    dtgByHour,
    dtgByDate,
    dtgByMonth,
    dtgByYear
};
// One kind of date-time filter entry. Values are collected in the TuiGridDateTimeFilters set
// below, so several kinds can be on together.
enum TuiGridDateTimeFilter : uint8_t {
    dtfRelativeDays,
    dtfRelativeDayPeriods,
    dtfRelativeWeeks,
    dtfRelativeMonths,
    dtfRelativeYears,
    dtfPastFuture,
    dtfMonths,
    dtfYears
};
using TuiGridDateTimeFilters = rtl::TSmallSet<TuiGridDateTimeFilter>;
// Where the filter bar sits. TuiGridFilterBox starts at fpBottom.
enum TuiGridFilterPosition : uint8_t { fpTop, fpBottom };
// When the filter bar shows. TuiGridFilterBox starts at fvNonEmpty.
enum TuiGridFilterVisible : uint8_t { fvNever, fvNonEmpty, fvAlways };
// Whether multi-select changes in an item filter popup take effect at once or wait for a button.
// The popup options start at fpacImmediately.
enum TuiGridItemFilterPopupApplyChangesMode : uint8_t { fpacImmediately, fpacOnButtonClick };
enum TuiGridDragFocusing : uint8_t { dfNone, dfDragOver, dfDragDrop };
// qcrDefault defers to item moving, as SupportsItemsQuickCustomizationReordering reads it.
enum TuiGridQuickCustomizationReordering : uint8_t { qcrDefault, qcrDisabled, qcrEnabled };
enum TuiGridShowEditButtons : uint8_t { gsebNever, gsebForFocusedRecord, gsebAlways };
// The view options start at sfbWhenSelected.
enum TuiGridShowItemFilterButtons : uint8_t { sfbAlways, sfbWhenSelected };

// A view-level options object of a table view.
class TuiCustomGridTableOptions : public TuiCustomGridOptions {
    RTL_DECLARE_CLASS(TuiCustomGridTableOptions, TuiCustomGridOptions)
public:
    using TuiCustomGridOptions::TuiCustomGridOptions;
    // The view comes back as a reference, so callers have no null to test; it is the table view
    // these options belong to.
    TuiCustomGridTableView& TableView() const;
};

// The date-time settings that drive grouping and filtering of date-time items, with the formats
// their ranges show.
class TuiCustomGridTableDateTimeHandling : public TuiCustomGridTableOptions {
    RTL_DECLARE_CLASS(TuiCustomGridTableDateTimeHandling, TuiCustomGridTableOptions)
public:
    using TuiCustomGridTableOptions::TuiCustomGridTableOptions;
    // Takes the settings over from source, the common copy entry of these option classes.
    void Assign(const rtl::TPersistent* source) override;

    const rtl::UnicodeString& DateFormat() const { return FDateFormat; }
    void SetDateFormat(rtl::UnicodeStringView value);
    TuiGridDateTimeFilters Filters() const { return FFilters; }
    void SetFilters(TuiGridDateTimeFilters value);
    TuiGridDateTimeGrouping Grouping() const { return FGrouping; }
    // dtgDefault is kept as dtgRelativeToToday; every item sets up its grouping ranges again.
    void SetGrouping(TuiGridDateTimeGrouping value);
    const rtl::UnicodeString& HourFormat() const { return FHourFormat; }
    void SetHourFormat(rtl::UnicodeStringView value);
    bool IgnoreTimeForFiltering() const { return FIgnoreTimeForFiltering; }
    void SetIgnoreTimeForFiltering(bool value);
    const rtl::UnicodeString& MonthFormat() const { return FMonthFormat; }
    void SetMonthFormat(rtl::UnicodeStringView value);
    bool UseLongDateFormat() const { return FUseLongDateFormat; }
    void SetUseLongDateFormat(bool value);
    bool UseShortTimeFormat() const { return FUseShortTimeFormat; }
    void SetUseShortTimeFormat(bool value);
    const rtl::UnicodeString& YearFormat() const { return FYearFormat; }
    void SetYearFormat(rtl::UnicodeStringView value);

    // The formats the date ranges use: the set format, else the locale's (longDateFormat, shortTimeFormat) when
    // the Use flag is on, else empty; months and years fall back to the grid strings "mmmm yyyy" and "yyyy".
    rtl::UnicodeString EffectiveDateFormat(const rtl::UnicodeString& longDateFormat) const;
    // With the defaults (empty hour format, UseShortTimeFormat on), passing "h:nn" returns "h:nn";
    // a set hour format wins over the locale argument.
    rtl::UnicodeString EffectiveHourFormat(const rtl::UnicodeString& shortTimeFormat) const;
    // Takes no locale argument: an empty month format goes straight to the grid string "mmmm
    // yyyy".
    rtl::UnicodeString EffectiveMonthFormat() const;
    // An empty year format likewise returns the grid string "yyyy".
    rtl::UnicodeString EffectiveYearFormat() const;

private:
    // Gets the string field to change by reference, so the date, hour, month and year setters can
    // share one path.
    void SetFormat(rtl::UnicodeString& field, rtl::UnicodeStringView value);
    // Empty until set. Empty means EffectiveDateFormat falls to the locale format or to nothing.
    rtl::UnicodeString FDateFormat;
    TuiGridDateTimeFilters FFilters;
    // Starts at dtgRelativeToToday, the value that dtgDefault is turned into.
    TuiGridDateTimeGrouping FGrouping = dtgRelativeToToday;
    rtl::UnicodeString FHourFormat;
    bool FIgnoreTimeForFiltering = false;
    rtl::UnicodeString FMonthFormat;
    // On by default, so an unset date format shows the locale's long date format.
    bool FUseLongDateFormat = true;
    // On by default, so an unset hour format shows the locale's short time format.
    bool FUseShortTimeFormat = true;
    rtl::UnicodeString FYearFormat;
};

// The filter bar's settings: its dialog access, its recently used list length, its position and
// when it shows.
class TuiGridFilterBox : public TuiCustomGridTableOptions {
    RTL_DECLARE_CLASS(TuiGridFilterBox, TuiCustomGridTableOptions)
public:
    using TuiCustomGridTableOptions::TuiCustomGridTableOptions;
    void Assign(const rtl::TPersistent* source) override;
    bool CustomizeDialog() const { return FCustomizeDialog; }
    // Starts on.
    void SetCustomizeDialog(bool value);
    int32_t MRUItemsListDropDownCount() const { return FMRUItemsListDropDownCount; }
    // Starts at 0.
    void SetMRUItemsListDropDownCount(int32_t value);
    TuiGridFilterPosition Position() const { return FPosition; }
    void SetPosition(TuiGridFilterPosition value);
    TuiGridFilterVisible Visible() const { return FVisible; }
    void SetVisible(TuiGridFilterVisible value);

private:
    bool FCustomizeDialog = true;
    int32_t FMRUItemsListDropDownCount = 0;
    TuiGridFilterPosition FPosition = fpBottom;
    TuiGridFilterVisible FVisible = fvNonEmpty;
};

// How an item's filter popup behaves: multi-select, its apply mode and its drop-down size.
class TuiGridItemFilterPopupOptions : public TuiCustomGridTableOptions {
    RTL_DECLARE_CLASS(TuiGridItemFilterPopupOptions, TuiCustomGridTableOptions)
public:
    using TuiCustomGridTableOptions::TuiCustomGridTableOptions;
    void Assign(const rtl::TPersistent* source) override;
    TuiGridItemFilterPopupApplyChangesMode ApplyMultiSelectChanges() const { return FApplyMultiSelectChanges; }
    void SetApplyMultiSelectChanges(TuiGridItemFilterPopupApplyChangesMode value);
    int32_t DropDownWidth() const { return FDropDownWidth; }
    // Starts at 0.
    void SetDropDownWidth(int32_t value);
    int32_t MaxDropDownItemCount() const { return FMaxDropDownItemCount; }
    // Starts at 15 entries.
    void SetMaxDropDownItemCount(int32_t value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);

private:
    TuiGridItemFilterPopupApplyChangesMode FApplyMultiSelectChanges = fpacImmediately;
    int32_t FDropDownWidth = 0;
    int32_t FMaxDropDownItemCount = 15;
    bool FMultiSelect = true;
};

// Table-level filtering: the item lists offered in filter popups, the recently used filters, and
// the entry points that open the filter dialogs.
class TuiCustomGridTableFiltering : public TuiCustomGridTableOptions {
    RTL_DECLARE_CLASS(TuiCustomGridTableFiltering, TuiCustomGridTableOptions)
public:
    // Declared in place of the inherited constructors because this class holds two owned option
    // objects, which ItemPopup and MRUItems need for its whole life.
    explicit TuiCustomGridTableFiltering(TuiCustomGridView& gridView);
    // Declared out of line with the unique_ptr members it destroys.
    ~TuiCustomGridTableFiltering() override;
    void Assign(const rtl::TPersistent* source) override;

    bool ItemFilteredItemsList() const { return FItemFilteredItemsList; }
    void SetItemFilteredItemsList(bool value);
    bool ItemMRUItemsList() const { return FItemMRUItemsList; }
    void SetItemMRUItemsList(bool value);
    int32_t ItemMRUItemsListCount() const { return FItemMRUItemsListCount; }
    // Negative counts as 0 (no limit); every item's recently used values take the maximum.
    void SetItemMRUItemsListCount(int32_t value);
    // Dereferences the owned popup options without a check, so the pointer must hold an object
    // whenever this is called.
    TuiGridItemFilterPopupOptions& ItemPopup() const { return *FItemPopup; }
    // Dereferences the owned list of recently used filters, with the same need as ItemPopup.
    TuiGridFilterMRUItems& MRUItems() const { return *FMRUItems; }
    bool MRUItemsList() const { return FMRUItemsList; }
    void SetMRUItemsList(bool value);
    int32_t MRUItemsListCount() const { return FMRUItemsListCount; }
    // Negative counts as 0; the recently used filters keep MRUItemsListCount + 1 (the current one among them), or
    // any number for 0.
    void SetMRUItemsListCount(int32_t value);

    // A filter a dialog applied; nullptr is the view's filter.
    void AddFilterToMRU(const TuiFilterCriteria* filter = nullptr);
    // The user asks to customize the item's conditions (nullptr: the whole filter). Unless OnFilterDialogShow takes
    // over, a filter the custom filter dialog can show opens it for the item; what it applies becomes active and
    // joins the recently used filters. Another filter, or the whole filter, goes to OnFilterCustomization, else to the
    // filter builder.
    void CustomizeFilter(TuiCustomGridTableItem* item);
    // The filter builder over the view's whole filter (OnFilterControlDialogShow when it shows); each filter it
    // applies (Apply or OK) with conditions becomes active and joins the recently used filters.
    void ShowFilterBuilder();
    // The data controller's filter changed.
    void CurrentFilterChanged();

    // Old forms kept the filter bar's settings here.
    void ReadCustomizeDialog(bool value);
    void ReadDropDownWidth(int32_t value);
    void ReadMaxDropDownCount(int32_t value);
    void ReadMRUItemsListDropDownCount(int32_t value);
    // The identifier of a TuiGridFilterPosition ("fpTop"); another raises EConvertError.
    void ReadPosition(rtl::UnicodeStringView identifier);
    // The identifier of a TuiGridFilterVisible ("fvNever"); another raises EConvertError.
    void ReadVisible(rtl::UnicodeStringView identifier);

private:
    // Receives the visible count before and after a change, so the list can react to growth or
    // shrinkage.
    void VisibleMRUItemCountChanged(int32_t oldCount, int32_t newCount);
    void BuilderFilterApplied();
    bool FItemFilteredItemsList = false;
    bool FItemMRUItemsList = true;
    // Starts at 5 recently used values per item.
    int32_t FItemMRUItemsListCount = 5;
    std::unique_ptr<TuiGridItemFilterPopupOptions> FItemPopup;
    std::unique_ptr<TuiGridFilterMRUItems> FMRUItems;
    bool FMRUItemsList = true;
    // Starts at 10. The recently used filters then keep 11 entries, the current filter among them.
    int32_t FMRUItemsListCount = 10;
};

// The table view's behaviour settings: editor display, best fit, hints, drag and drop, cell
// focusing and incremental search.
class TuiCustomGridTableOptionsBehavior : public TuiCustomGridOptionsBehavior {
    RTL_DECLARE_CLASS(TuiCustomGridTableOptionsBehavior, TuiCustomGridOptionsBehavior)
public:
    using TuiCustomGridOptionsBehavior::TuiCustomGridOptionsBehavior;
    void Assign(const rtl::TPersistent* source) override;
    bool AlwaysShowEditor() const { return FAlwaysShowEditor; }
    // Starts off.
    void SetAlwaysShowEditor(bool value);
    // 0: every record.
    int32_t BestFitMaxRecordCount() const { return FBestFitMaxRecordCount; }
    void SetBestFitMaxRecordCount(int32_t value);
    bool CellHints() const { return FCellHints; }
    void SetCellHints(bool value);
    bool CopyCaptionsToClipboard() const { return FCopyCaptionsToClipboard; }
    void SetCopyCaptionsToClipboard(bool value);
    bool DragDropText() const { return FDragDropText; }
    void SetDragDropText(bool value);
    TuiGridDragFocusing DragFocusing() const { return FDragFocusing; }
    // Starts at dfNone.
    void SetDragFocusing(TuiGridDragFocusing value);
    bool DragHighlighting() const { return FDragHighlighting; }
    void SetDragHighlighting(bool value);
    bool DragOpening() const { return FDragOpening; }
    void SetDragOpening(bool value);
    bool DragScrolling() const { return FDragScrolling; }
    void SetDragScrolling(bool value);
    bool FocusCellOnCycle() const { return FFocusCellOnCycle; }
    void SetFocusCellOnCycle(bool value);
    bool FocusCellOnTab() const { return FFocusCellOnTab; }
    void SetFocusCellOnTab(bool value);
    bool FocusFirstCellOnNewRecord() const { return FFocusFirstCellOnNewRecord; }
    void SetFocusFirstCellOnNewRecord(bool value);
    bool GoToNextCellOnEnter() const { return FGoToNextCellOnEnter; }
    void SetGoToNextCellOnEnter(bool value);
    bool ImmediateEditor() const { return FImmediateEditor; }
    void SetImmediateEditor(bool value);
    bool IncSearch() const { return FIncSearch; }
    // Turning it off cancels a running incremental search first.
    void SetIncSearch(bool value);
    // May be nullptr, which is its start value.
    TuiCustomGridTableItem* IncSearchItem() const { return FIncSearchItem; }
    void SetIncSearchItem(TuiCustomGridTableItem* value);
    // Starts off.
    bool NavigatorHints() const { return FNavigatorHints; }
    void SetNavigatorHints(bool value);
    bool PullFocusing() const { return FPullFocusing; }
    void SetPullFocusing(bool value);

private:
    bool FAlwaysShowEditor = false;
    int32_t FBestFitMaxRecordCount = 0;
    bool FCellHints = false;
    bool FCopyCaptionsToClipboard = true;
    bool FDragDropText = false;
    TuiGridDragFocusing FDragFocusing = dfNone;
    bool FDragHighlighting = true;
    bool FDragOpening = true;
    bool FDragScrolling = true;
    bool FFocusCellOnCycle = false;
    bool FFocusCellOnTab = false;
    bool FFocusFirstCellOnNewRecord = false;
    bool FGoToNextCellOnEnter = false;
    bool FImmediateEditor = true;
    bool FIncSearch = false;
    TuiCustomGridTableItem* FIncSearchItem = nullptr; // not owned; the view clears it when the item leaves
    bool FNavigatorHints = false;
    bool FPullFocusing = false;
};

// Which item customizations the user may perform, and how the quick customization drop-down
// behaves.
class TuiCustomGridTableOptionsCustomize : public TuiCustomGridTableOptions {
    RTL_DECLARE_CLASS(TuiCustomGridTableOptionsCustomize, TuiCustomGridTableOptions)
public:
    using TuiCustomGridTableOptions::TuiCustomGridTableOptions;
    void Assign(const rtl::TPersistent* source) override;
    bool ItemFiltering() const { return FItemFiltering; }
    void SetItemFiltering(bool value);
    bool ItemGrouping() const { return FItemGrouping; }
    void SetItemGrouping(bool value);
    bool ItemHiding() const { return FItemHiding; }
    void SetItemHiding(bool value);
    bool ItemMoving() const { return FItemMoving; }
    void SetItemMoving(bool value);
    bool ItemSorting() const { return FItemSorting; }
    void SetItemSorting(bool value);
    bool ItemsQuickCustomization() const { return FItemsQuickCustomization; }
    void SetItemsQuickCustomization(bool value);
    int32_t ItemsQuickCustomizationMaxDropDownCount() const { return FItemsQuickCustomizationMaxDropDownCount; }
    // Starts at 0.
    void SetItemsQuickCustomizationMaxDropDownCount(int32_t value);
    TuiGridQuickCustomizationReordering ItemsQuickCustomizationReordering() const {
        return FItemsQuickCustomizationReordering;
    }
    void SetItemsQuickCustomizationReordering(TuiGridQuickCustomizationReordering value);
    // Designing, or enabled, or by default when items may move.
    bool SupportsItemsQuickCustomizationReordering() const;

private:
    bool FItemFiltering = true;
    bool FItemGrouping = true;
    bool FItemHiding = false;
    // On by default, which also turns on quick customization reordering while that setting stays
    // qcrDefault.
    bool FItemMoving = true;
    bool FItemSorting = true;
    bool FItemsQuickCustomization = false;
    int32_t FItemsQuickCustomizationMaxDropDownCount = 0;
    TuiGridQuickCustomizationReordering FItemsQuickCustomizationReordering = qcrDefault;
};

// Which data changes the table view allows: appending, editing, inserting, deleting with or
// without confirmation, and cancelling on exit.
class TuiCustomGridTableOptionsData : public TuiCustomGridOptionsData {
    RTL_DECLARE_CLASS(TuiCustomGridTableOptionsData, TuiCustomGridOptionsData)
public:
    using TuiCustomGridOptionsData::TuiCustomGridOptionsData;
    void Assign(const rtl::TPersistent* source) override;
    bool Appending() const { return FAppending; }
    void SetAppending(bool value);
    bool CancelOnExit() const { return FCancelOnExit; }
    void SetCancelOnExit(bool value);
    bool Deleting() const { return FDeleting; }
    void SetDeleting(bool value);
    bool DeletingConfirmation() const { return FDeletingConfirmation; }
    void SetDeletingConfirmation(bool value);
    bool Editing() const { return FEditing; }
    void SetEditing(bool value);
    bool Inserting() const { return FInserting; }
    void SetInserting(bool value);

private:
    // Private step the data setters share, for navigators that show these permissions.
    void RefreshNavigators();
    bool FAppending = false;
    bool FCancelOnExit = true;
    // On by default, as are confirmation, editing and inserting; appending starts off.
    bool FDeleting = true;
    bool FDeletingConfirmation = true;
    bool FEditing = true;
    bool FInserting = true;
};

// The table view's selection settings: cell selection, inverted selection, focus rectangle and
// selection hiding on exit, and multi-select.
class TuiCustomGridTableOptionsSelection : public TuiCustomGridOptionsSelection {
    RTL_DECLARE_CLASS(TuiCustomGridTableOptionsSelection, TuiCustomGridOptionsSelection)
public:
    using TuiCustomGridOptionsSelection::TuiCustomGridOptionsSelection;
    void Assign(const rtl::TPersistent* source) override;
    bool CellSelect() const { return FCellSelect; }
    // Virtual, so a derived view can add its own steps when cell selection changes.
    virtual void SetCellSelect(bool value);
    bool HideFocusRectOnExit() const { return FHideFocusRectOnExit; }
    void SetHideFocusRectOnExit(bool value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    bool InvertSelect() const { return FInvertSelect; }
    virtual void SetInvertSelect(bool value);
    // True only while InvertSelect is off, so only the non-default value is stored.
    virtual bool IsInvertSelectStored() const { return !FInvertSelect; }
    // Kept by the data controller.
    bool MultiSelect() const;
    // Virtual like the other selection setters. The value goes to the data controller, not to a
    // field here.
    virtual void SetMultiSelect(bool value);
    // Stored only while multi-select is on, as the data controller reports it.
    virtual bool IsMultiSelectStored() const { return MultiSelect(); }
    bool UnselectFocusedRecordOnExit() const { return FUnselectFocusedRecordOnExit; }
    void SetUnselectFocusedRecordOnExit(bool value);

private:
    bool FCellSelect = true;
    bool FHideFocusRectOnExit = true;
    bool FHideSelection = false;
    bool FInvertSelect = true;
    bool FUnselectFocusedRecordOnExit = true;
};

// The table view's display settings: cell and caption sizing and ellipsis, focus rectangle,
// navigator, no-data text, and edit and filter buttons.
class TuiCustomGridTableOptionsView : public TuiCustomGridOptionsView {
    RTL_DECLARE_CLASS(TuiCustomGridTableOptionsView, TuiCustomGridOptionsView)
public:
    using TuiCustomGridOptionsView::TuiCustomGridOptionsView;
    void Assign(const rtl::TPersistent* source) override;
    bool CellAutoHeight() const { return FCellAutoHeight; }
    void SetCellAutoHeight(bool value);
    bool CellEndEllipsis() const { return FCellEndEllipsis; }
    void SetCellEndEllipsis(bool value);
    int32_t CellTextMaxLineCount() const { return FCellTextMaxLineCount; }
    // Starts at 0.
    void SetCellTextMaxLineCount(int32_t value);
    bool FocusRect() const { return FFocusRect; }
    void SetFocusRect(bool value);
    bool ItemCaptionAutoHeight() const { return FItemCaptionAutoHeight; }
    void SetItemCaptionAutoHeight(bool value);
    bool ItemCaptionEndEllipsis() const { return FItemCaptionEndEllipsis; }
    void SetItemCaptionEndEllipsis(bool value);
    bool Navigator() const { return FNavigator; }
    void SetNavigator(bool value);
    int32_t NavigatorOffset() const { return FNavigatorOffset; }
    // Starts at 50.
    void SetNavigatorOffset(int32_t value);
    // The set text when it differs from the grid string "<No data to display>", else that string (translated).
    rtl::UnicodeString NoDataToDisplayInfoText() const;
    void SetNoDataToDisplayInfoText(rtl::UnicodeStringView value);
    // Says whether the no-data text is written out, in the same way as the other Is...Stored
    // members.
    bool IsNoDataToDisplayInfoTextStored() const;
    TuiGridShowEditButtons ShowEditButtons() const { return FShowEditButtons; }
    // Starts at gsebNever.
    void SetShowEditButtons(TuiGridShowEditButtons value);
    TuiGridShowItemFilterButtons ShowItemFilterButtons() const { return FShowItemFilterButtons; }
    void SetShowItemFilterButtons(TuiGridShowItemFilterButtons value);

private:
    bool FCellAutoHeight = false;
    bool FCellEndEllipsis = false;
    int32_t FCellTextMaxLineCount = 0;
    bool FFocusRect = true;
    bool FItemCaptionAutoHeight = false;
    bool FItemCaptionEndEllipsis = false;
    bool FNavigator = false;
    int32_t FNavigatorOffset = 50;
    // Empty until set; the getter then returns the translated grid string instead.
    rtl::UnicodeString FNoDataToDisplayInfoText;
    TuiGridShowEditButtons FShowEditButtons = gsebNever;
    TuiGridShowItemFilterButtons FShowItemFilterButtons = sfbWhenSelected;
};

} // namespace ui
