/*
 * Reads and writes Open Packaging Convention zip packages. TOPCContainer opens the archive and
 * reads the content types, then loads the relationship parts breadth first into a tree of
 * TOPCItem, one item per relationship. Each item resolves its path on demand by walking up its
 * parents. Parts are handed out through the container, which marks them read and refuses to hand
 * one part out twice. Unread parts can be kept as held bytes. Closing after OpenForWrite writes
 * the content types and the relationship parts. TOPC_XLSX finds the single workbook and tracks the
 * current sheet, drawing and table that later Open calls resolve ids against.
 */
#include "xls/core/opc/OPCPackage.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/opc/xpgParseContentType.h"
#include "xls/core/opc/xpgParseOPC.h"
#include "xls/core/xml/XpgSharedDOM.h"
#include "xls/core/zip/XLSZip.h"
#include "xls/core/zip/XLSZipIntf.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>

namespace xls {

namespace {

constexpr char16_t ContentTypesPartName[] = u"[Content_Types].xml";
// An OpenDocument package names its kind in its first entry, "mimetype" (OpenDocument 1.2 Part 3, 3.3).
constexpr char16_t OpenDocumentMimeTypeEntry[] = u"mimetype";
constexpr std::string_view OpenDocumentSpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";

// Every content-type table starts with these defaults and gets them back on Clear. AddDefault
// keeps the first entry per extension, so a package's own Default for one of these extensions is
// ignored.
constexpr struct {
    const char16_t* Extension;
    const char16_t* ContentType;
} BuiltInDefaults[] = {
    {u"rels", u"application/vnd.openxmlformats-package.relationships+xml"},
    {u"xml", u"application/xml"},
    {u"vml", u"application/vnd.openxmlformats-officedocument.vmlDrawing"},
    {u"bin", u"application/vnd.openxmlformats-officedocument.spreadsheetml.printerSettings"},
    {u"jpeg", u"image/jpeg"},
    {u"png", u"image/png"},
    {u"wmf", u"image/x-wmf"},
    {u"emf", u"image/x-emf"},
};

// A Strict Open XML package names its relationship types under another namespace; each reads as its transitional
// twin, which is what the readers look for.
constexpr rtl::UnicodeStringView StrictRelTypePrefix = u"http://purl.oclc.org/ooxml/officeDocument/relationships/";
constexpr rtl::UnicodeStringView TransitionalRelTypePrefix =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

rtl::UnicodeString TransitionalRelType(rtl::UnicodeStringView relType) {
    // A type outside the Strict namespace comes back unchanged. A Strict type keeps everything
    // after its prefix and gets the transitional prefix in front.
    if (!relType.starts_with(StrictRelTypePrefix)) {
        return rtl::UnicodeString(relType);
    }
    return rtl::UnicodeString(TransitionalRelTypePrefix) +
           rtl::UnicodeString(relType.substr(StrictRelTypePrefix.size()));
}

// Relationship ids and archive names both match ignoring ASCII case.
template <class Text>
Text AsciiUpper(Text text) {
    for (auto& c : text) {
        // Only ASCII letters change, so names with other letters must match exactly. The same
        // template serves 8-bit ids and UTF-16 paths.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<std::remove_reference_t<decltype(c)>>(c - 'a' + 'A');
        }
    }
    return text;
}

// The workbook part of a package saved as Excel binary workbook (.xlsb) holds records, not XML. Excel types it by a
// default for the extension "bin", which the built-in default for printer settings shadows, so the name tells.
bool IsBinaryWorkbookPart(rtl::UnicodeStringView path) {
    constexpr rtl::UnicodeStringView BinaryExtension = u".BIN";
    // The last four characters are compared upper-cased, so "xl/workbook.BiN" counts. A path
    // shorter than four characters never does.
    return path.size() >= BinaryExtension.size() &&
           AsciiUpper(rtl::UnicodeString(path.substr(path.size() - BinaryExtension.size()))) == BinaryExtension;
}

// The content types of a workbook part (compared without regard to case, as media types are): of a workbook, a
// template, their macro-enabled kinds, an add-in, and the binary workbook, which is then refused by name.
bool IsWorkbookContentType(rtl::UnicodeStringView contentType) {
    static constexpr rtl::UnicodeStringView WorkbookTypes[] = {
        u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
        u"application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml",
        u"application/vnd.ms-excel.sheet.macroEnabled.main+xml",
        u"application/vnd.ms-excel.template.macroEnabled.main+xml",
        u"application/vnd.ms-excel.addin.macroEnabled.main+xml",
        u"application/vnd.ms-excel.sheet.binary.macroEnabled.main",
    };
    // Both sides are upper-cased in ASCII, so the match ignores ASCII case only.
    const rtl::UnicodeString wanted = AsciiUpper(rtl::UnicodeString(contentType));
    return std::any_of(std::begin(WorkbookTypes), std::end(WorkbookTypes),
                       [&](rtl::UnicodeStringView type) { return AsciiUpper(rtl::UnicodeString(type)) == wanted; });
}

rtl::UnicodeStringView TrimSlashes(rtl::UnicodeStringView text) {
    // Every leading and trailing slash goes, so "//xl/" becomes "xl" and "/" becomes empty.
    while (!text.empty() && text.front() == u'/') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == u'/') {
        text.remove_suffix(1);
    }
    return text;
}

// Removes each "." segment that a "/" follows, as a relative reference's resolution does ("./sheet2.xml" names the
// part beside its source), and each ".." segment that a "/" follows together with the segment before it (with none
// before, the ".." stays), then one leading "/". Linear, however many segments a hostile target has.
rtl::UnicodeString RemoveParentSteps(rtl::UnicodeStringView path) {
    std::vector<rtl::UnicodeStringView> segments;
    for (size_t start = 0;;) {
        // When no slash is left, slash - start makes substr take the rest, so the last segment is
        // always kept, even "." or "..".
        const size_t slash = path.find(u'/', start);
        const rtl::UnicodeStringView segment = path.substr(start, slash - start);
        const bool followed = slash != rtl::UnicodeStringView::npos;
        // For "xl/worksheets/../media/./image1.png" the segments end as xl, media, image1.png. For
        // "../a" the ".." is kept because nothing precedes it.
        if (followed && segment == u".." && !segments.empty()) {
            segments.pop_back();
        } else if (!followed || segment != u".") {
            segments.push_back(segment);
        }
        if (slash == rtl::UnicodeStringView::npos) {
            break;
        }
        start = slash + 1;
    }
    rtl::UnicodeString result;
    for (size_t i = 0; i < segments.size(); ++i) {
        result += i == 0 ? u"" : u"/";
        result += segments[i];
    }
    // A path that began with "/" leaves an empty first segment, which shows as one leading slash:
    // "/xl" becomes "xl".
    if (result.starts_with(u'/')) {
        result.erase(0, 1);
    }
    return result;
}

