/*
 * Sets up and tears down the default editors: the first start registers the repository item
 * classes, creates a text item in the default edit repository as the default item, and creates one
 * item for each value type in typedDefaultEditors, registering every item at defaultEditorVersion.
 * Starts are counted, so nested initialize and finalize calls act only at the outermost pair. The
 * last finish frees the items this unit created and then unregisters the classes.
 */
#include "ui/editors/uiDefaultEditors.h"

#include "rtl/core/ClassRegistry.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/buttonedit/uiButtonEdit.h"
#include "ui/editors/calc/uiCalcEdit.h"
#include "ui/editors/calendar/uiDateEdit.h"
#include "ui/editors/choice/checkbox/uiCheckBox.h"
#include "ui/editors/choice/radiogroup/uiRadioGroup.h"
#include "ui/editors/dropdown/blob/uiBlobEdit.h"
#include "ui/editors/dropdown/combobox/uiComboBox.h"
#include "ui/editors/dropdown/edit/uiPopupEdit.h"
#include "ui/editors/dropdown/imagecombobox/uiImageComboBox.h"
#include "ui/editors/dropdown/mru/uiMRUEdit.h"
#include "ui/editors/framework/repository/uiEditRepository.h"
#include "ui/editors/image/uiImage.h"
#include "ui/editors/mask/editor/uiMaskEdit.h"
#include "ui/editors/spin/uiSpinEdit.h"
#include "ui/editors/spin/uiTimeEdit.h"
#include "ui/editors/text/currency/uiCurrencyEdit.h"
#include "ui/editors/text/hyperlink/uiHyperLinkEdit.h"
#include "ui/editors/text/memo/uiMemo.h"
#include "ui/editors/text/textedit/uiTextEdit.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Below any version a program registers.
constexpr int32_t defaultEditorVersion = -1;

// Count of starts: InitializeDefaultEditorsUnit works only on the call that finds 0, and
// FinalizeDefaultEditorsUnit works only on the call that brings the count back to 0.
int32_t defaultEditorsStarts = 0;
// The default repository's items this unit made; each one's going takes its registrations with it.
std::vector<TuiEditRepositoryItem*> defaultEditorItems;

// Registered as a group on the first start and unregistered one by one, in the same order, on the
// last finish.
const std::initializer_list<const rtl::TMetaclass*> repositoryClasses = {
    &TuiEditRepository::StaticClass(),
    &TuiEditRepositoryItem::StaticClass(),
    &TuiEditRepositoryTextItem::StaticClass(),
    &TuiEditRepositoryButtonItem::StaticClass(),
    &TuiEditRepositoryComboBoxItem::StaticClass(),
    &TuiEditRepositoryMaskItem::StaticClass(),
    &TuiEditRepositoryPopupItem::StaticClass(),
    &TuiEditRepositoryCurrencyItem::StaticClass(),
    &TuiEditRepositoryCheckBoxItem::StaticClass(),
    &TuiEditRepositoryMemoItem::StaticClass(),
    &TuiEditRepositoryImageItem::StaticClass(),
    &TuiEditRepositoryMRUItem::StaticClass(),
    &TuiEditRepositoryHyperLinkItem::StaticClass(),
    &TuiEditRepositoryCalcItem::StaticClass(),
    &TuiEditRepositoryDateItem::StaticClass(),
    &TuiEditRepositoryImageComboBoxItem::StaticClass(),
    &TuiEditRepositoryBlobItem::StaticClass(),
    &TuiEditRepositorySpinItem::StaticClass(),
    &TuiEditRepositoryTimeItem::StaticClass(),
    &TuiEditRepositoryRadioGroupItem::StaticClass(),
};

// The value types with an editor of their own, and its item class.
const std::pair<const TuiValueType*, const rtl::TMetaclass*> typedDefaultEditors[] = {
    {&TuiBooleanValueType::Instance(), &TuiEditRepositoryCheckBoxItem::StaticClass()},
    {&TuiCurrencyValueType::Instance(), &TuiEditRepositoryCurrencyItem::StaticClass()},
    {&TuiFMTBcdValueType::Instance(), &TuiEditRepositoryCurrencyItem::StaticClass()},
    {&TuiDateTimeValueType::Instance(), &TuiEditRepositoryDateItem::StaticClass()},
    {&TuiSQLTimeStampValueType::Instance(), &TuiEditRepositoryDateItem::StaticClass()},
};

} // namespace

void InitializeDefaultEditorsUnit() {
    // Post-increment: the first call sees 0, leaves 1 and goes on; a second call sees 1, leaves 2
    // and returns at once.
    if (defaultEditorsStarts++ > 0) {
        return;
    }
    rtl::RegisterClasses(repositoryClasses);
    TuiEditRepository& repository = GetDefaultEditRepository();
    TuiEditDataRegisteredRepositoryItems& items = GetEditDataRegisteredRepositoryItems();
    // This item is registered as the default item, tied to no value type.
    TuiEditRepositoryItem* text = repository.CreateItem(TuiEditRepositoryTextItem::StaticClass());
    defaultEditorItems.push_back(text);
    items.RegisterDefaultItem(defaultEditorVersion, text);
    // Each pair creates its own item, so the currency and FMTBcd types get two separate currency
    // items, and the date-time and SQL timestamp types get two separate date items.
    for (const auto& [valueType, itemClass] : typedDefaultEditors) {
        TuiEditRepositoryItem* item = repository.CreateItem(*itemClass);
        defaultEditorItems.push_back(item);
        items.RegisterItem(valueType, defaultEditorVersion, item);
    }
}

void FinalizeDefaultEditorsUnit() {
    // A finalize with no matching start finds 0 and returns without going negative; otherwise only
    // the call that decrements to 0 goes on, so after two starts the first finish leaves 1 and
    // returns.
    if (defaultEditorsStarts == 0 || --defaultEditorsStarts > 0) {
        return;
    }
    // The items are freed while their classes are still registered.
    for (TuiEditRepositoryItem* item : defaultEditorItems) {
        rtl::TComponent::Free(item);
    }
    // Cleared so that a later first start fills an empty list and this loop never frees an item
    // twice.
    defaultEditorItems.clear();
    for (const rtl::TMetaclass* metaclass : repositoryClasses) {
        rtl::UnRegisterClass(*metaclass);
    }
}

} // namespace ui
