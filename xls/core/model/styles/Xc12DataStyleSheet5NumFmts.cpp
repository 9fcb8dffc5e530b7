#include "xls/core/model/styles/Xc12DataStyleSheet5NumFmts.h"

#include "xls/core/base/XLSUtils.h"

namespace xls {

namespace {

// The built-in formats that have a text; the other ids up to 49 have none.
struct TBuiltInFormat {
    int32_t Id;
    rtl::UnicodeStringView Text;
};

// clang-format off
constexpr TBuiltInFormat BuiltInFormats[] = {
    {1, u"0"}, {2, u"0.00"}, {3, u"#,##0"}, {4, u"#,##0.00"}, {9, u"0%"}, {10, u"0.00%"}, {11, u"0.00E+00"},
    {12, u"# ?/?"}, {13, u"# \?\?/\?\?"}, {14, u"m/d/yy"}, {15, u"d-mmm-y"}, {16, u"d-mmm"}, {17, u"mmmm-yy"},
    {18, u"h:mm AM/PM"}, {19, u"h:mm:ss AM/PM"}, {20, u"h:mm"}, {21, u"h:mm:SS"}, {22, u"m/d/yy h:mm"},
    {37, u"_(#,##0_);(#,##0)"}, {38, u"_(#,##0_);[Red](#,##0)"}, {39, u"_(#,##0.00_);(#,##0.00)"},
    {40, u"_(#,##0.00_);[Red](#,##0.00)"}, {45, u"mm:ss"}, {46, u"[h]:mm:ss"}, {47, u"mm:ss.0"},
    {48, u"##0.0E+0"}, {49, u"@"},
};
// clang-format on

// The formats of the short date and of the East Asian dates and times as a Chinese spreadsheet program shows them.
constexpr TBuiltInFormat ChineseBuiltInFormats[] = {
    {14, u"yyyy/m/d"},
    {22, u"yyyy/m/d h:mm"},
    {27, u"yyyy\"年\"m\"月\""},
    {28, u"m\"月\"d\"日\""},
    {29, u"m\"月\"d\"日\""},
    {30, u"m-d-yy"},
    {31, u"yyyy\"年\"m\"月\"d\"日\""},
    {32, u"h\"时\"mm\"分\""},
    {33, u"h\"时\"mm\"分\"ss\"秒\""},
    {34, u"上午/下午h\"时\"mm\"分\""},
    {35, u"上午/下午h\"时\"mm\"分\"ss\"秒\""},
    {36, u"yyyy\"年\"m\"月\""},
    {50, u"yyyy\"年\"m\"月\""},
    {51, u"m\"月\"d\"日\""},
    {52, u"yyyy\"年\"m\"月\""},
    {53, u"m\"月\"d\"日\""},
    {54, u"m\"月\"d\"日\""},
    {55, u"上午/下午h\"时\"mm\"分\""},
    {56, u"上午/下午h\"时\"mm\"分\"ss\"秒\""},
    {57, u"yyyy\"年\"m\"月\""},
    {58, u"m\"月\"d\"日\""},
};

} // namespace

rtl::UnicodeStringView ChineseBuiltInFormatText(int32_t id) {
    for (const TBuiltInFormat& format : ChineseBuiltInFormats) {
        if (format.Id == id) {
            return format.Text;
        }
    }
    return {};
}

void TXc12NumberFormat::SetText(rtl::UnicodeStringView text) {
    FText = text;
    SetHashValid(false);
}

void TXc12NumberFormat::Assign(const TXc12NumberFormat& other) {
    if (!Predefined()) {
        SetText(other.FText);
    }
}

bool TXc12NumberFormat::Equals(const TXLSStyleObject& other) const {
    const auto* format = dynamic_cast<const TXc12NumberFormat*>(&other);
    return format != nullptr && FText == format->FText;
}

void TXc12NumberFormat::DumpText(int32_t level, rtl::UnicodeString& text) const {
    text += IndentText(level);
    text += FText.empty() ? rtl::UnicodeString(u"@") : FText;
}

void TXc12NumberFormat::CalcHash() {
    // Format texts are cell-sized, far below the 1 GiB whose bytes would not fit the count.
    SetHash(static_cast<int32_t>(Crc32(FText.data(), static_cast<int32_t>(FText.size() * sizeof(char16_t)))));
    SetHashValid(true);
}

TXc12NumberFormat* TXc12NumberFormats::AddFormat(rtl::UnicodeStringView text, bool predefined) {
    TXc12NumberFormat* format = Add();
    format->SetText(text);
    format->SetPredefined(predefined);
    return format;
}

TXc12NumberFormat* TXc12NumberFormats::SetFormatAt(rtl::UnicodeStringView text, int32_t id) {
    CheckListIndex(id, MaxId + 1);
    TXc12NumberFormat* format = GrowTo(id);
    format->SetText(text);
    if (id < BuiltInCount) {
        format->FBuiltInChanged = true;
    }
    return format;
}

TXc12NumberFormat* TXc12NumberFormats::CellFormatAt(int32_t id) {
    const rtl::UnicodeStringView chinese = ChineseBuiltInFormatText(id);
    // Only the ids whose text is empty in the list: the short date keeps its built-in text.
    if (!chinese.empty() && (id >= Count() || GetItem(id)->GetText().empty())) {
        TXc12NumberFormat* format = GrowTo(id);
        format->SetText(chinese);
        return format;
    }
    return id >= 0 && id < Count() ? GetItem(id) : nullptr;
}

TXc12NumberFormat* TXc12NumberFormats::GrowTo(int32_t id) {
    while (Count() <= id) {
        Add();
    }
    return GetItem(id);
}

void TXc12NumberFormats::AddDefaults() {
    for (int32_t id = 0; id < BuiltInCount; ++id) {
        AddFormat(u"", true);
    }
    for (const TBuiltInFormat& format : BuiltInFormats) {
        GetItem(format.Id)->SetText(format.Text);
    }
}

} // namespace xls
