// The indexed sets of styles, the style sheets they fall back on, and the resolution of draw parameters.

#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "rtl/text/StringUtils.h"
#include "ui/core/styles/uiStyles.h"
#include "vcl/graphics/images/Bitmap.h"

#include <algorithm>

namespace ui {

namespace {

// Adds to indexes, each once, the indexes the items of sheet's set and of the sheets it falls back on define.
void CollectSheetChainIndexes(const TuiCustomStyleSheet* sheet, std::vector<int32_t>& indexes) {
    // The walk ends at a sheet with no fallback. For example, if sheet A holds indexes 1 and 3 and
    // falls back on B holding 3 and 5, indexes gains 1, 3 and 5.
    for (; sheet; sheet = sheet->Styles().StyleSheet()) {
        for (int32_t position = 0; position < sheet->Styles().Count(); ++position) {
            const int32_t index = sheet->Styles().Items(position).Index;
            // The linear search keeps each index once, so each one is notified once.
            if (std::find(indexes.begin(), indexes.end(), index) == indexes.end()) {
                indexes.push_back(index);
            }
        }
    }
}

bool IsBeingWritten(const rtl::TPersistent* persistent) {
    // Only components carry csWriting; an owner that is no component counts as not being written.
    const auto* component = dynamic_cast<const rtl::TComponent*>(persistent);
    return component && component->ComponentState().Contains(rtl::TComponentState::csWriting);
}

} // namespace

// TuiCustomStyles

TuiCustomStyles::~TuiCustomStyles() {
    // Set first so that Clear and SetStyleSheet below send no change notices and do not collect
    // the old sheet's indexes.
    FDestroying = true;
    Clear();
    // This also takes the set out of its sheet's users, so the sheet never calls back into it.
    SetStyleSheet(nullptr);
}

bool TuiCustomStyles::QueryInterface(const rtl::TGUID& iid, void** object) {
    return rtl::QueryInterfaceOf<IuiStyleClient>(this, iid, object) ||
           TuiInterfacedPersistent::QueryInterface(iid, object);
}

void TuiCustomStyles::Assign(const rtl::TPersistent* source) {
    // Only the fallback sheet is taken from the source; a source of another class leaves this set
    // unchanged.
    if (const auto* styles = dynamic_cast<const TuiCustomStyles*>(source)) {
        SetStyleSheet(styles->FStyleSheet);
    }
}

size_t TuiCustomStyles::PositionOf(int32_t index, bool& found) const {
    // FItems stays sorted by Index because SetStyleAt inserts at this position. For example, with
    // indexes 2, 5 and 9, looking for 6 gives position 2 with found false, and looking for 5 gives
    // position 1 with found true.
    const auto position = std::lower_bound(FItems.begin(), FItems.end(), index,
                                           [](const TuiCustomStylesItem& item, int32_t i) { return item.Index < i; });
    found = position != FItems.end() && position->Index == index;
    return static_cast<size_t>(position - FItems.begin());
}

TuiCustomStyle* TuiCustomStyles::FindStyle(int32_t index) const {
    bool found = false;
    const size_t position = PositionOf(index, found);
    if (found) {
        return FItems[position].Style;
    }
    // While the owner is being written, only styles held directly are reported, not those coming
    // from the sheet.
    if (!FStyleSheet || IsBeingWritten(GetOwner())) {
        return nullptr;
    }
    // Recurses down the sheet's own fallback chain.
    return FStyleSheet->Styles().FindStyle(index);
}

TuiCustomStyle* TuiCustomStyles::StyleOfInheritedForm(TuiCustomStyle* style) const {
    // Climbs to the topmost owner.
    rtl::TPersistent* root = GetOwner();
    while (root && root->GetOwner()) {
        root = root->GetOwner();
    }
    auto* rootComponent = dynamic_cast<rtl::TComponent*>(root);
    rtl::TComponent* styleOwner = style->Owner();
    // The style is kept as given unless the root is of a different class derived from the class of
    // the style's owner, such as a form inherited from the form that owns the style.
    if (!rootComponent || !styleOwner || rootComponent == styleOwner ||
        !rootComponent->ClassType().InheritsFrom(styleOwner->ClassType())) {
        return style;
    }
    // The root's component of the same name stands in for the ancestor's style; if there is none,
    // the assignment becomes nullptr.
    rtl::TComponent* namesake = rootComponent->FindComponent(style->Name());
    if (!namesake) {
        return nullptr;
    }
    auto* replacement = dynamic_cast<TuiCustomStyle*>(namesake);
    if (!replacement) {
        // A component of that name that is not a style is an error.
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    return replacement;
}

void TuiCustomStyles::SetStyleAt(int32_t index, TuiCustomStyle* style) {
    if (style && !style->Name().empty()) {
        style = StyleOfInheritedForm(style);
    }
    // FindStyle includes the fallback sheet, so a style equal to what the sheet already supplies
    // is not stored, and nullptr for an index supplied by nothing does nothing.
    if (style == FindStyle(index)) {
        return;
    }
    bool found = false;
    const size_t position = PositionOf(index, found);
    if (found) {
        if (!style) {
            DeleteItem(position);
            return;
        }
        // The slot is swapped before ReleaseStyle, so HoldsStyle no longer counts it for the old
        // style.
        TuiCustomStyle* previous = std::exchange(FItems[position].Style, style);
        ReleaseStyle(previous);
        style->AttachListener(this);
        DoChanged(index);
        return;
    }
    if (style) {
        // Inserting at the lower_bound position keeps FItems sorted.
        FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(position), {index, style});
        style->AttachListener(this);
        DoChanged(index);
    }
}

bool TuiCustomStyles::HoldsStyle(const TuiCustomStyle* style) const {
    return std::any_of(FItems.begin(), FItems.end(),
                       [style](const TuiCustomStylesItem& item) { return item.Style == style; });
}

void TuiCustomStyles::ReleaseStyle(TuiCustomStyle* style) {
    // A style held at another index still needs this set to hear of it.
    if (!HoldsStyle(style)) {
        style->DetachListener(this);
    }
}

void TuiCustomStyles::DeleteItem(size_t position) {
    // Copied before erase, and released after it, so HoldsStyle does not count the erased slot.
    const TuiCustomStylesItem item = FItems.at(position);
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(position));
    ReleaseStyle(item.Style);
    DoChanged(item.Index);
}

