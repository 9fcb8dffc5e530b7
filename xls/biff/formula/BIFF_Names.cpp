/*
 * Reads, keeps and writes the link tables of a BIFF8 workbook: SUPBOOK records (this workbook,
 * add-ins, or another book with its path and sheet names), the EXTERNNAME and CRN records that
 * attach to the last SUPBOOK read, and EXTERNSHEET entries that point into the SUPBOOK list with a
 * first and a last sheet. Every lookup runs from an EXTERNSHEET index to its entry and then to its
 * SUPBOOK. Both lists also grow when encoding adds own-sheet or external-sheet references. The
 * BIFF side's defined names are kept here too: they are sorted by name after each change, except
 * while a batch flag holds them unsorted and unchecked. Stored virtual paths are turned into
 * readable file paths by WalkVirtualPath.
 */
#include "xls/biff/formula/BIFF_Names.h"

#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/BIFF_Messages.h"
#include "xls/biff/BIFF_RecordIds.h"
#include "xls/biff/stream/BIFF_RecordBody.h"
#include "xls/biff/stream/BIFF_Stream.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5Common.h"

#include <algorithm>

namespace xls {

namespace {

// SUPBOOK: the sheet count, then a character count that marks the workbook itself or add-in functions, or else
// counts the characters of the path; the sheet names follow the path, each a 16-bit count and a flagged string.
constexpr int32_t SupBookSheetCount = 0;
constexpr int32_t SupBookPathLength = 2;
constexpr int32_t SupBookPath = 4;

// EXTERNNAME: the options, four bytes (an OLE link's storage), the name's character count and flagged string; a
// name's definition follows as a 16-bit length and the formula bytes.
constexpr int32_t ExternNameStorage = 2;
// The name's character count is a single byte, read with Byte rather than Word.
constexpr int32_t ExternNameLength = 6;
constexpr int32_t ExternNameText = 7;
// An OLE link bit selects the OLE form. An options word with no bit set other than the built-in
// one is a plain name that carries a definition.
constexpr uint16_t ExternNameOleLink = 0x0010;
constexpr uint16_t ExternNameBuiltin = 0x0001;

// EXTERNSHEET: a 16-bit count, then entries of a 16-bit SUPBOOK, first sheet and last sheet.
constexpr int32_t ExternSheetEntries = 2;
// For example, entry 0 starts at offset 2 and entry 1 at offset 8.
constexpr int32_t ExternSheetEntrySize = 6;

// CRN: last column, first column, row, then the values.
constexpr int32_t CRNValues = 4;

// VirtualPath characters (MS-XLS 2.5.277).
constexpr char16_t Volume = 0x01;
constexpr char16_t SameVolume = 0x02;
constexpr char16_t DownDirectory = 0x03;
constexpr char16_t UpDirectory = 0x04;
// Characters up to LastSpecial are control marks; only those above it are copied into the path.
constexpr char16_t LastSpecial = 0x08;

// In name text this prefix marks a built-in name. SetName strips it and sets the built-in option.
constexpr char16_t XlnmPrefix[] = u"_xlnm.";
constexpr char16_t NameIsEmpty[] = u"Name is empty";
constexpr char16_t NameExists[] = u"There is allready an area named ";

// The path of a VirtualPath: a leading encoding character 0x01 or 0x02 is dropped, then 0x01 and a drive letter give
// "C:\" (0x01 and "@" a UNC start "\\"), 0x02 and 0x03 give directory, 0x04 "..\"; 0x05 to 0x08 name folders of the
// installation and give nothing.
rtl::UnicodeString WalkVirtualPath(rtl::UnicodeStringView virtualPath, rtl::UnicodeStringView directory) {
    // The first character is dropped as an encoding mark only when the path has at least 3
    // characters and that character is at most 0x02. For example, "\x01\x01Cdata\x03book.xls" with
    // directory "\" loses its first 0x01, then gives "C:\", "data", "\" and "book.xls", which make
    // "C:\data\book.xls".
    size_t i = virtualPath.size() >= 3 && virtualPath[0] <= SameVolume ? 1 : 0;
    rtl::UnicodeString path;
    for (; i < virtualPath.size(); ++i) {
        const char16_t c = virtualPath[i];
        // A Volume mark in the last position, with no drive letter after it, matches no branch and
        // is dropped.
        if (c == Volume && i + 1 < virtualPath.size()) {
            const char16_t drive = virtualPath[++i];
            path += drive == u'@' ? rtl::UnicodeString(u"\\\\") : rtl::UnicodeString{drive, u':', u'\\'};
        } else if (c == SameVolume || c == DownDirectory) {
            path += directory;
        } else if (c == UpDirectory) {
            path += u"..\\";
        } else if (c > LastSpecial) {
            path += c;
        }
    }
    return path;
}

// The stored string of count characters at offset; raises when it runs past the body.
TStoredString StoredStringAt(const TBIFFBody& body, int32_t offset, int32_t count) {
    // A count of 0 returns at once, without reading or checking the flag byte.
    if (count == 0) {
        return {};
    }
    const std::span<const uint8_t> bytes = body.From(offset);
    // The bytes needed are the flag byte plus the characters' bytes as that flag gives them. A
    // body with no bytes left is checked as needing 1 byte, so it raises.
    CheckStringBytes(count, bytes.empty() ? 1 : 1 + FlaggedCharacterBytes(bytes[0], count),
                     static_cast<int64_t>(bytes.size()));
    return MakeFlaggedString(bytes, count);
}

// Book paths, sheet names and defined names are all matched without case.
bool SameText(rtl::UnicodeStringView a, rtl::UnicodeStringView b) {
    return rtl::WideCompareText(a, b) == 0;
}

} // namespace

void TExtName::WriteStart(TXLSStream& stream, int32_t bodyLength) const {
    // The length is written as a 16-bit field, and each caller adds it up from the parts it
    // writes.
    stream.WriteHeader(BIFFRecordExternName, static_cast<uint16_t>(bodyLength));
    stream.WriteWord(FOptions);
}

void TExtName::WriteName(TXLSStream& stream) const {
    stream.WriteShortString(FName);
}

void TExtNameName::WriteToStream(TXLSStream& stream) const {
    // 8 counts the options word, the two zero words and the definition's length word. The name and
    // the definition bytes are added to that.
    WriteStart(stream, 8 + NameBytes() + static_cast<int32_t>(FDefinition.size()));
    stream.WriteWord(0);
    stream.WriteWord(0);
    WriteName(stream);
    stream.WriteWord(static_cast<uint16_t>(FDefinition.size()));
    stream.Write(FDefinition.data(), static_cast<int32_t>(FDefinition.size()));
}

void TExtNameDDE::WriteToStream(TXLSStream& stream) const {
    // 6 counts the options word and the two zero words; a DDE name carries no definition.
    WriteStart(stream, 6 + NameBytes());
    stream.WriteWord(0);
    stream.WriteWord(0);
    WriteName(stream);
}

void TExtNameOLE::WriteToStream(TXLSStream& stream) const {
    WriteStart(stream, 6 + NameBytes());
    // The OLE storage word takes the place of the two zero words, so the length is the same as for
    // DDE.
    stream.WriteDWord(FStorage);
    WriteName(stream);
}

rtl::UnicodeString TSupBook::GetFilePath() const {
    return WalkVirtualPath(FlaggedToWide(FileName), u"\\");
}

// A book with no sheet names is walked with "|" for the directory marks and ends in "!". Otherwise
// the part after the last backslash is bracketed, e.g. "C:\data\book.xls" becomes
// "C:\data\[book.xls]". With no backslash, rfind gives npos, and npos + 1 is 0, so the whole path
// is bracketed.
rtl::UnicodeString TSupBook::GetPathText() const {
    if (Sheets.empty()) {
        return WalkVirtualPath(FlaggedToWide(FileName), u"|") + u"!";
    }
    const rtl::UnicodeString path = GetFilePath();
    const size_t file = path.rfind(u'\\') + 1;
    return path.substr(0, file) + u"[" + path.substr(file) + u"]";
}

void TCRNList::AddRecord(std::span<const uint8_t> bytes) {
    const TBIFFBody body(bytes);
    // The last column, first column and row must all be present before the values are copied from
    // offset 4 on.
    if (body.Size() < CRNValues) {
        throw EBIFFError(
            rtl::Format(BIFFMessages::FieldPastEnd, {BIFFRecordCrn, CRNValues, 0, static_cast<int32_t>(body.Size())}));
    }
    const std::span<const uint8_t> values = bytes.subspan(CRNValues);
    FBlocks.push_back({body.Byte(1), body.Byte(0), body.Word(2), std::vector<uint8_t>(values.begin(), values.end())});
}

const TCRNBlock& TCRNList::Get(int32_t index) const {
    CheckListIndex(index, Count());
    return FBlocks[static_cast<size_t>(index)];
}

int32_t TExtSheetList::Add(const TExtSheet& entry) {
    FEntries.push_back(entry);
    // The entry's position is its EXTERNSHEET index, the number that formula tokens carry.
    return Count() - 1;
}

const TExtSheet& TExtSheetList::Get(int32_t ixti) const {
    const TExtSheet* entry = Find(ixti);
    if (entry == nullptr) {
        // Get raises for an index outside the list, whereas Find returns null.
        throw EBIFFError(rtl::Format(BIFFMessages::UnknownExternSheet, {ixti, -1}));
    }
    return *entry;
}

const TExtSheet* TExtSheetList::Find(int32_t ixti) const {
    return ixti >= 0 && ixti < Count() ? &FEntries[static_cast<size_t>(ixti)] : nullptr;
}

TSupBook& TSupBookList::Add() {
    // Books are held by unique_ptr, so a returned reference stays valid as more books are added.
    return *FBooks.emplace_back(std::make_unique<TSupBook>());
}

const TSupBook& TSupBookList::Get(int32_t index) const {
    CheckListIndex(index, Count());
    return *FBooks[static_cast<size_t>(index)];
}

const TSupBook* TSupBookList::Find(int32_t index) const {
    return index >= 0 && index < Count() ? FBooks[static_cast<size_t>(index)].get() : nullptr;
}

int32_t TSupBookList::IndexOfKind(uint16_t kind) const {
    const auto found =
        std::find_if(FBooks.begin(), FBooks.end(), [kind](const auto& book) { return book->Kind == kind; });
    // Only the first book of that kind counts; the result is -1 when there is none.
    return found == FBooks.end() ? -1 : static_cast<int32_t>(found - FBooks.begin());
}

void TBIFFExternalNames::Clear() {
    FSupBooks.Clear();
    FExternSheets.Clear();
}

void TBIFFExternalNames::AddSupBook(std::span<const uint8_t> bytes) {
    const TBIFFBody body(bytes);
    // The book is added before its fields are read, so a record that raises part-way still leaves
    // an entry behind.
    TSupBook& supBook = FSupBooks.Add();
    supBook.SheetCount = body.Word(SupBookSheetCount);
    const uint16_t pathLength = body.Word(SupBookPathLength);
    // Records for this workbook and for add-ins carry no path and no sheet names.
    if (pathLength == SupBookOwnWorkbook || pathLength == SupBookAddIn) {
        supBook.Kind = pathLength;
        return;
    }
    supBook.FileName = StoredStringAt(body, SupBookPath, pathLength);
    // An empty path still has its flag byte.
    int64_t offset = SupBookPath + std::max<int64_t>(static_cast<int64_t>(supBook.FileName.size()), 1);
    // A book whose record holds fewer names than it counts keeps those it holds.
    for (int32_t i = 0; i < supBook.SheetCount && offset + 2 < body.Size(); ++i) {
        // Each sheet name is a 16-bit count followed by its string. The offset then moves past
        // both, taking at least one byte for an empty name's flag. Reading stops when fewer than 3
        // bytes remain.
        const auto at = static_cast<int32_t>(offset);
        TStoredString name = StoredStringAt(body, at + 2, body.Word(at));
        offset += 2 + std::max<int64_t>(static_cast<int64_t>(name.size()), 1);
        supBook.Sheets.push_back({std::move(name), {}});
    }
}

void TBIFFExternalNames::AddExternName(std::span<const uint8_t> bytes) {
    // EXTERNNAME belongs to the last SUPBOOK read, so one that comes before any SUPBOOK raises.
    TSupBook* supBook = FSupBooks.Last();
    if (supBook == nullptr) {
        throw EBIFFError(rtl::Format(BIFFMessages::RecordWithoutSupBook, {BIFFRecordExternName}));
    }
    const TBIFFBody body(bytes);
    const uint16_t options = body.Word(0);
    TStoredString name = StoredStringAt(body, ExternNameText, body.Byte(ExternNameLength));
    std::unique_ptr<TExtName> externName;
    if ((options & ~ExternNameBuiltin) == 0) {
        // The definition's length word follows the name's stored bytes, which take at least one
        // byte.
        const int32_t at = ExternNameText + std::max(static_cast<int32_t>(name.size()), 1);
        // The definition keeps the bytes the record holds of it.
        const std::span<const uint8_t> rest = body.From(at + 2);
        // The length is clipped to the bytes the record actually holds past that word.
        const size_t length = std::min<size_t>(body.Word(at), rest.size());
        externName = std::make_unique<TExtNameName>(options, std::move(name),
                                                    std::vector<uint8_t>(rest.begin(), rest.begin() + length));
    } else if ((options & ExternNameOleLink) != 0) {
        externName = std::make_unique<TExtNameOLE>(options, std::move(name), body.DWord(ExternNameStorage));
    } else {
        // Any other options, with neither the plain-name form nor the OLE bit, are kept as a DDE
        // name.
        externName = std::make_unique<TExtNameDDE>(options, std::move(name));
    }
    supBook->Names.push_back(std::move(externName));
}

void TBIFFExternalNames::ReadExternSheet(std::span<const uint8_t> bytes) {
    const TBIFFBody body(bytes);
    // A count beyond the record's entries, as a damaged file may give, reads the entries there are.
    const int32_t count = std::min<int32_t>(body.Word(0), (body.Size() - ExternSheetEntries) / ExternSheetEntrySize);
    for (int32_t entry = 0; entry < count; ++entry) {
        // Entries are read from the record body; the count at offset 0 is only a limit.
        const int32_t at = ExternSheetEntries + entry * ExternSheetEntrySize;
        FExternSheets.Add({body.Word(at), body.Word(at + 2), body.Word(at + 4)});
    }
}

// A CRN goes to a sheet of the last SUPBOOK read. A sheet index outside that book's stored names
// raises.
void TBIFFExternalNames::AddCRN(int32_t sheetIndex, std::span<const uint8_t> bytes) {
    TSupBook* supBook = FSupBooks.Last();
    if (supBook == nullptr) {
        throw EBIFFError(BIFFMessages::CRNWithoutSupBook);
    }
    std::vector<TSupBookSheet>& sheets = supBook->Sheets;
    if (sheetIndex < 0 || static_cast<size_t>(sheetIndex) >= sheets.size()) {
        throw EBIFFError(BIFFMessages::InvalidSupBookSheet);
    }
    sheets[static_cast<size_t>(sheetIndex)].CRNs.AddRecord(bytes);
}

const TSupBook* TBIFFExternalNames::SupBookOf(int32_t index) const {
    const TExtSheet* entry = FExternSheets.Find(index);
    // The result is null when either the EXTERNSHEET index or the entry's SUPBOOK index is out of
    // range.
    return entry != nullptr ? FSupBooks.Find(entry->SupBook) : nullptr;
}

bool TBIFFExternalNames::GetExternSheetRange(int32_t index, int32_t& firstSheet, int32_t& lastSheet) const {
    const TExtSheet* entry = FExternSheets.Find(index);
    if (entry == nullptr) {
        return false;
    }
    firstSheet = entry->FirstSheet;
    lastSheet = entry->LastSheet;
    // The outputs are set for any known entry, but true is returned only when it spans one sheet.
    // For example, sheets 2 to 4 set both outputs and return false.
    return firstSheet == lastSheet;
}

bool TBIFFExternalNames::GetExternalReference(int32_t index, int32_t nameIndex, TExternalReference& reference) const {
    const TSupBook* supBook = SupBookOf(index);
    if (supBook == nullptr) {
        return false;
    }
    const bool external = supBook->Kind != SupBookOwnWorkbook;
    // nameIndex is 1-based, and 0 or below means no name. For this workbook the name is not
    // checked, since no name is read from it.
    if (external && nameIndex > 0 && static_cast<size_t>(nameIndex) > supBook->Names.size()) {
        return false;
    }
    const TExtSheet& entry = FExternSheets.Get(index);
    const auto sheetName = [supBook](int32_t sheet) {
        // An index past the book's stored sheet names gives empty text. An own-workbook book keeps
        // no sheet names, so for it the text is always empty.
        return static_cast<size_t>(sheet) < supBook->Sheets.size()
                   ? FlaggedToWide(supBook->Sheets[static_cast<size_t>(sheet)].Name)
                   : rtl::UnicodeString();
    };
    reference.Kind = supBook->Kind == SupBookOwnWorkbook ? TExternalReferenceKind::erkOwnSheets
                     : supBook->Kind == SupBookAddIn     ? TExternalReferenceKind::erkAddIn
                                                         : TExternalReferenceKind::erkExternalBook;
    reference.FirstSheet = entry.FirstSheet;
    reference.LastSheet = entry.LastSheet;
    reference.BookPath = external ? supBook->GetFilePath() : rtl::UnicodeString();
    reference.FirstSheetName = sheetName(entry.FirstSheet);
    reference.LastSheetName = sheetName(entry.LastSheet);
    // A name is returned only for other books and add-ins, using the 1-based nameIndex.
    reference.Name = external && nameIndex > 0 ? supBook->Names[static_cast<size_t>(nameIndex) - 1]->GetName()
                                               : rtl::UnicodeString();
    return true;
}

int32_t TBIFFExternalNames::GetOwnSheetIndex(int32_t index) const {
    const TSupBook* supBook = SupBookOf(index);
    // Also -1 for an unknown entry or a book that is not this workbook.
    return supBook != nullptr && supBook->Kind == SupBookOwnWorkbook ? FExternSheets.Get(index).FirstSheet : -1;
}

rtl::UnicodeString TBIFFExternalNames::GetExternalRefText(int32_t index, int32_t nameIndex) const {
    const TSupBook* supBook = SupBookOf(index);
    // An unknown entry raises, and so do nameIndex 0 and a nameIndex past the book's names. A
    // negative nameIndex asks for the sheet text.
    if (supBook == nullptr || (nameIndex > 0 && static_cast<size_t>(nameIndex) > supBook->Names.size()) ||
        nameIndex == 0) {
        throw EBIFFError(rtl::Format(BIFFMessages::UnknownExternSheet, {index, nameIndex}));
    }
    const rtl::UnicodeString path = supBook->GetPathText();
    if (nameIndex > 0) {
        return path + supBook->Names[static_cast<size_t>(nameIndex) - 1]->GetName();
    }
    // For example, path "C:\data\[book.xls]" and sheet "Sheet1" give
    // "'C:\data\[book.xls]Sheet1'!". A FirstSheet past the stored names leaves only the path
    // inside the quotes.
    const size_t sheet = FExternSheets.Get(index).FirstSheet;
    const rtl::UnicodeString name = sheet < supBook->Sheets.size() ? FlaggedToWide(supBook->Sheets[sheet].Name) : u"";
    return u"'" + path + name + u"'!";
}

bool TBIFFExternalNames::FindInBook(rtl::UnicodeStringView path, rtl::UnicodeStringView file,
                                    rtl::UnicodeStringView text,
                                    const std::function<rtl::UnicodeString(const TSupBook&, size_t)>& textAt,
                                    const std::function<size_t(const TSupBook&)>& count, int32_t& index,
                                    int32_t& position) const {
    // path must end with its separator to match. For example, "C:\data\" and "book.xls" make
    // "C:\data\book.xls", which is compared with the book's walked file path.
    const rtl::UnicodeString book = rtl::UnicodeString(path) + rtl::UnicodeString(file);
    // EXTERNSHEET entries are walked, not books. The first entry pointing at a matching book that
    // holds the text gives index, whatever sheets that entry spans.
    for (int32_t entry = 0; entry < FExternSheets.Count(); ++entry) {
        const TSupBook* supBook = SupBookOf(entry);
        // Only books of kind SupBookExternal are searched; this workbook and add-ins never match.
        if (supBook == nullptr || supBook->Kind != SupBookExternal || !SameText(supBook->GetFilePath(), book)) {
            continue;
        }
        for (size_t i = 0; i < count(*supBook); ++i) {
            if (SameText(textAt(*supBook, i), text)) {
                index = entry;
                // position is 0-based in the book's names or sheets.
                position = static_cast<int32_t>(i);
                return true;
            }
        }
    }
    return false;
}

bool TBIFFExternalNames::FindExternalName(rtl::UnicodeStringView path, rtl::UnicodeStringView file,
                                          rtl::UnicodeStringView name, int32_t& index, int32_t& nameIndex) const {
    return FindInBook(
        path, file, name, [](const TSupBook& book, size_t i) { return book.Names[i]->GetName(); },
        [](const TSupBook& book) { return book.Names.size(); }, index, nameIndex);
}

bool TBIFFExternalNames::FindExternalSheet(rtl::UnicodeStringView path, rtl::UnicodeStringView file,
                                           rtl::UnicodeStringView sheet, int32_t& index, int32_t& sheetIndex) const {
    return FindInBook(
        path, file, sheet, [](const TSupBook& book, size_t i) { return FlaggedToWide(book.Sheets[i].Name); },
        [](const TSupBook& book) { return book.Sheets.size(); }, index, sheetIndex);
}

void TBIFFExternalNames::AddExternalSheet(rtl::UnicodeStringView path, rtl::UnicodeStringView file,
                                          rtl::UnicodeStringView sheet, int32_t& supBook, int32_t& index) {
    // Dropping the trailing backslash and joining the file with a DownDirectory mark lets
    // GetFilePath rebuild the path. For example, "C:\data\" and "book.xls" are stored as "C:\data"
    // + 0x03 + "book.xls", which walks back to "C:\data\book.xls", so FindExternalSheet finds it
    // next time.
    rtl::UnicodeString directory(path);
    if (!directory.empty() && directory.back() == u'\\') {
        directory.pop_back();
    }
    TSupBook& book = FSupBooks.Add();
    book.SheetCount = 1;
    book.FileName = WideToFlagged16(directory + DownDirectory + rtl::UnicodeString(file));
    book.Sheets.push_back({WideToFlagged16(sheet), {}});
    supBook = FSupBooks.Count() - 1;
    // The new entry spans sheet 0 of the new book, its only sheet.
    index = FExternSheets.Add({supBook, 0, 0});
}

// An own-workbook entry that spans exactly this sheet is reused. Otherwise a new entry is added on
// the own-workbook SUPBOOK, taken from an earlier entry, found by kind or created with sheetCount.
int32_t TBIFFExternalNames::FindOrAddOwnSheet(int32_t sheet, int32_t sheetCount) {
    int32_t ownBook = -1;
    for (int32_t entry = 0; entry < FExternSheets.Count(); ++entry) {
        if (GetOwnSheetIndex(entry) < 0) {
            continue;
        }
        const TExtSheet& extSheet = FExternSheets.Get(entry);
        ownBook = extSheet.SupBook;
        if (extSheet.FirstSheet == sheet && extSheet.LastSheet == sheet) {
            return entry;
        }
    }
    if (ownBook < 0) {
        ownBook = FSupBooks.IndexOfKind(SupBookOwnWorkbook);
    }
    if (ownBook < 0) {
        TSupBook& own = FSupBooks.Add();
        own.SheetCount = sheetCount;
        own.Kind = SupBookOwnWorkbook;
        ownBook = FSupBooks.Count() - 1;
    }
    return FExternSheets.Add({ownBook, static_cast<uint16_t>(sheet), static_cast<uint16_t>(sheet)});
}

rtl::UnicodeString TInternalName::GetName() const {
    // Built-in names read back as empty text, so IndexOfName and LookupName can never find them by
    // text.
    return BuiltinKind() < NameNotBuiltin ? rtl::UnicodeString() : FlaggedToWide(FName);
}

uint8_t TInternalName::BuiltinKind() const {
    // Only the kinds up to Print_Titles (7) are told apart; a name of one other control character is a plain name.
    constexpr uint8_t KnownKinds = 8;
    // A stored name of exactly two elements whose second element is below 8 is taken as that
    // built-in kind. Anything else is NameNotBuiltin.
    return FName.size() == 2 && FName[1] < KnownKinds ? FName[1] : NameNotBuiltin;
}

void TInternalName::SetName(rtl::UnicodeStringView text) {
    rtl::UnicodeStringView name = text;
    bool builtin = false;
    if (name.starts_with(XlnmPrefix)) {
        name.remove_prefix(std::char_traits<char16_t>::length(XlnmPrefix));
        builtin = true;
    }
    if (name.empty()) {
        throw EBIFFError(NameIsEmpty);
    }
    // The duplicate check uses the list's own names, including this name's current text, and is
    // skipped in batch mode.
    if (!FOwner.Batch() && FOwner.IndexOfName(name) >= 0) {
        throw EBIFFError(NameExists + rtl::UnicodeString(name));
    }
    FName = WideToFlagged16(name);
    // The built-in option is only ever set here, never cleared.
    FOptions = static_cast<uint16_t>(builtin ? FOptions | NameOptionBuiltin : FOptions);
    // Sorting moves names to new positions, so an index taken before SetName may point at another
    // name afterwards.
    if (!FOwner.Batch()) {
        FOwner.Sort();
    }
}

void TInternalName::SetMacro(bool macro) {
    FOptions = static_cast<uint16_t>(macro ? FOptions | NameOptionMacro : FOptions & ~NameOptionMacro);
}

TInternalName& TInternalNames::Add() {
    // Each name holds its owner, which SetName uses to check duplicates and to sort.
    return *FNames.emplace_back(std::make_unique<TInternalName>(*this));
}

TInternalName& TInternalNames::GetItem(int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw EBIFFError(rtl::Format(BIFFMessages::UnknownDefinedName, {index + 1}));
    }
    return *FNames[static_cast<size_t>(index)];
}

