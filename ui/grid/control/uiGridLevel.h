#pragma once
// The level tree of a grid: the grid's invisible root level holds the top levels, each of which binds one view and
// may hold child levels. The grid shows the view of its active top level.

#include "ui/core/objects/uiComponents.h"
#include "vcl/graphics/Colors.h"
#include "vcl/system/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class TuiCustomDataRelation;
class TuiCustomGrid;
class TuiCustomGridRecord;
class TuiCustomGridView;
class TuiGridLevel;
class TuiGridLevelStyles;

// Lets the program choose, per master record, the pattern whose clone shows the record's details (nullptr: none).
using TuiGridLevelGetGridViewEvent =
    std::function<void(TuiGridLevel& sender, TuiCustomGridRecord* masterRecord, TuiCustomGridView*& gridView)>;

enum TuiGridDetailTabsPosition : uint8_t { dtpNone, dtpLeft, dtpTop };

// The frame and tab settings of a level's details.
class TuiGridLevelOptions {
public:
    explicit TuiGridLevelOptions(TuiGridLevel& level) : TuiGridLevelOptions(level, 1) {}
    virtual ~TuiGridLevelOptions() = default;
    TuiGridLevelOptions(const TuiGridLevelOptions&) = delete;
    TuiGridLevelOptions& operator=(const TuiGridLevelOptions&) = delete;
    void Assign(const TuiGridLevelOptions& source);

    // The stored colour, or the look-and-feel painter's fixed separator colour for clDefault.
    vcl::TColor GetDetailFrameColor() const;
    vcl::TColor DetailFrameColor() const { return FDetailFrameColor; }
    void SetDetailFrameColor(vcl::TColor value);
    int32_t DetailFrameWidth() const { return FDetailFrameWidth; }
    // Negative widths become 0.
    void SetDetailFrameWidth(int32_t value);
    TuiGridDetailTabsPosition DetailTabsPosition() const { return FDetailTabsPosition; }
    void SetDetailTabsPosition(TuiGridDetailTabsPosition value);
    bool TabsForEmptyDetails() const { return FTabsForEmptyDetails; }
    void SetTabsForEmptyDetails(bool value);

protected:
    TuiGridLevelOptions(TuiGridLevel& level, int32_t detailFrameWidth)
        : FLevel(level), FDetailFrameWidth(detailFrameWidth) {}

private:
    void Changed(bool hard);

    TuiGridLevel& FLevel;
    vcl::TColor FDetailFrameColor = vcl::clDefault;
    int32_t FDetailFrameWidth;
    TuiGridDetailTabsPosition FDetailTabsPosition = dtpNone;
    bool FTabsForEmptyDetails = true;
};

// The root level's options: the top levels show in the grid's own area, which has no frame of its own unless set.
class TuiGridRootLevelOptions : public TuiGridLevelOptions {
public:
    explicit TuiGridRootLevelOptions(TuiGridLevel& level) : TuiGridLevelOptions(level, 0) {}
};

class TuiGridLevel : public TuiComponent {
    RTL_DECLARE_CLASS(TuiGridLevel, TuiComponent)
public:
    explicit TuiGridLevel(rtl::TComponent* owner);
    ~TuiGridLevel() override;

    const rtl::UnicodeString& Caption() const { return FCaption; }
    void SetCaption(const rtl::UnicodeString& value);
    // The caption without its accelerator marks.
    rtl::UnicodeString GetDisplayCaption() const;
    // Made on first use through CreateOptions.
    TuiGridLevelOptions& Options() const;
    TuiGridLevelStyles& Styles() const { return *FStyles; }
    int32_t ImageIndex() const { return FImageIndex; }
    // Values below -1 become -1.
    void SetImageIndex(int32_t value);
    int32_t MaxDetailHeight() const { return FMaxDetailHeight; }
    // Negative values become 0 (no limit).
    void SetMaxDetailHeight(int32_t value);
    // Negative heights become 0; a MaxDetailHeight smaller than the height limits it.
    void CheckHeight(int32_t& height) const;
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

    TuiCustomGridView* GridView() const { return FGridView; }
    // Binds view (unbinding it from another level first) and gives up the old one.
    void SetGridView(TuiCustomGridView* view);

