/*
 * Keeps shared strings as packed byte records in an arena, addressed by slot index through FItems.
 * Each record holds a one-byte reference count, flags, a one- or two-byte character count, an
 * optional run count, the characters at one or two bytes each, and optional font runs. References
 * beyond what the count byte holds spill into FRefsBeyondItem. When the total reaches zero the
 * slot is freed and its fonts released, and the arena is compacted once freed bytes outweigh live
 * ones. FindOrAddString removes duplicates through a chained hash of 65535 buckets that is set up
 * on first use and filled lazily; freed slots are reused only there. Clear, also run by the
 * destructor, releases every font run and resets the hash.
 */
#include "xls/core/model/styles/Xc12DataSST.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/core/base/XLSUtils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <algorithm>
#include <cstring>

namespace xls {

namespace {

constexpr int32_t HashBuckets = 65535;
// Marks a slot that is on no chain; it differs from EndOfChain, so Remove can tell unhashed slots
// from chain tails.
constexpr int32_t NotHashed = -2;
constexpr int32_t EndOfChain = -1;
// Where the character count lies, behind the reference count and the flags.
constexpr size_t CountOffset = 2;
// Any flag bit outside these makes ItemChars throw UnhandledStringType.
constexpr uint8_t KnownFlags = XLSSSTWideChars | XLSSSTLongCount | XLSSSTFontRuns;
// The most references an item's byte holds, and how many move between it and the side table at a time: half of them,
// so that a count going up and down around the limit does not move references each time.
constexpr int32_t RefsInItem = UINT8_MAX;
// When a count byte at 255 gains one, the total of 256 splits into 128 kept in the byte and 128
// moved to the side table.
constexpr int32_t RefsMoved = 128;
// An int32_t position followed by a font pointer, stored unaligned and copied with memcpy; 12
// bytes on a 64-bit build.
constexpr int32_t RunSize = sizeof(int32_t) + sizeof(TXc12Font*);

// FNV-1a over the UTF-16 code units, so that an 8-bit and a 16-bit item of the same text land in the same bucket.
constexpr uint32_t FnvBasis = 2166136261u;

uint32_t FnvStep(uint32_t hash, char16_t unit) {
    return (hash ^ unit) * 16777619u;
}

// The result lies in 0 to 65534, the range of FHashHeads.
int32_t BucketOf(rtl::UnicodeStringView text) {
    uint32_t hash = FnvBasis;
    for (const char16_t unit : text) {
        hash = FnvStep(hash, unit);
    }
    return static_cast<int32_t>(hash % HashBuckets);
}

// Negative counts from the reader entry points and lengths above XLSMaxSSTStringLength both throw
// StringTooLong with the length.
void CheckLength(int64_t length) {
    if (length < 0 || length > XLSMaxSSTStringLength) {
        throw rtl::Exception(rtl::Format(SSTMessages::StringTooLong, {length}));
    }
}

size_t CountFieldSize(uint8_t flags) {
    return (flags & XLSSSTLongCount) != 0 ? sizeof(uint16_t) : sizeof(uint8_t);
}

bool ItemHasRuns(const uint8_t* item) {
    return (TXc12DataSST::ItemFlags(item) & XLSSSTFontRuns) != 0;
}

bool ItemIsWide(const uint8_t* item) {
    return (TXc12DataSST::ItemFlags(item) & XLSSSTWideChars) != 0;
}

// Counts are compared first; a narrow item then matches only text whose every unit equals the
// zero-extended byte, so a unit above 255 never matches.
bool ItemEquals(const uint8_t* item, rtl::UnicodeStringView text) {
    const int32_t count = TXc12DataSST::ItemCharCount(item);
    if (count != static_cast<int32_t>(text.size())) {
        return false;
    }
    const uint8_t* chars = TXc12DataSST::ItemChars(item);
    if (ItemIsWide(item)) {
        return std::memcmp(chars, text.data(), 2 * static_cast<size_t>(count)) == 0;
    }
    return std::equal(text.begin(), text.end(), chars, [](char16_t unit, uint8_t byte) { return unit == byte; });
}

// Wide characters may sit at odd addresses inside the arena, hence the copy instead of a pointer
// cast.
char16_t WideCharAt(const uint8_t* chars, int32_t index) {
    char16_t unit = 0;
    std::memcpy(&unit, chars + 2 * static_cast<size_t>(index), sizeof(unit));
    return unit;
}

// Widens narrow bytes before hashing, so a stored record lands in the bucket BucketOf gives for
// the same text.
int32_t BucketOfItem(const uint8_t* item) {
    const uint8_t* chars = TXc12DataSST::ItemChars(item);
    const int32_t count = TXc12DataSST::ItemCharCount(item);
    const bool wide = ItemIsWide(item);
    uint32_t hash = FnvBasis;
    for (int32_t i = 0; i < count; ++i) {
        hash = FnvStep(hash, wide ? WideCharAt(chars, i) : chars[i]);
    }
    return static_cast<int32_t>(hash % HashBuckets);
}

} // namespace

TXc12DataSST::TXc12DataSST(TXc12DataStyleSheet* styleSheet) : FStyleSheet(styleSheet) {}

TXc12DataSST::~TXc12DataSST() {
    Clear();
}

// Layout example: narrow "abc" without runs gives a 3-byte header (2 plus one count byte) and 6
// bytes in all; 300 wide characters with 2 runs on a 64-bit build give 6 + 600 + 24 = 630.
TXc12DataSST::TItemRef TXc12DataSST::MakeItem(rtl::UnicodeStringView text, bool wide, int32_t runCount) {
    CheckLength(static_cast<int64_t>(text.size()));
    const int32_t count = static_cast<int32_t>(text.size());
    const bool runs = runCount > 0;
    const auto flags = static_cast<uint8_t>((wide ? XLSSSTWideChars : 0) | (count > UINT8_MAX ? XLSSSTLongCount : 0) |
                                            (runs ? XLSSSTFontRuns : 0));
    const size_t header = CountOffset + CountFieldSize(flags) + (runs ? sizeof(uint16_t) : 0);
    const size_t size = header + (wide ? 2 : 1) * static_cast<size_t>(count) + static_cast<size_t>(runCount) * RunSize;
    const TItemRef ref = FArena.Allocate(size);
    uint8_t* item = FArena.Address(ref);
    item[1] = flags;
    if ((flags & XLSSSTLongCount) != 0) {
        const uint16_t count16 = static_cast<uint16_t>(count);
        std::memcpy(item + CountOffset, &count16, sizeof(count16));
    } else {
        item[CountOffset] = static_cast<uint8_t>(count);
    }
    if (runs) {
        const uint16_t runs16 = static_cast<uint16_t>(runCount);
        std::memcpy(item + CountOffset + CountFieldSize(flags), &runs16, sizeof(runs16));
    }
    uint8_t* chars = item + header;
    if (wide) {
        std::memcpy(chars, text.data(), 2 * static_cast<size_t>(count));
    } else {
        // Keeps the low byte of each unit; callers choose narrow only for text IsNarrowText
        // accepts or for bytes read as 8-bit.
        std::transform(text.begin(), text.end(), chars, [](char16_t unit) { return static_cast<uint8_t>(unit); });
    }
    return ref;
}

// Once the hash is filled, FHashNext stays as long as FItems; strings appended this way are marked
// NotHashed, so Find does not see them.
int32_t TXc12DataSST::Append(TItemRef item) {
    FItems.push_back(item);
    if (HashFilled()) {
        FHashNext.push_back(NotHashed);
    }
    return Count() - 1;
}

int32_t TXc12DataSST::AddString(rtl::UnicodeStringView text) {
    return Append(MakeItem(text, !IsNarrowText(text), 0));
}

int32_t TXc12DataSST::AddFormattedString(rtl::UnicodeStringView text, const TXc12DynFontRunArray& runs) {
    const int64_t runCount = static_cast<int64_t>(runs.size());
    // Checked before MakeItem stores the count in two bytes.
    if (runCount > XLSMaxSSTFontRuns) {
        throw rtl::Exception(rtl::Format(SSTMessages::TooManyFontRuns, {runCount}));
    }
    const bool wide = !IsNarrowText(text);
    const TItemRef item = MakeItem(text, wide, static_cast<int32_t>(runCount));
    uint8_t* address = FArena.Address(item);
    // The runs start right after the characters: for 5 narrow characters behind a 5-byte header,
    // the first run is at offset 10.
    uint8_t* run = address + (ItemChars(address) - address) + (wide ? 2 : 1) * text.size();
    for (const TXc12FontRun& source : runs) {
        std::memcpy(run, &source.Position, sizeof(int32_t));
        std::memcpy(run + sizeof(int32_t), &source.Font, sizeof(TXc12Font*));
        run += RunSize;
    }
    return Append(item);
}

int32_t TXc12DataSST::AddCompressed8(int32_t count, const uint8_t* bytes) {
    CheckLength(count);
    // Each byte becomes one UTF-16 unit before the record is built.
    const rtl::UnicodeString text(bytes, bytes + count);
    return Append(MakeItem(text, false, 0));
}

int32_t TXc12DataSST::AddUncompressed16(int32_t count, const char16_t* characters) {
    CheckLength(count);
    return Append(MakeItem(rtl::UnicodeStringView(characters, count), true, 0));
}

// Only the first call builds the hash; later calls fill it if needed and search it.
int32_t TXc12DataSST::FindOrAddString(rtl::UnicodeStringView text) {
    if (!FHashValid) {
        BuildHash();
    }
    FillHash();
    const int32_t found = Find(text);
    if (found >= 0) {
        return found;
    }
    const TItemRef item = MakeItem(text, !IsNarrowText(text), 0);
    int32_t index = 0;
    if (FFreeSlots.empty()) {
        index = Append(item);
    } else {
        // A freed slot is reused before the table grows, so indices held elsewhere keep their
        // meaning.
        index = *FFreeSlots.begin();
        FFreeSlots.erase(FFreeSlots.begin());
        FItems[index] = item;
    }
    // Entered whether appended or reused, so the next lookup of the same text finds it.
    Enter(index);
    return index;
}

void TXc12DataSST::BuildHash() {
    FHashHeads = {};
    FHashNext = {};
    // Records how many slots exist now; FillHash hashes only those.
    FHashPending = Count();
    FHashValid = true;
}

void TXc12DataSST::FillHash() {
    if (HashFilled()) {
        return;
    }
    // Every bucket starts empty and every slot unhashed, then the plain strings below FHashPending
    // are linked in.
    FHashHeads.assign(HashBuckets, EndOfChain);
    FHashNext.assign(FItems.size(), NotHashed);
    // Strings freed since BuildHash are nil slots by now, and no slot below FHashPending was filled again: only a
    // lookup reuses slots, and it fills the hash first.
    for (int32_t index = 0; index < FHashPending; ++index) {
        const uint8_t* item = ItemAt(index);
        if (item != nullptr && !ItemHasRuns(item)) {
            Enter(index);
        }
    }
}

void TXc12DataSST::Reserve(int32_t count) {
    // A negative count reserves nothing.
    FItems.reserve(static_cast<size_t>(std::max(count, 0)));
}

int32_t TXc12DataSST::Find(rtl::UnicodeStringView text) const {
    // Walks one bucket's chain from its head until a record with equal text is found or the chain
    // ends.
    for (int32_t index = FHashHeads[BucketOf(text)]; index != EndOfChain; index = FHashNext[index]) {
        if (ItemEquals(ItemAt(index), text)) {
            return index;
        }
    }
    return -1;
}

void TXc12DataSST::Enter(int32_t index) {
    // New entries go to the head, so the latest string entered in a bucket is found first.
    int32_t& head = FHashHeads[BucketOfItem(ItemAt(index))];
    FHashNext[index] = head;
    head = index;
}

void TXc12DataSST::Remove(int32_t index) {
    // Nothing is linked before the hash is filled, nor for slots marked NotHashed.
    if (!HashFilled() || FHashNext[index] == NotHashed) {
        return;
    }
    int32_t* link = &FHashHeads[BucketOfItem(ItemAt(index))];
    // Follows links until one points at the slot; the record is on its bucket's chain because
    // Enter used the same BucketOfItem.
    while (*link != index) {
        link = &FHashNext[*link];
    }
    *link = FHashNext[index];
    FHashNext[index] = NotHashed;
}

// A freed slot gives nullptr here, whereas CheckedItem throws StringIsNil for it.
const uint8_t* TXc12DataSST::Item(int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::Exception(SSTMessages::IndexOutOfRange);
    }
    return ItemAt(index);
}

