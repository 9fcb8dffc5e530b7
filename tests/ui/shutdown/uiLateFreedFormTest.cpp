// A program that frees its main form last shuts the libraries down while every control of the form still exists.
// The shut-down itself lays the controls out again (the default editors' repository items leave the grid's columns,
// the skins leave, the root look and feel goes), and the form freed afterwards meets painters factories, registries
// and repositories that are gone. Neither may raise: an exception out of a destructor or out of the shut-down ends
// the program through terminate (exit code 3), so a case that fails ends this program. Each case starts the libraries
// anew, as the program does, with the look and the open editor or popup a user may have left.

#include "app/main/ProgramUnits.h"
#include "rtl/text/CodePages.h"
#include "rtl/variants/Variant.h"
#include "tests/support/ui/MessagePump.h"
#include "tests/support/ui/TestForms.h"
#include "tests/tools/GalleryLooks.h"
#include "tests/tools/GridMasterDetailGallery.h"
#include "tests/tools/TourPages.h"
#include "ui/core/controls/containers/uiContainer.h"
#include "ui/core/controls/containers/uiContainerStyle.h"
#include "ui/core/painters/uiLookAndFeels.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/editors/calendar/uiDateEdit.h"
#include "ui/grid/control/uiCustomGrid.h"
#include "ui/grid/control/uiGridLevel.h"
#include "ui/grid/customtable/controller/uiGridEditingController.h"
#include "ui/grid/customtable/data/uiGridDataController.h"
#include "ui/grid/tableview/controller/uiGridTableController.h"
#include "ui/grid/tableview/uiGridColumn.h"
#include "ui/grid/tableview/uiGridTableBehaviorAndFiltering.h"
#include "ui/grid/tableview/uiGridTableOptions.h"
#include "ui/grid/tableview/uiGridTableView.h"
#include "ui/grid/view/uiGridSite.h"
#include "ui/pagecontrol/tabs/uiPageControl.h"
#include "ui/pagecontrol/tabs/uiTabSheet.h"

#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// A few grouped records with the filter row.
void AddProductsLevel(vcl::TWinControl& sheet, ui::TuiGrid& grid) {
    auto* view = new ui::TuiGridTableView(&sheet);
    ui::TuiGridLevel& level = grid.Levels().Add();
    level.SetCaption(u"&Products");
    level.SetGridView(view);
    view->BeginUpdate();
    for (const char16_t* caption : {u"Product", u"Unit"}) {
        ui::TuiGridColumn* column = view->CreateColumn();
        view->DataController().ChangeValueTypeClass(column->Index(), &ui::TuiStringValueType::Instance());
        column->SetCaption(caption);
    }
    view->OptionsView().SetFooter(true);
    view->FilterRow().SetVisible(true);
    view->DataController().SetRecordCount(4);
    for (int32_t record = 0; record < 4; ++record) {
        view->DataController().SetValue(record, 0, rtl::Variant(record % 2 == 0 ? u"纸巾" : u"铅笔"));
        view->DataController().SetValue(record, 1, rtl::Variant(u"箱"));
    }
    view->Columns(0)->SetGroupIndex(0);
    view->EndUpdate();
}

// The form of every family of the component tour, each on a page of its own; the grid's family is a small grid
// whose level tabs lead to orders, every second one expanded with its details' level tabs.
class TLateFreedForm {
public:
    TLateFreedForm() : FForm(ui_test::CreateTestForm()) {
        // The root keeps its look while the controller exists, as in the tour.
        new ui::TuiLookAndFeelController(FForm.get());
        FPages = new ui::TuiPageControl(FForm.get());
        FPages->SetAlign(vcl::alClient);
        FPages->SetParent(FForm.get());
        for (const gallery::TTourPage& family : gallery::TourPages) {
            auto* sheet = new ui::TuiTabSheet(FForm.get());
            sheet->SetCaption(family.Caption);
            sheet->SetPageControl(FPages);
            if (std::u16string_view(family.Caption) == u"Grid") {
                FillGridSheet(*sheet);
            } else {
                family.Fill(*sheet);
            }
        }
        ui_test::ShowTestForm(*FForm, 1000, 700);
        // Each page shown once, so that its controls have their windows; the grid's page, the last, stays.
        for (int32_t page = 0; page < FPages->PageCount(); ++page) {
            FPages->SetActivePage(FPages->Pages(page));
            ui_test::ProcessPendingMessages();
        }
    }

