#pragma once
// The external references of a BIFF8 workbook and the BIFF side's own defined names.
//
// 3-D references and external names in formulas carry an index into the EXTERNSHEET list (MS-XLS 2.4.106), whose
// entries name a supporting book (SUPBOOK, MS-XLS 2.4.271: the workbook itself, add-in functions, or another workbook
// with its sheet names and the cells it caches in XCT and CRN records) and a first and last sheet; external names
// (EXTERNNAME, MS-XLS 2.4.105) follow their SUPBOOK. TBIFFExternalNames takes these records as the reader meets them,
// answers the workbook model's questions and the formula handler's, and adds the entries typed formula texts need.
// Every count and length of the records is checked against the record body.

#include "rtl/text/StringTypes.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/model/workbook/XLSBIFFServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace xls {

class TXLSStream;

// A string as the records store it: a flag byte (0 one byte per character, 1 UTF-16LE), then the characters.
using TStoredString = TDynByteArray;

// SUPBOOK kinds: the workbook itself, add-in functions, another workbook.
inline constexpr uint16_t SupBookOwnWorkbook = 0x0401;
inline constexpr uint16_t SupBookAddIn = 0x3A01;
inline constexpr uint16_t SupBookExternal = 0;
// The sheets of an own-workbook EXTERNSHEET entry that are no sheet: the workbook's names, a deleted sheet.
inline constexpr int32_t ExternSheetWorkbook = 0xFFFE;
inline constexpr int32_t ExternSheetDeleted = 0xFFFF;

// The cached values of a row of cells of an external sheet (CRN, MS-XLS 2.4.65).
struct TCRNBlock {
    uint8_t FirstCol = 0;
    uint8_t LastCol = 0;
    uint16_t Row = 0;
    std::vector<uint8_t> Values;
};

// The cached-value blocks of one external sheet, in file order.
class TCRNList {
public:
    // Appends the block of a CRN record: last column, first column, row, then the values, copied. A record too short
    // for the three fields raises.
    void AddRecord(std::span<const uint8_t> body);
    int32_t Count() const { return static_cast<int32_t>(FBlocks.size()); }
    // A position outside the list raises EListError.
    const TCRNBlock& Get(int32_t index) const;

private:
    std::vector<TCRNBlock> FBlocks;
};

struct TSupBookSheet {
    TStoredString Name;
    TCRNList CRNs;
};

enum class TExtNameKind : uint8_t { enkName, enkDDE, enkOLE };

// One EXTERNNAME; each kind writes its own record.
class TExtName {
public:
    TExtName(uint16_t options, TStoredString name) : FOptions(options), FName(std::move(name)) {}
    virtual ~TExtName() = default;

    virtual void WriteToStream(TXLSStream& stream) const = 0;
    virtual TExtNameKind Kind() const = 0;

    uint16_t Options() const { return FOptions; }
    const TStoredString& StoredName() const { return FName; }
    rtl::UnicodeString GetName() const { return FlaggedToWide(FName); }

protected:
    // The record's header and its options word; the body is bodyLength bytes.
    void WriteStart(TXLSStream& stream, int32_t bodyLength) const;
    // The name's 8-bit character count and its stored string.
    void WriteName(TXLSStream& stream) const;
    int32_t NameBytes() const { return 1 + static_cast<int32_t>(FName.size()); }

private:
    uint16_t FOptions;
    TStoredString FName;
};

// A name of another workbook or an add-in function, with its definition (formula bytes, possibly none).
class TExtNameName : public TExtName {
public:
    TExtNameName(uint16_t options, TStoredString name, std::vector<uint8_t> definition)
        : TExtName(options, std::move(name)), FDefinition(std::move(definition)) {}
    void WriteToStream(TXLSStream& stream) const override;
    TExtNameKind Kind() const override { return TExtNameKind::enkName; }
    const std::vector<uint8_t>& Definition() const { return FDefinition; }

private:
    std::vector<uint8_t> FDefinition;
};

// A DDE link's item.
class TExtNameDDE : public TExtName {
public:
    using TExtName::TExtName;
    void WriteToStream(TXLSStream& stream) const override;
    TExtNameKind Kind() const override { return TExtNameKind::enkDDE; }
};

// An OLE link's item, with the storage it is kept in.
class TExtNameOLE : public TExtName {
public:
    TExtNameOLE(uint16_t options, TStoredString name, uint32_t storage)
        : TExtName(options, std::move(name)), FStorage(storage) {}
    void WriteToStream(TXLSStream& stream) const override;
    TExtNameKind Kind() const override { return TExtNameKind::enkOLE; }
    uint32_t Storage() const { return FStorage; }

private:
    uint32_t FStorage;
};