rtl::UnicodeString DirectoryOf(rtl::UnicodeStringView path) {
    // This is everything before the last slash, or empty when there is none: "xl/workbook.xml"
    // gives "xl".
    const size_t slash = path.find_last_of(u'/');
    return rtl::UnicodeString(slash == rtl::UnicodeStringView::npos ? rtl::UnicodeStringView() : path.substr(0, slash));
}

bool TargetLeavesPackage(const TOPCItem& source, rtl::UnicodeStringView target) {
    // The target is split at its last slash just as AddChild splits it, so the check resolves the
    // same path the item would get.
    const size_t slash = target.find_last_of(u'/');
    const rtl::UnicodeStringView directory =
        slash == rtl::UnicodeStringView::npos ? rtl::UnicodeStringView() : target.substr(0, slash);
    const rtl::UnicodeStringView fileName = slash == rtl::UnicodeStringView::npos ? target : target.substr(slash + 1);
    return TOPCItem::LeavesPackage(TOPCItem::ResolveTarget(&source, directory, fileName));
}

// Items point at this for an empty directory or type, and getters return it by reference when an
// item keeps nothing.
const rtl::UnicodeString EmptyText;

// Runs read, which reads a part the package reads whole at Open; a failure names the part, unless its message names
// it already (the archive's do).
template <class TRead>
void ReadPackagePart(rtl::UnicodeStringView path, TRead read) {
    try {
        read();
    } catch (rtl::Exception& error) {
        // A message that already contains the path is left alone, so nested reads do not prefix it
        // twice. The same exception object is rethrown, keeping its type.
        if (error.Message().find(path) == rtl::UnicodeString::npos) {
            error.SetMessage(rtl::UnicodeString(path) + u": " + error.Message());
        }
        throw;
    }
}

std::unique_ptr<rtl::TMemoryStream> SaveDocument(auto& document) {
    auto stream = std::make_unique<rtl::TMemoryStream>();
    document.SaveToStream(*stream);
    return stream;
}

// Only its first bytes are read: the entry of a hostile archive may be of any size.
bool IsOpenDocumentSpreadsheet(TXLSZipArchiveIntf& zip) {
    // Without a mimetype entry, the zip is not taken for OpenDocument.
    if (zip.Find(OpenDocumentMimeTypeEntry) < 0) {
        return false;
    }
    // At most as many bytes as the expected type has are read, and the result is cut to the count
    // actually read. A shorter entry compares unequal, while one that starts with the type and
    // goes on matches.
    std::string type(OpenDocumentSpreadsheetType.size(), '\0');
    const int32_t length =
        zip.OpenFile(OpenDocumentMimeTypeEntry)->Read(type.data(), static_cast<int32_t>(type.size()));
    return type.substr(0, static_cast<size_t>(length)) == OpenDocumentSpreadsheetType;
}

} // namespace

// TOPCItem

TOPCItem::TOPCItem(TOPCContainer& container, TOPCItem* parent)
    : FContainer(container), FParent(parent), FIndexInParent(parent == nullptr ? -1 : parent->GetChildCount()),
      FDirectory(&EmptyText), FRelType(&EmptyText) {}

// ClearChildren tears the subtree down without recursion.
TOPCItem::~TOPCItem() {
    ClearChildren();
}

void TOPCItem::ClearChildren() {
    // The children move to a work list, and each popped item's own children are pushed in turn.
    // Each unique_ptr then frees one item with no children, and a deep tree cannot exhaust the
    // stack through nested destructors.
    std::vector<std::unique_ptr<TOPCItem>> pending = std::move(FChildren);
    // clear after the move leaves both members empty, whatever state the move left them in.
    FChildren.clear();
    FChildIndex.clear();
    while (!pending.empty()) {
        std::unique_ptr<TOPCItem> item = std::move(pending.back());
        pending.pop_back();
        for (std::unique_ptr<TOPCItem>& child : item->FChildren) {
            pending.push_back(std::move(child));
        }
        // The slots are null after the moves, and clearing them leaves the item's own destructor
        // nothing to walk.
        item->FChildren.clear();
    }
}

TOPCItem& TOPCItem::GetChild(int32_t index) const {
    if (index < 0 || index >= GetChildCount()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {index}));
    }
    return *FChildren[static_cast<size_t>(index)];
}

TOPCItem* TOPCItem::FindChild(std::string_view id) const {
    // Ids are keyed upper-cased in ASCII, so "rId1" finds a child added as "RID1".
    const auto found = FChildIndex.find(AsciiUpper(std::string(id)));
    return found == FChildIndex.end() ? nullptr : FChildren[static_cast<size_t>(found->second)].get();
}

TOPCItem& TOPCItem::AddChild(std::string_view id, rtl::UnicodeStringView relType, rtl::UnicodeStringView target,
                             TOPCTargetMode targetMode, rtl::UnicodeStringView relText) {
    // The child's index in its parent is the child count at construction, which is its position
    // once appended below.
    auto child = std::make_unique<TOPCItem>(FContainer, this);
    child->FRelId = id;
    // Relationship types and directories repeat across a package, so each is stored once in the
    // container, and the child points at that copy.
    child->FRelType = &FContainer.SharedText(relType);
    child->FTargetMode = targetMode;
    if (!relText.empty()) {
        // The kept block is made only for non-empty text, so most items pay one pointer.
        child->Kept().RelText = relText;
    }
    const size_t slash = target.find_last_of(u'/');
    // An external target is kept whole as the file name and never split. An internal target
    // without a slash gets an empty directory.
    if (targetMode == otmExternal || slash == rtl::UnicodeStringView::npos) {
        child->FFileName = target;
    } else {
        child->FDirectory = &FContainer.SharedText(target.substr(0, slash));
        child->FFileName = target.substr(slash + 1);
    }
    // With duplicate ids, emplace keeps the first child's index, so FindChild returns the first
    // while the later child stays in the list.
    FChildIndex.emplace(AsciiUpper(std::string(id)), GetChildCount());
    return *FChildren.emplace_back(std::move(child));
}

