#pragma once
// TuiCustomGridView: the base of every grid view. A view is a component attached to a grid; it owns its data
// controller, batches updates with BeginUpdate/EndUpdate (which lock the grid's change queue too) and turns every
// report of a change into a change object posted to the grid: 0 repaint, 1 layout, 2 size.

#include "ui/core/controls/control/uiControl.h"
#include "ui/grid/view/uiGridSite.h"
#include "vcl/system/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rtl {
class Variant;
} // namespace rtl

namespace ui {

class TuiCustomDataController;
class TuiCustomGridBackgroundBitmaps;
class TuiCustomGridRecord;
class TuiCustomGrid;
class TuiCustomGridChange;
class TuiCustomGridController;
class TuiCustomGridPainter;
class TuiCustomGridViewInfo;
class TuiCustomGridViewInfoCache;
class TuiCustomGridViewData;
class TuiGridSite;
class TuiCustomGridOptions;
class TuiCustomGridOptionsBehavior;
class TuiCustomGridOptionsData;
class TuiCustomGridOptionsSelection;
class TuiCustomGridOptionsView;
class TuiCustomGridViewStyles;
class TuiCustomLookAndFeelPainter;
class TuiGridLevel;
class TuiUpdateControlInfo;
class TuiCustomGridView;

using TuiGridViewGetStoredPropertiesEvent =
    std::function<void(TuiCustomGridView& sender, std::vector<rtl::UnicodeString>& names)>;
using TuiGridViewGetStoredPropertyValueEvent =
    std::function<void(TuiCustomGridView& sender, rtl::UnicodeStringView name, rtl::Variant& value)>;
using TuiGridViewSetStoredPropertyValueEvent =
    std::function<void(TuiCustomGridView& sender, rtl::UnicodeStringView name, const rtl::Variant& value)>;
using TuiGridInitStoredObjectEvent = std::function<void(TuiCustomGridView& sender, rtl::TObject* object)>;

// A child object of a view's stored layout under the name the layout knows it by.
struct TuiGridStoredChild {
    rtl::UnicodeString Name;
    rtl::TObject* Object = nullptr; // not owned
};

// A weak link to a view: code that may free the view while it runs holds one and tests it afterwards.
class TuiGridListenerLink {
public:
    explicit TuiGridListenerLink(TuiCustomGridView* gridView);
    ~TuiGridListenerLink();
    TuiGridListenerLink(const TuiGridListenerLink&) = delete;
    TuiGridListenerLink& operator=(const TuiGridListenerLink&) = delete;

    // nullptr once the view is freed.
    TuiCustomGridView* GridView() const { return FGridView; }

private:
    friend class TuiCustomGridView;
    TuiCustomGridView* FGridView; // not owned
};

class TuiCustomGridView : public TuiControlChildComponent {
    RTL_DECLARE_CLASS(TuiCustomGridView, TuiControlChildComponent)
public:
    explicit TuiCustomGridView(rtl::TComponent* owner);
    ~TuiCustomGridView() override;

    TuiCustomGrid* Grid() const;
    TuiGridLevel* Level() const { return FLevel; }
    void SetLevel(TuiGridLevel* level) { FLevel = level; }
    TuiCustomDataController& DataController() const { return *FDataController; }
    // The handlers, made on first use through the Create... operations.
    TuiCustomGridController& Controller();
    bool HasController() const { return FController != nullptr; }
    // The controller when it was made; nullptr before.
    const TuiCustomGridController* ExistingController() const { return FController.get(); }
    TuiCustomGridPainter& Painter();
    TuiCustomGridViewInfo& ViewInfo();
    const TuiCustomGridViewInfo& ViewInfo() const;
    // nullptr for a view that keeps no per-row values.
    TuiCustomGridViewInfoCache* ViewInfoCache();
    // The view's records, made on first use through CreateViewData.
    TuiCustomGridViewData& ViewData();
    TuiGridSite& Site() const;
    // The options and styles, made on first use through the Create... operations.
    TuiCustomGridOptionsBehavior& OptionsBehavior();
    TuiCustomGridOptionsData& OptionsData();
    TuiCustomGridOptionsSelection& OptionsSelection();
    TuiCustomGridOptionsView& OptionsView();
    TuiCustomGridViewStyles& Styles();
    TuiCustomGridBackgroundBitmaps& BackgroundBitmaps();
    // Every options object registers itself while it lives.
    void AddOptions(TuiCustomGridOptions* options);
    void RemoveOptions(TuiCustomGridOptions* options);
    // The grid's look-and-feel painter; the standard one without a grid.
    const TuiCustomLookAndFeelPainter* LookAndFeelPainter() const;

