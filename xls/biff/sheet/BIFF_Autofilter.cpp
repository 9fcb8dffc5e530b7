/*
 * Parses a sheet's autofilter records into one filter per column, and removes them again together
 * with their drop-down arrows and the sheet's filter database name. ReadAutoFilter takes the arrow
 * count from the AUTOFILTERINFO body, then hands each following AUTOFILTER body to
 * TAutoFilter::Read. That method splits the body into two fixed condition blocks and then reads
 * any string characters that follow them. Filters are stored at the index of their column, so the
 * list grows with empty slots between filtered columns. Clear resets the filters, the arrows and
 * the name at once.
 */
#include "xls/biff/sheet/BIFF_Autofilter.h"

#include "xls/biff/BIFF_Limits.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/drawing/BIFF_EscherCtrlObj.h"
#include "xls/biff/formula/BIFF_Names.h"
#include "xls/biff/sheet/BIFF5Sheets.h"
#include "xls/biff/stream/BIFF_BodyCursor.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

namespace xls {

namespace {

// The built-in name of a sheet's filter database (MS-XLS 2.5.66, _FilterDatabase).
constexpr uint8_t FilterDatabaseName = 13;
// The ftCmo flag of a drop-down that the user interface made: an autofilter arrow (MS-XLS 2.5.143 fUIObj).
constexpr uint16_t AutoFilterArrowFlag = 0x0100;

// The AUTOFILTER record: its column and flags, then two DOPERs of 10 bytes each (MS-XLS 2.5.69).
constexpr int32_t DoperSize = 10;
constexpr uint8_t DoperRK = 2;
constexpr uint8_t DoperNumber = 4;
constexpr uint8_t DoperString = 6;
constexpr uint8_t DoperBoolErr = 8;
// Offset of the value inside a DOPER; byte 0 holds the value type and byte 1 the operator.
constexpr int32_t DoperValue = 2;
// Offset of a string condition's character count inside its DOPER.
constexpr int32_t DoperStringLength = 6;

// The condition of a DOPER; a string's characters follow the DOPERs and are read afterwards.
TAutoFilterCondition ConditionOf(const TBIFFBody& doper) {
    TAutoFilterCondition condition;
    condition.Operator = doper.Byte(1);
    // Any other type byte leaves Kind at afkNone with no value, so Read takes no trailing string
    // for it.
    switch (doper.Byte(0)) {
    case DoperRK:
        condition.Kind = afkNumber;
        condition.Number = DecodeRK(doper.DWord(DoperValue));
        break;
    case DoperNumber:
        condition.Kind = afkNumber;
        condition.Number = doper.Double(DoperValue);
        break;
    case DoperString:
        condition.Kind = afkString;
        break;
    case DoperBoolErr:
        // A nonzero first value byte marks an error and zero marks a Boolean; the byte after it
        // holds the Boolean or the error code.
        condition.Kind = doper.Byte(DoperValue) != 0 ? afkError : afkBoolean;
        condition.BoolErr = doper.Byte(DoperValue + 1);
        break;
    default:
        break;
    }
    return condition;
}

} // namespace

void TAutoFilter::Read(std::span<const uint8_t> body) {
    TBIFFBodyCursor cursor(BIFFRecordAutoFilter, body);
    Column = cursor.Word();
    Flags = cursor.Word();
    // Both blocks are taken before any string because the strings come after the second DOPER, in
    // condition order.
    TBIFFBody dopers[Conditions] = {TBIFFBody(cursor.Take(DoperSize)), TBIFFBody(cursor.Take(DoperSize))};
    for (int32_t i = 0; i < Conditions; ++i) {
        Condition[i] = ConditionOf(dopers[i]);
        if (Condition[i].Kind == afkString) {
            // XLUnicodeStringNoCch: the flag byte and the characters the DOPER counts.
            const uint8_t length = dopers[i].Byte(DoperStringLength);
            const std::span<const uint8_t> flag = cursor.Take(1);
            const std::span<const uint8_t> characters = cursor.Take(FlaggedCharacterBytes(flag[0], length));
            // The span starts at the flag byte and covers it plus the character bytes, which Take
            // returned next to it in body.
            Condition[i].Text = UnicodeBodyToWide({flag.data(), characters.size() + 1}, length);
        }
    }
}

const TAutoFilter* TAutoFilters::GetItem(int32_t index) const {
    // An index outside 0..Count()-1 raises before the vector is touched.
    CheckListIndex(index, Count());
    return FFilters[static_cast<size_t>(index)].get();
}

void TAutoFilters::Clear() {
    // Runs backwards so that deleting an item does not shift the items still to be visited.
    for (int32_t i = FDropDowns.Count() - 1; i >= 0; --i) {
        // Only combo boxes carrying the user-interface flag are removed; other drop-downs on the
        // sheet stay.
        if ((FDropDowns.GetItem(i).Control().ObjectFlags() & AutoFilterArrowFlag) != 0) {
            FDropDowns.Delete(i);
        }
    }
    FFilters.clear();
    FDropDownCount = 0;
    // The name's scope is passed as the sheet's index plus one, so the sheet at index 0 gives 1.
    FNames.DeleteBuiltin(FilterDatabaseName, FSheet.Index() + 1);
}

void TAutoFilters::ReadAutoFilter(TXLSStream& stream, std::vector<uint8_t>& buffer) {
    stream.ReadNextRecordOf(BIFFRecordAutoFilterInfo, buffer);
    FDropDownCount = TBIFFBody(buffer).Word(0);
    while (stream.ReadNextRecordOf(BIFFRecordAutoFilter, buffer)) {
        auto filter = std::make_unique<TAutoFilter>();
        filter->Read(buffer);
        // The column is checked before it sizes the vector, which bounds the resize below.
        if (filter->Column > BIFFMaxColumn) {
            throw EBIFFError(rtl::Format(BIFFMessages::AutoFilterColumn, {filter->Column}));
        }
        // For example, column 5 with Count() 2 resizes to 6, leaving slots 2 to 4 empty; a
        // repeated column replaces the earlier filter.
        if (filter->Column >= Count()) {
            FFilters.resize(static_cast<size_t>(filter->Column) + 1);
        }
        FFilters[filter->Column] = std::move(filter);
    }
}

} // namespace xls