void TInternalNames::Delete(int32_t index) {
    // GetItem is called only for its range check, so a bad index raises before anything is erased.
    // The change event gets the removed index and -1.
    GetItem(index);
    FNames.erase(FNames.begin() + index);
    if (FOnChange) {
        FOnChange(*this, index, -1);
    }
}

int32_t TInternalNames::FindFirst(const std::function<bool(const TInternalName&)>& matches) const {
    const auto found = std::find_if(FNames.begin(), FNames.end(), [&](const auto& name) { return matches(*name); });
    return found == FNames.end() ? -1 : static_cast<int32_t>(found - FNames.begin());
}

void TInternalNames::DeleteBuiltin(uint8_t kind, int32_t sheetIndex) {
    // The name's SheetIndex is compared with sheetIndex as given, whereas FindBuiltin compares it
    // with sheetIndex + 1.
    const int32_t index = FindFirst([&](const TInternalName& name) {
        return name.StoredName().size() == 2 && name.StoredName()[1] == kind && name.SheetIndex() == sheetIndex;
    });
    if (index >= 0) {
        Delete(index);
    }
}

TInternalName* TInternalNames::FindBuiltin(uint8_t kind, int32_t sheetIndex) const {
    const int32_t index = FindFirst([&](const TInternalName& name) {
        return name.StoredName().size() == 2 && name.StoredName()[1] == kind && name.SheetIndex() == sheetIndex + 1;
    });
    return index < 0 ? nullptr : FNames[static_cast<size_t>(index)].get();
}

int32_t TInternalNames::IndexOfName(rtl::UnicodeStringView text) const {
    // Returns the first match without case, or -1. Built-in names never match, because their
    // GetName is empty.
    return FindFirst([&](const TInternalName& name) { return SameText(name.GetName(), text); });
}

void TInternalNames::SetBatch(bool batch) {
    FBatch = batch;
    // Leaving batch mode sorts once, covering all the names set while it was on.
    if (!batch) {
        Sort();
    }
}

void TInternalNames::Sort() {
    // The order is GetName's plain < comparison, which is case-sensitive, and ties keep their
    // order. Built-in names, whose text is empty, sort first.
    std::stable_sort(FNames.begin(), FNames.end(),
                     [](const auto& a, const auto& b) { return a->GetName() < b->GetName(); });
}

} // namespace xls
