#pragma once
// The fixed English texts of the failures of chart records and of the chart model; callers and tests compare
// against these.

namespace xls::ChartMessages {

// Reading the records of a chart substream.
inline constexpr char16_t FBIMissing[] = u"Can not find FBI";
inline constexpr char16_t BeginWithoutRecord[] = u"BEGIN record with no chart record before it";
inline constexpr char16_t EndAtTop[] = u"END record at the top level of a chart";
inline constexpr char16_t NestedTooDeep[] = u"Chart records nest deeper than %d levels";
inline constexpr char16_t FontIndexOutside[] = u"Chart font index %d is outside the %d fonts of the workbook";
inline constexpr char16_t FieldPastEnd[] = u"Chart record %.4X of %d bytes has no %d-byte field at offset %d";

// The chart model.
inline constexpr char16_t ChartMissing[] = u"Can not find CHART record.";
inline constexpr char16_t TextMissing[] = u"Excpected Chart record missing: TEXT";
inline constexpr char16_t DataFormatEmpty[] = u"DATAFORMAT has no child records";
inline constexpr char16_t StyleMissing[] = u"Chart style record is missing";
inline constexpr char16_t UnknownStyle[] = u"Unknown chart style %.4X";
inline constexpr char16_t UnknownAxis[] = u"Unknown axis type %d";
inline constexpr char16_t GelFrameNotOPT[] = u"First MSO record in Gelframe is not OPT";
inline constexpr char16_t GelFrameDamaged[] =
    u"Gelframe record of %d bytes holds an OfficeArt record that runs past it";
inline constexpr char16_t NoData[] = u"Property has no data";
inline constexpr char16_t FormulaPastEnd[] = u"AI formula of %d bytes runs past the %d bytes of its record";
inline constexpr char16_t SeriesNameTooLong[] = u"Series name of %d characters is longer than %d";

} // namespace xls::ChartMessages
