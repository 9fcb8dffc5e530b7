/*
 * Lays out a BLOB editor's value for painting. ApplyDisplayValue chooses between an icon index and
 * the inherited text in the view info. Calculate centres the icon in the client rectangle and sets
 * the text flags. ApplyDisplayValue resolves an automatic kind before it reads the kind, so the
 * icon comes from the resolved kind. Both methods do their own work only when the view info is a
 * TuiBlobEditViewInfo; for a plain one they stop after the base class's step, or before any step
 * of their own.
 */
#include "ui/editors/dropdown/blob/uiBlobEditViewData.h"

#include "ui/core/text/uiTextLayout.h"
#include "ui/data/values/uiVariants.h"
#include "ui/editors/dropdown/blob/uiBlobEditProperties.h"
#include "ui/editors/dropdown/blob/uiBlobEditViewInfo.h"
#include "vcl/imagelists/ImageList.h"

namespace ui {

namespace {

// The empty-value icon of each kind; the icon with data follows it.
int32_t EmptyIconIndex(TuiBlobEditKind kind) {
    // Each icon with data sits right after its empty icon, so callers add 1 for a value with data;
    // bekAuto gives -1, which means no icon.
    switch (kind) {
    case bekMemo:
        return 2;
    case bekPict:
        return 4;
    case bekOle:
        return 6;
    case bekBlob:
        return 0;
    case bekAuto:
        break;
    }
    return -1;
}

// Single-line text with the value 1 in the vertical-alignment field. PrepareTextOutput starts from
// these flags and may add an end ellipsis.
constexpr uint32_t BlobTextFlags = tlSingleLine | (1u << tlVertAlignShift) | tefAlwaysSet;

} // namespace

TuiCustomBlobEditProperties& TuiBlobEditViewData::BlobProperties() const {
    return static_cast<TuiCustomBlobEditProperties&>(Properties());
}

void TuiBlobEditViewData::Calculate(TuiCanvas& canvas, const vcl::TRect& bounds, bool keepPressed,
                                    TuiCustomEditViewInfo& viewInfo, vcl::TShiftState shift,
                                    std::optional<vcl::TMouseButton> button, vcl::TPoint mousePos) {
    // The base layout runs first; the icon is then placed in the ClientRect it leaves.
    TuiCustomDropDownEditViewData::Calculate(canvas, bounds, keepPressed, viewInfo, shift, button, mousePos);
    // Measuring calculates a plain view info.
    auto* blobInfo = dynamic_cast<TuiBlobEditViewInfo*>(&viewInfo);
    if (blobInfo == nullptr) {
        return;
    }
    TuiBlobEditViewInfo& info = *blobInfo;
    const vcl::TCustomImageList& images = BlobImages();
    const vcl::TRect& client = info.ClientRect;
    // Example: client Left 10 and width 40 with 16-pixel icons gives left 10 + 12 = 22. An icon
    // larger than the client gets a negative offset and overhangs; DrawIcon clips it.
    const int32_t left = client.Left + (client.Width() - images.Width()) / 2;
    const int32_t top = client.Top + (client.Height() - images.Height()) / 2;
    info.IconRect = {left, top, left + images.Width(), top + images.Height()};
    // The text flags are set under every paint style, including bpsIcon.
    PrepareTextOutput(canvas, info);
}

// An unresolved automatic kind has no icon of its own: the cell shows nothing rather than another kind's icon.
void TuiBlobEditViewData::ApplyDisplayValue(TuiCanvas& canvas, const rtl::Variant& value,
                                            TuiCustomEditViewInfo& viewInfo) {
    TuiCustomBlobEditProperties& properties = BlobProperties();
    // The kind must be resolved before it is read below; a kind that stays bekAuto gives IconIndex
    // -1 and, with the text cleared, nothing is drawn.
    properties.ResolveAutoBlobKind();
    auto* blobInfo = dynamic_cast<TuiBlobEditViewInfo*>(&viewInfo);
    if (blobInfo == nullptr) {
        return;
    }
    TuiBlobEditViewInfo& info = *blobInfo;
    // Text styles let the base class fill in the text; -1 makes PaintContent draw that text rather
    // than an icon.
    if (properties.BlobPaintStyle() != TuiBlobPaintStyle::bpsIcon) {
        TuiCustomDropDownEditViewData::ApplyDisplayValue(canvas, value, viewInfo);
        info.IconIndex = -1;
        return;
    }
    // Under bpsIcon any earlier text is dropped and the layout is marked for recalculation, so
    // stale text is never painted.
    info.Text.clear();
    info.TextLayout.Done = false;
    const int32_t empty = EmptyIconIndex(properties.BlobEditKind());
    // Example: a memo with data gives 2 + 1 = 3, and a blank memo gives 2.
    info.IconIndex = empty == -1 ? -1 : empty + (IsBlankVariant(value) ? 0 : 1);
}

rtl::UnicodeString TuiBlobEditViewData::GetDisplayText(const rtl::Variant& value) {
    return GetBlobText(value, BlobProperties(), false);
}

void TuiBlobEditViewData::PrepareTextOutput(TuiCanvas&, TuiCustomTextEditViewInfo& viewInfo) {
    viewInfo.TextFlags = BlobTextFlags;
    // A standalone editor always cuts its text with an ellipsis; a cell does so only while
    // focused.
    if (!IsInplace() || PaintOptions.Contains(epoFocused)) {
        viewInfo.TextFlags |= tlEndEllipsis;
    }
}

vcl::TSize TuiBlobEditViewData::GetContentSize(TuiCanvas& canvas, const rtl::Variant& value,
                                               const TuiEditSizeRequest& request) {
    vcl::TSize size = TuiCustomDropDownEditViewData::GetContentSize(canvas, value, request);
    // Only the width grows, by one icon width; the height stays as the base class gave it.
    if (BlobProperties().BlobPaintStyle() == TuiBlobPaintStyle::bpsIcon) {
        size.cx += BlobImages().Width();
    }
    return size;
}

} // namespace ui