    TuiCustomGrid* Control() const { return FControl; }
    TuiGridLevel* Parent() const { return FParent; }
    // The relation of the parent's view's data controller whose details this level shows; nullptr for a top level or
    // while the parent has no view.
    TuiCustomDataRelation* DataRelation() const { return FDataRelation; }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TuiGridLevel* Items(int32_t index) const { return FItems.at(static_cast<size_t>(index)); }
    int32_t VisibleCount() const { return static_cast<int32_t>(FVisibleItems.size()); }
    TuiGridLevel* VisibleItems(int32_t index) const { return FVisibleItems.at(static_cast<size_t>(index)); }
    int32_t IndexOf(const TuiGridLevel* child) const;
    int32_t Index() const { return FParent ? FParent->IndexOf(this) : -1; }
    void SetIndex(int32_t value);
    // nullptr when no child is visible or the grid is being destroyed.
    TuiGridLevel* FirstVisibleItem() const;

    // A new child level, owned by this level.
    TuiGridLevel& Add();
    void AddItem(TuiGridLevel* child);
    void RemoveItem(TuiGridLevel* child);
    // The index is clamped to the children.
    void MoveItem(TuiGridLevel* child, int32_t index);

    bool Active() const;
    // True is honoured only for a visible top level.
    void SetActive(bool value);
    bool IsRoot() const;
    bool IsTop() const;
    // Visible, active at the top, and so every ancestor.
    bool IsShown() const;
    bool IsVisibleInTree() const;

    // A level read from a form description sits in a grid (its root level's child) or in another level.
    bool HasParent() const override { return true; }
    // The grid for a top level, else the parent level.
    rtl::TComponent* GetParentComponent() const override;
    // A grid adds the level to its root level, a level adds it as its child; another component, the level itself or
    // one of its descendants raises EInvalidOperation.
    void SetParentComponent(rtl::TComponent* parent) override;

    // Tells the grid: hard changes resize, the others lay out again.
    virtual void Changed(bool hard);

    // The clone that shows this level's details for the master record masterRecordIndex of masterRelation's data
    // controller, or nullptr when the level is hidden or has no pattern for it. The caller owns the clone.
    virtual TuiCustomGridView* CreateLinkedView(TuiCustomDataRelation& masterRelation, int32_t masterRecordIndex);
    void SetOnGetGridView(TuiGridLevelGetGridViewEvent handler) { FOnGetGridView = std::move(handler); }

protected:
    // The options of this class of level.
    virtual std::unique_ptr<TuiGridLevelOptions> CreateOptions();
    // The level and its descendants belong to control.
    void SetControl(TuiCustomGrid* control);
    void ItemVisibilityChanged(TuiGridLevel* child);

private:
    friend class TuiCustomGrid;

    void RefreshVisibleItems();
    // The child's relation in this level's view's data controller (nothing without a view).
    void CreateDataRelation(TuiGridLevel& child);
    void DestroyDataRelation(TuiGridLevel& child);
    // The view's data controller becomes a detail (a template below a top level) while the level is visible.
    void AttachViewToRelation();
    void BindView(TuiCustomGridView& view, TuiCustomGridView* oldView);
    void RepairFocusAfterBinding(TuiCustomGridView* oldView, TuiCustomGridView* newView);

    rtl::UnicodeString FCaption;
    TuiCustomGrid* FControl = nullptr;              // not owned
    TuiCustomGridView* FGridView = nullptr;         // not owned
    TuiGridLevel* FParent = nullptr;                // not owned
    TuiCustomDataRelation* FDataRelation = nullptr; // owned by the parent's view's data controller
    std::vector<TuiGridLevel*> FItems;              // owned
    std::vector<TuiGridLevel*> FVisibleItems;       // not owned
    mutable std::unique_ptr<TuiGridLevelOptions> FOptions;
    std::unique_ptr<TuiGridLevelStyles> FStyles;
    TuiGridLevelGetGridViewEvent FOnGetGridView;
    int32_t FImageIndex = -1;
    int32_t FMaxDetailHeight = 0;
    bool FVisible = true;
};

// The grid's invisible root: a level with the root level's options.
class TuiGridRootLevel : public TuiGridLevel {
    RTL_DECLARE_CLASS(TuiGridRootLevel, TuiGridLevel)
public:
    explicit TuiGridRootLevel(TuiCustomGrid* grid);

protected:
    std::unique_ptr<TuiGridLevelOptions> CreateOptions() override;
};

} // namespace ui
