// The stored-object base of a grid view: its name, "Version" and the stored-property events.

#include "rtl/variants/Variant.h"
#include "rtl/variants/VariantConversions.h"
#include "ui/grid/view/uiCustomGridView.h"

namespace ui {

namespace {

// Every view lists this property and answers it itself; the stored-property events never see it.
constexpr char16_t StoredVersionName[] = u"Version";
// The layout this view writes.
constexpr int32_t CurrentStoredVersion = 1;

} // namespace

rtl::UnicodeString TuiCustomGridView::GetStoredObjectName() const {
    // An explicit storing name wins, and an empty one falls back to the component name.
    return FStoringName.empty() ? rtl::UnicodeString(Name()) : FStoringName;
}

void TuiCustomGridView::GetStoredProperties(std::vector<rtl::UnicodeString>& names) {
    // Version always comes first, ahead of any names the handler appends.
    names.emplace_back(StoredVersionName);
    if (FOnGetStoredProperties) {
        FOnGetStoredProperties(*this, names);
    }
}

void TuiCustomGridView::GetStoredPropertyValue(rtl::UnicodeStringView name, rtl::Variant& value) {
    // Any other name goes to the handler, and value stays untouched when no handler is set.
    if (name == StoredVersionName) {
        value = CurrentStoredVersion;
        return;
    }
    if (FOnGetStoredPropertyValue) {
        FOnGetStoredPropertyValue(*this, name, value);
    }
}

void TuiCustomGridView::SetStoredPropertyValue(rtl::UnicodeStringView name, const rtl::Variant& value) {
    if (name == StoredVersionName) {
        // The restored version is kept as an integer in FStoredVersion, while writing always
        // reports CurrentStoredVersion.
        FStoredVersion = rtl::VarToInteger(value);
        return;
    }
    if (FOnSetStoredPropertyValue) {
        FOnSetStoredPropertyValue(*this, name, value);
    }
}

rtl::TObject* TuiCustomGridView::CreateStoredChild(rtl::UnicodeStringView /*className*/,
                                                   rtl::UnicodeStringView /*name*/) {
    // The base view creates no stored children, so every className and name gives nullptr.
    return nullptr;
}

void TuiCustomGridView::StoredChildCreated(rtl::TObject* object, rtl::UnicodeStringView name) {
    // A restored component takes its stored name only when the view has no storing name of its
    // own. Objects that are not components are only initialised.
    if (auto* component = dynamic_cast<rtl::TComponent*>(object); component && FStoringName.empty()) {
        component->SetName(name);
    }
    DoInitStoredObject(object);
}

void TuiCustomGridView::DeleteStoredChild(rtl::UnicodeStringView /*name*/, rtl::TObject* object) {
    // The object handed in is deleted here, so the caller must not use it afterwards.
    delete object;
}

void TuiCustomGridView::GetStoredChildren(std::vector<TuiGridStoredChild>& /*children*/) {}

void TuiCustomGridView::AfterRestoring() {
    RestoringFinished();
}

void TuiCustomGridView::DoInitStoredObject(rtl::TObject* object) {
    if (object && FOnInitStoredObject) {
        FOnInitStoredObject(*this, object);
    }
}

void TuiCustomGridView::AssignStoredEvents(const TuiCustomGridView& source) {
    // The three setters each call Changed(0), but the init-object handler is copied directly,
    // without a change notice.
    SetOnGetStoredProperties(source.FOnGetStoredProperties);
    SetOnGetStoredPropertyValue(source.FOnGetStoredPropertyValue);
    SetOnSetStoredPropertyValue(source.FOnSetStoredPropertyValue);
    FOnInitStoredObject = source.FOnInitStoredObject;
}

void TuiCustomGridView::SetOnGetStoredProperties(TuiGridViewGetStoredPropertiesEvent handler) {
    FOnGetStoredProperties = std::move(handler);
    Changed(0);
}

void TuiCustomGridView::SetOnGetStoredPropertyValue(TuiGridViewGetStoredPropertyValueEvent handler) {
    FOnGetStoredPropertyValue = std::move(handler);
    Changed(0);
}

void TuiCustomGridView::SetOnSetStoredPropertyValue(TuiGridViewSetStoredPropertyValueEvent handler) {
    FOnSetStoredPropertyValue = std::move(handler);
    Changed(0);
}

} // namespace ui
