/*
 * Sets up and tears down the UI library's units for the program. InitializeProgramUnits starts the
 * UI core and the editor framework, then the individual editors, filter, status bar, page control,
 * skins and grid. FinalizeProgramUnits shuts down all 24 units in exactly the reverse order, so
 * the two lists must be kept mirrored.
 */
#include "app/main/ProgramUnits.h"

#include "ui/core/uiCoreUnits.h"
#include "ui/editors/calc/uiCalcEdit.h"
#include "ui/editors/calendar/uiDateEdit.h"
#include "ui/editors/choice/checkbox/uiCheckBox.h"
#include "ui/editors/choice/radiogroup/uiRadioGroup.h"
#include "ui/editors/dropdown/blob/uiBlobEdit.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"
#include "ui/editors/dropdown/mru/uiMRUEdit.h"
#include "ui/editors/dropdown/uiDropDownEditUnit.h"
#include "ui/editors/filter/uiFilterControlStrs.h"
#include "ui/editors/filtercontrol/uiFilterControl.h"
#include "ui/editors/framework/uiEditFrameworkUnit.h"
#include "ui/editors/image/uiImage.h"
#include "ui/editors/mask/editor/uiMaskEdit.h"
#include "ui/editors/text/currency/uiCurrencyEdit.h"
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"
#include "ui/editors/text/label/uiLabel.h"
#include "ui/editors/text/memo/uiMemo.h"
#include "ui/editors/text/textedit/uiTextEdit.h"
#include "ui/editors/uiDefaultEditors.h"
#include "ui/grid/uiGridUnit.h"
#include "ui/pagecontrol/skins/uxPCSkinsUnit.h"
#include "ui/pagecontrol/statusbar/uxStatusBarPanels.h"
#include "ui/pagecontrol/uiPageControlUnit.h"

namespace app {

// The editor framework's registries must exist before the editors register in them, and outlive them.
void InitializeProgramUnits() {
    // The core starts first and the grid last, so each unit starts after every unit listed before
    // it.
    ui::InitializeUICore();
    ui::InitializeEditFrameworkUnit();
    ui::InitializeFilterControlStrsUnit();
    ui::InitializeTextEditUnit();
    ui::InitializeCurrencyEditUnit();
    ui::InitializeHyperLinkEditUnit();
    ui::InitializeMaskEditUnit();
    ui::InitializeDropDownEditUnit();
    ui::InitializeMRUEditUnit();
    ui::InitializeCalcEditUnit();
    ui::InitializeDateEditUnit();
    ui::InitializeImageComboBoxUnit();
    ui::InitializeBlobEditUnit();
    ui::InitializeLabelUnit();
    ui::InitializeCheckBoxUnit();
    ui::InitializeRadioGroupUnit();
    ui::InitializeMemoUnit();
    ui::InitializeImageUnit();
    ui::InitializeDefaultEditorsUnit();
    ui::InitializeFilterControlUnit();
    ui::InitializeStatusBarUnit();
    ui::InitializePageControlUnit();
    ui::InitializePageControlSkinsUnit();
    ui::InitializeGridUnit();
}

// This is the exact reverse of InitializeProgramUnits. A unit added there needs its finalizer at
// the mirrored place here, so that it shuts down before the units it started after.
void FinalizeProgramUnits() {
    ui::FinalizeGridUnit();
    ui::FinalizePageControlSkinsUnit();
    ui::FinalizePageControlUnit();
    ui::FinalizeStatusBarUnit();
    ui::FinalizeFilterControlUnit();
    ui::FinalizeDefaultEditorsUnit();
    ui::FinalizeImageUnit();
    ui::FinalizeMemoUnit();
    ui::FinalizeRadioGroupUnit();
    ui::FinalizeCheckBoxUnit();
    ui::FinalizeLabelUnit();
    ui::FinalizeBlobEditUnit();
    ui::FinalizeImageComboBoxUnit();
    ui::FinalizeDateEditUnit();
    ui::FinalizeCalcEditUnit();
    ui::FinalizeMRUEditUnit();
    ui::FinalizeDropDownEditUnit();
    ui::FinalizeMaskEditUnit();
    ui::FinalizeHyperLinkEditUnit();
    ui::FinalizeCurrencyEditUnit();
    ui::FinalizeTextEditUnit();
    ui::FinalizeFilterControlStrsUnit();
    ui::FinalizeEditFrameworkUnit();
    ui::FinalizeUICore();
}

} // namespace app
