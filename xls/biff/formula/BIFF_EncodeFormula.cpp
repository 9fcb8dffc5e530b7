/*
 * Turns formula text into BIFF8 formula tokens in a caller's buffer and returns how many bytes it
 * wrote. TTokenizer upper-cases the text outside quotes and cuts it into TToken values; TEncoder
 * then parses them by precedence, from comparison down to signs and primaries, and writes each
 * operator after its operands. Spaces become PtgAttrSpace tokens: every operand or operator first
 * pushes an entry on FSpaces, and the Write or LeaveOut for it pops that entry. Each failure goes
 * through TEncodeFailures, which raises EBIFFError when no error event is set. When an event is
 * set, the tokenizer still stops, while the encoder skips the bad part and goes on.
 */
#include "xls/biff/formula/BIFF_EncodeFormula.h"

#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "xls/biff/stream/BIFF_Bytes.h"
#include "xls/biff/stream/BIFF_Utils.h"
#include "xls/core/base/XLSPlatform.h"
#include "xls/core/base/Xc12Utils5.h"
#include "xls/core/formula/functions/BIFF_ExcelFunc.h"
#include "xls/core/formula/functions/XLSFunctionTables.h"
#include "xls/core/formula/tokens/XLSPtgs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <string>
#include <vector>

namespace xls {

namespace {

// What the tokenizer makes of the text.
enum class TKind : uint8_t {
    // Plus and Minus serve both as binary operators and, before an operand, as signs read by Sign.
    Plus,
    Concat,
    Minus,
    Multiply,
    Divide,
    Percent,
    Power,
    Greater,
    GreaterEqual,
    Less,
    LessEqual,
    Equal,
    NotEqual,
    Open,
    Close,
    // Each space is a token of its own; the encoder counts runs of them into one PtgAttrSpace.
    Space,
    // The separators' List character, which splits function arguments; it is matched before the
    // decimal separator.
    ListSeparator,
    // The "(" itself adds no token, so the encoder finds the arguments right after the function
    // token.
    Function,     // a name followed by "("
    Cell,         // A1
    Area,         // A1:B2
    SheetCell,    // the cell after a sheet name
    SheetArea,    // the area after a sheet name
    BookCell,     // the cell after a sheet name of another workbook
    BookArea,     // the area after a sheet name of another workbook
    Number,       // digits with at most one decimal separator
    String,       // without its quotes, "" read as one quote
    Path,         // a quoted file path
    File,         // a file name in square brackets
    Name,         // a defined name, TRUE, FALSE or a sheet name still to come
    PathName,     // a name after a quoted file path
    Sheet,        // a name followed by "!"
    BookSheet,    // a sheet name after a file name
    ErrorConstant // #N/A and the other error texts
};

// Text comes from the upper-cased copy, except for strings, quoted names, paths and file names,
// which keep the case of the original text.
struct TToken {
    TKind Kind;
    rtl::UnicodeString Text;
};

// Token ids (MS-XLS 2.5.198) beside the operators and constants of XLSPtgs.h; the class bits.
constexpr uint8_t PtgMissArg = 0x16;
constexpr uint8_t PtgStr = 0x17;
constexpr uint8_t PtgAttr = 0x19;
constexpr uint8_t PtgInt = 0x1E;
// Both function ids already carry value class; the encoder never ORs another class into them.
constexpr uint8_t PtgFuncValue = 0x41;
constexpr uint8_t PtgFuncVarValue = 0x42;
// Reference-family ids take the operand class in bits 5-6.
constexpr uint8_t PtgName = 0x03;
constexpr uint8_t PtgRef = 0x04;
constexpr uint8_t PtgArea = 0x05;
// Its value equals PtgAttr; only the class bits the encoder ORs in when writing it set the two
// apart.
constexpr uint8_t PtgNameX = 0x19;
constexpr uint8_t PtgRef3d = 0x1A;
constexpr uint8_t PtgArea3d = 0x1B;

// The class used when Run is given 0, for arguments whose class is XLSArgClassNone, and after
// every function call.
constexpr uint8_t ClassValue = 0x40;

// PtgAttrSpace: where the spaces stood.
constexpr uint8_t AttrSpace = 0x40;
constexpr uint8_t SpaceBeforeToken = 0;
constexpr uint8_t SpaceBeforeOpen = 2;
constexpr uint8_t SpaceBeforeClose = 4;
// A longer run of spaces is recorded as 255, because the count is one byte.
constexpr uint8_t MaxSpaces = 255;

// How deep operands may nest in parentheses and function calls.
constexpr int32_t MaxNesting = 64;

// PtgFuncVar keeps its argument count in 7 bits.
constexpr int32_t MaxArguments = 127;

// Column fields: column in bits 0-13, bit 14 a relative column, bit 15 a relative row.
constexpr uint16_t ColRelative = 0x4000;
constexpr uint16_t RowRelative = 0x8000;

// CellEnd accepts rows 1 to this; a larger row stops the text from reading as a reference.
constexpr int32_t MaxRowNumber = 65536;
// A quoted text is read as a path only when it has at least this many characters, ":" as its
// second character and "\" as its third.
constexpr int32_t MinFilePathLength = 7;

// The error codes of the texts.
constexpr std::array<uint8_t, 7> ErrorConstantCodes = {0x00, 0x07, 0x0F, 0x17, 0x1D, 0x24, 0x2A};

// The failures, by their numbers in the messages' order; %s takes the text named where it is raised.
enum class TEncodeError : uint8_t {
    // The values index ErrorTexts and ErrorCodes, so all three must keep the same order.
    InvalidConstant,
    ClosingParenthesisMissing,
    InvalidFunctionName,
    MissingQuote,
    StringTooLong,
    UnknownName,
    MismatchingParentheses,
    IllegalNumber,
    IllegalCharacter,
    BadFilename,
    Invalid3dName,
    InvalidName,
    WrongArgumentCount,
    EmptyFormula,
};
// The numbers the error event is told, in the same order.
constexpr std::array<int32_t, 14> ErrorCodes = {1, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18};
// Report formats the chosen text with the detail as its one argument.
constexpr std::array<std::u16string_view, 14> ErrorTexts = {
    u"Invalid constant %s",
    u"Closing paranthese missing in function",
    u"Invalid function name %s",
    u"Missing quote characther in string %s",
    u"Strings can have max 255 characthers",
    u"Unknown name %s",
    u"Missmatching parantheses",
    u"Illegal number",
    u"Illegal character in string %s",
    u"Bad filename %s",
    u"Invalid 3D name %s",
    u"Invalid name %s",
    u"Wrong number of arguments for function %s",
    u"Empty formula",
};
// The bare message of failures raised without a detail; every reported message also starts with
// it.
constexpr char16_t ErrorInFormula[] = u"Error in formula";
// Raised by Put when a token does not fit the rest of the buffer; the error event is never told.
constexpr char16_t BufferOverflow[] = u"Formula buffer overflow.";
// Raised when a decimal separator starts a token, as in ".5".
constexpr char16_t IllegalDecimalSeparator[] = u"Illegal use of decimal separator";
// Raised by ScanName when no name character stands at the position.
constexpr char16_t InvalidNameNoText[] = u"Invalid name";

// The failures of one text: raised, or handed to the encoder's error event.
class TEncodeFailures {
public:
    // Holds references only, so the formula, the sender and the event must outlive it; Encode
    // keeps it on its stack for a single call.
    TEncodeFailures(rtl::UnicodeStringView formula, const TEncodeFormula& sender, const TEncodeErrorEvent& event)
        : FFormula(formula), FSender(sender), FEvent(event) {}

