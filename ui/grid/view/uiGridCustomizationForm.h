#pragma once
// TuiCustomGridCustomizationForm: the floating tool window a view's controller opens while its Customization is on.
// It stands above the site's form without taking the activation (and goes back above it when that form was raised
// over it), holds a page control whose pages the view's kind
// adds, and watches the site: while the application is minimised the form hides, and once the site is no longer
// shown the form closes, which turns Customization off. Closed by the user it frees itself.

#include "rtl/text/StringTypes.h"
#include "vcl/forms/Form.h"

#include <cstdint>

namespace ui {

class TuiCustomGridController;
class TuiCustomGridView;
class TuiPageControl;
class TuiTabSheet;
class TuiTimer;

class TuiCustomGridCustomizationForm : public vcl::TForm {
    RTL_DECLARE_CLASS(TuiCustomGridCustomizationForm, vcl::TForm)
public:
    // How often the form looks whether the application is minimised or the site gone.
    static constexpr uint32_t VisibilityCheckInterval = 100;

    explicit TuiCustomGridCustomizationForm(TuiCustomGridController& controller);
    ~TuiCustomGridCustomizationForm() override;

    // Builds the controls once the form's kind is complete: its measures, the page control and the pages.
    void Init();

    TuiCustomGridController& Controller() const { return FController; }
    TuiCustomGridView& GridView() const;
    TuiPageControl& PageControl() const { return *FPageControl; }
    // The spacing around the page control: a sixth of a text line.
    int32_t Offset() const { return FOffset; }
    // A new last page of the page control.
    TuiTabSheet* CreatePage(rtl::UnicodeStringView caption, bool tabVisible);
    void ActivatePage(TuiTabSheet* page);
    // The view changed: the pages show it anew. Nothing in the base.
    virtual void RefreshData() {}
    // Puts the form, shown again when hidden, directly above the site's form when that form lies over it.
    void BringAboveSiteForm();

protected:
    // A popup owned by the site's window, so that it stays above the site's form.
    void CreateParams(vcl::TCreateParams& params) override;
    virtual void CalculateConsts();
    virtual void CreateControls();
    // The client area less the offset on each side.
    virtual vcl::TRect GetPageControlBounds() const;
    // The pages of the view's kind. None in the base.
    virtual void InitPageControl() {}
    void DoShow() override;
    // Customization goes off at once; the form frees itself once the messages queued are handled.
    void DoClose(vcl::TCloseAction& action) override;

private:
    void CheckVisibility();
    // The controller hears once that its form is going, and the form, which may outlive it until its release
    // message comes, does not reach it after that.
    void LeaveController();

    TuiCustomGridController& FController;
    TuiPageControl* FPageControl = nullptr;    // owned as a component
    TuiTimer* FVisibilityCheckTimer = nullptr; // owned as a component
    int32_t FOffset = 0;
    bool FControllerLinked = true;
};

} // namespace ui