uint8_t* TXc12DataSST::ItemAt(int32_t index) const {
    const TItemRef ref = FItems[index];
    // NoItem marks a freed slot.
    return ref != TXc12SSTItemArena::NoItem ? FArena.Address(ref) : nullptr;
}

uint8_t* TXc12DataSST::CheckedItem(int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw rtl::Exception(SSTMessages::IndexOutOfRange);
    }
    uint8_t* item = ItemAt(index);
    if (item == nullptr) {
        throw rtl::Exception(SSTMessages::StringIsNil);
    }
    return item;
}

void TXc12DataSST::CheckString(int32_t index) const {
    static_cast<void>(CheckedItem(index));
}

uint8_t* TXc12DataSST::AddRef(int32_t index) {
    uint8_t* item = CheckedItem(index);
    // A reader takes a reference per cell: all but one in 128 stay in the item's byte.
    if (item[0] < RefsInItem) {
        ++item[0];
        return item;
    }
    AddRefs(index, 1);
    return item;
}

void TXc12DataSST::AddRefs(int32_t index, int32_t count) {
    uint8_t* item = CheckedItem(index);
    // Sums in 64 bits: a byte of 200 plus 100 gives 300, which is over 255, so the byte becomes
    // 128 and the side table gains 172.
    const int64_t held = int64_t{item[0]} + count;
    if (held <= RefsInItem) {
        item[0] = static_cast<uint8_t>(held);
        return;
    }
    FRefsBeyondItem[index] += static_cast<int32_t>(held - RefsMoved);
    item[0] = RefsMoved;
}