    ui::TuiGridTableView& Orders() const { return *FOrders; }
    ui::TuiDateEdit& DateEdit() const { return *Find<ui::TuiDateEdit>(*FForm); }
    void ShowPageOf(vcl::TControl& control) {
        FPages->SetActivePage(static_cast<ui::TuiTabSheet*>(control.Parent()));
        ui_test::ProcessPendingMessages();
    }
    // Every control's own look and feel, and every editor's style's, takes the skin.
    void PutSkinOnEveryControl(rtl::UnicodeStringView skin) {
        ForEachComponent(*FForm, [skin](rtl::TComponent& component) {
            if (auto* control = dynamic_cast<ui::TuiControl*>(&component)) {
                control->LookAndFeel().SetSkinName(skin);
            }
            if (auto* container = dynamic_cast<ui::TuiContainer*>(&component)) {
                container->Style().LookAndFeel().SetSkinName(skin);
            }
        });
    }
    void Free() { FForm.reset(); }

private:
    void FillGridSheet(vcl::TWinControl& sheet) {
        auto* grid = new ui::TuiGrid(&sheet);
        grid->SetAlign(vcl::alClient);
        grid->SetParent(&sheet);
        grid->RootLevelOptions().SetDetailTabsPosition(ui::dtpTop);
        AddProductsLevel(sheet, *grid);
        ui::TuiGridLevel& orders = grid->Levels().Add();
        orders.SetCaption(u"&Orders");
        gallery::AddOrdersWithDetails(sheet, orders);
        FOrders = static_cast<ui::TuiGridTableView*>(orders.GridView());
        grid->SetActiveLevel(&orders);
    }
    static void ForEachComponent(rtl::TComponent& owner, const std::function<void(rtl::TComponent&)>& action) {
        for (int32_t index = 0; index < owner.ComponentCount(); ++index) {
            action(*owner.Components(index));
            ForEachComponent(*owner.Components(index), action);
        }
    }
    template <class T>
    static T* Find(rtl::TComponent& owner) {
        T* found = nullptr;
        ForEachComponent(owner, [&found](rtl::TComponent& component) {
            if (found == nullptr) {
                found = dynamic_cast<T*>(&component);
            }
        });
        return found;
    }

    ui_test::TFormPtr<vcl::TForm> FForm;
    ui::TuiPageControl* FPages = nullptr;    // owned by the form
    ui::TuiGridTableView* FOrders = nullptr; // owned by the grid's sheet
};

void OpenOrdersEditor(TLateFreedForm& form) {
    ui::TuiGridTableView& orders = form.Orders();
    orders.Site().SetFocus();
    orders.Controller().SetFocusedItem(orders.Columns(1));
    orders.Controller().EditingController().SetEditedItem(orders.Columns(1));
}

void DropDownDateEdit(TLateFreedForm& form) {
    ui::TuiDateEdit& edit = form.DateEdit();
    form.ShowPageOf(edit);
    edit.SetFocus();
    edit.SetDroppedDown(true);
}

TEST(uiLateFreedForm, TheLibrariesShutDownUnderItAndItGoesQuietlyWhateverItsLookAndWhatIsOpen) {
    struct TCase {
        const char* Name;
        const gallery::TGalleryLook& RootLook;
        const char16_t* SkinOfEveryControl;
        void (*LeaveOpen)(TLateFreedForm& form);
    };
    const TCase cases[] = {
        {"the root's look", gallery::GalleryLookNamed("UltraFlat"), nullptr, nullptr},
        {"another look, the grid's editor open", gallery::GalleryLookNamed("Standard"), nullptr, OpenOrdersEditor},
        {"the native look", gallery::GalleryLookNamed("Native"), nullptr, nullptr},
        {"a skin on the root, a popup open", gallery::GalleryLookNamed("Blue"), nullptr, DropDownDateEdit},
        {"a skin on every control", gallery::GalleryLookNamed("Office11"), u"Office2007Blue", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        app::InitializeProgramUnits();
        TLateFreedForm form;
        gallery::ApplyGalleryLookToRoot(c.RootLook);
        if (c.SkinOfEveryControl != nullptr) {
            form.PutSkinOnEveryControl(c.SkinOfEveryControl);
        }
        if (c.LeaveOpen != nullptr) {
            c.LeaveOpen(form);
        }
        ui_test::ProcessPendingMessages();
        EXPECT_NO_THROW(app::FinalizeProgramUnits());
        EXPECT_NO_THROW(form.Free());
    }
}

} // namespace
