/*
 * Keeps a sheet's comments, the authors they name, and a map from cell to comment. The map is
 * rebuilt only when it is stale. A comment reports each move of its cell to the list that owns it,
 * and the list's Notify marks the map stale whenever a comment enters or leaves. FindCell then
 * rebuilds the map on its next call. A comment holds its author both as a position and, once
 * resolved, as a pointer whose Index takes precedence.
 */
#include "xls/core/model/worksheet/Xc12DataComments5.h"

#include "rtl/text/StringUtils.h"
#include "xls/core/model/styles/Xc12DataStyleSheet5.h"

#include <memory>

namespace xls {

bool TXc12Author::Equals(const TXLSStyleObject& other) const {
    const auto* author = dynamic_cast<const TXc12Author*>(&other);
    return author != nullptr && rtl::WideSameText(FName, author->FName);
}

void TXc12Author::CalcHash() {
    SetHash(0);
}

TXc12Author* TXc12Authors::AddName(rtl::UnicodeStringView name) {
    TXc12Author* author = Add();
    author->SetName(name);
    return author;
}

TXc12Comment::~TXc12Comment() {
    // A comment with no owner, or an owner without a style sheet, gives no font uses back.
    TXc12DataStyleSheet* styleSheet = FOwner != nullptr ? FOwner->GetStyleSheet() : nullptr;
    if (styleSheet != nullptr) {
        styleSheet->XFEditor().ReleaseFontRuns(FFontRuns);
    }
}

void TXc12Comment::SetCol(int32_t value) {
    FCol = value;
    if (FOwner != nullptr) {
        FOwner->CellChanged();
    }
    // -1 means no anchor yet, so the first cell given also becomes the anchor. A later move leaves
    // an anchor that is already set alone.
    if (FAnchorCol == -1) {
        FAnchorCol = value;
    }
}

void TXc12Comment::SetRow(int32_t value) {
    FRow = value;
    if (FOwner != nullptr) {
        FOwner->CellChanged();
    }
    if (FAnchorRow == -1) {
        FAnchorRow = value;
    }
}

void TXc12Comment::SetAuthorId(int32_t index) {
    FAuthorId = index;
    // Dropping the pointer makes GetAuthorId report this index until SetAuthor resolves it.
    FAuthor = nullptr;
}

int32_t TXc12Comment::GetAuthorId() const {
    return FAuthor != nullptr ? FAuthor->Index() : FAuthorId;
}

void TXc12Comment::SetAuthor(TXc12Author* author) {
    FAuthor = author;
    if (author != nullptr) {
        FAuthorId = author->Index();
    }
}

TXc12Comments::~TXc12Comments() {
    TObjectList::Clear();
}

TXc12Comment* TXc12Comments::Add() {
    auto comment = std::make_unique<TXc12Comment>(this);
    TObjectList::Add(comment.get());
    // release hands ownership to the list only after TObjectList::Add has returned, so a throwing
    // Add still frees the comment.
    return comment.release();
}

void TXc12Comments::Clear() {
    TObjectList::Clear();
    FAuthors.Clear();
}

void TXc12Comments::Notify(void* item, rtl::TListNotification action) {
    FCellsStale = true;
    TObjectList::Notify(item, action);
}

TXc12Comment* TXc12Comments::FindCell(int32_t col, int32_t row) const {
    // The column goes in the high 32 bits and the row in the low 32, so col 2, row 5 gives
    // 0x0000000200000005.
    const auto key = [](int32_t c, int32_t r) {
        return static_cast<uint64_t>(static_cast<uint32_t>(c)) << 32 | static_cast<uint32_t>(r);
    };
    if (FCellsStale) {
        FCells.clear();
        for (int32_t i = 0; i < Count(); ++i) {
            TXc12Comment* comment = GetItem(i);
            // emplace keeps the first entry for a key, so when two comments share a cell, the
            // earlier one in list order is found.
            FCells.emplace(key(comment->GetCol(), comment->GetRow()), comment);
        }
        FCellsStale = false;
    }
    const auto found = FCells.find(key(col, row));
    return found == FCells.end() ? nullptr : found->second;
}

} // namespace xls