TOPCItem::TKept& TOPCItem::Kept() {
    if (FKept == nullptr) {
        FKept = std::make_unique<TKept>();
    }
    return *FKept;
}

const rtl::UnicodeString& TOPCItem::GetRelText() const {
    return FKept != nullptr ? FKept->RelText : EmptyText;
}

const rtl::UnicodeString& TOPCItem::GetContentType() const {
    return FKept != nullptr ? FKept->ContentType : EmptyText;
}

// A relative reference that is a fragment alone refers to its source (RFC 3986, 4.4).
bool TOPCItem::LinksIntoSource() const {
    // A target "#x" has an empty directory, so its file name is tested. With a directory, the
    // directory's first character decides.
    return FTargetMode == otmInternal && (FDirectory->empty() ? FFileName : *FDirectory).starts_with(u'#');
}

void TOPCItem::SetReadTree() {
    // This item and every descendant are marked read, using an explicit stack rather than
    // recursion.
    std::vector<TOPCItem*> pending{this};
    while (!pending.empty()) {
        TOPCItem* item = pending.back();
        pending.pop_back();
        item->FRead = true;
        for (const std::unique_ptr<TOPCItem>& child : item->FChildren) {
            pending.push_back(child.get());
        }
    }
}

rtl::UnicodeString TOPCItem::GetPartPath() const {
    // This is the target as written, unresolved: directory "../media" and name "image1.png" give
    // "../media/image1.png".
    return FDirectory->empty() ? FFileName : *FDirectory + u"/" + FFileName;
}

rtl::UnicodeString TOPCItem::ResolvePath() const {
    return ResolveTarget(FParent, *FDirectory, FFileName);
}

rtl::UnicodeString TOPCItem::PartKey() const {
    // The path is upper-cased so that one part reached through differently cased targets gives one
    // key.
    return AsciiUpper(ResolvePath());
}

rtl::UnicodeString TOPCItem::ResolveTarget(const TOPCItem* source, rtl::UnicodeStringView directory,
                                           rtl::UnicodeStringView fileName) {
    // An absolute directory ignores the source: "/xl" and "sheet1.xml" give "xl/sheet1.xml".
    if (directory.starts_with(u'/')) {
        return RemoveParentSteps(rtl::UnicodeString(directory.substr(1)) + u"/" + rtl::UnicodeString(fileName));
    }
    rtl::UnicodeString path(TrimSlashes(fileName));
    // An empty file name resolves to an empty path.
    if (fileName.empty()) {
        return RemoveParentSteps(path);
    }
    // A relative target is relative to its source part's directory, and so on up to the package root or to the
    // first source whose own target was absolute.
    for (;;) {
        const rtl::UnicodeStringView trimmed = TrimSlashes(directory);
        if (!trimmed.empty()) {
            // Take a sheet with target "worksheets/sheet1.xml" under a workbook with target
            // "xl/workbook.xml". The sheet's directory is prepended first, then the workbook's,
            // giving "xl/worksheets/sheet1.xml".
            path = rtl::UnicodeString(trimmed) + u"/" + path;
        }
        // The walk stops at an absolute directory, at a null source, or at the root item, whose
        // file name is empty.
        if (directory.starts_with(u'/') || source == nullptr || source->FFileName.empty()) {
            break;
        }
        directory = *source->FDirectory;
        source = source->FParent;
    }
    return RemoveParentSteps(path);
}

bool TOPCItem::LeavesPackage(rtl::UnicodeStringView resolvedPath) {
    // A resolved path that still begins with a ".." segment points above the package root.
    return resolvedPath == u".." || resolvedPath.starts_with(u"../");
}

rtl::UnicodeString TOPCItem::GetRelsPath() const {
    // The relationships part sits in "_rels" beside the part: "xl/workbook.xml" gives
    // "xl/_rels/workbook.xml.rels". The root, whose path is empty, gives "_rels/.rels" once the
    // leading slash is removed.
    rtl::UnicodeString path = DirectoryOf(ResolvePath()) + u"/_rels/" + FFileName + u".rels";
    if (path.size() > 1 && path.front() == u'/') {
        path.erase(0, 1);
    }
    return path;
}

bool TOPCItem::FindChildrenOfType(rtl::UnicodeStringView relType, TOPCItemList& list) const {
    // The list is emptied first, so it holds only this call's matches. Types compare exactly, case
    // included.
    list.Clear();
    for (const std::unique_ptr<TOPCItem>& child : FChildren) {
        if (*child->FRelType == relType) {
            list.Add(*child);
        }
    }
    return list.Count() > 0;
}

TOPCItem* TOPCItem::FindOnlyChildOfType(rtl::UnicodeStringView relType) const {
    TOPCItem* found = nullptr;
    for (const std::unique_ptr<TOPCItem>& child : FChildren) {
        if (*child->FRelType != relType) {
            continue;
        }
        if (found != nullptr) {
            // A second match throws rather than picking one. No match returns nullptr.
            throw rtl::Exception(rtl::Format(u"OPC: only one item of type %s excpected", {relType}));
        }
        found = child.get();
    }
    return found;
}

rtl::UnicodeString TOPCItem::GetChildPath(std::string_view id) const {
    const TOPCItem* child = FindChild(id);
    // An unknown id gives an empty path rather than an error.
    return child == nullptr ? rtl::UnicodeString() : child->GetPartPath();
}

// TOPCItemList

TOPCItem& TOPCItemList::GetItem(int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {index}));
    }
    return *FItems[static_cast<size_t>(index)];
}

// TOPC_ContentTypes

TOPC_ContentTypes::TOPC_ContentTypes() {
    // The constructor fills the built-in defaults through Clear.
    Clear();
}

void TOPC_ContentTypes::AddDefault(rtl::UnicodeStringView extension, rtl::UnicodeStringView contentType) {
    // The recorded index is the entry's position in FItems, which defaults and overrides share. A
    // repeated extension keeps its first content type.
    if (FDefaults.emplace(extension, Count()).second) {
        FItems.push_back(std::make_unique<TOPC_ContentTypeDefault>(extension, contentType));
    }
}

void TOPC_ContentTypes::AddOverride(rtl::UnicodeStringView partName, rtl::UnicodeStringView contentType) {
    rtl::UnicodeString name(partName);
    // Part names are stored with a leading slash, so "xl/a.xml" and "/xl/a.xml" name one override.
    // FindOverride adds none, so callers look up with the slash.
    if (!name.starts_with(u'/')) {
        name.insert(0, 1, u'/');
    }
    if (FOverrides.emplace(name, Count()).second) {
        FItems.push_back(std::make_unique<TOPC_ContentTypeOverride>(name, contentType));
    }
}