    // Returns only when the error event took the failure.
    void Report(TEncodeError error, rtl::UnicodeStringView detail) const {
        const size_t index = static_cast<size_t>(error);
        // Example: for UnknownName with detail FOO the message is "Error in formula ", the
        // formula, a carriage return, then "Unknown name FOO".
        const rtl::UnicodeString message = rtl::UnicodeString(ErrorInFormula) + u' ' + rtl::UnicodeString(FFormula) +
                                           u'\r' + rtl::Format(ErrorTexts[index], {rtl::UnicodeString(detail)});
        // Without an event every failure becomes an exception, so nothing after Report runs.
        if (!FEvent) {
            throw EBIFFError(message);
        }
        // The event gets the number at the same index; for example, UnknownName (index 5) passes
        // 7.
        FEvent(FSender, ErrorCodes[index], message);
    }

private:
    rtl::UnicodeStringView FFormula;
    const TEncodeFormula& FSender;
    const TEncodeErrorEvent& FEvent;
};

// Upper case only: the tokenizer works on the upper-cased copy, where lower-case ASCII letters
// outside quotes are already capitals.
bool IsLetter(char16_t c) {
    return c >= u'A' && c <= u'Z';
}

bool IsIn(char16_t c, std::u16string_view set) {
    return set.find(c) != std::u16string_view::npos;
}

// Splits formula text into tokens.
class TTokenizer {
public:
    // The separators are copied; the failures object is referenced and must outlive the tokenizer.
    TTokenizer(rtl::UnicodeStringView text, const TBIFFEncodeSeparators& separators, const TEncodeFailures& failures)
        : FText(text), FSeparators(separators), FFailures(failures) {
        // Done here so every scan step, and every comparison against an upper-case text, sees
        // capitals only.
        UpperCaseOutsideQuotes();
    }

    // The tokens, or raises.
    std::vector<TToken> Scan() {
        // Every ScanOne either moves FPos forward or raises, so the loop ends.
        while (FPos < FWork.size()) {
            ScanOne();
        }
        // Leaves FTokens empty, so Scan gives its tokens once.
        return std::move(FTokens);
    }

private:
    void UpperCaseOutsideQuotes() {
        FWork = FText;
        // A quote opened by " or ' stays open until the same character comes again; in "a""b" it
        // closes and reopens, so everything between the quotes keeps its case.
        char16_t quote = 0;
        for (char16_t& c : FWork) {
            if (quote != 0) {
                quote = c == quote ? 0 : quote;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c >= u'a' && c <= u'z') {
                // Only ASCII a to z are changed; other letters keep their case.
                c = static_cast<char16_t>(c - u'a' + u'A');
            }
        }
    }

    void Add(TKind kind, rtl::UnicodeStringView text = {}) { FTokens.push_back({kind, rtl::UnicodeString(text)}); }
    bool LastIs(TKind kind) const { return !FTokens.empty() && FTokens.back().Kind == kind; }
    // Past the end it gives 0, which CellEnd and ScanOperator read as the end of the text.
    char16_t At(size_t pos) const { return pos < FWork.size() ? FWork[pos] : 0; }
    // A failure ends the scan, also when the error event took it.
    [[noreturn]] void Fail(TEncodeError error, rtl::UnicodeStringView detail) const {
        // Report returns when the event took the failure; the throw after it still stops the scan,
        // with the bare message.
        FFailures.Report(error, detail);
        throw EBIFFError(ErrorInFormula);
    }

    void ScanOne() {
        const char16_t c = FWork[FPos];
        // Operators are tried first, so a "(" right after a name turns that name into a function
        // before any other rule sees it.
        if (ScanOperator(c)) {
            return;
        }
        if (c >= u'0' && c <= u'9') {
            ScanNumber();
        } else if (c == u'"') {
            ScanString();
        } else if (c == u'\'') {
            ScanQuoted();
        } else if (c == u'[') {
            ScanFile();
        } else if (c == u'!') {
            ScanSheetMark();
        } else if (c == u'#') {
            ScanErrorConstant();
        } else if (c == u'{' || c == u'}') {
            // Array constants are refused with the bare message, and the error event is not told.
            throw EBIFFError(ErrorInFormula);
        } else if (c == FSeparators.List) {
            Add(TKind::ListSeparator, FWork.substr(FPos, 1));
            ++FPos;
        } else if (c == FSeparators.Decimal) {
            throw EBIFFError(IllegalDecimalSeparator);
        } else if (c == u'$' || c == u'_' || IsLetter(c)) {
            ScanReferenceOrName();
        } else {
            // ScanName raises when this character is one of its stop characters, such as "." or
            // "?".
            ScanName();
        }
    }