// One SUPBOOK with its sheets and external names.
struct TSupBook {
    int32_t SheetCount = 0;
    uint16_t Kind = SupBookExternal;
    // The VirtualPath (MS-XLS 2.5.277) of another workbook, or a DDE or OLE link's "app" 0x03 "topic"; empty for
    // the other kinds.
    TStoredString FileName;
    std::vector<TSupBookSheet> Sheets;
    std::vector<std::unique_ptr<TExtName>> Names;

    // The workbook's path: C:\data\book.xls.
    rtl::UnicodeString GetFilePath() const;
    // The path as formula text puts it before a sheet: C:\data\[book.xls]; a link without sheets gives app|topic!.
    rtl::UnicodeString GetPathText() const;
};

// An EXTERNSHEET entry; its position is the index formulas carry.
struct TExtSheet {
    int32_t SupBook = 0;
    uint16_t FirstSheet = 0;
    uint16_t LastSheet = 0;
};

// The EXTERNSHEET entries in file order, then those added for typed formulas. An entry's position is its ixti, the
// index 3-D references and external names carry.
class TExtSheetList {
public:
    // Appends the entry and returns its ixti.
    int32_t Add(const TExtSheet& entry);
    int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
    // The entry at ixti; one the list lacks raises the decoder's "unknown EXTERNSHEET entry" error.
    const TExtSheet& Get(int32_t ixti) const;
    // The entry at ixti, nullptr when the list lacks it.
    const TExtSheet* Find(int32_t ixti) const;
    void Clear() { FEntries.clear(); }

private:
    std::vector<TExtSheet> FEntries;
};

// The SUPBOOKs in file order, then those added for typed formulas; owns them.
class TSupBookList {
public:
    // Appends a new SUPBOOK of another workbook, without sheets or names.
    TSupBook& Add();
    int32_t Count() const { return static_cast<int32_t>(FBooks.size()); }
    // A position outside the list raises EListError.
    const TSupBook& Get(int32_t index) const;
    // The SUPBOOK at index, nullptr when the list lacks it (an entry of a damaged file may point anywhere).
    const TSupBook* Find(int32_t index) const;
    // The SUPBOOK read last, which EXTERNNAME, XCT and CRN records belong to; nullptr before the first.
    TSupBook* Last() const { return FBooks.empty() ? nullptr : FBooks.back().get(); }
    // The position of the first SUPBOOK of the kind, -1 when there is none.
    int32_t IndexOfKind(uint16_t kind) const;
    void Clear() { FBooks.clear(); }

private:
    std::vector<std::unique_ptr<TSupBook>> FBooks;
};

// The external references of one BIFF workbook object.
class TBIFFExternalNames : public TExternalNames {
public:
    // The records, as the reader meets them in the workbook globals.
    void AddSupBook(std::span<const uint8_t> body);
    // Goes to the last SUPBOOK.
    void AddExternName(std::span<const uint8_t> body);
    void ReadExternSheet(std::span<const uint8_t> body);
    // A CRN that follows an XCT of the sheet at sheetIndex of the last SUPBOOK.
    void AddCRN(int32_t sheetIndex, std::span<const uint8_t> body);

    bool GetExternSheetRange(int32_t index, int32_t& firstSheet, int32_t& lastSheet) const override;
    bool GetExternalReference(int32_t index, int32_t nameIndex, TExternalReference& reference) const override;

    // The entry's first sheet when it names the workbook itself (ExternSheetWorkbook, ExternSheetDeleted included),
    // else -1.
    int32_t GetOwnSheetIndex(int32_t index) const;
    // The text before a cell of another workbook ('C:\data\[book.xls]S1'!) for nameIndex below 0, or the text of its
    // external name nameIndex (1-based). Raises for an entry or a name the file lacks.
    rtl::UnicodeString GetExternalRefText(int32_t index, int32_t nameIndex) const;
    // The first entry whose SUPBOOK is path + file (compared without case) and has the name or sheet; sets the entry
    // and the name's (sheet's) 0-based position. False, leaving them alone, when there is none.
    bool FindExternalName(rtl::UnicodeStringView path, rtl::UnicodeStringView file, rtl::UnicodeStringView name,
                          int32_t& index, int32_t& nameIndex) const;
    bool FindExternalSheet(rtl::UnicodeStringView path, rtl::UnicodeStringView file, rtl::UnicodeStringView sheet,
                           int32_t& index, int32_t& sheetIndex) const;
    // Appends a SUPBOOK of the workbook path + file with the one sheet, and an entry for it.
    void AddExternalSheet(rtl::UnicodeStringView path, rtl::UnicodeStringView file, rtl::UnicodeStringView sheet,
                          int32_t& supBook, int32_t& index);
    // The entry for exactly the own sheet, appended (with an own-workbook SUPBOOK of sheetCount sheets when there is
    // none) when missing.
    int32_t FindOrAddOwnSheet(int32_t sheet, int32_t sheetCount);
    void Clear();