int32_t TOPC_ContentTypes::FindDefault(rtl::UnicodeStringView extension) const {
    const auto found = FDefaults.find(rtl::UnicodeString(extension));
    return found == FDefaults.end() ? -1 : found->second;
}

int32_t TOPC_ContentTypes::FindOverride(rtl::UnicodeStringView partName) const {
    const auto found = FOverrides.find(rtl::UnicodeString(partName));
    return found == FOverrides.end() ? -1 : found->second;
}

void TOPC_ContentTypes::Clear() {
    FItems.clear();
    FDefaults.clear();
    FOverrides.clear();
    for (const auto& entry : BuiltInDefaults) {
        AddDefault(entry.Extension, entry.ContentType);
    }
}

const TOPC_ContentType& TOPC_ContentTypes::GetItem(int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::EListError(rtl::Format(rtl::RtlMessages::ListIndexError, {index}));
    }
    return *FItems[static_cast<size_t>(index)];
}

// TOPCContainer

TOPCContainer::TOPCContainer() : FRoot(*this, nullptr) {}

TOPCContainer::~TOPCContainer() = default;

void TOPCContainer::StartZip(bool alternate) {
    // The previous archive is dropped before the alternate check, so even a refused call leaves no
    // archive.
    FZip.reset();
    if (alternate) {
        throw rtl::Exception(u"No alternate Zip defined.");
    }
    FZip = std::make_unique<TXLSZipArchiveIntfXLS>();
}

void TOPCContainer::Open(rtl::TStream& stream, bool alternate) {
    // Only a closed container opens. Close, Clear or a failed Open return it to closed.
    if (FMode != omClosed) {
        throw rtl::Exception(u"OPC is allready open");
    }
    StartZip(alternate);
    // Everything from an earlier package is cleared, so the new tree starts from the bare root.
    ClearTree();
    FContentTypes.Clear();
    FRootRelationshipsError.clear();
    FMode = omReading;
    try {
        FZip->OpenRead(stream);
        ReadContentTypes();
        LoadRelationships(FRoot);
    } catch (...) {
        // Any failure leaves the container closed with an empty tree and content types back at
        // their defaults, and the same exception is rethrown.
        AbandonOpen();
        throw;
    }
}

void TOPCContainer::AbandonOpen() {
    FMode = omClosed;
    FRootRelationshipsError.clear();
    ClearTree();
    FContentTypes.Clear();
}

void TOPCContainer::ClearTree() {
    FRoot.ClearChildren();
    // The shared texts go with the tree, since items point into them.
    FSharedTexts.clear();
    FKeptParts.clear();
    FHandedOut.clear();
    FSharedDOMs.clear();
    FSharedBudget.reset();
    FRejectedTargets.clear();
    FRejectedTargetCount = 0;
}

const rtl::UnicodeString& TOPCContainer::SharedText(rtl::UnicodeStringView text) {
    // Nodes of an unordered_set keep their address across rehashing, so the returned reference
    // stays valid until ClearTree.
    return text.empty() ? EmptyText : *FSharedTexts.emplace(text).first;
}

void TOPCContainer::OpenForWrite(rtl::TStream& stream, bool alternate) {
    StartZip(alternate);
    FMode = omWriting;
    FZip->OpenWrite(stream);
}

void TOPCContainer::Close() {
    const TMode mode = FMode;
    // The mode is set to closed before writing, so a write that throws still leaves the container
    // closed.
    FMode = omClosed;
    if (mode == omWriting) {
        WriteContentTypes();
        WriteRelationships();
        FZip->Close();
    }
}

void TOPCContainer::Clear() {
    AbandonOpen();
    FZip.reset();
}

// A zip without content types is no package; an OpenDocument spreadsheet (.ods) is refused by name, as a user picks
// one for a workbook more easily than any other zip.
void TOPCContainer::ReadContentTypes() {
    // The mimetype entry is examined only when the content-types part is missing. Otherwise the
    // missing part goes on to OpenFile.
    if (FZip->Find(ContentTypesPartName) < 0 && IsOpenDocumentSpreadsheet(*FZip)) {
        throw rtl::Exception(u"The workbook is an OpenDocument spreadsheet (.ods), which cannot be read");
    }
    std::unique_ptr<rtl::TStream> stream = FZip->OpenFile(ContentTypesPartName);
    xpgParseContentType::TXPGDocContentType document;
    ReadPackagePart(ContentTypesPartName, [&] { document.LoadFromStream(*stream); });
    const xpgParseContentType::TCT_Types& types = document.GetTypes();
    for (int32_t i = 0; i < types.GetDefault().Count(); ++i) {
        const xpgParseContentType::TCT_Default& entry = types.GetDefault().GetItem(i);
        // The package's defaults come after the built-in ones and so cannot replace them.
        FContentTypes.AddDefault(entry.GetExtension(), entry.GetContentType());
    }
    for (int32_t i = 0; i < types.GetOverride().Count(); ++i) {
        const xpgParseContentType::TCT_Override& entry = types.GetOverride().GetItem(i);
        FContentTypes.AddOverride(entry.GetPartName(), entry.GetContentType());
    }
}

void TOPCContainer::LoadRootRelationships(const rtl::UnicodeString& relsPath) {
    // The root's relationships part is the one place a package names its main part; when it is damaged, a package
    // with an intact main part can still be read through its content types.
    try {
        LoadItemRelationships(FRoot, relsPath);
    } catch (const rtl::Exception& error) {
        // A partly read root keeps nothing. The tree is emptied and the message kept, so
        // FindWorkbook can fall back to the content types.
        ClearTree();
        FRootRelationshipsError = error.Message();
    }
}