    // Returns false, and consumes nothing, for a character that is not an operator.
    bool ScanOperator(char16_t c) {
        static constexpr std::array<std::pair<char16_t, TKind>, 9> Single = {{{u' ', TKind::Space},
                                                                              {u'+', TKind::Plus},
                                                                              {u'&', TKind::Concat},
                                                                              {u'-', TKind::Minus},
                                                                              {u'*', TKind::Multiply},
                                                                              {u'/', TKind::Divide},
                                                                              {u'%', TKind::Percent},
                                                                              {u'^', TKind::Power},
                                                                              {u')', TKind::Close}}};
        for (const auto& [character, kind] : Single) {
            if (c == character) {
                Add(kind, FWork.substr(FPos, 1));
                ++FPos;
                return true;
            }
        }
        const char16_t next = At(FPos + 1);
        // "<=", "<>" and ">=" take two characters; "=<" reads as "=" and then "<".
        const size_t length = (c == u'<' && (next == u'=' || next == u'>')) || (c == u'>' && next == u'=') ? 2 : 1;
        const rtl::UnicodeString text = FWork.substr(FPos, length);
        if (c == u'=') {
            Add(TKind::Equal, text);
        } else if (c == u'<') {
            Add(next == u'=' ? TKind::LessEqual : next == u'>' ? TKind::NotEqual : TKind::Less, text);
        } else if (c == u'>') {
            Add(next == u'=' ? TKind::GreaterEqual : TKind::Greater, text);
        } else if (c == u'(' && LastIs(TKind::Name)) {
            FTokens.back().Kind = TKind::Function;
        } else if (c == u'(') {
            Add(TKind::Open, text);
        } else {
            return false;
        }
        FPos += length;
        return true;
    }

    // "&" ends a number too, so that the texts the decoder gives for concatenated numbers read back.
    bool EndsNumber(char16_t c) const { return IsIn(c, u" %&)*+-/<=>^") || c == FSeparators.List; }

    // Reads up to a character that ends a number; any other non-digit, or a second decimal
    // separator, raises IllegalNumber. For example, "12A" fails at "A", and "1.5.2" fails at its
    // second ".".
    void ScanNumber() {
        const size_t start = FPos;
        bool decimal = false;
        for (; FPos < FWork.size() && !EndsNumber(FWork[FPos]); ++FPos) {
            const char16_t c = FWork[FPos];
            if (c == FSeparators.Decimal && !decimal) {
                decimal = true;
            } else if (c < u'0' || c > u'9') {
                Fail(TEncodeError::IllegalNumber, {});
            }
        }
        Add(TKind::Number, FWork.substr(start, FPos - start));
    }

    // Reads the original text, so case is kept; a doubled quote gives one quote, so "A""B" gives
    // A"B. With no closing quote, MissingQuote gets the whole formula as its detail.
    void ScanString() {
        rtl::UnicodeString text;
        for (size_t pos = FPos + 1; pos < FText.size(); ++pos) {
            if (FText[pos] != u'"') {
                text += FText[pos];
            } else if (pos + 1 < FText.size() && FText[pos + 1] == u'"') {
                text += u'"';
                ++pos;
            } else {
                Add(TKind::String, text);
                FPos = pos + 1;
                return;
            }
        }
        Fail(TEncodeError::MissingQuote, FText);
    }

    // 'C:\dir\[book.xls]Sheet'!A1, 'C:\dir\book.xls'!Name or 'My Sheet'!A1.
    void ScanQuoted() {
        // The apostrophe that closes a file-and-sheet text; its sheet may read as a cell (S1) until its "!".
        const bool afterFile = FTokens.size() >= 2 && FTokens[FTokens.size() - 2].Kind == TKind::File;
        // In 'C:\dir\[book.xls]Sheet'!A1 only the path is taken from the quote; the file and the
        // sheet are then scanned as tokens of their own, and their closing apostrophe is skipped
        // here. A sheet such as S1 is a Cell at this point, hence the File check.
        if (LastIs(TKind::Name) || (afterFile && (LastIs(TKind::Cell) || LastIs(TKind::Area)))) {
            ++FPos;
            return;
        }
        const size_t start = FPos + 1;
        const size_t close = FText.find(u'\'', start);
        // Without a closing apostrophe the quoted text runs to the end, and FPos goes past it,
        // which ends the scan.
        const size_t end = close == rtl::UnicodeString::npos ? FText.size() : close;
        const rtl::UnicodeStringView quoted = FText.substr(start, end - start);
        // Example: 'C:\dir\book.xls' has ":" at index 1 and "\" at index 2, so it is a path.
        if (quoted.size() >= MinFilePathLength && quoted[1] == u':' && quoted[2] == u'\\') {
            const size_t bracket = quoted.find(u'[', 1);
            if (bracket != rtl::UnicodeStringView::npos) {
                Add(TKind::Path, quoted.substr(0, bracket));
                // FPos now points at "[", so ScanFile reads the file name next.
                FPos = start + bracket;
                return;
            }
            // A whole path, as in 'C:\dir\book.xls'!Name: ScanSheetMark accepts the "!" after it,
            // and the name that follows becomes a PathName.
            Add(TKind::Path, quoted);
        } else {
            const size_t bad = quoted.find_first_of(u"*/?[\\]");
            if (bad != rtl::UnicodeStringView::npos) {
                // The detail runs from the opening apostrophe through the bad character; for 'A/B'
                // it is 'A/.
                Fail(TEncodeError::IllegalCharacter, FText.substr(FPos, bad + 2));
            }
            // A quoted sheet name keeps its case as a Name; the "!" after it then makes it a
            // Sheet.
            Add(TKind::Name, quoted);
        }
        FPos = end + 1;
    }