void TXc12DataSST::Release(int32_t index) {
    // A freed slot has nothing to release, while an index out of range throws through Item.
    if (Item(index) == nullptr) {
        return;
    }
    uint8_t* item = ItemAt(index);
    if (item[0] > 1) {
        --item[0];
        return;
    }
    const auto beyond = FRefsBeyondItem.find(index);
    if (beyond == FRefsBeyondItem.end()) {
        // The last reference is gone: the byte is cleared and the slot freed.
        item[0] = 0;
        FreeSlot(index);
        return;
    }
    // The item's last reference goes; the next ones come back from the side table.
    const int32_t moved = std::min(beyond->second, RefsMoved);
    // A byte of 1 with 300 in the side table becomes 128 in the byte and 172 in the table, keeping
    // the total of 300.
    item[0] = static_cast<uint8_t>(moved);
    beyond->second -= moved;
    if (beyond->second == 0) {
        FRefsBeyondItem.erase(beyond);
    }
}

int32_t TXc12DataSST::RefCount(int32_t index) const {
    const uint8_t* item = CheckedItem(index);
    const auto beyond = FRefsBeyondItem.find(index);
    // The byte plus any side-table count is the full reference total.
    return item[0] + (beyond != FRefsBeyondItem.end() ? beyond->second : 0);
}

