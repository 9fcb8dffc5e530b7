#pragma once
// TActionList: a form's actions, kept together with the image list their ImageIndex points into. The list does not own
// its actions (their owner, the form, frees them); an action freed leaves the list, and a list freed leaves its
// actions without one.

#include "rtl/core/Component.h"

#include <cstdint>
#include <vector>

namespace vcl {

class TCustomAction;
class TCustomImageList;

class TActionList : public rtl::TComponent {
    RTL_DECLARE_CLASS(TActionList, rtl::TComponent)
public:
    explicit TActionList(rtl::TComponent* owner) : TComponent(owner) {}
    ~TActionList() override;

    int32_t ActionCount() const { return static_cast<int32_t>(FActions.size()); }
    TCustomAction* Actions(int32_t index) const { return FActions.at(static_cast<size_t>(index)); }
    // The images of the actions (not owned; a freed image list reads nullptr).
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    // TCustomAction::SetActionList keeps both sides in step.
    friend class TCustomAction;
    void AddAction(TCustomAction* action);
    void RemoveAction(TCustomAction* action);
    // Tells each action's controls that its list's images changed.
    void ActionsChanged();

    std::vector<TCustomAction*> FActions; // not owned
    TCustomImageList* FImages = nullptr;  // not owned
};

} // namespace vcl