    void ScanFile() {
        const size_t close = FWork.find(u']', FPos + 1);
        // A "[" with no "]" reports the whole work text; an empty "[]" reports just those two
        // characters.
        if (close == rtl::UnicodeString::npos || close == FPos + 1) {
            Fail(TEncodeError::BadFilename,
                 close == rtl::UnicodeString::npos ? rtl::UnicodeStringView(FWork) : FWork.substr(FPos, 2));
        }
        Add(TKind::File, FText.substr(FPos + 1, close - FPos - 1));
        FPos = close + 1;
    }

    void ScanSheetMark() {
        // "!" changes the preceding Cell, Area or Name into a sheet, so a sheet called A1 still
        // works. It becomes a BookSheet when a File comes right before it.
        if (LastIs(TKind::Cell) || LastIs(TKind::Area) || LastIs(TKind::Name)) {
            const bool afterFile = FTokens.size() >= 2 && FTokens[FTokens.size() - 2].Kind == TKind::File;
            FTokens.back().Kind = afterFile ? TKind::BookSheet : TKind::Sheet;
        } else if (!LastIs(TKind::Path)) {
            Fail(TEncodeError::Invalid3dName, {});
        }
        ++FPos;
    }

    // The seven error texts; any other "#" text is a constant the encoder rejects.
    void ScanErrorConstant() {
        // Tries the codes in the table's order and takes the first whose text starts here; because
        // it compares against the upper-cased copy, lower-case error texts match too.
        for (const uint8_t code : ErrorConstantCodes) {
            const rtl::UnicodeString text = ErrorByteToText(code);
            if (FWork.compare(FPos, text.size(), text) == 0) {
                Add(TKind::ErrorConstant, text);
                FPos += text.size();
                return;
            }
        }
        size_t end = FPos + 1;
        while (end < FWork.size() && (IsLetter(FWork[end]) || IsIn(FWork[end], u"!/?0"))) {
            ++end;
        }
        // The unknown "#" text is added as a Number so that WriteNumber rejects it as
        // InvalidConstant, with the text as its detail.
        Add(TKind::Number, FWork.substr(FPos, end - FPos));
        FPos = end;
    }

    // The end of a cell reference at pos ($A$1, IV65536), or 0 when none starts there.
    size_t CellEnd(size_t pos) const {
        pos += At(pos) == u'$' ? 1 : 0;
        const char16_t first = At(pos);
        if (!IsLetter(first)) {
            return 0;
        }
        ++pos;
        const char16_t second = At(pos);
        // Two letters are taken only up to IV: "AB12" takes both letters, while "IW1" and "JA1"
        // take one letter, meet a letter where a digit must follow, and so give 0 and read as
        // names.
        if (IsLetter(second) && first <= u'I' && !(first == u'I' && second > u'V')) {
            ++pos;
        }
        pos += At(pos) == u'$' ? 1 : 0;
        int64_t row = 0;
        const size_t digits = pos;
        for (; At(pos) >= u'0' && At(pos) <= u'9'; ++pos) {
            // The row is clamped at 65537, so a long run of digits cannot overflow and is rejected
            // below.
            row = std::min<int64_t>(row * 10 + (At(pos) - u'0'), MaxRowNumber + 1);
        }
        // Fails when there are no digits, when the row is 0, or when it is past 65536.
        if (pos == digits || row < 1 || row > MaxRowNumber) {
            return 0;
        }
        const char16_t next = At(pos);
        // The next character must end the reference: in "A1B" it is "B", so the whole text reads
        // as a name; ":" ends it, so an area can follow.
        const bool ends = next == 0 || IsIn(next, u" !\"#$%&'()*+-/0123456789:<=>[]^{}") || next == FSeparators.List;
        return ends ? pos : 0;
    }

    void ScanReferenceOrName() {
        const size_t end = CellEnd(FPos);
        if (end == 0) {
            // A "$" that starts no valid reference, as in "$ABC", cannot start a name, so it fails
            // here.
            if (FWork[FPos] == u'$') {
                Fail(TEncodeError::InvalidName, {});
            }
            ScanName();
            return;
        }
        // An area needs a valid cell right after the ":"; otherwise only the first cell is taken.
        const size_t areaEnd = At(end) == u':' ? CellEnd(end + 1) : 0;
        const bool area = areaEnd != 0;
        TKind kind = area ? TKind::Area : TKind::Cell;
        // A reference right after a Sheet or a BookSheet gets the matching kind, which Reference3d
        // looks for.
        if (LastIs(TKind::Sheet)) {
            kind = area ? TKind::SheetArea : TKind::SheetCell;
        } else if (LastIs(TKind::BookSheet)) {
            kind = area ? TKind::BookArea : TKind::BookCell;
        }
        const size_t last = area ? areaEnd : end;
        Add(kind, FWork.substr(FPos, last - FPos));
        FPos = last;
    }

    void ScanName() {
        const size_t start = FPos;
        // Stops at operators, quotes, brackets, "!", "." and the list separator; "_", "$" and
        // digits may continue a name.
        while (FPos < FWork.size() && !IsIn(FWork[FPos], u" !\"#%&'()*+-./<=>?[\\]^{}") &&
               FWork[FPos] != FSeparators.List) {
            ++FPos;
        }
        if (FPos == start) {
            throw EBIFFError(InvalidNameNoText);
        }
        // After a Path the name is a PathName, read as a name in that external workbook.
        Add(LastIs(TKind::Path) ? TKind::PathName : TKind::Name, FWork.substr(start, FPos - start));
    }

    // FText keeps the original case and FWork is the upper-cased copy of the same length, so
    // positions are shared between them.
    rtl::UnicodeStringView FText;
    rtl::UnicodeString FWork;
    TBIFFEncodeSeparators FSeparators;
    const TEncodeFailures& FFailures;
    size_t FPos = 0;
    std::vector<TToken> FTokens;
};

// The function's number and record, or nullptr.
const TExcelFunctions* FindFunction(rtl::UnicodeStringView name, int32_t& number) {
    // A linear search by exact name against the upper-cased token text; the index in
    // ExcelFunctionRecords is what gets written as the function's number.
    const auto records = ExcelFunctionRecords();
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].Name == name) {
            number = static_cast<int32_t>(i);
            return &records[i];
        }
    }
    return nullptr;
}