void TuiCustomStyles::Clear() {
    // Deleting from the end shifts no other items.
    while (!FItems.empty()) {
        DeleteItem(FItems.size() - 1);
    }
}

bool TuiCustomStyles::AcceptsSheet(const TuiCustomStyleSheet* sheet) const {
    if (!sheet) {
        return true;
    }
    // A set may not fall back on the sheet that owns it, nor on a sheet whose set is of another
    // class.
    if (sheet == FOwnerSheet || sheet->StylesClass() != ClassType()) {
        return false;
    }
    // Refuses chains that lead back to the owner sheet. For example, if B's set falls back on A,
    // A's own set may not fall back on B, because that would make A, B, A a loop. Sets owned by no
    // sheet skip the walk.
    for (const TuiCustomStyleSheet* next = sheet->Styles().StyleSheet(); FOwnerSheet && next;
         next = next->Styles().StyleSheet()) {
        if (next == FOwnerSheet) {
            return false;
        }
    }
    return true;
}

void TuiCustomStyles::SetStyleSheet(TuiCustomStyleSheet* sheet) {
    if (sheet == FStyleSheet || !AcceptsSheet(sheet)) {
        return;
    }
    std::vector<int32_t> indexes;
    if (FStyleSheet) {
        FStyleSheet->FUsers.Remove(this);
        if (!FDestroying) {
            // Indexes of both the old and the new chain change meaning; collecting both into one
            // vector notifies an index found in both only once.
            CollectSheetChainIndexes(FStyleSheet, indexes);
        }
    }
    FStyleSheet = sheet;
    if (FStyleSheet) {
        FStyleSheet->FUsers.Add(this);
        CollectSheetChainIndexes(FStyleSheet, indexes);
    }
    for (const int32_t index : indexes) {
        DoChanged(index);
    }
}

