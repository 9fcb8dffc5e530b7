#pragma once
// How the messages of an import and an export name what they are about: a value of the list by its workbook row and
// its column caption, a field of the window by its name, and a character by itself and its code.

#include "rtl/text/StringTypes.h"

#include <cstddef>
#include <cstdint>

namespace app {

// The row given for a field of the window, which belongs to no row of the workbook.
inline constexpr int32_t NoRow = 0;

// "第" row "行“" caption "”" for a value of a product line (row as the import's messages count it, from 1);
// "“" caption "”" for a field of the window (row NoRow).
rtl::UnicodeString ValueName(int32_t row, rtl::UnicodeStringView caption);
// The start of a box of an import that names the worksheet read, "工作表“销货清单”："; empty for no name (a workbook of
// one worksheet).
rtl::UnicodeString SheetNamePrefix(rtl::UnicodeStringView sheetName);
// "中的字符“•”（U+2022）" for the character at index; a control character, which shows as nothing, by its code alone.
rtl::UnicodeString CharacterName(rtl::UnicodeStringView text, size_t index);
// "中有换行符（U+000A）" for the control character at index: a line break, a tab or another one, and its code.
rtl::UnicodeString ControlCharacterName(rtl::UnicodeStringView text, size_t index);

} // namespace app