// Breadth first, so that a part related from several places gets its own relationships at its shallowest place
// (a pivot cache definition under the workbook rather than under a pivot table), and each relationship part is
// loaded once: a cycle or a lattice of relationships in a hostile package cannot make the tree grow without end.
void TOPCContainer::LoadRelationships(TOPCItem& start) {
    // Keys are upper-cased, so relationship parts whose names differ only by case load once.
    std::unordered_set<rtl::UnicodeString> loaded;
    std::vector<TOPCItem*> level{&start};
    for (int32_t depth = 0; !level.empty(); ++depth) {
        // Depth 0 is the start item. A chain of relationships more than OPCMaxRelationshipDepth
        // levels below it throws.
        if (depth > OPCMaxRelationshipDepth) {
            throw rtl::Exception(u"OPC relationships nest too deeply");
        }
        std::vector<TOPCItem*> next;
        for (TOPCItem* item : level) {
            // External targets and fragment links name no part in the archive, so no relationships
            // part is looked for.
            if (item->GetTargetMode() == otmExternal || item->LinksIntoSource()) {
                continue;
            }
            // Only the relationship parts the archive holds are remembered: a part of many relationships to parts
            // without their own costs nothing more.
            const rtl::UnicodeString relsPath = item->GetRelsPath();
            // Find comes before the insert, so a relationships part the archive lacks never enters
            // loaded.
            if (FZip->Find(relsPath) < 0 || !loaded.insert(AsciiUpper(relsPath)).second) {
                continue;
            }
            if (item == &FRoot) {
                LoadRootRelationships(relsPath);
            } else {
                LoadItemRelationships(*item, relsPath);
            }
            // Only items whose relationships were just loaded put children into the next level.
            for (int32_t i = 0; i < item->GetChildCount(); ++i) {
                next.push_back(&item->GetChild(i));
            }
        }
        level = std::move(next);
    }
}

void TOPCContainer::LoadItemRelationships(TOPCItem& item, const rtl::UnicodeString& relsPath) {
    xpgParseOPC::TXPGDocOPC document;
    document.GetRelationships().SetOnRelationship([&](const xpgParseOPC::TCT_Relationship& relationship) {
        const TOPCTargetMode mode =
            relationship.GetTargetMode() == xpgParseOPC::TST_TargetMode::External ? otmExternal : otmInternal;
        // Only internal targets are checked; an external target is left as written.
        if (mode == otmInternal && TargetLeavesPackage(item, relationship.GetTarget())) {
            // Names in the archive are not files, but a part is only what the package holds: such a relationship
            // is left out, as if it were not there, and the reader reports it.
            RejectTarget(relsPath, relationship.GetTarget());
            return;
        }
        // The id is converted to 8-bit and a Strict type to its transitional form before the child
        // is added.
        item.AddChild(rtl::UnicodeToAnsi(relationship.GetId()), TransitionalRelType(relationship.GetType()),
                      relationship.GetTarget(), mode, relationship.GetText());
    });
    // A parse failure is reported with the relationships path in front unless the message already
    // names it.
    ReadPackagePart(relsPath, [&] { document.LoadFromStream(*FZip->OpenFile(relsPath)); });
}

void TOPCContainer::RejectTarget(const rtl::UnicodeString& relsPath, rtl::UnicodeStringView target) {
    // Every rejection is counted, but only the first XLSMaxRepeatedWarnings keep their text, so
    // many bad targets take bounded memory.
    if (++FRejectedTargetCount <= XLSMaxRepeatedWarnings) {
        FRejectedTargets.push_back(relsPath + u": " + rtl::UnicodeString(target));
    }
}

TOPCItem* TOPCContainer::OpenRelated(TOPCItem& parent, rtl::UnicodeStringView relType, std::string_view id) {
    TOPCItem* child = parent.FindChild(id);
    if (child == nullptr) {
        return nullptr;
    }
    // When the id is found but the type differs, this throws rather than returning nullptr.
    if (child->GetRelType() != relType) {
        throw rtl::Exception(rtl::Format(u"OPC Item is not of excpected type \"%s\"", {relType}));
    }
    // Open state 1 holds until CloseItem.
    child->SetOpenState(1);
    return child;
}

TOPCItem* TOPCContainer::OpenOnlyRelated(TOPCItem& parent, rtl::UnicodeStringView relType) {
    TOPCItem* child = parent.FindOnlyChildOfType(relType);
    if (child != nullptr) {
        child->SetOpenState(1);
    }
    return child;
}

std::unique_ptr<rtl::TStream> TOPCContainer::OpenPartStream(TOPCItem& item) {
    if (FZip == nullptr) {
        throw rtl::EInvalidOperation(u"OPC is not open");
    }
    // A part asked for is read also when the archive cannot give it: whoever asked reports that, and the part is not
    // tried again among the unread ones.
    if (FReadOnOpen) {
        // The part is marked read before the archive is asked, so a failed read still keeps it out
        // of ListUnreadParts.
        item.SetRead();
    }
    const rtl::UnicodeString path = item.ResolvePath();
    // A second request for one resolved path, ignoring ASCII case, throws unless SharedByDesign
    // allows it, which TOPC_XLSX does for images.
    if (!FHandedOut.insert(AsciiUpper(path)).second && !SharedByDesign(item)) {
        throw rtl::Exception(rtl::Format(u"The part %s is read already", {path}));
    }
    return FZip->OpenFile(path);
}

std::shared_ptr<TXpgSharedDOM> TOPCContainer::SharedPartDOM(TOPCItem& item) {
    if (FZip == nullptr) {
        throw rtl::EInvalidOperation(u"OPC is not open");
    }
    if (FReadOnOpen) {
        item.SetRead();
    }
    const rtl::UnicodeString path = item.ResolvePath();
    // There is one DOM per resolved path, and later calls return the same shared object.
    const auto [shared, first] = FSharedDOMs.try_emplace(AsciiUpper(path));
    if (first) {
        try {
            const std::shared_ptr<const TXLSZipHeldEntry> held = FZip->HoldFile(path);
            if (FSharedBudget == nullptr) {
                // Every shared DOM of the package draws on one budget of XpgMaxSharedPartsBytes,
                // made with the first DOM.
                FSharedBudget = std::make_shared<TXpgSharedBudget>(XpgMaxSharedPartsBytes);
            }
            // The factory captures the held entry, so the DOM can open a fresh stream over the
            // part's bytes each time it calls it.
            shared->second = std::make_shared<TXpgSharedDOM>([held] { return std::make_unique<TXLSOwnerStream>(held); },
                                                             FSharedBudget);
        } catch (...) {
            // The empty slot is removed on failure, so a later call tries again instead of
            // returning nullptr.
            FSharedDOMs.erase(shared);
            throw;
        }
        // Registering the path means a later OpenPartStream of the same part throws unless it is
        // shared by design.
        FHandedOut.insert(shared->first);
    }
    return shared->second;
}

void TOPCContainer::CloseItem(TOPCItem& item) {
    // States 1 and 2 count as open; any other state throws.
    if (item.GetOpenState() != 1 && item.GetOpenState() != 2) {
        throw rtl::Exception(u"Close on not open OPC Item.");
    }
    item.ResetOpenState();
}

