#pragma once
// Dates and times as a workbook's number formats show them. A spreadsheet keeps a date as a number of days (a serial
// number) and shows it through the cell's number format; a format is a date or time format when its first section
// has date or time codes (y, m, d, h, s, the elapsed [h], [m], [s], and the Chinese weekday aaa). A date typed into a
// text column of a sales list is taken as the text the user sees, not as its serial number.

#include "rtl/text/StringTypes.h"

#include <optional>

namespace app {

// Whether the first section of format shows a date or a time.
bool IsDateOrTimeFormat(rtl::UnicodeStringView format);
// The serial number as the first section of format shows it. Serials count days from 1900-01-01 as day 1, with the
// 29 February 1900 that spreadsheet programs count as day 60, or with date1904 from 1904-01-01 as day 0. nullopt
// when the format is no date or time format, or the serial is no date (below 0 or past 9999-12-31).
std::optional<rtl::UnicodeString> FormatDateSerial(double serial, rtl::UnicodeStringView format, bool date1904);

} // namespace app