// Parses the tokens and writes what they say.
class TEncoder {
public:
    // The lookups and the failures are referenced and must outlive the encoder; the tokens are
    // moved in.
    TEncoder(std::vector<TToken> tokens, const TEncodeNameLookup& names, const TEncodeReferenceLookup& references,
             char16_t decimal, std::span<uint8_t> buffer, const TEncodeFailures& failures)
        : FTokens(std::move(tokens)), FNames(names), FReferences(references), FDecimal(decimal), FBuffer(buffer),
          FFailures(failures) {}

    int32_t Run(uint8_t operandClass) {
        // Comparison parses the whole text; tokens left after it, as in "1 2" or "1)", raise the
        // bare message.
        FClass = operandClass == 0 ? ClassValue : operandClass;
        Comparison();
        SkipSpaces();
        if (FPos < FTokens.size()) {
            throw EBIFFError(ErrorInFormula);
        }
        // The count of bytes used at the start of the buffer.
        return static_cast<int32_t>(FWritten);
    }

private:
    // The type and count for one PtgAttrSpace; a Count of 0 writes nothing.
    struct TSpaces {
        uint8_t Type = SpaceBeforeToken;
        uint8_t Count = 0;
    };
    using TLevel = void (TEncoder::*)();

    // Returns when the error event took the failure; the caller then goes on past it.
    void Fail(TEncodeError error, rtl::UnicodeStringView detail = {}) const { FFailures.Report(error, detail); }

    bool AtEnd() const { return FPos >= FTokens.size(); }
    size_t NextNonSpace() const {
        size_t pos = FPos;
        while (pos < FTokens.size() && FTokens[pos].Kind == TKind::Space) {
            ++pos;
        }
        return pos;
    }
    void SkipSpaces() { FPos = NextNonSpace(); }

    // Counts the spaces before the next token and keeps them for the token written for it.
    void PushSpaces() {
        // Every call pushes exactly one entry, even with no spaces, so that the Write or LeaveOut
        // for the token that follows pops the matching one.
        const size_t next = NextNonSpace();
        const size_t count = std::min<size_t>(next - FPos, MaxSpaces);
        TSpaces spaces;
        // Spaces at the very end of the text are not recorded.
        if (count > 0 && next < FTokens.size()) {
            spaces = {SpaceType(FTokens[next].Kind), static_cast<uint8_t>(count)};
        }
        FSpaces.push_back(spaces);
        FPos = next;
    }

    // Spaces before "(" and ")" get types of their own; all others mark spaces before a token.
    static uint8_t SpaceType(TKind next) {
        if (next == TKind::Open) {
            return SpaceBeforeOpen;
        }
        return next == TKind::Close ? SpaceBeforeClose : SpaceBeforeToken;
    }

    void Put(std::span<const uint8_t> bytes) {
        // Compares with the room left, so FWritten never passes the buffer size.
        if (bytes.size() > FBuffer.size() - FWritten) {
            throw EBIFFError(BufferOverflow);
        }
        std::copy(bytes.begin(), bytes.end(), FBuffer.begin() + static_cast<std::ptrdiff_t>(FWritten));
        FWritten += bytes.size();
    }

    // Drops the spaces kept for an operand that is not written.
    void LeaveOut() {
        // Pops the entry that PushSpaces made for an operand that wrote nothing, so later writes
        // take the right entries.
        if (!FSpaces.empty()) {
            FSpaces.pop_back();
        }
    }

    // Writes one token, after the spaces kept for it.
    void Write(std::span<const uint8_t> token) {
        // Takes the top entry. An operator is written after its right operand, whose Write already
        // popped that operand's entry, so the top belongs to the operator.
        if (!FSpaces.empty()) {
            const TSpaces spaces = FSpaces.back();
            FSpaces.pop_back();
            if (spaces.Count > 0) {
                // For "1 + 2" this writes 1, then a PtgAttrSpace with count 1 before 2 and another
                // before the addition token.
                const std::array<uint8_t, 4> attr = {PtgAttr, AttrSpace, spaces.Type, spaces.Count};
                Put(attr);
            }
        }
        Put(token);
    }
    void Write(std::initializer_list<uint8_t> token) { Write(std::span<const uint8_t>(token.begin(), token.size())); }

    // A binary level: its operands come from next, its operators are given by token kind.
    void Binary(TLevel next, std::initializer_list<std::pair<TKind, uint8_t>> operators) {
        (this->*next)();
        // Loops for left association: "1-2-3" writes 1, 2, subtract, 3, subtract.
        for (;;) {
            // Looks past spaces without consuming them, so spaces before something that is not an
            // operator stay for the caller.
            const size_t at = NextNonSpace();
            const auto found = at < FTokens.size()
                                   ? std::find_if(operators.begin(), operators.end(),
                                                  [&](const auto& op) { return op.first == FTokens[at].Kind; })
                                   : operators.end();
            if (found == operators.end()) {
                return;
            }
            PushSpaces();
            ++FPos;
            (this->*next)();
            Write({found->second});
        }
    }

    // The lowest precedence level; each level below calls the next: concatenation, addition,
    // multiplication, power, percent, then signs.
    void Comparison() {
        Binary(&TEncoder::Concatenation, {{TKind::Greater, PtgGt},
                                          {TKind::GreaterEqual, PtgGe},
                                          {TKind::Less, PtgLt},
                                          {TKind::LessEqual, PtgLe},
                                          {TKind::Equal, PtgEq},
                                          {TKind::NotEqual, PtgNe}});
    }
    void Concatenation() { Binary(&TEncoder::Addition, {{TKind::Concat, PtgConcat}}); }
    void Addition() { Binary(&TEncoder::Multiplication, {{TKind::Plus, PtgAdd}, {TKind::Minus, PtgSub}}); }
    void Multiplication() { Binary(&TEncoder::Power, {{TKind::Multiply, PtgMul}, {TKind::Divide, PtgDiv}}); }
    // Its operands come from Percent and so from Sign, so "-2^2" writes 2, negation, 2, power,
    // which is (-2)^2.
    void Power() { Binary(&TEncoder::Percent, {{TKind::Power, PtgPower}}); }

