#pragma once
// TBIFF5: the BIFF workbook object, made for each read of an .xls file beside the workbook model it fills. It runs
// the record reader and keeps what of the file lives outside the model: the records of the globals and of every
// sheet (their record storages), the picture store, the BIFF sheets with their merged cells, panes, selections,
// drawings and controls, the raw STYLE records, the FILESHARING record, the chart sheets, the other elements of the
// compound document and, when asked, the VBA project. After a read it links the sheets' drawings to the picture store.

#include "rtl/io/Streams.h"
#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_EscherGroup.h"
#include "xls/biff/drawing/chart/BIFF_SheetCharts.h"
#include "xls/biff/sheet/BIFF5Sheets.h"
#include "xls/biff/storage/BIFF_RecordStorage.h"
#include "xls/biff/stream/BIFF_ExtraObjects.h"
#include "xls/core/model/workbook/Xc12Manager5.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace xls {

// The bodies of the file's STYLE records, as read.
using TStyles = std::vector<std::vector<uint8_t>>;

// Called with the percentage of the record stream read.
using TBIFFProgressEvent = std::function<void(int32_t percent)>;
// Called after the records are read.
using TBIFFAfterReadEvent = std::function<void(class TBIFF5& sender)>;

class TXLSVBA;
class TFormulaHandler;
class TBIFFExternalNames;
class TInternalNames;

// The BIFF workbook object of one read.
class TBIFF5 {
public:
    // manager is not owned and must outlive the object. The model's palette goes back to the default palette: each
    // workbook starts from it.
    explicit TBIFF5(TXc12Manager& manager);
    ~TBIFF5();
    TBIFF5(const TBIFF5&) = delete;
    TBIFF5& operator=(const TBIFF5&) = delete;

    // The file LoadFromFile reads.
    const rtl::UnicodeString& Filename() const { return FFilename; }
    void SetFilename(rtl::UnicodeStringView name) { FFilename = name; }
    // Reads the named file.
    void LoadFromFile();
    // Reads stream from its position, or the named file when stream is nullptr. The model is filled as the records
    // come; the model should be empty. A read that fails leaves what was read, and at least one sheet.
    void LoadFromStream(rtl::TStream* stream);
    // Back to an empty workbook: template refilled, one empty sheet, nothing kept.
    void Clear();

    TXc12Manager& Manager() const { return FManager; }
    // The BIFF version being read, and that of the last completed LoadFromFile.
    TExcelVersion Version() const { return FVersion; }
    // Also sets the largest record body of the version.
    void SetVersion(TExcelVersion version);
    int32_t MaxBodySize() const { return FMaxBodySize; }
    TExcelVersion LastReadVersion() const { return FLastReadVersion; }

    // The drawing group with the pictures of every drawing.
    TMSOPictures& Pictures() { return FPictures; }
    TSheets& Sheets() { return FSheets; }
    const TSheets& Sheets() const { return FSheets; }
    TSheet& GetSheet(int32_t index) const { return FSheets.GetItem(index); }
    TRecordStorageGlobals& Globals() { return FGlobals; }
    const TRecordStorageGlobals& Globals() const { return FGlobals; }
    TStyles& Styles() { return FStyles; }
    TSheetCharts& SheetCharts() { return FSheetCharts; }
    const TSheetCharts& SheetCharts() const { return FSheetCharts; }
    TExtraObjects& ExtraObjects() { return FExtraObjects; }
    // The formula service of the workbook's conditional formats, validations and chart series; its lists fill as
    // the file is read.
    TFormulaHandler& FormulaHandler() const { return *FFormulaHandler; }
    TBIFFExternalNames& GetExternalNames() const;
    TInternalNames& GetInternalNames() const;
    // True reads the VBA project of the files read from now on into a VBA holder (created here); false frees it.
    void SetKeepVBA(bool keep);
    bool KeepVBA() const { return FVBA != nullptr; }
    // The VBA holder; nullptr unless VBA is kept.
    TXLSVBA* VBA() const { return FVBA.get(); }
    // The password that opened an encrypted file when none was given: the format's default password. Empty otherwise.
    const rtl::UnicodeString& PasswordInUse() const { return FPasswordInUse; }
    void SetPasswordInUse(rtl::UnicodeStringView password) { FPasswordInUse = password; }
    const std::vector<uint8_t>& FileSharing() const { return FFileSharing; }
    void SetFileSharing(std::vector<uint8_t> body) { FFileSharing = std::move(body); }