std::unique_ptr<rtl::TStream> TOPCContainer::OpenContentTypesStream() {
    if (FZip == nullptr || FZip->Find(ContentTypesPartName) < 0) {
        return nullptr;
    }
    return FZip->OpenFile(ContentTypesPartName);
}

void TOPCContainer::ListUnreadParts(TOPCItemList& list) {
    list.Clear();
    std::vector<TOPCItem*> pending{&FRoot};
    while (!pending.empty()) {
        TOPCItem* item = pending.back();
        pending.pop_back();
        // An item is listed when it is unread, names a file and is no fragment link. The root,
        // with its empty file name, never is.
        if (!item->GetRead() && !item->GetFileName().empty() && !item->LinksIntoSource()) {
            list.Add(*item);
        }
        // Children are pushed in reverse so they pop in order, making the list depth first in
        // pre-order.
        for (int32_t i = item->GetChildCount() - 1; i >= 0; --i) {
            pending.push_back(&item->GetChild(i));
        }
    }
}

bool TOPCContainer::CopyPartData(TOPCItem& item) {
    const rtl::UnicodeString path = item.ResolvePath();
    // Only the parts the archive holds are remembered: many relationships to lost parts cost nothing more.
    if (FZip == nullptr || FZip->Find(path) < 0) {
        return false;
    }
    // Held bytes are cached per upper-cased path, so items for one part share them. A part that
    // failed to hold stays cached as nullptr and is not retried.
    const auto [kept, first] = FKeptParts.try_emplace(AsciiUpper(path));
    if (first) {
        try {
            kept->second = FZip->HoldFile(path);
        } catch (const rtl::Exception&) { // NOLINT(bugprone-empty-catch): a part that cannot be held has no bytes
        }
    }
    if (kept->second == nullptr) {
        return false;
    }
    item.SetData(kept->second);
    // Overrides are keyed with a leading slash, so one is added here. Defaults by extension are
    // not consulted, so a part without an override gets an empty type.
    const int32_t index = FContentTypes.FindOverride(u"/" + path);
    item.SetContentType(index < 0 ? rtl::UnicodeString() : FContentTypes.GetItem(index).GetContentType());
    return true;
}

void TOPCContainer::CopyUnreadParts(TOPCItemList& list) {
    ListUnreadParts(list);
    for (int32_t i = 0; i < list.Count(); ++i) {
        TOPCItem& item = list.GetItem(i);
        // External items have no bytes in the archive.
        if (item.GetTargetMode() == otmInternal) {
            CopyPartData(item);
        }
    }
}

void TOPCContainer::WriteContentTypes() {
    xpgParseContentType::TXPGDocContentType document;
    document.GetRoot().GetAttributes().AddNameValue(u"xmlns", OPCContentTypesNamespace);
    xpgParseContentType::TCT_Types& types = document.GetTypes();
    for (int32_t i = 0; i < FContentTypes.Count(); ++i) {
        const TOPC_ContentType& entry = FContentTypes.GetItem(i);
        // Entries keep table order, with defaults and overrides interleaved as they were added.
        if (const auto* byExtension = dynamic_cast<const TOPC_ContentTypeDefault*>(&entry)) {
            xpgParseContentType::TCT_Default& item = types.GetDefault().Add();
            item.SetExtension(byExtension->GetExtension());
            item.SetContentType(entry.GetContentType());
        } else if (const auto* byName = dynamic_cast<const TOPC_ContentTypeOverride*>(&entry)) {
            xpgParseContentType::TCT_Override& item = types.GetOverride().Add();
            item.SetContentType(entry.GetContentType());
            item.SetPartName(byName->GetPartName());
        }
    }
    FZip->AddFile(ContentTypesPartName, *SaveDocument(document));
}

void TOPCContainer::WriteRelationships() {
    std::vector<const TOPCItem*> pending{&FRoot};
    while (!pending.empty()) {
        const TOPCItem* item = pending.back();
        pending.pop_back();
        // Items without children get no relationships part.
        if (item->GetChildCount() == 0) {
            continue;
        }
        xpgParseOPC::TXPGDocOPC document;
        document.GetRoot().GetAttributes().AddNameValue(u"xmlns", FRelNamespace);
        for (int32_t i = 0; i < item->GetChildCount(); ++i) {
            const TOPCItem& child = item->GetChild(i);
            xpgParseOPC::TCT_Relationship& relationship = document.GetRelationships().GetRelationship().Add();
            relationship.SetId(rtl::AnsiToUnicode(child.GetRelId()));
            relationship.SetType(child.GetRelType());
            if (child.GetTargetMode() == otmExternal) {
                relationship.SetTargetMode(xpgParseOPC::TST_TargetMode::External);
            }
            // The target written is the one kept from reading or adding, not the resolved path.
            relationship.SetTarget(child.GetPartPath());
            relationship.SetText(child.GetRelText());
        }
        FZip->AddFile(item->GetRelsPath(), *SaveDocument(document));
        // Reverse pushing writes the parts in pre-order, children in list order.
        for (int32_t i = item->GetChildCount() - 1; i >= 0; --i) {
            pending.push_back(&item->GetChild(i));
        }
    }
}

// TOPC_XLSX

TOPC_XLSX::TOPC_XLSX() {
    // Parts are marked read as they are opened, so ListUnreadParts yields only what the reader
    // skipped.
    SetReadOnOpen(true);
    SetRelNamespace(OPCRelationshipsNamespace);
}

void TOPC_XLSX::Open(rtl::TStream& stream, bool alternate) {
    // The items of an earlier package go with its tree.
    ForgetItems();
    TOPCContainer::Open(stream, alternate);
    try {
        // A failure to find the workbook closes the package just as a failed base Open does.
        FindWorkbook();
    } catch (...) {
        AbandonOpen();
        throw;
    }
}

void TOPC_XLSX::RelateWorkbookByContentType() {
    const TOPC_ContentTypeOverride* workbook = nullptr;
    for (int32_t i = 0; i < ContentTypes().Count(); ++i) {
        const auto* entry = dynamic_cast<const TOPC_ContentTypeOverride*>(&ContentTypes().GetItem(i));
        // Only overrides can name a workbook, since they carry a part name; defaults by extension
        // are skipped.
        if (entry == nullptr || !IsWorkbookContentType(entry->GetContentType())) {
            continue;
        }
        if (workbook != nullptr) {
            throw rtl::Exception(u"More than one workbook in OPC");
        }
        workbook = entry;
    }
    if (workbook == nullptr) {
        // With no workbook override, the error kept from the damaged root relationships is what is
        // thrown.
        throw rtl::Exception(GetRootRelationshipsError());
    }
    // The workbook is attached under the root with an empty id, and its own relationships are then
    // loaded from there.
    LoadRelationships(Root().AddChild("", OPCRelTypes::OfficeDocument, workbook->GetPartName(), otmInternal));
}

