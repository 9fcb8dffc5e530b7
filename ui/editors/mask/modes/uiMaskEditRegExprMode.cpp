/*
 * Checks typing against a compiled regular expression by keeping the editor's text split at the
 * caret into a head, which has already been fed to the engine, and a tail, which has not. Each key
 * handler first calls Sync to rebuild that split when it may be stale. It then moves characters
 * between head and tail, accepting or stepping back the engine for each one, and tests with
 * TailFits whether the tail still follows the changed head. A tail that no longer fits is cut from
 * the editor by DropTail. The handlers return true to let the key on to the native edit, and a
 * refusal goes through Answer, which beeps.
 */
#include "ui/editors/mask/modes/uiMaskEditRegExprMode.h"

#include "ui/editors/framework/strings/uiEditConsts.h"
#include "ui/editors/mask/modes/uiMaskEditError.h"

#include <algorithm>

namespace ui {

TuiMaskEditRegExprMode::TuiMaskEditRegExprMode(IuiMaskEditModeSite* site, const TuiMaskEditModeOptions& options,
                                               const IuiRegExprSeparators& separators)
    : TuiMaskEditCustomMode(site, options), FSeparators(separators), FEngine(std::make_unique<TuiRegExpr>(separators)) {
    FEngine->SetCaseInsensitive(options.CaseInsensitive);
}

TuiMaskEditRegExprMode::~TuiMaskEditRegExprMode() = default;

// A blank mask returns before compiling anything. Each error the engine reports is added on its
// own line after the resource message, and the whole message is thrown again as a mask edit error.
void TuiMaskEditRegExprMode::Compile(const rtl::UnicodeString& mask) {
    FEditMask = mask;
    if (IsEditMaskBlank(mask)) {
        return;
    }
    try {
        FEngine->Compile(mask);
    } catch (const EuiRegExprError& error) {
        rtl::UnicodeString message = LoadResStringText(suiMaskEditRegExprError);
        for (int32_t i = 0; i < error.Errors().Count(); ++i) {
            message += u"\r\n" + error.Errors().Item(i).FullText();
        }
        throw EuiMaskEditError(message);
    }
}

bool TuiMaskEditRegExprMode::Checking() const {
    return FEngine->IsCompiled();
}

// A fresh engine built from the same source and options, so a check does not move the editing
// engine away from the head's position. It is null when there is no source or the source fails to
// compile.
std::unique_ptr<TuiRegExpr> TuiMaskEditRegExprMode::CompileProbe() const {
    const rtl::UnicodeString* source = FEngine->GetSource();
    if (source == nullptr) {
        return nullptr;
    }
    auto probe = std::make_unique<TuiRegExpr>(FSeparators);
    probe->SetCaseInsensitive(Options().CaseInsensitive);
    try {
        probe->Compile(*source);
    } catch (const EuiRegExprError&) {
        return nullptr;
    }
    return probe;
}

bool TuiMaskEditRegExprMode::AcceptsEvery(TuiRegExpr& engine, rtl::UnicodeStringView text) {
    return std::all_of(text.begin(), text.end(), [&engine](char16_t character) { return engine.Accept(character); });
}

void TuiMaskEditRegExprMode::AcceptIgnoringRefusals(rtl::UnicodeStringView text) {
    for (char16_t character : text) {
        FEngine->Accept(character);
    }
}

// Rewinds the engine and keeps only the characters it accepts, in order, so a refused character is
// left out of the result. Nothing is returned when no expression is compiled.
rtl::UnicodeString TuiMaskEditRegExprMode::FormatText(const rtl::UnicodeString& text, bool) {
    if (!Checking()) {
        return {};
    }
    FEngine->Rewind();
    rtl::UnicodeString formatted;
    for (char16_t character : text) {
        if (FEngine->Accept(character)) {
            formatted += character;
        }
    }
    return formatted;
}

// An empty text always passes. Otherwise every character must be accepted in turn, and the probe
// must end at a final state unless IgnoreMaskBlank is set. With no usable probe the text fails.
bool TuiMaskEditRegExprMode::IsTextValid(const rtl::UnicodeString& text) {
    if (text.empty()) {
        return true;
    }
    std::unique_ptr<TuiRegExpr> probe = CompileProbe();
    return probe != nullptr && AcceptsEvery(*probe, text) && (Options().IgnoreMaskBlank || probe->AtFinal());
}

// The whole text becomes the head and the caret goes to its end, and the engine replays the head
// so that both stand at the same place.
void TuiMaskEditRegExprMode::SynchronizeEditValue() {
    TuiMaskEditCustomMode::SynchronizeEditValue();
    if (!HasLiveEditor()) {
        return;
    }
    FHead = Site().Text();
    FTail.clear();
    Site().SetSelStart(static_cast<int32_t>(FHead.size()));
    if (Checking()) {
        FEngine->Rewind();
        AcceptIgnoringRefusals(FHead);
    }
}

// A text set without a paste is split again where the caret stands before the next key: after a key the mode let
// through the caret stays after the head, after a text the program set it may stand anywhere, and a head kept across
// the text would check the next character at the wrong place (a split at the start checked a digit typed after
// letters at the mask's start).
void TuiMaskEditRegExprMode::SetText(const rtl::UnicodeString& text) {
    if (Checking()) {
        FEngine->Rewind();
    }
    if (FClipboardTextLength < 1 || text.empty() || !HasLiveEditor() || !Checking()) {
        FHead.clear();
        FTail = text;
        FMouseAction = true;
    } else {
        // The head ends after the pasted text. For example, with SelStart 2, a paste of 3 and a
        // text of 8 characters, the head is the first 5 characters and the tail is the last 3. The
        // result is clamped to the text's size.
        const size_t headLength =
            std::min(text.size(), static_cast<size_t>(std::max(0, Site().SelStart() + FClipboardTextLength)));
        FHead = text.substr(0, headLength);
        FTail = text.substr(headLength);
        AcceptIgnoringRefusals(FHead);
    }
    // The paste length serves only the first SetText after it.
    FClipboardTextLength = 0;
}

// The split is rebuilt only after a mouse action or SetText, or when head and tail are both empty
// while the editor shows text. The characters up to the caret are replayed, so a caret at 3 in
// "abcde" gives the head "abc" and the tail "de".
void TuiMaskEditRegExprMode::Sync() {
    if (!HasLiveEditor()) {
        return;
    }
    const rtl::UnicodeString text = Site().Text();
    if (!FMouseAction && !(FHead.empty() && FTail.empty() && !text.empty())) {
        return;
    }
    FMouseAction = false;
    FEngine->Rewind();
    FTail = text;
    FHead.clear();
    const int32_t caret = std::clamp(Site().CaretPos(), 0, static_cast<int32_t>(text.size()));
    for (int32_t i = 0; i < caret; ++i) {
        MoveRight();
    }
}

// The head keeps the character as the editor shows it, whatever letter case the mask gives it back in.
void TuiMaskEditRegExprMode::MoveRight() {
    char16_t character = FTail.front();
    FEngine->Accept(character);
    FHead += FTail.front();
    FTail.erase(0, 1);
}

// Undoes one accepted character and moves the head's last character to the front of the tail.
void TuiMaskEditRegExprMode::MoveLeft() {
    FEngine->StepBack();
    FTail.insert(FTail.begin(), FHead.back());
    FHead.pop_back();
}

// The engine is stepped back once for each character it took, so it ends where it began, at the
// head's end. For example, if the tail "xyz" has x and y accepted and z refused, the answer is
// false and the engine steps back twice.
bool TuiMaskEditRegExprMode::TailFits() {
    int32_t accepted = 0;
    bool fits = true;
    for (char16_t character : FTail) {
        if (!FEngine->Accept(character)) {
            fits = false;
            break;
        }
        ++accepted;
    }
    for (; accepted > 0; --accepted) {
        FEngine->StepBack();
    }
    return fits;
}

// Removes as many characters as the tail holds, starting at the editor's caret, and puts the caret
// at the end of the shortened text.
void TuiMaskEditRegExprMode::DropTail() {
    rtl::UnicodeString text = Site().Text();
    const size_t start = std::min(text.size(), static_cast<size_t>(std::max(0, Site().SelStart())));
    text.erase(start, FTail.size());
    Site().SetDisplayValue(text);
    Site().SetSelStart(static_cast<int32_t>(text.size()));
    FTail.clear();
}

void TuiMaskEditRegExprMode::AcceptWholeTail() {
    AcceptIgnoringRefusals(FTail);
    FHead += FTail;
    FTail.clear();
}

// Only a selection that starts at the head's end (inside the tail) or ends there (inside the head)
// is taken. For example, with the head "abcd", a start of 2 and a length of 2 take "cd", leave the
// head "ab" and step the engine back twice.
void TuiMaskEditRegExprMode::TakeSelection() {
    const int32_t start = Site().SelStart();
    const int32_t length = Site().SelLength();
    const auto headLength = static_cast<int32_t>(FHead.size());
    if (start == headLength) {
        FTakenSelection = FTail.substr(0, static_cast<size_t>(length));
        FTail.erase(0, FTakenSelection.size());
        FSelectionFromTail = true;
    } else if (start + length == headLength) {
        FTakenSelection = FHead.substr(static_cast<size_t>(start));
        FHead.erase(static_cast<size_t>(start));
        for (int32_t i = 0; i < length; ++i) {
            FEngine->StepBack();
        }
        FSelectionFromTail = false;
    }
}

// Puts a refused replacement's selection back, and replays it through the engine when it came from
// the head.
void TuiMaskEditRegExprMode::ReturnSelection() {
    if (FSelectionFromTail) {
        FTail.insert(0, FTakenSelection);
    } else {
        FHead += FTakenSelection;
        AcceptIgnoringRefusals(FTakenSelection);
    }
}

bool TuiMaskEditRegExprMode::Answer(bool letThrough) {
    FTakenSelection.clear();
    if (!letThrough) {
        BeepIfAllowed();
    }
    return letThrough;
}

void TuiMaskEditRegExprMode::SelectAll() {
    if (!Checking()) {
        return;
    }
    Sync();
    AcceptWholeTail();
}

bool TuiMaskEditRegExprMode::IsCursorAtStart() {
    return HasLiveEditor() && Site().SelStart() == 0;
}

bool TuiMaskEditRegExprMode::IsCursorAtEnd() {
    return HasLiveEditor() && Site().SelStart() == static_cast<int32_t>(Site().Text().size());
}

// Moves the whole head in front of the tail and rewinds, matching a caret at the start. The key
// itself is always let through.
bool TuiMaskEditRegExprMode::PressHome() {
    if (!Checking() || !HasLiveEditor()) {
        return true;
    }
    Sync();
    if (!FHead.empty()) {
        FTail.insert(0, FHead);
        FHead.clear();
        FEngine->Rewind();
    }
    return true;
}

bool TuiMaskEditRegExprMode::PressEnd() {
    if (!Checking() || !HasLiveEditor()) {
        return true;
    }
    Sync();
    AcceptWholeTail();
    return true;
}

bool TuiMaskEditRegExprMode::PressLeft() {
    if (!Checking() || !HasLiveEditor()) {
        return true;
    }
    Sync();
    if (FHead.empty()) {
        return true;
    }
    const int32_t start = Site().SelStart();
    const int32_t length = Site().SelLength();
    // With a selection and no Shift, the native edit collapses the caret to the selection's start.
    // The head follows it only when the caret stood at the selection's end, since otherwise it
    // already ends at the start.
    if (length > 0 && !Site().ShiftHeld()) {
        if (Site().CaretPos() == start + length) {
            for (int32_t i = 0; i < length && !FHead.empty(); ++i) {
                MoveLeft();
            }
        }
        return true;
    }
    MoveLeft();
    return true;
}

bool TuiMaskEditRegExprMode::PressRight() {
    if (!Checking() || !HasLiveEditor()) {
        return true;
    }
    Sync();
    if (FTail.empty()) {
        return true;
    }
    const int32_t start = Site().SelStart();
    const int32_t length = Site().SelLength();
    // Mirrors PressLeft: a caret standing at the selection's start moves the head over the
    // selection to its end.
    if (length > 0 && !Site().ShiftHeld()) {
        if (Site().CaretPos() == start) {
            for (int32_t i = 0; i < length && !FTail.empty(); ++i) {
                MoveRight();
            }
        }
        return true;
    }
    MoveRight();
    return true;
}

bool TuiMaskEditRegExprMode::PressDelete() {
    if (!Checking() || !HasLiveEditor()) {
        return true;
    }
    Sync();
    bool letThrough = true;
    if (Site().SelLength() > 0) {
        TakeSelection();
        // When the tail cannot follow the head once the selection is gone, the key is refused. The
        // Delete is sent directly, and then the rest of the tail is cut.
        if (!TailFits()) {
            Site().SendKey(TuiMaskEditKey::Delete);
            DropTail();
            letThrough = false;
        }
    } else if (!FTail.empty()) {
        FTakenSelection = FTail.substr(0, 1);
        FTail.erase(0, 1);
        if (!TailFits()) {
            DropTail();
            // The Delete let through removes the one character the drop left: everything from the caret on goes.
            if (Site().SelStart() > 0) {
                Site().SetSelStart(Site().SelStart() - 1);
            }
        }
    }
    return Answer(letThrough);
}

bool TuiMaskEditRegExprMode::PressBackspace() {
    if (!Checking() || !HasLiveEditor()) {
        return true;
    }
    Sync();
    bool letThrough = true;
    if (Site().SelLength() > 0) {
        TakeSelection();
        if (!TailFits()) {
            Site().SendChar(u'\b');
            DropTail();
            letThrough = false;
        }
    } else if (!FHead.empty()) {
        // Removes the character before the caret from both the engine and the head. Any tail that
        // then fails is cut, and the Backspace still goes through.
        FEngine->StepBack();
        FHead.pop_back();
        if (!TailFits()) {
            DropTail();
        }
    }
    return Answer(letThrough);
}

bool TuiMaskEditRegExprMode::PressSymbol(char16_t& character) {
    if (!Checking() || !HasLiveEditor()) {
        return true;
    }
    Sync();
    const bool replacesSelection = Site().SelLength() > 0;
    if (replacesSelection) {
        TakeSelection();
    }
    bool letThrough = false;
    if (FEngine->Accept(character)) {
        FHead += character;
        letThrough = true;
        // When the typed character breaks the tail and replaced a selection, the key is refused
        // and Delete and the character are sent directly. Without a selection the key passes and
        // the tail is cut.
        if (!TailFits()) {
            if (replacesSelection) {
                Site().SendKey(TuiMaskEditKey::Delete);
                Site().SendChar(character);
                letThrough = false;
            }
            DropTail();
        }
    } else {
        // A refused character leaves the text unchanged, so any taken selection is put back before
        // the beep.
        ReturnSelection();
    }
    return Answer(letThrough);
}

} // namespace ui