    // Update locking; each also locks the grid. Ends and cancels without a matching BeginUpdate do nothing.
    void BeginUpdate();
    void EndUpdate();
    void CancelUpdate();
    bool IsUpdateLocked() const { return FUpdateLockCount > 0; }

    // Queues change with the grid (runs it at once without one); false when it was dropped: the view is loading,
    // being freed or calculating.
    bool PostChange(std::unique_ptr<TuiCustomGridChange> change);
    // A layout change of this view, or of the whole grid when onlyThisView is false.
    void LayoutChanged(bool onlyThisView = true);
    bool SizeChanged(bool onlyThisView = false, bool keepMaster = false);
    void Invalidate();
    // Nothing for an empty rectangle.
    void InvalidateRect(const vcl::TRect& rect);
    // 0 repaint, 1 layout, 2 size; nothing while the data controller's provider holds its changes. Every change
    // refreshes an open customization form.
    void Changed(int32_t kind);
    // Grows with every change of the view's settings or its records' values: what is built from them (a column's
    // filter drop-down) stays good while it holds.
    uint32_t ChangeStamp() const { return FChangeStamp; }
    void StampChange() { ++FChangeStamp; }
    // An open customization form refills its lists: at once, or once at the end of the outermost update.
    void RefreshCustomizationForm();
    // Fired each time the customization form opens or closes.
    const rtl::TNotifyEvent& OnCustomization() const { return FOnCustomization; }
    void SetOnCustomization(rtl::TNotifyEvent handler) { FOnCustomization = std::move(handler); }
    void DoCustomization();

    bool IsFocused() const;
    void SetFocused(bool value);
    // The level is visible with all its ancestors.
    virtual bool CanFocus() const;
    // Called by the grid when the view gains or loses the focus: its controller takes or gives it up.
    virtual void FocusChanged(bool focused);
    // The grid holds the keyboard focus.
    virtual bool HasFocus() const;
    // The grid's TabStop.
    virtual bool GetTabStop() const;
    // The site is a tab stop when allowed and the grid's TabStop says so.
    void UpdateSiteTabStop(bool allow);
    // Visible, attached to a grid, not calculating.
    virtual bool CanUpdateLayout() const;
    bool IsVisible() const;
    // Changes posted while the view info calculates are dropped.
    bool IsCalculating() const;
    // The view of the master record a detail clone shows; nullptr for any other view.
    TuiCustomGridView* MasterGridView() const;
    // The master view's row of the clone's master record; -1 without one.
    int32_t MasterRecordIndex() const;
    // The record object of recordIndex when the view makes record objects, else nullptr.
    virtual TuiCustomGridRecord* FindRecordByRecordIndex(int32_t /*recordIndex*/) { return nullptr; }
    bool IsDetailOf(const TuiCustomGridView* gridView) const;
    // The view stands for the details of every master record (its data controller is a template).
    bool IsPattern() const;
    // The view shows the details of one master record.
    bool IsDetail() const;
    // A detail of this view (shown under one of its records, or further down) became the grid's focused view.
    virtual void DetailFocused(TuiCustomGridView& /*detail*/) {}
    // The data of detail, a clone this view shows under one of its records, changed.
    virtual void DetailDataChanged(TuiCustomGridView& /*detail*/) {}
    // Whether detail is the clone this view shows for an expanded master record.
    virtual bool IsDetailVisible(const TuiCustomGridView& /*detail*/) const { return false; }
    virtual void DetailVisibilityChanged(TuiGridLevel* /*level*/, int32_t /*oldCount*/, int32_t /*newCount*/) {}
    // Repaints rect (the whole view when empty).
    virtual void Repaint(const vcl::TRect& rect);
    // The site's size changed outside a layout: the view is laid out again (sized again when its height follows its
    // width).
    virtual void SiteSizeChanged();