void TuiCustomStyles::DoChanged(int32_t index) {
    // No notices go out while the set is being destroyed.
    if (FDestroying) {
        return;
    }
    Changed(index);
    if (FOwnerSheet) {
        // The change passes to every set that falls back on the owner sheet, and from those
        // further down any chain of sheets.
        FOwnerSheet->DoStyleChanged(index);
    }
}

void TuiCustomStyles::StyleChanged(TuiCustomStyle* style) {
    // Indexes are gathered first, so the notices run over a copy rather than over FItems itself.
    std::vector<int32_t> indexes;
    for (const TuiCustomStylesItem& item : FItems) {
        if (item.Style == style) {
            indexes.push_back(item.Index);
        }
    }
    for (const int32_t index : indexes) {
        DoChanged(index);
    }
}

void TuiCustomStyles::StyleGoing(TuiCustomStyle* style) {
    // The scan runs backwards and checks the current size, because DeleteItem's notices may shrink
    // FItems by more than one item.
    for (size_t position = FItems.size(); position-- > 0;) {
        if (position < FItems.size() && FItems[position].Style == style) {
            DeleteItem(position);
        }
    }
}

// TuiCustomStyleSheet

TuiCustomStyleSheet::TuiCustomStyleSheet(rtl::TComponent* owner, const rtl::TMetaclass& stylesClass)
    : TuiComponent(owner), FStylesClass(stylesClass),
      FBuiltIn(ComponentState().Contains(rtl::TComponentState::csDesigning)) {
    // The styles set is created through the metaclass, with this sheet as its owner, and must be a
    // TuiCustomStyles.
    auto* styles = dynamic_cast<TuiCustomStyles*>(stylesClass.CreateInstance(this));
    if (!styles) {
        throw rtl::EInvalidCast(rtl::RtlMessages::InvalidCast);
    }
    FStyles.reset(styles);
    // This back link forwards changes to the sheet's users and lets AcceptsSheet refuse loops.
    FStyles->FOwnerSheet = this;
}

TuiCustomStyleSheet::~TuiCustomStyleSheet() {
    Destroying();
    // Each SetStyleSheet(nullptr) removes the user from FUsers, so Last eventually yields nullptr
    // and the loop ends.
    while (TuiCustomStyles* user = FUsers.Last()) {
        user->SetStyleSheet(nullptr);
    }
    SetRepository(nullptr);
    // The own set is freed only after no user still falls back on this sheet.
    FStyles.reset();
}

void TuiCustomStyleSheet::Assign(const rtl::TPersistent* source) {
    const auto* sheet = dynamic_cast<const TuiCustomStyleSheet*>(source);
    if (!sheet) {
        TuiComponent::Assign(source);
        return;
    }
    SetCaption(sheet->Caption());
    SetStyles(sheet->Styles());
}

void TuiCustomStyleSheet::DefineProperties(rtl::TFiler& filer) {
    TuiComponent::DefineProperties(filer);
    filer.DefineProperty(
        u"BuiltIn", [this](rtl::TReader& reader) { SetBuiltIn(reader.ReadBoolean()); },
        [this](rtl::TWriter& writer) { writer.WriteBoolean(FBuiltIn); }, true);
}

rtl::UnicodeString TuiCustomStyleSheet::Caption() const {
    // An empty stored caption follows the name.
    return FCaption.empty() ? Name() : FCaption;
}