void TXc12DataSST::FreeSlot(int32_t index) {
    const uint8_t* item = ItemAt(index);
    // Strings with runs are never entered in the hash, so only their fonts need releasing; plain
    // strings are unlinked instead.
    if (ItemHasRuns(item)) {
        ReleaseFonts(item);
    } else {
        Remove(index);
    }
    // The size is read from the record before the slot forgets it.
    FArena.Free(ItemSize(item));
    FItems[index] = TXc12SSTItemArena::NoItem;
    // A freed last slot is dropped instead of joining the free set, shrinking the table.
    if (index == Count() - 1) {
        FItems.pop_back();
        if (HashFilled()) {
            FHashNext.pop_back();
        }
        // A string appended at this index later is not one the hash answers for.
        FHashPending = std::min(FHashPending, Count());
    } else {
        FFreeSlots.insert(index);
    }
    // Moving costs the live bytes, at most what was freed since the last move: amortised over the frees.
    if (FArena.FreedBytes() > FArena.LiveBytes() && FArena.FreedBytes() >= TXc12SSTItemArena::ChunkSize) {
        // Compaction only once freed bytes exceed live ones and reach at least a chunk.
        CompactItems();
    }
}

void TXc12DataSST::CompactItems() {
    // The new references are made aside, so that a failure leaves the table as it was.
    TXc12SSTItemArena packed;
    // Indices keep their slots, so hash chains, the free set and side-table keys stay valid; freed
    // slots stay NoItem.
    std::vector<TItemRef> moved(FItems.size(), TXc12SSTItemArena::NoItem);
    for (size_t index = 0; index < FItems.size(); ++index) {
        if (const uint8_t* item = ItemAt(static_cast<int32_t>(index))) {
            const size_t size = ItemSize(item);
            moved[index] = packed.Allocate(size);
            std::memcpy(packed.Address(moved[index]), item, size);
        }
    }
    // Swapped in only after every copy succeeded.
    FArena = std::move(packed);
    FItems = std::move(moved);
}

rtl::UnicodeString TXc12DataSST::GetString(int32_t index) const {
    return ItemToString(CheckedItem(index));
}

void TXc12DataSST::ReadString(int32_t index, rtl::UnicodeString& text) const {
    ReadItemText(CheckedItem(index), text);
}

void TXc12DataSST::ReleaseFonts(const uint8_t* item) {
    if (FStyleSheet == nullptr) {
        return;
    }
    for (int32_t run = 0; run < ItemRunCount(item); ++run) {
        FStyleSheet->XFEditor().ReleaseFont(ItemFontRun(item, run).Font);
    }
}

