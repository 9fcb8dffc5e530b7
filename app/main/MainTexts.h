#pragma once
// The main window's own texts: its caption, the status bar, the template and help files, the questions and errors of
// the template copy, and the import's and export's progress.

namespace app::MainTexts {

inline constexpr char16_t ApplicationTitle[] = u"Tallyvane";
// The caption, followed by the program's version.
inline constexpr char16_t Caption[] = u"Tallyvane（金税盘版） V";
inline constexpr char16_t StatusThanks[] = u"感谢支持！如有反馈意见或需软件定制服务请联系软件作者。";
inline constexpr char16_t StatusContact[] = u"作者：Tallyvane";
// What the grid of product lines shows while it has none.
inline constexpr char16_t GridWithoutLines[] = u"<没有可显示的数据>";

inline constexpr char16_t HelpFile[] = u"Tallyvane操作说明.chm";
inline constexpr char16_t TemplateQuestion[] = u"请问这电脑上安装的Excel的版本是2007或更新的版本吗?";
inline constexpr char16_t TemplateXlsx[] = u"开票清单模板.xlsx";
inline constexpr char16_t TemplateXls[] = u"开票清单模板.xls";
inline constexpr char16_t TemplateXlsxFilter[] = u"Excel文件(*.xlsx)|*.xlsx";
inline constexpr char16_t TemplateXlsFilter[] = u"Excel文件(*.xls)|*.xls";
// What the status bar shows while an import or an export works, and how far it has come: "（已完成" percent "%）".
inline constexpr char16_t ImportInProgress[] = u"正在导入开票清单，请稍候……";
inline constexpr char16_t ExportInProgress[] = u"正在生成开票文件，请稍候……";
inline constexpr char16_t WorkDoneStart[] = u"（已完成";
inline constexpr char16_t WorkDoneEnd[] = u"%）";
// A template that could not be copied: the message, then the target's path.
inline constexpr char16_t TemplateCopyFailed[] = u"复制模板失败，无法写入文件：\r\n";
// Settings that could not be written when the window closed: the beginning, the settings file's path, the ending.
inline constexpr char16_t SettingsNotWrittenStart[] = u"无法保存设置，不能写入文件：\r\n";
inline constexpr char16_t SettingsNotWrittenEnd[] =
    u"\r\n\r\n程序所在的文件夹可能是只读的。开票清单和开票文件不受影响，只是这次的设置（最近的文件、开票限额、"
    u"复核人和收款人）没有保存。";

} // namespace app::MainTexts
