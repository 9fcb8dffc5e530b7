#pragma once
// TuiBlobEditViewInfo: the picture of a BLOB editor's value: an icon of the kind (with or without data) centred in
// the client area, or a one-line text; the focus rectangle of a focused standalone editor whose popup is closed. It
// shows no hints.

#include "ui/editors/text/textedit/uiTextEditViewInfo.h"

#include <cstdint>

namespace ui {

class TuiBlobEditViewInfo : public TuiCustomTextEditViewInfo {
    RTL_DECLARE_CLASS(TuiBlobEditViewInfo, TuiCustomTextEditViewInfo)
public:
    void Assign(const rtl::TPersistent* source) override;
    void PaintContent(TuiCanvas& canvas) override;
    void Offset(int32_t dx, int32_t dy) override;
    bool GetHintInfoIn(TuiCanvas&, vcl::TPoint, vcl::TRect&, bool&, rtl::UnicodeString&, const vcl::TRect&) override {
        return false;
    }

    vcl::TRect IconRect;
    // An index into BlobImages(); -1: the text is drawn instead.
    int32_t IconIndex = -1;

private:
    void DrawIcon(TuiCanvas& canvas);
};

} // namespace ui
