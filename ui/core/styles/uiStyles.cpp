/*
 * Styles, their repository and the repository side of style sheets. A style holds a bitmap, two
 * colours, a font and the set of values assigned; every setter or change handler updates that set
 * and calls NotifyChanged, which tells every attached IuiStyleClient, such as a style set. A
 * repository lists its styles and sheets, and MoveMember keeps each of them at most once in one
 * repository's list. Because every style and sheet leaves the list in its destructor, the
 * repository can free them one by one from the back.
 */
#include "ui/core/styles/uiStyles.h"

#include "rtl/core/ClassRegistry.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "ui/core/geometry/uiArithmetic.h"
#include "ui/core/graphics/uiGraphicsUnit.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>

namespace ui {

namespace {

// component as a repository: nullptr stays nullptr, another class is the invalid-cast error.
TuiStyleRepository* AsRepository(rtl::TComponent* component) {
    if (!component) {
        return nullptr;
    }
    auto* repository = dynamic_cast<TuiStyleRepository*>(component);
    if (!repository) {
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    return repository;
}

// A new component of componentClass owned by owner, as a T; the invalid-cast error (the component freed) when it is
// no T.
template <class T>
T& CreateAs(const rtl::TMetaclass& componentClass, rtl::TComponent* owner) {
    rtl::TComponent* component = rtl::TComponent::Create(componentClass, owner);
    auto* typed = dynamic_cast<T*>(component);
    if (!typed) {
        rtl::TComponent::Free(component);
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    return *typed;
}

} // namespace

template <class TMember>
void TuiStyleRepository::MoveMember(TMember* member, TuiStyleRepository*& current, TuiStyleRepository* next,
                                    std::vector<TMember*> TuiStyleRepository::*list) {
    // Moving to the same repository does nothing.
    if (next == current) {
        return;
    }
    if (current) {
        std::vector<TMember*>& members = current->*list;
        // Erase-remove drops every occurrence from the old list.
        members.erase(std::remove(members.begin(), members.end(), member), members.end());
    }
    current = next;
    // The search before push_back keeps the member in the list once.
    if (current && std::find((current->*list).begin(), (current->*list).end(), member) == (current->*list).end()) {
        (current->*list).push_back(member);
    }
}

// TuiCustomStyle

TuiCustomStyle::~TuiCustomStyle() {
    // A style deleted without Free still lets its watchers go.
    TuiCustomStyle::BeforeDestruction();
    // Leaving the list lets the repository's freeing loop end and leaves it no pointer to a freed
    // style.
    SetRepository(nullptr);
}

void TuiCustomStyle::NotifyChanged() {
    FWatchers.ForEachFromLast([this](IuiStyleClient* watcher) { watcher->StyleChanged(this); });
}

void TuiCustomStyle::AttachListener(IuiStyleClient* watcher) {
    FWatchers.Add(watcher);
}

void TuiCustomStyle::DetachListener(IuiStyleClient* watcher) {
    FWatchers.Remove(watcher);
}

void TuiCustomStyle::SetRepository(TuiStyleRepository* repository) {
    TuiStyleRepository::MoveMember(this, FRepository, repository, &TuiStyleRepository::FStyles);
}

rtl::TComponent* TuiCustomStyle::GetParentComponent() const {
    return FRepository;
}

void TuiCustomStyle::SetParentComponent(rtl::TComponent* component) {
    if (!ComponentState().Contains(rtl::TComponentState::csLoading)) {
        SetRepository(AsRepository(component));
    }
}

void TuiCustomStyle::BeforeDestruction() {
    TComponent::BeforeDestruction();
    // A TuiCustomStyles hearing StyleGoing deletes each item holding this style and so detaches
    // itself.
    while (IuiStyleClient* watcher = FWatchers.Last()) {
        watcher->StyleGoing(this);
        // A watcher that did not detach itself is dropped, so the loop ends.
        FWatchers.Remove(watcher);
    }
}

// TuiStyle

TuiStyle::TuiStyle(rtl::TComponent* owner)
    : TuiCustomStyle(owner), FBitmap(std::make_unique<vcl::TBitmap>()), FFont(std::make_unique<vcl::TFont>()) {
    // These handlers keep the assigned values in step with the bitmap and the font.
    FBitmap->SetOnChange([this](rtl::TObject*) { BitmapChanged(); });
    FFont->SetOnChange([this](rtl::TObject*) { FontChanged(); });
}

TuiStyle::~TuiStyle() {
    // Cleared so that no change event reaches this style after its destructor body.
    FBitmap->SetOnChange(nullptr);
    FFont->SetOnChange(nullptr);
}

void TuiStyle::Assign(const rtl::TPersistent* source) {
    const auto* style = dynamic_cast<const TuiStyle*>(source);
    if (!style) {
        TuiCustomStyle::Assign(source);
        return;
    }
    // SetAssignedValues comes last, so the source's set wins over what the setters derived. For
    // example, FontChanged always adds svFont, but a source without svFont removes it again.
    SetBitmap(style->FBitmap.get());
    SetColor(style->FColor);
    SetFont(*style->FFont);
    SetTextColor(style->FTextColor);
    SetAssignedValues(style->FAssignedValues);
}

void TuiStyle::ResetValues() {
    // The handler is held off while the bitmap is cleared, so only the single NotifyChanged at the
    // end goes out.
    FBitmap->SetOnChange(nullptr);
    FBitmap->Assign(nullptr);
    FBitmap->SetOnChange([this](rtl::TObject*) { BitmapChanged(); });
    FAssignedValues = {};
    FColor = vcl::clDefault;
    FTextColor = vcl::clDefault;
    NotifyChanged();
}

void TuiStyle::Loaded() {
    TuiCustomStyle::Loaded();
    if (Repository()) {
        // After loading, font heights are scaled from the repository's stored resolution to the
        // screen's.
        FFont->SetHeight(Repository()->ScaleFontHeight(FFont->Height()));
    }
}

bool TuiStyle::HasAssignedValue(const TuiStyle* style, TuiStyleValue value) {
    // A null style counts as assigning nothing.
    return style && style->FAssignedValues.Contains(value);
}

void TuiStyle::SetAssignedValues(TuiStyleValues values) {
    if (values != FAssignedValues) {
        FAssignedValues = values;
        NotifyChanged();
    }
}

void TuiStyle::SetColor(vcl::TColor color) {
    SetColorValue(FColor, color, svColor);
}

void TuiStyle::SetTextColor(vcl::TColor color) {
    SetColorValue(FTextColor, color, svTextColor);
}

void TuiStyle::SetColorValue(vcl::TColor& field, vcl::TColor color, TuiStyleValue value) {
    if (color == field) {
        return;
    }
    field = color;
    // clDefault means unset; for example, SetColor(clDefault) drops svColor.
    if (color == vcl::clDefault) {
        FAssignedValues.Exclude(value);
    } else {
        FAssignedValues.Include(value);
    }
    NotifyChanged();
}

void TuiStyle::SetBitmap(const vcl::TBitmap* bitmap) {
    // Watchers hear of this only through the bitmap's OnChange handler.
    FBitmap->Assign(bitmap);
}

void TuiStyle::SetFont(const vcl::TFont& font) {
    FFont->Assign(&font);
}

void TuiStyle::BitmapChanged() {
    if (FBitmap->Empty()) {
        FAssignedValues.Exclude(svBitmap);
    } else {
        FAssignedValues.Include(svBitmap);
    }
    NotifyChanged();
}

void TuiStyle::FontChanged() {
    // Any font change marks the font assigned, even a change back to default values.
    FAssignedValues.Include(svFont);
    NotifyChanged();
}

// TuiStyleRepository

TuiStyleRepository::~TuiStyleRepository() {
    // Each style and sheet leaves the lists as it goes.
    while (!FStyles.empty()) {
        // Each style's destructor takes it out of FStyles, so back() moves on.
        rtl::TComponent::Free(FStyles.back());
    }
    while (!FStyleSheets.empty()) {
        rtl::TComponent::Free(FStyleSheets.back());
    }
}

TuiCustomStyle& TuiStyleRepository::AddStyleOwned(const rtl::TMetaclass& styleClass, rtl::TComponent* owner) {
    auto& style = CreateAs<TuiCustomStyle>(styleClass, owner);
    style.SetRepository(this);
    return style;
}

TuiCustomStyleSheet& TuiStyleRepository::AddStyleSheetOwned(const rtl::TMetaclass& sheetClass, rtl::TComponent* owner) {
    auto& sheet = CreateAs<TuiCustomStyleSheet>(sheetClass, owner);
    sheet.SetRepository(this);
    return sheet;
}

void TuiStyleRepository::DefineProperties(rtl::TFiler& filer) {
    TComponent::DefineProperties(filer);
    // Writes the current screen resolution, from which Loaded later scales font heights; the value
    // is stored only when the filer has no ancestor.
    filer.DefineProperty(
        u"PixelsPerInch", [this](rtl::TReader& reader) { SetPixelsPerInch(reader.ReadInteger()); },
        [](rtl::TWriter& writer) { writer.WriteInteger(GetScreenDPI().Y); }, filer.Ancestor() == nullptr);
}

int32_t TuiStyleRepository::ScaleFontHeight(int32_t height) const {
    return ScaleFontHeight(height, GetScreenDPI().Y);
}

int32_t TuiStyleRepository::ScaleFontHeight(int32_t height, int32_t screenPixelsPerInch) const {
    // A resolution of 0 or below, as a damaged form may hold, would divide the heights or turn them over.
    if (!FScalable || FPixelsPerInch <= 0 || screenPixelsPerInch == FPixelsPerInch) {
        return height;
    }
    // For example, a height of 12 stored at 96 and shown at 144 becomes 12 * 144 / 96 = 18.
    return MulDiv(height, screenPixelsPerInch, FPixelsPerInch);
}

void TuiStyleRepository::GetChildren(const std::function<void(rtl::TComponent*)>& callback,
                                     rtl::TComponent* root) const {
    for (TuiCustomStyle* style : FStyles) {
        // Reports only children owned by root.
        if (style->Owner() == root) {
            callback(style);
        }
    }
    for (TuiCustomStyleSheet* sheet : FStyleSheets) {
        if (sheet->Owner() == root) {
            callback(sheet);
        }
    }
}

// TuiCustomStyleSheet: the repository side

void TuiCustomStyleSheet::SetRepository(TuiStyleRepository* repository) {
    TuiStyleRepository::MoveMember(this, FRepository, repository, &TuiStyleRepository::FStyleSheets);
}

rtl::TComponent* TuiCustomStyleSheet::GetParentComponent() const {
    return FRepository;
}

void TuiCustomStyleSheet::SetParentComponent(rtl::TComponent* component) {
    if (!ComponentState().Contains(rtl::TComponentState::csLoading)) {
        SetRepository(AsRepository(component));
    }
}

void InitializeStylesUnit() {
    rtl::RegisterClasses({&TuiStyle::StaticClass()});
}

void FinalizeStylesUnit() {
    rtl::UnRegisterClass(TuiStyle::StaticClass());
}

} // namespace ui