    void Percent() {
        // Signs bind tighter than "%": "-5%" writes 5, negation, percent.
        Sign();
        for (size_t at = NextNonSpace(); at < FTokens.size() && FTokens[at].Kind == TKind::Percent;
             at = NextNonSpace()) {
            PushSpaces();
            ++FPos;
            Write({PtgPercent});
        }
    }

    // Signs before a primary, written after it, the nearest first.
    void Sign() {
        // Signs are collected before the operand and written after it in reverse: "+-1" writes 1,
        // negation, plus.
        std::vector<uint8_t> signs;
        for (size_t at = NextNonSpace();
             at < FTokens.size() && (FTokens[at].Kind == TKind::Plus || FTokens[at].Kind == TKind::Minus);
             at = NextNonSpace()) {
            PushSpaces();
            signs.push_back(FTokens[FPos].Kind == TKind::Plus ? PtgUplus : PtgUminus);
            ++FPos;
        }
        Primary();
        for (auto sign = signs.rbegin(); sign != signs.rend(); ++sign) {
            Write({*sign});
        }
    }

    void Primary() {
        // Each operand nested in parentheses or function arguments takes stack: a hostile text must not exhaust it.
        if (++FDepth > MaxNesting) {
            throw EBIFFError(ErrorInFormula);
        }
        Nested();
        // Decremented on return, so FDepth counts only open nesting and not operands written side
        // by side.
        --FDepth;
    }

    void Nested() {
        PushSpaces();
        // An operand is needed here, so a text that ends in an operator, such as "1+", raises.
        if (AtEnd()) {
            throw EBIFFError(ErrorInFormula);
        }
        if (FTokens[FPos].Kind != TKind::Open) {
            Operand();
            return;
        }
        ++FPos;
        Comparison();
        SkipSpaces();
        if (AtEnd() || FTokens[FPos].Kind != TKind::Close) {
            // When the event takes the failure, the PtgParen is still written, for the parenthesis
            // that was opened.
            Fail(TEncodeError::MismatchingParentheses);
        } else {
            ++FPos;
        }
        Write({PtgParen});
    }

    void Operand() {
        const TToken& token = FTokens[FPos];
        // A stray operator or separator where an operand belongs reaches Constant, fails as an
        // invalid constant with its text, and is skipped.
        switch (token.Kind) {
        case TKind::Function:
            Function();
            return;
        case TKind::Cell:
        case TKind::Area:
        case TKind::Path:
        case TKind::Name:
        case TKind::PathName:
        case TKind::Sheet:
        case TKind::BookSheet:
            Reference();
            return;
        default:
            Constant(token);
            ++FPos;
        }
    }

    // The kinds must follow from FPos in order, with no space tokens between them.
    bool KindsAt(std::initializer_list<TKind> kinds) const {
        size_t pos = FPos;
        for (const TKind kind : kinds) {
            if (pos >= FTokens.size() || FTokens[pos].Kind != kind) {
                return false;
            }
            ++pos;
        }
        return true;
    }
    bool RefKindAt(size_t pos, TKind cell, TKind area) const {
        return pos < FTokens.size() && (FTokens[pos].Kind == cell || FTokens[pos].Kind == area);
    }

    void Reference() {
        // 3-D forms are tried first; when their lookup fails, the Sheet or Path token falls
        // through to WriteName and is looked up as a defined name.
        if (Reference3d()) {
            return;
        }
        const TToken& token = FTokens[FPos];
        if (token.Kind == TKind::Cell || token.Kind == TKind::Area) {
            std::vector<uint8_t> bytes = {
                static_cast<uint8_t>((token.Kind == TKind::Area ? PtgArea : PtgRef) | FClass)};
            AppendReference(bytes, token);
            Write(bytes);
        } else if (token.Text == u"TRUE" || token.Text == u"FALSE") {
            Write({PtgBool, static_cast<uint8_t>(token.Text == u"TRUE" ? 1 : 0)});
        } else {
            WriteName(token);
        }
        ++FPos;
    }

    void WriteName(const TToken& token) {
        // The lookup gives a 0-based index, and any negative value means unknown; PtgName stores
        // it 1-based, then a zero word, so index 0 writes 1.
        const int32_t index = FNames ? FNames(token.Text) : -1;
        if (index < 0) {
            Fail(TEncodeError::UnknownName, token.Text);
            LeaveOut();
            return;
        }
        std::vector<uint8_t> bytes = {static_cast<uint8_t>(PtgName | FClass)};
        AppendUInt16LE(bytes, static_cast<uint16_t>(index + 1));
        AppendUInt16LE(bytes, 0);
        Write(bytes);
    }