void TOPC_XLSX::FindWorkbook() {
    FWorkbook = nullptr;
    // The error is non-empty only when the root relationships could not be read.
    if (!GetRootRelationshipsError().empty()) {
        RelateWorkbookByContentType();
    }
    Root().FindChildrenOfType(OPCRelTypes::OfficeDocument, FItems);
    if (FItems.Count() == 0) {
        throw rtl::Exception(u"Can not find workbook in OPC");
    }
    if (FItems.Count() > 1) {
        throw rtl::Exception(u"More than one workbook in OPC");
    }
    TOPCItem& workbook = FItems.GetItem(0);
    // FItems serves as scratch, so it is emptied once the workbook is taken.
    FItems.Clear();
    if (IsBinaryWorkbookPart(workbook.ResolvePath())) {
        throw rtl::Exception(u"The workbook is an Excel binary workbook (.xlsb), which cannot be read");
    }
    FWorkbook = &workbook;
    for (int32_t i = 0; i < FWorkbook->GetChildCount(); ++i) {
        TOPCItem& child = FWorkbook->GetChild(i);
        // The calculation chain is marked read so it is never listed among the unread parts.
        if (child.GetRelType() == OPCRelTypes::CalcChain) {
            child.SetRead();
        }
    }
}

void TOPC_XLSX::Close() {
    TOPCContainer::Close();
    ForgetItems();
}

void TOPC_XLSX::Clear() {
    TOPCContainer::Clear();
    ForgetItems();
}

void TOPC_XLSX::ForgetItems() {
    FWorkbook = nullptr;
    FCurrentSheet = nullptr;
    FCurrentDrawing = nullptr;
    FCurrentTable = nullptr;
}

// The pointer is cleared even when it was null, so a second close does nothing.
void TOPC_XLSX::CloseCurrent(TOPCItem*& item) {
    if (item != nullptr) {
        CloseItem(*item);
    }
    item = nullptr;
}

void TOPC_XLSX::CloseSheet() {
    CloseCurrent(FCurrentSheet);
}

void TOPC_XLSX::CloseDrawing() {
    CloseCurrent(FCurrentDrawing);
}

void TOPC_XLSX::CloseTable() {
    CloseCurrent(FCurrentTable);
}