    const TExtSheetList& ExternSheets() const { return FExternSheets; }
    const TSupBookList& SupBooks() const { return FSupBooks; }

private:
    // The SUPBOOK of the entry at ixti; nullptr when the entry or its SUPBOOK is missing.
    const TSupBook* SupBookOf(int32_t index) const;
    // The entry and position of the first of the SUPBOOK's texts that matches, for the SUPBOOKs of path + file.
    bool FindInBook(rtl::UnicodeStringView path, rtl::UnicodeStringView file, rtl::UnicodeStringView text,
                    const std::function<rtl::UnicodeString(const TSupBook&, size_t)>& textAt,
                    const std::function<size_t(const TSupBook&)>& count, int32_t& index, int32_t& position) const;

    TExtSheetList FExternSheets;
    TSupBookList FSupBooks;
};

class TInternalNames;

// A defined name of the BIFF side: one that controls and autofilters add.
class TInternalName {
public:
    explicit TInternalName(TInternalNames& owner) : FOwner(owner) {}

    // 1-based; 0 for a name of the workbook.
    uint16_t SheetIndex() const { return FSheetIndex; }
    void SetSheetIndex(uint16_t index) { FSheetIndex = index; }
    const TStoredString& StoredName() const { return FName; }
    // A built-in name is stored as the one character of its number.
    void SetStoredName(TStoredString name) { FName = std::move(name); }
    uint16_t Options() const { return FOptions; }
    const std::vector<uint8_t>& Definition() const { return FDefinition; }
    void SetDefinition(std::vector<uint8_t> definition) { FDefinition = std::move(definition); }

    // Empty for a built-in name.
    rtl::UnicodeString GetName() const;
    // The built-in name number (below NameNotBuiltin), or NameNotBuiltin.
    uint8_t BuiltinKind() const;
    // "_xlnm." marks a built-in name's text. Raises "Name is empty", and outside a batch "There is allready an area
    // named " + the name for a name the list has.
    void SetName(rtl::UnicodeStringView text);
    void SetMacro(bool macro);

private:
    TInternalNames& FOwner;
    uint16_t FSheetIndex = 0;
    TStoredString FName;
    uint16_t FOptions = 0;
    std::vector<uint8_t> FDefinition;
};

// What TInternalName::BuiltinKind gives for a name that is not built in.
inline constexpr uint8_t NameNotBuiltin = 14;
// NAME option bits: a built-in name, a macro.
inline constexpr uint16_t NameOptionBuiltin = 0x0001;
inline constexpr uint16_t NameOptionMacro = 0x0008;

// Told the position of a deleted name and the shift of the names above it (-1): holders of name indexes move those
// above it and drop those that pointed to it.
using TNamesChangeEvent = std::function<void(class TInternalNames& names, int32_t deleted, int32_t shift)>;

// The BIFF side's defined names. In a batch (as from creation) names are neither checked for duplicates nor sorted.
class TInternalNames {
public:
    TInternalName& Add();
    void Delete(int32_t index);
    // Deletes the first name of the built-in kind on the sheet (1-based); nothing when there is none.
    void DeleteBuiltin(uint8_t kind, int32_t sheetIndex);
    // The first name of the built-in kind on the sheet (0-based), or nullptr.
    TInternalName* FindBuiltin(uint8_t kind, int32_t sheetIndex) const;
    // The position of the first name of that text, compared without case, or -1.
    int32_t IndexOfName(rtl::UnicodeStringView text) const;
    TInternalName& GetItem(int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(FNames.size()); }
    void Clear() { FNames.clear(); }

    bool Batch() const { return FBatch; }
    // Leaving a batch sorts the names.
    void SetBatch(bool batch);
    void SetOnChange(TNamesChangeEvent handler) { FOnChange = std::move(handler); }

private:
    friend class TInternalName;
    void Sort();
    int32_t FindFirst(const std::function<bool(const TInternalName&)>& matches) const;

    std::vector<std::unique_ptr<TInternalName>> FNames;
    bool FBatch = true;
    TNamesChangeEvent FOnChange;
};

} // namespace xls
