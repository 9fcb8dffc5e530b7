// The default editors of the value types: which item answers each type, a program's own item above them, and the
// repository's classes found by name.

#include "ui/editors/uiDefaultEditors.h"

#include "rtl/core/ClassRegistry.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ui/TestForms.h"
#include "ui/data/values/uiReferenceValueTypes.h"
#include "ui/data/values/uiScalarValueTypes.h"
#include "ui/editors/choice/checkbox/uiCheckBox.h"
#include "ui/editors/dropdown/mru/uiMRUEdit.h"
#include "ui/editors/mask/editor/uiMaskEdit.h"
#include "ui/editors/text/currency/uiCurrencyEdit.h"
#include "ui/editors/text/memo/uiMemo.h"
#include "ui/editors/text/textedit/uiTextEdit.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ui {
namespace {

// Every test of this fixture starts with the unit initialized and finalizes it afterwards, so each
// sees only the default registrations plus its own.
class DefaultEditors : public testing::Test {
protected:
    void SetUp() override { InitializeDefaultEditorsUnit(); }
    void TearDown() override { FinalizeDefaultEditorsUnit(); }

    // The properties class of the item that answers valueType.
    static const rtl::TMetaclass* PropertiesOf(const TuiValueType& valueType) {
        // A type no item answers gives nullptr here, so an EXPECT_EQ against a properties class
        // fails instead of dereferencing a null item.
        const TuiEditRepositoryItem* item = GetEditDataRegisteredRepositoryItems().GetItem(&valueType);
        return item != nullptr ? &item->Properties().ClassType() : nullptr;
    }
};

TEST_F(DefaultEditors, BooleanGetsTheCheckBoxCurrencyAndBcdTheCurrencyEditorAndTheRestText) {
    EXPECT_EQ(PropertiesOf(TuiBooleanValueType::Instance()), &TuiCheckBoxProperties::StaticClass());
    EXPECT_EQ(PropertiesOf(TuiCurrencyValueType::Instance()), &TuiCurrencyEditProperties::StaticClass());
    EXPECT_EQ(PropertiesOf(TuiFMTBcdValueType::Instance()), &TuiCurrencyEditProperties::StaticClass());
    // Each entry is cast to the common base so that the braced list deduces one element type,
    // which std::initializer_list requires.
    for (const TuiValueType* type : {static_cast<const TuiValueType*>(&TuiStringValueType::Instance()),
                                     static_cast<const TuiValueType*>(&TuiIntegerValueType::Instance()),
                                     static_cast<const TuiValueType*>(&TuiFloatValueType::Instance()),
                                     static_cast<const TuiValueType*>(&TuiVariantValueType::Instance())}) {
        EXPECT_EQ(PropertiesOf(*type), &TuiTextEditProperties::StaticClass());
    }
}

// The item is registered and unregistered at version 0, and the default it replaced must answer
// again afterwards.
TEST_F(DefaultEditors, AProgramsItemAtVersionZeroAnswersUntilItIsUnregistered) {
    TuiEditDataRegisteredRepositoryItems& items = GetEditDataRegisteredRepositoryItems();
    // The repository has no owner component, so the unique_ptr with the component deleter frees it
    // when the test ends.
    const std::unique_ptr<TuiEditRepository, rtl::TComponentDeleter> repository(new TuiEditRepository(nullptr));
    // The check compares this item's pointer, so no default item can pass for it.
    TuiEditRepositoryItem* own = repository->CreateItem(TuiEditRepositoryTextItem::StaticClass());
    for (const TuiValueType* type : {static_cast<const TuiValueType*>(&TuiBooleanValueType::Instance()),
                                     static_cast<const TuiValueType*>(&TuiCurrencyValueType::Instance())}) {
        items.RegisterItem(type, 0, own);
        EXPECT_EQ(items.GetItem(type), own);
        // Unregistering with the version it was registered at removes only the program's item, as
        // the next check and the Boolean check after the loop show.
        items.UnregisterItem(type, 0);
        EXPECT_NE(items.GetItem(type), own);
    }
    // After both round trips Boolean is answered by the check box again, so unregistering restored
    // the default.
    EXPECT_EQ(PropertiesOf(TuiBooleanValueType::Instance()), &TuiCheckBoxProperties::StaticClass());
}

// Every item class of the library, made by its name as a form names it, with the properties class it edits with.
TEST_F(DefaultEditors, EveryItemClassIsMadeByName) {
    // Each item class's name is paired with the properties class name it must create, both looked
    // up as strings the way form data names them.
    const struct {
        const char16_t* Item;
        const char16_t* Properties;
    } cases[] = {
        {u"TuiEditRepositoryTextItem", u"TuiTextEditProperties"},
        {u"TuiEditRepositoryButtonItem", u"TuiButtonEditProperties"},
        {u"TuiEditRepositoryComboBoxItem", u"TuiComboBoxProperties"},
        {u"TuiEditRepositoryMaskItem", u"TuiMaskEditProperties"},
        {u"TuiEditRepositoryPopupItem", u"TuiPopupEditProperties"},
        {u"TuiEditRepositoryCurrencyItem", u"TuiCurrencyEditProperties"},
        {u"TuiEditRepositoryCheckBoxItem", u"TuiCheckBoxProperties"},
        {u"TuiEditRepositoryMemoItem", u"TuiMemoProperties"},
        {u"TuiEditRepositoryImageItem", u"TuiImageProperties"},
        {u"TuiEditRepositoryMRUItem", u"TuiMRUEditProperties"},
        {u"TuiEditRepositoryHyperLinkItem", u"TuiHyperLinkEditProperties"},
        {u"TuiEditRepositoryCalcItem", u"TuiCalcEditProperties"},
        {u"TuiEditRepositoryDateItem", u"TuiDateEditProperties"},
        {u"TuiEditRepositoryImageComboBoxItem", u"TuiImageComboBoxProperties"},
        {u"TuiEditRepositoryBlobItem", u"TuiBlobEditProperties"},
        {u"TuiEditRepositorySpinItem", u"TuiSpinEditProperties"},
        {u"TuiEditRepositoryTimeItem", u"TuiTimeEditProperties"},
        {u"TuiEditRepositoryRadioGroupItem", u"TuiRadioGroupProperties"},
    };
    // The class is found by name only while the unit is initialized, since the shut-down test
    // shows finalizing unregisters the classes.
    const rtl::TMetaclass* repositoryClass = rtl::GetClass(u"TuiEditRepository");
    ASSERT_NE(repositoryClass, nullptr);
    EXPECT_NE(rtl::GetClass(u"TuiEditRepositoryItem"), nullptr);
    // CreateInstance returns the base type, so the cast is needed to reach CreateItem.
    const std::unique_ptr<TuiEditRepository, rtl::TComponentDeleter> repository(
        static_cast<TuiEditRepository*>(repositoryClass->CreateInstance(nullptr)));
    for (const auto& [itemName, propertiesName] : cases) {
        // SCOPED_TRACE names the item on any failure inside this iteration.
        SCOPED_TRACE(test_support::Utf8(itemName));
        const rtl::TMetaclass* itemClass = rtl::GetClass(itemName);
        // ASSERT_NE returns from the whole test body, so one unknown name ends the test before
        // CreateItem is called with it.
        ASSERT_NE(itemClass, nullptr);
        const TuiEditRepositoryItem* item = repository->CreateItem(*itemClass);
        // The class name is compared as a string view, so the check holds even if the properties
        // class is registered under another metaclass object.
        EXPECT_EQ(item->Properties().ClassType().ClassName(), rtl::UnicodeStringView(propertiesName));
    }
}

// A plain TEST so that it controls the unit's initialize and finalize calls itself; they nest like
// a count.
TEST(DefaultEditorsUnit, ShutDownTakesTheItemsAndTheClassesAway) {
    InitializeDefaultEditorsUnit();
    InitializeDefaultEditorsUnit();
    // This inner finalize only matches the second initialize, so the registrations must survive
    // it.
    FinalizeDefaultEditorsUnit();
    EXPECT_NE(GetEditDataRegisteredRepositoryItems().GetDefaultItem(), nullptr) << "the inner shut-down keeps them";
    // The outer finalize takes the default item, the per-type items and the registered class names
    // away.
    FinalizeDefaultEditorsUnit();
    EXPECT_EQ(GetEditDataRegisteredRepositoryItems().GetDefaultItem(), nullptr);
    EXPECT_EQ(GetEditDataRegisteredRepositoryItems().GetItem(&TuiBooleanValueType::Instance()), nullptr);
    EXPECT_EQ(rtl::GetClass(u"TuiEditRepositoryCheckBoxItem"), nullptr);
}

// Asked as any editor: whether the user may type the text freely. The text editors answer by their own rules (a
// mask, a password, a fixed list); an editor without a text field answers no.
TEST(EditableTextField, EachEditorAnswersByItsOwnRules) {
    auto form = ui_test::CreateTestForm();
    auto* masked = new TuiMaskEdit(form.get());
    auto* memo = new TuiMemo(form.get());
    auto* mru = new TuiMRUEdit(form.get());
    auto* password = new TuiTextEdit(form.get());
    auto* checkBox = new TuiCheckBox(form.get());
    // The password editor is a plain text edit until its echo mode is set, so all four start out
    // freely editable.
    const std::vector<TuiCustomEdit*> textEditors{masked, memo, mru, password};
    for (size_t i = 0; i < textEditors.size(); ++i) {
        EXPECT_TRUE(textEditors[i]->IsEditableTextField()) << i;
    }
    // The check box is asked through the base class, which answers no for an editor without a text
    // field.
    EXPECT_FALSE(static_cast<TuiCustomEdit*>(checkBox)->IsEditableTextField());
    masked->GetMaskProperties().SetEditMask(u"000;1;_");
    memo->MemoProperties().SetReadOnly(true);
    mru->MRUEditProperties().SetDropDownListStyle(lsFixedList);
    password->GetTextProperties().SetEchoMode(eemPassword);
    for (size_t i = 0; i < textEditors.size(); ++i) {
        EXPECT_FALSE(textEditors[i]->IsEditableTextField()) << i << " after its restriction";
    }
}

} // namespace
} // namespace ui