void TXc12DataSST::Clear() {
    // Fonts held by runs are released before the records that name them go.
    for (int32_t index = 0; index < Count(); ++index) {
        const uint8_t* item = ItemAt(index);
        if (item != nullptr && ItemHasRuns(item)) {
            ReleaseFonts(item);
        }
    }
    FItems = {};
    FArena.Clear();
    FRefsBeyondItem.clear();
    FFreeSlots.clear();
    FHashHeads = {};
    FHashNext = {};
    FHashPending = 0;
    // The next FindOrAddString builds the hash afresh.
    FHashValid = false;
}

int32_t TXc12DataSST::ItemCharCount(const uint8_t* item) {
    // Without the long-count flag, the count is the single byte at CountOffset.
    if ((ItemFlags(item) & XLSSSTLongCount) == 0) {
        return item[CountOffset];
    }
    uint16_t count = 0;
    std::memcpy(&count, item + CountOffset, sizeof(count));
    return count;
}

const uint8_t* TXc12DataSST::ItemChars(const uint8_t* item) {
    const uint8_t flags = ItemFlags(item);
    // Nearly every string: no runs, fewer than 256 characters.
    if ((flags & ~XLSSSTWideChars) == 0) {
        // The one-byte count ends at CountOffset + 1, where the characters begin.
        return item + CountOffset + 1;
    }
    if ((flags & ~KnownFlags) != 0) {
        throw rtl::Exception(SSTMessages::UnhandledStringType);
    }
    // Skips the count field of one or two bytes and, with runs, the two-byte run count.
    return item + CountOffset + CountFieldSize(flags) + (ItemHasRuns(item) ? sizeof(uint16_t) : 0);
}

const uint8_t* TXc12DataSST::ItemFontRuns(const uint8_t* item) {
    if (!ItemHasRuns(item)) {
        return nullptr;
    }
    // The runs follow the character bytes.
    return ItemChars(item) + (ItemIsWide(item) ? 2 : 1) * static_cast<size_t>(ItemCharCount(item));
}

int32_t TXc12DataSST::ItemRunCount(const uint8_t* item) {
    if (!ItemHasRuns(item)) {
        return 0;
    }
    uint16_t count = 0;
    // The run count sits right after the character count field.
    std::memcpy(&count, item + CountOffset + CountFieldSize(ItemFlags(item)), sizeof(count));
    return count;
}

TXc12FontRun TXc12DataSST::ItemFontRun(const uint8_t* item, int32_t run) {
    // A run index below 0 or at or beyond the run count throws IndexOutOfRange.
    if (run < 0 || run >= ItemRunCount(item)) {
        throw rtl::Exception(SSTMessages::IndexOutOfRange);
    }
    const uint8_t* bytes = ItemFontRuns(item) + static_cast<size_t>(run) * RunSize;
    TXc12FontRun result;
    std::memcpy(&result.Position, bytes, sizeof(int32_t));
    std::memcpy(&result.Font, bytes + sizeof(int32_t), sizeof(TXc12Font*));
    return result;
}

size_t TXc12DataSST::ItemSize(const uint8_t* item) {
    const size_t chars = (ItemIsWide(item) ? 2 : 1) * static_cast<size_t>(ItemCharCount(item));
    // Header plus character bytes plus runs: narrow "abc" without runs gives 3 + 3 + 0 = 6.
    return static_cast<size_t>(ItemChars(item) - item) + chars + static_cast<size_t>(ItemRunCount(item)) * RunSize;
}

rtl::UnicodeString TXc12DataSST::ItemToString(const uint8_t* item) {
    rtl::UnicodeString text;
    ReadItemText(item, text);
    return text;
}

// Written over the string's room: assigning a range of bytes or of unaligned units would build a temporary string
// first, a heap block for each text of more than seven characters.
void TXc12DataSST::ReadItemText(const uint8_t* item, rtl::UnicodeString& text) {
    const uint8_t* chars = ItemChars(item);
    const size_t count = static_cast<size_t>(ItemCharCount(item));
    // The string is sized first so the characters are written in place; narrow bytes widen to one
    // unit each.
    text.resize(count);
    if (!ItemIsWide(item)) {
        std::copy(chars, chars + count, text.begin());
        return;
    }
    // The units lie little-endian, as on every target, at any address.
    std::memcpy(text.data(), chars, 2 * count);
}

} // namespace xls
