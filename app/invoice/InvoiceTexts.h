#pragma once
// The application's own texts: captions, questions and messages, as the user reads them.

namespace app::InvoiceTexts {

// The import.
inline constexpr char16_t AmountsIncludeTaxQuestion[] =
    u"开票清单Excel表格中的金额可以是【含税价】或【不含税价】，\r\n\r\n请问这开票清单中的金额是【含税价】吗？";
// The captions of the grid's columns in item order, those of the unit price and the amount for tax-inclusive amounts.
inline constexpr const char16_t* ItemCaptions[] = {
    u"序号", u"商品名称",     u"规格型号",   u"计量单位",         u"数量",       u"单价(含税)",   u"金额(含税)",
    u"税率", u"税收分类编码", u"企业自编码", u"是否使用优惠政策", u"零税率标识", u"优惠政策说明", u"差额税计算扣除额",
};
inline constexpr char16_t PriceCaptionWithoutTax[] = u"单价(不含税)";
inline constexpr char16_t AmountCaptionWithoutTax[] = u"金额(不含税)";
// "第" row "行第" column "列" and one of the two endings.
inline constexpr char16_t CellPositionRow[] = u"第";
inline constexpr char16_t CellPositionColumn[] = u"行第";
inline constexpr char16_t CellPositionEnd[] = u"列";
inline constexpr char16_t BadNumberCell[] = u"数据格式错误，请参照模板填写开票清单表格。（Float）";
inline constexpr char16_t BadTextCell[] = u"数据格式错误，请参照模板填写开票清单表格。（String）";
// A text cell holding a character that the invoice file cannot hold: "第" row "行第" column "列“" caption "”", then
// the character's name and this ending.
inline constexpr char16_t UnwritableCellEnd[] = u"不能写入开票文件（GBK编码），请修改开票清单后重新导入。";
// A rate that is no fraction from 0 to 1 (13 meant as 13 %): "第" row "行第" column "列“税率”的值“" value, then this.
inline constexpr char16_t RateOutsideFractionEnd[] =
    u"”不是有效的税率：税率写成0到1之间的小数，如13%写成0.13，请修改开票清单后重新导入。";
// A date or a time in a column of numbers: "第" row "行第" column "列“" caption "”的值“" the date as the workbook
// shows it, then this.
inline constexpr char16_t DateInNumberColumnEnd[] = u"”是日期或时间，不是数字，请修改开票清单后重新导入。";
// An Excel error value (#N/A, #REF!, a formula's error): "第" row "行第" column "列“" caption "”的值“" the error as
// Excel shows it, then this.
inline constexpr char16_t ErrorValueEnd[] = u"”是Excel的错误值（公式或引用的数据有错），请修改开票清单后重新导入。";
// A boolean (TRUE or FALSE, typed or a formula's result) where a value of the invoice belongs: "第" row "行第" column
// "列“" caption "”的值“" TRUE or FALSE, then this.
inline constexpr char16_t BooleanValueEnd[] =
    u"”是Excel的逻辑值（TRUE或FALSE），不是这一列要填写的内容，请修改开票清单后重新导入。";
// A number in a text column whose number format the program does not follow: "第" row "行第" column "列“" caption
// "”的值“" the number in the general format, then these around the format.
inline constexpr char16_t UnfollowedFormatStart[] = u"”的数字格式“";
inline constexpr char16_t UnfollowedFormatEnd[] =
    u"”不能按Excel的显示方式转为文字，请把这个单元格的数字格式改为“常规”，或把它直接输入为文字后重新导入。";
// The name of a built-in number format whose text depends on the language, which the workbook names by its number.
inline constexpr char16_t BuiltInFormatStart[] = u"内置格式";
// The formulas saved without their results, in one box: their cells "第" row "行第" column "列“" caption "”" joined
// by "、" (the first FormulaCellsNamed of them, then "等" count "个单元格"), then the ending and the advice. The
// number formulas whose saved result is 0 in a workbook that asks to be calculated when opened (which may be the
// stand-in 0 of a writer that calculates nothing) in one box of their own, with their ending.
inline constexpr char16_t UncomputedMoreStart[] = u"等";
inline constexpr char16_t UncomputedMoreEnd[] = u"个单元格";
inline constexpr char16_t UncomputedEnd[] =
    u"是公式，而这个工作簿没有保存公式的计算结果（由其他程序生成的工作簿常常如此），这些单元格没有导入。";
inline constexpr char16_t SavedZeroEnd[] =
    u"是公式，工作簿中保存的结果是0，但这个工作簿要求在打开时重新计算公式（由其他程序生成的工作簿常常如此），"
    u"保存的0不一定是公式的计算结果，这些单元格没有导入。";
inline constexpr char16_t UncomputedAdvice[] = u"\r\n\r\n请在Excel或WPS表格中打开这个工作簿并保存后重新导入。";
// A cell of a merged area below its first row: "第" row "行第" column "列“" caption "”" and this.
inline constexpr char16_t MergedCellEnd[] =
    u"在合并单元格中：合并单元格的值只属于它的第一行，这一行的值是空的。请取消合并、在每一行填写后重新导入。";
// A text that is no number where a number belongs, a number text of more digits or beyond the range a number cell
// holds, and an amount too large: "第" row "行第" column "列“" caption "”的值“" value, then one of these.
inline constexpr char16_t NotANumberInColumnEnd[] = u"”不是数字，这一列要填写数字，请修改开票清单后重新导入。";
inline constexpr char16_t TooManyDigitsEnd[] =
    u"”超过了15位有效数字（Excel的数字最多有15位有效数字），请修改开票清单后重新导入。";
inline constexpr char16_t NumberOutOfRangeEnd[] = u"”超出了Excel数字的范围，请修改开票清单后重新导入。";
inline constexpr char16_t AmountTooLargeEnd[] =
    u"”超出了金额的范围（绝对值要小于922337203685477.58），请修改开票清单后重新导入。";
// A control character inside a text: "第" row "行第" column "列“" caption "”中有" its name "（U+000A）" and this.
inline constexpr char16_t ControlCharacterStart[] = u"中有";
inline constexpr char16_t LineBreakName[] = u"换行符";
inline constexpr char16_t TabName[] = u"制表符";
inline constexpr char16_t ControlCharacterName[] = u"控制字符";
inline constexpr char16_t ControlCharacterEnd[] =
    u"，开票文件中的文字不能有换行符、制表符等控制字符（在Excel中按Alt+Enter会输入换行符），"
    u"请修改开票清单后重新导入。";
// A workbook without a visible worksheet: the beginning, the file's path, the ending.
inline constexpr char16_t NoVisibleWorksheetStart[] = u"这个工作簿中没有可见的工作表，不能导入：\r\n";
inline constexpr char16_t NoVisibleWorksheetEnd[] =
    u"\r\n\r\n请在Excel中取消隐藏存放开票清单的工作表，保存后重新导入。";
// A worksheet whose part in the file ends before its end, so that the rows after the cut are lost: the beginning,
// the sheet's name, the middle, the file's path, the ending.
inline constexpr char16_t WorksheetCutShortStart[] = u"这个工作簿已经损坏：工作表“";
inline constexpr char16_t WorksheetCutShortMiddle[] =
    u"”在文件中没有写完，后面的行读不到。为免漏开，没有导入任何数据：\r\n";
inline constexpr char16_t WorksheetCutShortEnd[] =
    u"\r\n\r\n请找回完整的工作簿（例如用生成它的程序重新保存或导出）后重新导入。";
// A workbook that could not be read: one of these beginnings, the file's path and the ending that goes with it.
inline constexpr char16_t WorkbookMissingStart[] = u"找不到文件：\r\n";
inline constexpr char16_t WorkbookMissingEnd[] = u"\r\n\r\n文件可能已被移动、改名或删除。";
inline constexpr char16_t WorkbookNotOpenedStart[] = u"无法打开文件：\r\n";
inline constexpr char16_t WorkbookNotOpenedEnd[] = u"\r\n\r\n文件可能正被其他程序独占使用，或者没有读取它的权限。";
inline constexpr char16_t WorkbookEncryptedStart[] = u"这个工作簿设置了打开密码，不能导入：\r\n";
inline constexpr char16_t WorkbookEncryptedEnd[] = u"\r\n\r\n请在Excel中取消密码并保存后重新导入。";
inline constexpr char16_t WorkbookDamagedStart[] =
    u"无法读取这个文件，它不是Excel工作簿（.xlsx或.xls），或者已经损坏：\r\n";
inline constexpr char16_t WorkbookDamagedEnd[] = u"\r\n\r\n请在Excel中打开它并另存为Excel工作簿后重新导入。";
// The rows below the row that ends the list: "第" row "行没有商品名称，清单到此为止；其下还有" count "行没有导入..."
inline constexpr char16_t RowsNotReadStart[] = u"行没有商品名称，清单到此为止；其下还有";
inline constexpr char16_t RowsNotReadEnd[] =
    u"行没有导入。\r\n\r\n如果这些行也是要开票的商品，请删除空行或填写商品名称后重新导入。";
// A first row that holds a number in the amount or rate column, as a line does, where the header belongs: "第" row
// "行应是表头（各列的标题），但它的“" caption "”是数字..."
inline constexpr char16_t HeaderMissingStart[] = u"行应是表头（各列的标题），但它的“";
inline constexpr char16_t HeaderMissingEnd[] =
    u"”是数字，像是一行商品：这个开票清单可能缺少表头行。为免漏开这一行，没有导入任何数据。\r\n\r\n"
    u"请按模板在第一行商品的上面加上表头行后重新导入。";
// A caption of a column of numbers that names another one: "第" row "行第" column "列的标题是“" caption
// "”，按模板这一列应是“" the column's word "”..."
inline constexpr char16_t MisplacedCaptionStart[] = u"列的标题是“";
inline constexpr char16_t MisplacedCaptionMiddle[] = u"”，按模板这一列应是“";
inline constexpr char16_t MisplacedCaptionEnd[] =
    u"”：这个开票清单的列的顺序与模板的不同，没有导入任何数据。\r\n\r\n"
    u"请按模板的列的顺序（商品名称、规格型号、计量单位、数量、单价、金额、税率、税收分类编码……）整理后重新导入。";
inline constexpr char16_t NoLines[] = u"这个开票清单的表头下面没有商品行，没有导入任何数据。";
// Asked once the first BadCellsBeforeQuestion cells could not be taken: "已有" count "个单元格..."
inline constexpr char16_t ManyBadCellsStart[] = u"已有";
inline constexpr char16_t ManyBadCellsEnd[] =
    u"个单元格的数据格式错误，这个工作表可能不是按照模板填写的开票清单。\r\n\r\n"
    u"是否继续导入？选【是】继续导入，其余数据格式错误的单元格不再逐一提示；选【否】停止导入。";
inline constexpr char16_t TotalsHeading[] = u"本开票清单合计数\r\n\r\n";
// Every other box of an import of a workbook of several worksheets starts with the sheet read: "工作表“" name "”：".
inline constexpr char16_t SheetNamedStart[] = u"工作表“";
inline constexpr char16_t SheetNamedEnd[] = u"”：";
// The heading when the workbook holds more than one worksheet: "本开票清单（工作表“" name "”）合计数" and the lines.
inline constexpr char16_t TotalsHeadingSheetStart[] = u"本开票清单（工作表“";
inline constexpr char16_t TotalsHeadingSheetEnd[] = u"”）合计数\r\n\r\n";
// The lines the totals leave out: "第" rows joined by "、" (the first LeftOutRowsNamed of them, then "等" count "行")
// "行的金额或税率在导入时被拒绝，合计数不含这些行。"
inline constexpr char16_t LeftOutStart[] = u"\r\n\r\n第";
inline constexpr char16_t LeftOutSeparator[] = u"、";
inline constexpr char16_t LeftOutMoreStart[] = u"行等";
inline constexpr char16_t LeftOutEnd[] = u"行的金额或税率在导入时被拒绝，合计数不含这些行。";
inline constexpr char16_t TotalWithTaxLabel[] = u"　含税金额合计：";
inline constexpr char16_t TotalWithoutTaxLabel[] = u"不含税金额合计：";
inline constexpr char16_t TaxTotalLabel[] = u"　　　税额合计：";
inline constexpr char16_t LimitWarningStart[] = u"请注意，这张发票的金额合计数超过了设置的发票开票限额【";
inline constexpr char16_t LimitWarningEnd[] = u"】!";

// The export.
inline constexpr char16_t NoRecordsToExport[] = u"请先导入按照模板格式填写的销货清单（Excel表格）！";
inline constexpr char16_t ExportSucceeded[] = u"文件导出成功！";
inline constexpr char16_t ImportIntoInvoicingSoftware[] = u"请在开票软件中导入该.xml文件并开具发票。";
// A file that could not be written: the beginning, the chosen file's path, one of the reasons, the ending.
inline constexpr char16_t InvoiceFileNotWrittenStart[] = u"无法写入开票文件：\r\n";
inline constexpr char16_t FolderMissingReason[] = u"\r\n\r\n所选的文件夹不存在，可能已被移动、改名或删除。";
inline constexpr char16_t FileInUseReason[] = u"\r\n\r\n这个文件可能正被其他程序（如开票软件）打开，或者是只读的。";
inline constexpr char16_t FolderNotWritableReason[] = u"\r\n\r\n没有在这个文件夹中写入文件的权限，或者文件夹是只读的。";
inline constexpr char16_t WriteFailedReason[] = u"\r\n\r\n写入文件时出错，磁盘可能已满。";
inline constexpr char16_t InvoiceFileNotWrittenEnd[] = u"\r\n请另选文件夹或文件名后重新生成开票文件。";
// The fields of the window as the invoice's values name them: the texts the buyer's edits show before they are
// filled, and the label of the commodity-code version.
inline constexpr char16_t BuyerNameField[] = u"购方名称";
inline constexpr char16_t BuyerTaxNumberField[] = u"购方税号";
inline constexpr char16_t BuyerBankAccountField[] = u"开户行及账号";
inline constexpr char16_t BuyerAddressPhoneField[] = u"购方地址电话";
inline constexpr char16_t ReviewerField[] = u"复核人";
inline constexpr char16_t PayeeField[] = u"收款人";
inline constexpr char16_t CommodityCodeVersionField[] = u"商品编码版本";
// A value of a product line is named "第" row "行“" column caption "”", the row as the import's messages count it;
// a field of the window "“" field "”".
inline constexpr char16_t ValueRowStart[] = u"第";
inline constexpr char16_t ValueRowEnd[] = u"行";
inline constexpr char16_t ValueNameStart[] = u"“";
inline constexpr char16_t ValueNameEnd[] = u"”";
// A character named in a message: "中的字符“" character "”（U+XXXX）", the character itself left out when it is a
// control character.
inline constexpr char16_t CharacterStart[] = u"中的字符";
inline constexpr char16_t CharacterQuoteStart[] = u"“";
inline constexpr char16_t CharacterQuoteEnd[] = u"”";
inline constexpr char16_t CharacterCodeStart[] = u"（";
inline constexpr char16_t CharacterCodeEnd[] = u"）";
// A text of the export with a control character the file could hold but no invoice text may (a tab pasted with two
// cells copied from Excel): the value's name, "中有" its name "（U+0009）" and this ending.
inline constexpr char16_t ControlCharacterInValueEnd[] = u"，开票文件中的文字不能有制表符、换行符等控制字符（从Excel复"
                                                         u"制多个单元格时会带上制表符），请修改后再生成开票文件。";
// A text the invoice file cannot hold: the value's name, the character's name and this ending.
inline constexpr char16_t UnwritableCharacterEnd[] = u"不能写入开票文件（GBK编码的XML文件），请修改后再生成开票文件。";
// A rate, price or amount that is no number: the value's name, "的值“" text "”不是数字..."; or that is empty.
inline constexpr char16_t NotANumberStart[] = u"的值“";
inline constexpr char16_t NotANumberEnd[] = u"”不是数字，请修改开票清单后重新导入。";
inline constexpr char16_t EmptyValue[] = u"的值为空，请修改开票清单后重新导入。";
// A value whose cell the import refused (and said why): the value's name and this ending.
inline constexpr char16_t RefusedAtImport[] = u"的值在导入时被拒绝（导入时已提示原因），请修改开票清单后重新导入。";
// A rate of -1 in a tax-inclusive list, whose prices and amounts are divided by 1 + rate: "的值“" rate "”不能..."
inline constexpr char16_t RateCannotRemoveTaxEnd[] =
    u"”不能用于含税金额的换算（1+税率为0），请修改开票清单后重新导入。";
// A field of the window that the invoicing software needs filled: the field's name and this ending.
inline constexpr char16_t EmptyField[] = u"的值为空，请填写后再生成开票文件。";
// A text longer than the invoicing software takes: the value's name, "超过了" limit "个字节..."
inline constexpr char16_t TooLongStart[] = u"超过了";
inline constexpr char16_t TooLongEnd[] =
    u"个字节（GBK编码，一个汉字占两个字节），开票软件不能导入，请修改后再生成开票文件。";
// A tax classification code the invoicing software refuses: the value's name, "的值“" code "”不是..."
inline constexpr char16_t BadTaxCodeEnd[] =
    u"”不是有效的税收分类编码（19位数字，第2、3位不能是00），请修改开票清单后重新导入。";

} // namespace app::InvoiceTexts