TOPCItem& TOPC_XLSX::RequireRelated(TOPCItem* parent, rtl::UnicodeStringView relType, std::string_view id,
                                    rtl::UnicodeStringView message) {
    // A null parent, such as no current sheet, fails the same way as an unknown id, with the id
    // formatted into the message.
    TOPCItem* item = parent == nullptr ? nullptr : OpenRelated(*parent, relType, id);
    if (item == nullptr) {
        throw rtl::Exception(rtl::Format(message, {rtl::AnsiToUnicode(id)}));
    }
    return *item;
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::StreamAndClose(TOPCItem& item) {
    std::unique_ptr<rtl::TStream> stream = OpenPartStream(item);
    // The item is closed at once while the stream it gave stays with the caller.
    CloseItem(item);
    return stream;
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenOptional(TOPCItem* parent, rtl::UnicodeStringView relType) {
    // A missing parent or relationship gives nullptr, while two relationships of the type still
    // throw.
    TOPCItem* item = parent == nullptr ? nullptr : OpenOnlyRelated(*parent, relType);
    return item == nullptr ? nullptr : StreamAndClose(*item);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenWorkbook() {
    TOPCItem* item = OpenOnlyRelated(Root(), OPCRelTypes::OfficeDocument);
    if (item == nullptr) {
        return nullptr;
    }
    // FWorkbook is rebound to the item this call opens.
    FWorkbook = item;
    return StreamAndClose(*item);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenCoreProperties() {
    return OpenOptional(&Root(), OPCRelTypes::CoreProperties);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenStyles() {
    return OpenOptional(FWorkbook, OPCRelTypes::Styles);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenSharedStrings() {
    return OpenOptional(FWorkbook, OPCRelTypes::SharedStrings);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenConnections() {
    return OpenOptional(FWorkbook, OPCRelTypes::Connections);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenSheet(std::string_view id, rtl::UnicodeStringView relType) {
    // The sheet stays open and current until CloseSheet, and drawings, tables, pivot tables,
    // printer settings and VML drawings are looked up under it.
    FCurrentSheet = &RequireRelated(FWorkbook, relType, id, u"Can not find worksheet in OPC");
    return OpenPartStream(*FCurrentSheet);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenWorksheet(std::string_view id) {
    return OpenSheet(id, OPCRelTypes::Worksheet);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenChartsheet(std::string_view id) {
    return OpenSheet(id, OPCRelTypes::Chartsheet);
}

TOPCItem* TOPC_XLSX::WorkbookChildOfType(std::string_view id, rtl::UnicodeStringView relType) const {
    TOPCItem* child = FWorkbook == nullptr ? nullptr : FWorkbook->FindChild(id);
    // The child is looked up without being opened, and one of another type counts as not found.
    return child != nullptr && child->GetRelType() == relType ? child : nullptr;
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenSheetComments(std::string_view id) {
    // Comments are found through the workbook by sheet id, not through the current sheet.
    return OpenOptional(WorkbookChildOfType(id, OPCRelTypes::Worksheet), OPCRelTypes::Comments);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenExternalLink(std::string_view id) {
    return StreamAndClose(
        RequireRelated(FWorkbook, OPCRelTypes::ExternalLink, id, u"Can not find ExternalLink in OPC"));
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenPivotCacheDefinition(std::string_view id) {
    return StreamAndClose(RequireRelated(FWorkbook, OPCRelTypes::PivotCacheDefinition, id,
                                         u"Can not find pivotCacheDefintion %s in OPC"));
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenPivotCacheRecords(std::string_view definitionId, std::string_view id) {
    TOPCItem* definition = WorkbookChildOfType(definitionId, OPCRelTypes::PivotCacheDefinition);
    if (definition == nullptr) {
        throw rtl::Exception(
            rtl::Format(u"Can not find pivotCacheDefintion %s in OPC", {rtl::AnsiToUnicode(definitionId)}));
    }
    return StreamAndClose(
        RequireRelated(definition, OPCRelTypes::PivotCacheRecords, id, u"Can not find pivotCacheRecords %s in OPC"));
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenDrawing(std::string_view id) {
    // This needs a current sheet from OpenSheet. The drawing stays open and current for charts and
    // images until CloseDrawing.
    FCurrentDrawing = &RequireRelated(FCurrentSheet, OPCRelTypes::Drawing, id, u"Can not find Drawing in OPC");
    return OpenPartStream(*FCurrentDrawing);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenVmlDrawing(std::string_view id) {
    return StreamAndClose(
        RequireRelated(FCurrentSheet, OPCRelTypes::VmlDrawing, id, u"Can not find VmlDrawing %s in OPC"));
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenTable(std::string_view id) {
    FCurrentTable = &RequireRelated(FCurrentSheet, OPCRelTypes::Table, id, u"Can not find Table in OPC");
    return OpenPartStream(*FCurrentTable);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenSheetTable(std::string_view sheetId, std::string_view id) {
    TOPCItem* sheet = WorkbookChildOfType(sheetId, OPCRelTypes::Worksheet);
    // Unlike OpenTable, the sheet is found by id, and a missing sheet or table gives nullptr.
    TOPCItem* table = sheet == nullptr ? nullptr : OpenRelated(*sheet, OPCRelTypes::Table, id);
    if (table == nullptr) {
        return nullptr;
    }
    FCurrentTable = table;
    return OpenPartStream(*table);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenQueryTable() {
    return OpenOptional(FCurrentTable, OPCRelTypes::QueryTable);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenPrinterSettings(std::string_view id) {
    // Printer settings are optional: no current sheet or no such id gives nullptr.
    TOPCItem* item = FCurrentSheet == nullptr ? nullptr : OpenRelated(*FCurrentSheet, OPCRelTypes::PrinterSettings, id);
    return item == nullptr ? nullptr : StreamAndClose(*item);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenPivotTable(std::string_view id) {
    TOPCItem& item = RequireRelated(FCurrentSheet, OPCRelTypes::PivotTable, id, u"Can not find pivotTable %s in OPC");
    // The whole subtree under the pivot table is marked read, so none of it is listed as unread.
    item.SetReadTree();
    return StreamAndClose(item);
}

std::unique_ptr<rtl::TStream> TOPC_XLSX::OpenChart(std::string_view id) {
    return StreamAndClose(OpenChartItem(id));
}

TOPCItem& TOPC_XLSX::OpenChartItem(std::string_view id) {
    return RequireRelated(FCurrentDrawing, OPCRelTypes::Chart, id, u"Can not find Chart in OPC");
}

std::shared_ptr<TXpgSharedDOM> TOPC_XLSX::ShareChartStyle(TOPCItem& chartItem, std::string_view id) {
    // Style parts go through SharedPartDOM, so every chart relating the same part gets the same
    // DOM.
    return ShareAndClose(RequireRelated(&chartItem, OPCRelTypes::ChartStyle, id, u"Can not find Chart in OPC"));
}

std::shared_ptr<TXpgSharedDOM> TOPC_XLSX::ShareChartColorStyle(TOPCItem& chartItem, std::string_view id) {
    return ShareAndClose(RequireRelated(&chartItem, OPCRelTypes::ChartColorStyle, id, u"Can not find Chart in OPC"));
}

std::shared_ptr<TXpgSharedDOM> TOPC_XLSX::ShareAndClose(TOPCItem& item) {
    std::shared_ptr<TXpgSharedDOM> shared = SharedPartDOM(item);
    CloseItem(item);
    return shared;
}

TOPCItem& TOPC_XLSX::OpenImage(std::string_view id) {
    TOPCItem& item = RequireRelated(FCurrentDrawing, OPCRelTypes::Image, id, u"Can not find Image in OPC");
    // Read, whether or not its caller opens it: the part is not kept among the unread ones.
    if (GetReadOnOpen()) {
        item.SetRead();
    }
    // The item is closed at once; the caller gets the item itself and may open its stream later.
    CloseItem(item);
    return item;
}

bool TOPC_XLSX::SharedByDesign(const TOPCItem& item) const {
    // Chart style parts are shared through SharedPartDOM, which holds each once.
    return item.GetRelType() == OPCRelTypes::Image;
}

bool TOPC_XLSX::IsChartsheet(std::string_view id) const {
    return WorkbookChildOfType(id, OPCRelTypes::Chartsheet) != nullptr;
}

bool TOPC_XLSX::ListIdsOfType(TOPCItem* parent, rtl::UnicodeStringView relType, std::vector<rtl::AnsiString>& list) {
    // Ids are appended to list, which is never cleared here.
    if (parent == nullptr || !parent->FindChildrenOfType(relType, FItems)) {
        return false;
    }
    for (int32_t i = 0; i < FItems.Count(); ++i) {
        list.push_back(FItems.GetItem(i).GetRelId());
    }
    FItems.Clear();
    return true;
}

bool TOPC_XLSX::ListDrawingImageIds(std::vector<rtl::AnsiString>& list) {
    return ListIdsOfType(FCurrentDrawing, OPCRelTypes::Image, list);
}

bool TOPC_XLSX::ListSheetPivotTableIds(std::vector<rtl::AnsiString>& list) {
    return ListIdsOfType(FCurrentSheet, OPCRelTypes::PivotTable, list);
}

bool TOPC_XLSX::ListSheetTableIds(std::string_view sheetId, std::vector<rtl::AnsiString>& list) {
    return ListIdsOfType(WorkbookChildOfType(sheetId, OPCRelTypes::Worksheet), OPCRelTypes::Table, list);
}

TOPCItem* TOPC_XLSX::FindWorkbookChild(std::string_view id) const {
    return FWorkbook == nullptr ? nullptr : FWorkbook->FindChild(id);
}

rtl::UnicodeString TOPC_XLSX::GetSheetRelTarget(std::string_view sheetId, std::string_view id) const {
    // An unknown sheet id throws, but an unknown target id gives an empty string.
    const TOPCItem* sheet = FWorkbook == nullptr ? nullptr : FWorkbook->FindChild(sheetId);
    if (sheet == nullptr) {
        throw rtl::Exception(u"Can not find worksheet in OPC");
    }
    return sheet->GetChildPath(id);
}

} // namespace xls