void TuiCustomStyleSheet::SetCaption(rtl::UnicodeStringView caption) {
    if (caption == FCaption) {
        return;
    }
    // A caption equal to the name, ignoring case, is stored empty, so it tracks later renames. For
    // example, name Sheet1 with caption sheet1 stores empty and reads back as Sheet1.
    if (rtl::CompareText(caption, Name()) == 0) {
        FCaption.clear();
    } else {
        FCaption = caption;
    }
}

void TuiCustomStyleSheet::DoStyleChanged(int32_t index) {
    FUsers.ForEach([index](TuiCustomStyles* user) { user->DoChanged(index); });
}

// TuiStyles

TuiStyle* TuiStyles::GetStyle(int32_t index) const {
    return dynamic_cast<TuiStyle*>(FindStyle(index));
}

vcl::TBitmap* TuiStyles::GetStyleBitmap(int32_t index) const {
    TuiStyle* style = GetStyle(index);
    // Returns a bitmap only when one is flagged as assigned and is not empty.
    return TuiStyle::HasAssignedValue(style, svBitmap) && !style->Bitmap().Empty() ? &style->Bitmap() : nullptr;
}

void TuiStyles::ResolveDrawParams(int32_t index, rtl::TObject* data, const TuiStyle* explicitStyle,
                                  TuiDrawParams& params) {
    const TuiStyle* indexed = GetStyle(index);
    // For each value, the explicit style wins over the indexed one; a value neither assigns yields
    // nullptr.
    const auto source = [&](TuiStyleValue value) -> const TuiStyle* {
        if (TuiStyle::HasAssignedValue(explicitStyle, value)) {
            return explicitStyle;
        }
        return TuiStyle::HasAssignedValue(indexed, value) ? indexed : nullptr;
    };
    params = {};
    // The bitmap is looked up only when bitmaps are wanted.
    if (const TuiStyle* style = FBitmapsWanted ? source(svBitmap) : nullptr) {
        params.Bitmap = &style->Bitmap();
    }
    if (const TuiStyle* style = source(svColor)) {
        params.Color = style->Color();
    }
    if (const TuiStyle* style = source(svFont)) {
        params.Font = &style->Font();
    }
    if (const TuiStyle* style = source(svTextColor)) {
        params.TextColor = style->TextColor();
    }
    // Defaults are fetched only when something is missing. For example, with bitmaps not wanted,
    // an explicit colour and an indexed font and text colour, this returns at once.
    if (!(FBitmapsWanted && !params.Bitmap) && params.Color != vcl::clDefault && params.Font &&
        params.TextColor != vcl::clDefault) {
        return;
    }
    // Only the parts still missing are taken from the defaults.
    TuiDrawParams defaults;
    GetDefaultDrawParams(index, data, defaults);
    if (!params.Bitmap) {
        params.Bitmap = defaults.Bitmap;
    }
    if (params.Color == vcl::clDefault) {
        params.Color = defaults.Color;
    }
    if (!params.Font) {
        params.Font = defaults.Font;
    }
    if (params.TextColor == vcl::clDefault) {
        params.TextColor = defaults.TextColor;
    }
}

void TuiStyles::GetDefaultDrawParams(int32_t index, rtl::TObject* /*data*/, TuiDrawParams& params) {
    params.Bitmap = nullptr;
    // Records the highest index ever asked for, which bounds the scan in DefaultFontUpdated.
    FMaxRequestedIndex = std::max(FMaxRequestedIndex, index);
}

bool TuiStyles::UsesDefaultFont(int32_t index) const {
    return !TuiStyle::HasAssignedValue(GetStyle(index), svFont);
}

void TuiStyles::DefaultFontUpdated(const vcl::TFont* font) {
    // Indexes never asked for are not notified.
    for (int32_t index = 0; index <= FMaxRequestedIndex; ++index) {
        if (!UsesDefaultFont(index)) {
            continue;
        }
        TuiDrawParams defaults;
        GetDefaultDrawParams(index, nullptr, defaults);
        // Only indexes whose default font is the updated one are notified.
        if (defaults.Font == font) {
            DoChanged(index);
        }
    }
}

} // namespace ui