    // What the site keeps for the view: its drag mode, its context menu (a TPopupMenu or a component implementing
    // IuiPopupMenu) and its events, read there and set through the view, each setting a repaint.
    vcl::TDragMode DragMode() const { return Site().DragMode(); }
    void SetDragMode(vcl::TDragMode value) { SetSiteValue(&TuiGridSite::SetDragMode, value); }
    rtl::TComponent* PopupMenu() const { return Site().PopupMenuComponent(); }
    void SetPopupMenu(rtl::TComponent* value) { SetSiteValue(&TuiGridSite::SetPopupMenuComponent, value); }
    void SetOnDblClick(rtl::TNotifyEvent handler) { SetSiteValue(&TuiGridSite::SetOnDblClick, std::move(handler)); }
    void SetOnDragDrop(vcl::TDragDropEvent handler) { SetSiteValue(&TuiGridSite::SetOnDragDrop, std::move(handler)); }
    void SetOnDragOver(vcl::TDragOverEvent handler) { SetSiteValue(&TuiGridSite::SetOnDragOver, std::move(handler)); }
    void SetOnEndDrag(vcl::TEndDragEvent handler) { SetSiteValue(&TuiGridSite::SetOnEndDrag, std::move(handler)); }
    void SetOnKeyDown(vcl::TKeyEvent handler) { SetSiteValue(&TuiGridSite::SetOnKeyDown, std::move(handler)); }
    void SetOnKeyPress(vcl::TKeyPressEvent handler) { SetSiteValue(&TuiGridSite::SetOnKeyPress, std::move(handler)); }
    void SetOnKeyUp(vcl::TKeyEvent handler) { SetSiteValue(&TuiGridSite::SetOnKeyUp, std::move(handler)); }
    void SetOnMouseDown(vcl::TMouseEvent handler) { SetSiteValue(&TuiGridSite::SetOnMouseDown, std::move(handler)); }
    void SetOnMouseEnter(rtl::TNotifyEvent handler) { SetSiteValue(&TuiGridSite::SetOnMouseEnter, std::move(handler)); }
    void SetOnMouseLeave(rtl::TNotifyEvent handler) { SetSiteValue(&TuiGridSite::SetOnMouseLeave, std::move(handler)); }
    void SetOnMouseMove(vcl::TMouseMoveEvent handler) {
        SetSiteValue(&TuiGridSite::SetOnMouseMove, std::move(handler));
    }
    void SetOnMouseUp(vcl::TMouseEvent handler) { SetSiteValue(&TuiGridSite::SetOnMouseUp, std::move(handler)); }
    void SetOnMouseWheel(vcl::TMouseWheelEvent handler) {
        SetSiteValue(&TuiGridSite::SetOnMouseWheel, std::move(handler));
    }
    void SetOnMouseWheelDown(vcl::TMouseWheelUpDownEvent handler) {
        SetSiteValue(&TuiGridSite::SetOnMouseWheelDown, std::move(handler));
    }
    void SetOnMouseWheelUp(vcl::TMouseWheelUpDownEvent handler) {
        SetSiteValue(&TuiGridSite::SetOnMouseWheelUp, std::move(handler));
    }
    void SetOnStartDrag(vcl::TStartDragEvent handler) {
        SetSiteValue(&TuiGridSite::SetOnStartDrag, std::move(handler));
    }
    // The drag mode, the context menu and every site event of source.
    void AssignSiteSettings(const TuiCustomGridView& source);

