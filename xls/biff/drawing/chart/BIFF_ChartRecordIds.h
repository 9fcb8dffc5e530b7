/*
 * Gives names to the record ids of a chart substream. The chart tree and the chart model compare
 * these ids against record ids while they walk a tree. The root of a chart tree carries
 * ChartRecordRoot, an id that no record in a stream has, so the root is never confused with a real
 * record.
 */
#pragma once
// The record ids of a chart substream (MS-XLS 2.3, chart sheet substream ABNF in 2.1.7.20.1) that the chart tree and
// the chart model look at. The chart tree root has an id no record has.

#include <cstdint>

namespace xls {

// The id of the tree's root, not of any record read from a stream.
inline constexpr uint16_t ChartRecordRoot = 0xFFFA;
inline constexpr uint16_t ChartRecordEOF = 0x000A;
inline constexpr uint16_t ChartRecordContinue = 0x003C;
// TDrwChart::Load takes a root whose first child is BOF as a whole substream and looks for CHART
// inside it.
inline constexpr uint16_t ChartRecordBOF = 0x0809;
inline constexpr uint16_t ChartRecordChart = 0x1002;
inline constexpr uint16_t ChartRecordSeries = 0x1003;
// A DATAFORMAT with xi 0xFFFF is a series' default data point; any other xi is a single point.
inline constexpr uint16_t ChartRecordDataFormat = 0x1006;
inline constexpr uint16_t ChartRecordLineFormat = 0x1007;
inline constexpr uint16_t ChartRecordMarkerFormat = 0x1009;
inline constexpr uint16_t ChartRecordAreaFormat = 0x100A;
inline constexpr uint16_t ChartRecordPieFormat = 0x100B;
inline constexpr uint16_t ChartRecordAttachedLabel = 0x100C;
inline constexpr uint16_t ChartRecordSeriesText = 0x100D;
inline constexpr uint16_t ChartRecordChartFormat = 0x1014;
inline constexpr uint16_t ChartRecordLegend = 0x1015;
inline constexpr uint16_t ChartRecordBar = 0x1017;
inline constexpr uint16_t ChartRecordLine = 0x1018;
inline constexpr uint16_t ChartRecordPie = 0x1019;
inline constexpr uint16_t ChartRecordArea = 0x101A;
inline constexpr uint16_t ChartRecordScatter = 0x101B;
inline constexpr uint16_t ChartRecordAxis = 0x101D;
inline constexpr uint16_t ChartRecordTick = 0x101E;
inline constexpr uint16_t ChartRecordValueRange = 0x101F;
inline constexpr uint16_t ChartRecordCatSerRange = 0x1020;
inline constexpr uint16_t ChartRecordDefaultText = 0x1024;
inline constexpr uint16_t ChartRecordText = 0x1025;
inline constexpr uint16_t ChartRecordFontX = 0x1026;
inline constexpr uint16_t ChartRecordObjectLink = 0x1027;
inline constexpr uint16_t ChartRecordFrame = 0x1032;
// In the stream, BEGIN and END bracket the children of the record before them.
inline constexpr uint16_t ChartRecordBegin = 0x1033;
inline constexpr uint16_t ChartRecordEnd = 0x1034;
inline constexpr uint16_t ChartRecordChart3D = 0x103A;
inline constexpr uint16_t ChartRecordRadar = 0x103E;
inline constexpr uint16_t ChartRecordSurf = 0x103F;
inline constexpr uint16_t ChartRecordRadarArea = 0x1040;
inline constexpr uint16_t ChartRecordAxisParent = 0x1041;
inline constexpr uint16_t ChartRecordShtProps = 0x1044;
// SERTOCRT names the chart group index that draws a series; ChartGroupKinds counts series per
// group by it.
inline constexpr uint16_t ChartRecordSerToCrt = 0x1045;
inline constexpr uint16_t ChartRecordPos = 0x104F;
inline constexpr uint16_t ChartRecordAI = 0x1051;
inline constexpr uint16_t ChartRecordChart3DBarShape = 0x105F;
inline constexpr uint16_t ChartRecordFBI = 0x1060;
inline constexpr uint16_t ChartRecordBopPop = 0x1061;
inline constexpr uint16_t ChartRecordGelFrame = 0x1066;

} // namespace xls