    // Sheet1!A1, 'C:\dir\book.xls'!Name and 'C:\dir\[book.xls]Sheet1'!A1; false, consuming nothing, when the lookup
    // finds no such sheet or name.
    bool Reference3d() {
        // Both out values must be non-negative; without a reference lookup every 3-D form is
        // refused.
        int32_t externSheet = -1;
        int32_t index = -1;
        const auto lookup = [&](TEncodeReference reference) {
            if (FReferences) {
                FReferences(reference, externSheet, index);
            }
            return index >= 0 && externSheet >= 0;
        };
        const size_t at = FPos;
        if (KindsAt({TKind::Sheet}) && RefKindAt(at + 1, TKind::SheetCell, TKind::SheetArea)) {
            // Sheet1!A1: the lookup gets the sheet and reference texts, with true marking a cell
            // or area.
            if (!lookup({{}, {}, FTokens[at].Text, FTokens[at + 1].Text, true})) {
                return false;
            }
            Write3d(FTokens[at + 1], externSheet);
            FPos += 2;
        } else if (KindsAt({TKind::Path, TKind::PathName})) {
            // 'C:\dir\book.xls'!Name: the lookup gets the path and the name, and PtgNameX stores
            // the EXTERNSHEET index, the 1-based name index and a zero word.
            if (!lookup({FTokens[at].Text, {}, {}, FTokens[at + 1].Text, false})) {
                return false;
            }
            std::vector<uint8_t> bytes = {static_cast<uint8_t>(PtgNameX | FClass)};
            AppendUInt16LE(bytes, static_cast<uint16_t>(externSheet));
            AppendUInt16LE(bytes, static_cast<uint16_t>(index + 1));
            AppendUInt16LE(bytes, 0);
            Write(bytes);
            FPos += 2;
        } else if (KindsAt({TKind::Path, TKind::File, TKind::BookSheet}) &&
                   RefKindAt(at + 3, TKind::BookCell, TKind::BookArea)) {
            // 'C:\dir\[book.xls]Sheet1'!A1: the lookup gets the path, file, sheet and reference
            // texts.
            if (!lookup({FTokens[at].Text, FTokens[at + 1].Text, FTokens[at + 2].Text, FTokens[at + 3].Text, true})) {
                return false;
            }
            Write3d(FTokens[at + 3], externSheet);
            FPos += 4;
        } else {
            return false;
        }
        return true;
    }

    // The id, then the 16-bit EXTERNSHEET index, then the same row and column fields as a plain
    // reference.
    void Write3d(const TToken& reference, int32_t externSheet) {
        const bool area = reference.Kind == TKind::SheetArea || reference.Kind == TKind::BookArea;
        std::vector<uint8_t> bytes = {static_cast<uint8_t>((area ? PtgArea3d : PtgRef3d) | FClass)};
        AppendUInt16LE(bytes, static_cast<uint16_t>(externSheet));
        AppendReference(bytes, reference);
        Write(bytes);
    }

    static uint16_t ColumnField(int32_t col, bool colAbs, bool rowAbs) {
        // A missing $ sets the relative bit: "A1" sets both bits, "$A$1" neither, and "$A1" only
        // the relative-row bit.
        return static_cast<uint16_t>(col | (colAbs ? 0 : ColRelative) | (rowAbs ? 0 : RowRelative));
    }

    // The rows, then the column fields, of a cell or an area; the tokenizer let only valid references through.
    static void AppendReference(std::vector<uint8_t>& bytes, const TToken& token) {
        int32_t col1 = 0;
        int32_t row1 = 0;
        int32_t col2 = 0;
        int32_t row2 = 0;
        bool col1Abs = false;
        bool row1Abs = false;
        bool col2Abs = false;
        bool row2Abs = false;
        // Tried as an area first; a single cell falls to the one-cell layout of row, then column
        // field.
        if (ParseAreaRefAbs(token.Text, col1, row1, col2, row2, col1Abs, row1Abs, col2Abs, row2Abs)) {
            AppendUInt16LE(bytes, static_cast<uint16_t>(row1));
            AppendUInt16LE(bytes, static_cast<uint16_t>(row2));
            AppendUInt16LE(bytes, ColumnField(col1, col1Abs, row1Abs));
            AppendUInt16LE(bytes, ColumnField(col2, col2Abs, row2Abs));
            return;
        }
        ParseCellRefAbs(token.Text, col1, row1, col1Abs, row1Abs);
        AppendUInt16LE(bytes, static_cast<uint16_t>(row1));
        AppendUInt16LE(bytes, ColumnField(col1, col1Abs, row1Abs));
    }

    void Constant(const TToken& token) {
        if (token.Kind == TKind::String) {
            WriteString(token.Text);
        } else if (token.Kind == TKind::ErrorConstant) {
            // The find always succeeds, because the tokenizer makes ErrorConstant tokens only from
            // the texts of these codes.
            const auto code = std::find_if(ErrorConstantCodes.begin(), ErrorConstantCodes.end(),
                                           [&](uint8_t c) { return ErrorByteToText(c) == token.Text; });
            Write({PtgErr, *code});
        } else if (token.Kind == TKind::Number) {
            WriteNumber(token.Text);
        } else {
            Fail(TEncodeError::InvalidConstant, token.Text);
            LeaveOut();
        }
    }

    void WriteString(const rtl::UnicodeString& text) {
        // A string that is too long writes nothing and drops its space entry.
        if (text.size() > EncodeMaxStringLength) {
            Fail(TEncodeError::StringTooLong);
            LeaveOut();
            return;
        }
        if (text.empty()) {
            // An empty string is length 0 with flag 0 and no characters.
            Write({PtgStr, 0, 0});
            return;
        }
        // The length byte, flag 1, then UTF-16 little-endian units: "AB" writes 2, 1, 41 00, 42
        // 00.
        std::vector<uint8_t> bytes = {PtgStr, static_cast<uint8_t>(text.size()), 1};
        for (const char16_t c : text) {
            AppendUInt16LE(bytes, c);
        }
        Write(bytes);
    }