    // Patterns and clones. The view of a detail level is a pattern that is never shown: every expanded master
    // record shows a clone of it. Clones take the pattern's settings and hand their own changes back to it, from
    // which they reach the other clones.
    TuiCustomGridView& PatternGridView() { return FPatternGridView ? *FPatternGridView : *this; }
    const TuiCustomGridView& PatternGridView() const { return FPatternGridView ? *FPatternGridView : *this; }
    bool IsClone() const { return FPatternGridView != nullptr; }
    int32_t CloneCount() const { return static_cast<int32_t>(FClones.size()); }
    TuiCustomGridView* Clones(int32_t index) const { return FClones.at(static_cast<size_t>(index)); }
    // A new view of this view's class, attached to control and listed among the clones; the caller owns it (the
    // master's detail object does), and it is never written into a form.
    TuiCustomGridView* CreateClone(TuiControl* control);
    // Read from the pattern. Only a pattern stores a new value: true brings its clones up to date.
    bool Synchronization() const { return PatternGridView().FSynchronization; }
    void SetSynchronization(bool value);
    // A pattern brings its clones up to date, a clone its pattern. With postpone while the view is locked, the
    // outermost EndUpdate does it.
    void Synchronize(bool postpone);
    // Takes source's settings at once when the view is a pattern, is shown, or does not postpone synchronization;
    // otherwise remembers to take them when it is next shown (CheckSynchronization).
    void SynchronizeFrom(TuiCustomGridView& source);
    void CheckSynchronization();
    bool IsSynchronizationPending() const { return FSynchronizationAssignNeeded; }
    // Assign, marked so that the copy does not synchronize back.
    void AssignPattern(const TuiCustomGridView& source);
    bool IsAssigningPattern() const { return FAssigningPattern; }
    // A pattern passes it to each clone; any other view lays itself out again (recalculate) or repaints.
    void RefreshRecursive(bool recalculate);

    // The stored layout, which a store-and-restore service saves as named property values and child objects and
    // restores between BeforeRestoring and AfterRestoring. The view stores under its storing name, else its name; it
    // lists "Version" (1) and what OnGetStoredProperties adds; the stored-property events see every other name.
    const rtl::UnicodeString& StoringName() const { return FStoringName; }
    void SetStoringName(rtl::UnicodeStringView value) { FStoringName = value; }
    rtl::UnicodeString GetStoredObjectName() const;
    // The "Version" the last restored layout gave (0 before any).
    int32_t StoredVersion() const { return FStoredVersion; }
    virtual void GetStoredProperties(std::vector<rtl::UnicodeString>& names);
    virtual void GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value);
    virtual void SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value);
    // A new child of a stored class under name, owned by whatever owns such children, or nullptr when the view makes
    // none of them.
    virtual rtl::TObject* CreateStoredChild(rtl::UnicodeStringView className, rtl::UnicodeStringView name);
    // A created component takes the name unless the view stores under a storing name; OnInitStoredObject follows.
    virtual void StoredChildCreated(rtl::TObject* object, rtl::UnicodeStringView name);
    // Frees a child the restored layout no longer holds.
    virtual void DeleteStoredChild(rtl::UnicodeStringView name, rtl::TObject* object);
    virtual void GetStoredChildren(std::vector<TuiGridStoredChild>& children);
    virtual void BeforeRestoring() {}
    virtual void AfterRestoring();
    void SetOnGetStoredProperties(TuiGridViewGetStoredPropertiesEvent handler);
    void SetOnGetStoredPropertyValue(TuiGridViewGetStoredPropertyValueEvent handler);
    void SetOnSetStoredPropertyValue(TuiGridViewSetStoredPropertyValueEvent handler);
    void SetOnInitStoredObject(TuiGridInitStoredObjectEvent handler) { FOnInitStoredObject = std::move(handler); }
    // The three stored-property events and the init event of source, for a copy of its layout.
    void AssignStoredEvents(const TuiCustomGridView& source);