    // Raw-objects mode: the reader keeps the drawing group, the drawings and the notes as raw records, makes no shapes,
    // and drops the data validations. Off unless set.
    bool RawObjects() const { return FRawObjects; }
    void SetRawObjects(bool raw) { FRawObjects = raw; }
    // The texts of the Boolean values in the formulas the BIFF side shows; "TRUE" and "FALSE" unless set.
    void SetTrueText(rtl::UnicodeStringView text);
    void SetFalseText(rtl::UnicodeStringView text);

    // One-thread mode: the reader reads the worksheets' cells itself instead of on worker threads (the result is the
    // same). Off unless set.
    bool OneThread() const { return FOneThread; }
    void SetOneThread(bool oneThread) { FOneThread = oneThread; }
    // The worksheets of the last read whose cells came from worker threads.
    int32_t SheetRunsTaken() const { return FSheetRunsTaken; }
    void SetSheetRunsTaken(int32_t count) { FSheetRunsTaken = count; }

    // True after creation and Clear, false once a read started.
    bool Empty() const { return FEmpty; }
    void SetEmpty(bool empty) { FEmpty = empty; }
    // The reader stops before the next record once this is set.
    bool Aborted() const { return FAborted; }
    void Abort() { FAborted = true; }

    const TBIFFProgressEvent& OnProgress() const { return FOnProgress; }
    void SetOnProgress(TBIFFProgressEvent handler) { FOnProgress = std::move(handler); }
    const TBIFFAfterReadEvent& OnAfterRead() const { return FOnAfterRead; }
    void SetOnAfterRead(TBIFFAfterReadEvent handler) { FOnAfterRead = std::move(handler); }

private:
    // The formula handler's questions: a sheet by name (or -1) with the sheet count, the name of a sheet ("#REF!" for
    // one the workbook lacks).
    int32_t DoGetSheetIndex(rtl::UnicodeStringView name, int32_t& sheetCount) const;
    rtl::UnicodeString DoGetSheetName(int32_t index) const;
    // The BIFF side's defined name at position (0-based) was deleted: the sheets' controls move their macros.
    void DoNameDeleted(int32_t position);
    // Replaces the picture ids of every drawing by store positions, after a read.
    void LinkDrawingsToPictures();

    TXc12Manager& FManager;
    rtl::UnicodeString FFilename;
    TExcelVersion FVersion = xvExcel97;
    int32_t FMaxBodySize = 0;
    TExcelVersion FLastReadVersion = xvNone;
    // Before the sheets, which hold them.
    std::unique_ptr<TFormulaHandler> FFormulaHandler;
    TMSOPictures FPictures;
    TSheets FSheets;
    TRecordStorageGlobals FGlobals;
    TStyles FStyles;
    TSheetCharts FSheetCharts;
    TExtraObjects FExtraObjects;
    std::unique_ptr<TXLSVBA> FVBA;
    std::vector<uint8_t> FFileSharing;
    rtl::UnicodeString FPasswordInUse;
    bool FEmpty = true;
    bool FAborted = false;
    bool FRawObjects = false;
    bool FOneThread = false;
    int32_t FSheetRunsTaken = 0;
    TBIFFProgressEvent FOnProgress;
    TBIFFAfterReadEvent FOnAfterRead;
};

} // namespace xls