    void WriteNumber(const rtl::UnicodeString& text) {
        std::string ascii;
        for (const char16_t c : text) {
            if (c >= u'0' && c <= u'9') {
                ascii += static_cast<char>(c);
            } else if (c == FDecimal && text.size() > 1) {
                ascii += '.';
            } else {
                Fail(TEncodeError::InvalidConstant, text);
                LeaveOut();
                return;
            }
        }
        double value = 0;
        const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        // Rejects a text that from_chars cannot read in full, or whose value is out of range, as
        // with several hundred digits.
        if (error != std::errc() || end != ascii.data() + ascii.size()) {
            Fail(TEncodeError::InvalidConstant, text);
            LeaveOut();
            return;
        }
        // A whole number from 0 to 65535 becomes PtgInt: "12" writes 0C 00. "1.5" and "70000"
        // become PtgNum.
        if (value <= UINT16_MAX && value == static_cast<double>(static_cast<uint32_t>(value))) {
            std::vector<uint8_t> bytes = {PtgInt};
            AppendUInt16LE(bytes, static_cast<uint16_t>(value));
            Write(bytes);
            return;
        }
        std::vector<uint8_t> bytes = {PtgNum};
        const auto bits = std::bit_cast<uint64_t>(value);
        // The 8 bytes of the double, low byte first.
        for (int32_t shift = 0; shift < 64; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(bits >> shift));
        }
        Write(bytes);
    }

    void Function() {
        const rtl::UnicodeString& name = FTokens[FPos].Text;
        int32_t number = 0;
        const TExcelFunctions* function = FindFunction(name, number);
        ++FPos;
        // An unknown name or a macro-sheet function reports InvalidFunctionName; its arguments are
        // still parsed and written, and LeaveOut drops only the function's space entry.
        if (function == nullptr || IsMacroSheetFunction(*function)) {
            Fail(TEncodeError::InvalidFunctionName, name);
            // Its arguments are read all the same, to go on after them.
            Arguments(nullptr);
            LeaveOut();
            FClass = ClassValue;
            return;
        }
        const int32_t count = Arguments(function);
        // A fixed count takes PtgFunc with just the number; other functions take PtgFuncVar with
        // the count first.
        const bool fixed = function->MinArgs == function->MaxArgs;
        const bool variableAny = function->MaxArgs == ExcelFuncVariableArgs;
        // Reported through the event, which may let the token be written all the same.
        if (count < function->MinArgs || count > MaxArguments || (!variableAny && count > function->MaxArgs)) {
            Fail(TEncodeError::WrongArgumentCount, name);
        }
        if (fixed) {
            Write({PtgFuncValue, static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8)});
        } else {
            Write({PtgFuncVarValue, static_cast<uint8_t>(count), static_cast<uint8_t>(number),
                   static_cast<uint8_t>(number >> 8)});
        }
        // Arguments set FClass for each argument, so after the call the tokens that follow in the
        // same expression take value class.
        FClass = ClassValue;
    }

    // The arguments of function (nullptr: one not known, whose arguments are values) up to and with the closing ")";
    // gives their count.
    int32_t Arguments(const TExcelFunctions* function) {
        const size_t first = NextNonSpace();
        // "()" gives zero arguments and writes no PtgMissArg.
        if (first < FTokens.size() && FTokens[first].Kind == TKind::Close) {
            FPos = first + 1;
            return 0;
        }
        for (int32_t count = 0;; ++count) {
            const size_t next = NextNonSpace();
            if (next >= FTokens.size()) {
                // With the event taking it, the count read so far is returned and no function
                // token checks wait for ")".
                Fail(TEncodeError::ClosingParenthesisMissing);
                return count;
            }
            const TKind kind = FTokens[next].Kind;
            // An empty argument writes PtgMissArg and counts: "IF(A1,,2)" has three arguments, and
            // "F(1,)" has two.
            if (kind == TKind::ListSeparator || kind == TKind::Close) {
                // The spaces of an empty argument stay with it, as those of any other operand do.
                PushSpaces();
                Write({PtgMissArg});
            } else {
                // Each argument position takes the class the function record gives it; an unknown
                // function's arguments take value class.
                const uint8_t argumentClass =
                    function != nullptr ? ExcelFunctionArgClass(*function, count) : XLSArgClassNone;
                FClass = argumentClass == XLSArgClassNone ? ClassValue : argumentClass;
                Comparison();
                SkipSpaces();
                if (AtEnd()) {
                    Fail(TEncodeError::ClosingParenthesisMissing);
                    return count + 1;
                }
            }
            // FPos is on the separator or ")" here, placed by SkipSpaces or PushSpaces.
            const TKind after = FTokens[FPos].Kind;
            ++FPos;
            if (after == TKind::Close) {
                return count + 1;
            }
            // Anything else after an argument, as in "SUM(1 2)", raises the bare message.
            if (after != TKind::ListSeparator) {
                throw EBIFFError(ErrorInFormula);
            }
        }
    }

    std::vector<TToken> FTokens;
    const TEncodeNameLookup& FNames;
    const TEncodeReferenceLookup& FReferences;
    char16_t FDecimal;
    std::span<uint8_t> FBuffer;
    size_t FWritten = 0;
    size_t FPos = 0;
    // The class ORed into reference and name ids; Run sets it, and each argument and function call
    // changes it.
    uint8_t FClass = ClassValue;
    int32_t FDepth = 0;
    // One entry per pending operand or operator, popped by Write or LeaveOut.
    std::vector<TSpaces> FSpaces;
    const TEncodeFailures& FFailures;
};

} // namespace

TBIFFEncodeSeparators SystemEncodeSeparators() {
    // The platform's list and decimal separators, for text written the way the system writes it.
    return {XLSPlatform().GetListSeparator(), XLSPlatform().GetDecimalSeparator()};
}

TEncodeFormula::TEncodeFormula(TBIFFEncodeSeparators separators) : FSeparators(separators) {}

int32_t TEncodeFormula::Encode(rtl::UnicodeStringView text, uint8_t operandClass, std::span<uint8_t> buffer) const {
    const TEncodeFailures failures(text, *this, FOnError);
    // An empty or all-space text reports EmptyFormula; when the event takes it, nothing is written
    // and 0 is returned.
    if (text.find_first_not_of(u' ') == rtl::UnicodeStringView::npos) {
        failures.Report(TEncodeError::EmptyFormula, {});
        return 0;
    }
    // The tokenizer runs first, and any failure of it raises; only the encoder can go on after a
    // failure the event took.
    TEncoder encoder(TTokenizer(text, FSeparators, failures).Scan(), FNameLookup, FReferenceLookup, FSeparators.Decimal,
                     buffer, failures);
    return encoder.Run(operandClass);
}

} // namespace xls