protected:
    using TDataControllerMaker = std::unique_ptr<TuiCustomDataController> (*)(TuiCustomGridView& gridView);
    // A view whose data controller is of a class of its own: make builds it with the view as its owner.
    TuiCustomGridView(rtl::TComponent* owner, TDataControllerMaker make);

    virtual std::unique_ptr<TuiCustomGridController> CreateController();
    virtual std::unique_ptr<TuiCustomGridPainter> CreatePainter();
    virtual std::unique_ptr<TuiCustomGridViewInfo> CreateViewInfo();
    virtual std::unique_ptr<TuiCustomGridViewInfoCache> CreateViewInfoCache();
    virtual std::unique_ptr<TuiCustomGridViewData> CreateViewData();
    // A derived view frees its records while its own parts still stand.
    void DestroyViewData();
    virtual std::unique_ptr<TuiCustomGridOptionsBehavior> CreateOptionsBehavior();
    virtual std::unique_ptr<TuiCustomGridOptionsData> CreateOptionsData();
    virtual std::unique_ptr<TuiCustomGridOptionsSelection> CreateOptionsSelection();
    virtual std::unique_ptr<TuiCustomGridOptionsView> CreateOptionsView();
    virtual std::unique_ptr<TuiCustomGridViewStyles> CreateStyles();
    virtual std::unique_ptr<TuiCustomGridBackgroundBitmaps> CreateBackgroundBitmaps();
    // Passed on to every registered options object.
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    // The styles listen to the grid's font, whose change reaches the indexes drawn with it.
    void SetControl(TuiControl* control) override;
    // A notice of the data controller.
    virtual void DataChanged(TuiUpdateControlInfo& info);
    // The last step of AfterRestoring.
    virtual void RestoringFinished() {}
    void DoInitStoredObject(rtl::TObject* object);

private:
    friend class TuiGridListenerLink;
    bool IsAvailable(bool levelShown) const;
    // The pattern's Synchronization, or the view is being designed.
    bool IsSynchronizationActive() const;
    // A clone leaves its pattern's list; a pattern's clones stand alone from now on.
    void LeavePatternAndClones();
    void DetachStylesFromControlFont();
    template <class TOwner, class TValue, class TArgument>
    void SetSiteValue(void (TOwner::*setter)(TValue), TArgument&& value) {
        (Site().*setter)(std::forward<TArgument>(value));
        Changed(0);
    }

    std::unique_ptr<TuiCustomDataController> FDataController;
    std::unique_ptr<TuiCustomGridController> FController;
    std::unique_ptr<TuiCustomGridPainter> FPainter;
    std::unique_ptr<TuiCustomGridViewInfo> FViewInfo;
    std::unique_ptr<TuiCustomGridViewInfoCache> FViewInfoCache;
    std::unique_ptr<TuiCustomGridViewData> FViewData;
    std::vector<TuiCustomGridOptions*> FOptionsList; // not owned
    std::unique_ptr<TuiCustomGridOptionsBehavior> FOptionsBehavior;
    std::unique_ptr<TuiCustomGridOptionsData> FOptionsData;
    std::unique_ptr<TuiCustomGridOptionsSelection> FOptionsSelection;
    std::unique_ptr<TuiCustomGridOptionsView> FOptionsView;
    std::unique_ptr<TuiCustomGridViewStyles> FStyles;
    uint32_t FStylesFontListenerID = 0; // 0 while the styles listen to no control's font
    std::unique_ptr<TuiCustomGridBackgroundBitmaps> FBackgroundBitmaps;
    bool FViewInfoCacheCreated = false;
    TuiGridLevel* FLevel = nullptr; // not owned
    std::vector<TuiGridListenerLink*> FListenerLinks;
    TuiCustomGridView* FPatternGridView = nullptr; // not owned; cleared when the pattern goes first
    std::vector<TuiCustomGridView*> FClones;       // owned by their masters' detail objects
    bool FSynchronization = true;
    bool FSynchronizationNeeded = false;
    bool FSynchronizationAssignNeeded = false;
    bool FSynchronizing = false;
    bool FAssigningPattern = false;
    // Each lock holds one info lock of the data controller too.
    int32_t FUpdateLockCount = 0;
    uint32_t FChangeStamp = 0;
    bool FCustomizationFormRefreshPending = false;
    rtl::TNotifyEvent FOnCustomization;
    rtl::UnicodeString FStoringName;
    int32_t FStoredVersion = 0;
    TuiGridViewGetStoredPropertiesEvent FOnGetStoredProperties;
    TuiGridViewGetStoredPropertyValueEvent FOnGetStoredPropertyValue;
    TuiGridViewSetStoredPropertyValueEvent FOnSetStoredPropertyValue;
    TuiGridInitStoredObjectEvent FOnInitStoredObject;
};

} // namespace ui
