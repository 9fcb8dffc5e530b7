/*
 * Parses a code-generator table, a plain-text file of keyword lines describing a unit, its
 * enumerations and its element, group and root classes, into a TTable, then checks and normalizes
 * it. TReader tokenizes every line in its constructor: lines before the first class line set unit
 * settings, and later lines go to the newest class. Take then runs the checks, which load the
 * tables of any units this one builds on, copy their shared policy and named classes, rewrite
 * attribute values into C++ expressions and mark which classes need clearing. ReadTable is the
 * entry point, and the free helpers after the anonymous namespace answer lookups on a finished
 * table. Every problem throws TTableError naming the table and the line.
 */
#include "XpgGenTable.h"

#include "xls/core/xml/XpgNameHash.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace xpggen {

namespace {

// The reserved words of C++; CppName appends an underscore to a name equal to one of them.
constexpr std::array CppKeywords = {
    "alignas",     "alignof",   "and",       "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",     "case",      "catch",    "char",         "char16_t",
    "char32_t",    "char8_t",   "class",     "compl",     "concept",  "const",        "const_cast",
    "consteval",   "constexpr", "constinit", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",    "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",    "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",        "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",  "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",   "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",     "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",    "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",   "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",      "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq",
};

// The only classes a "values" member may name; CheckMember rejects any other.
constexpr std::array ValueLists = {"TStringXpgList", "TLongwordXpgList", "TExtendedXpgList", "TTDateTimeXpgList",
                                   "TBooleanXpgList"};

// The optional text types a "text" or "textchild" line may give. A word not found here is not
// consumed and is left for the options that follow, and the type stays Text.
const std::map<std::string, TTextType> TextTypes = {
    {"text", TTextType::Text},         {"int", TTextType::Int},   {"bool", TTextType::Bool},
    {"extended", TTextType::Extended}, {"date", TTextType::Date},
};

// The methods a "custom" line may name as written by hand; MarkCleared also treats a class with a
// custom Clear as cleared.
constexpr std::array CustomMethods = {
    "FindChild", "HandleElement", "AssignAttributes", "AssignAttribute", "HandleElementEnd", "CheckAssigned",
    "Clear",     "Write",         "CountAttributes"};

// The attribute types that take a start value, by the names start lines give them.
const std::map<std::string, TAttributeType> StartTypes = {
    {"int", TAttributeType::Int},
    {"hex", TAttributeType::Hex},
    {"enum", TAttributeType::Enum},
    {"float", TAttributeType::Float},
};

// The unit lines that set the policy a family shares.
constexpr std::array PolicyLines = {"assign-attributes", "presence", "unknown-enum", "ordinal",
                                    "namespace",         "start",    "document-data"};

// One line of a table split into tokens, with what follows the first token kept whole for free text.
struct TLine {
    // The 1-based line number in the file, used in every error message.
    int Number = 0;
    // Whitespace-separated words; a word written as exactly two double quotes stands for an empty
    // value.
    std::vector<std::string> Tokens;
    // Read by "about", "declare", "private", "document-declare" and "document-private" lines.
    // Inner and trailing spacing is kept, so "about  Two  words" gives "Two  words".
    std::string Rest;
};

// Reads one table file and, through Take, checks it. For a unit that builds on others, checking
// creates one nested TReader per base, so a chain of units is read recursively.
class TReader {
public:
    // chain holds the units that build on this one, which it must not build on in turn.
    TReader(const std::string& path, const std::string& tableFile, std::vector<std::string> chain)
        : FPath(tableFile), FFilePath(path), FChain(std::move(chain)) {
        // The whole file is read here, so errors within a single line surface from the
        // constructor, while checks that span lines wait for Take.
        std::ifstream file(path);
        if (!file) {
            throw TTableError(path + ": cannot be read");
        }
        // The name as the caller gave it, not the full path.
        FTable.TableFile = tableFile;
        std::string text;
        int number = 0;
        while (std::getline(file, text)) {
            // Numbering starts at 1 because it increments before the first line is split.
            ++number;
            ReadLine(Split(text, number));
        }
    }

    // Runs every check, which may rewrite attribute values, then moves the table out. Afterwards
    // the reader holds a moved-from table, so Take is meant to be called once.
    TTable Take() {
        Check();
        return std::move(FTable);
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw TTableError(FPath + ":" + std::to_string(line) + ": " + message);
    }

    // For "about  A  b" the tokens are about, A and b, and Rest is "A  b". A blank or
    // whitespace-only line gives no tokens, and ReadLine skips it.
    static TLine Split(const std::string& text, int number) {
        TLine line{number, {}, {}};
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            // Only a word that is exactly two quote characters is replaced; quotes inside a longer
            // word stay as written.
            line.Tokens.push_back(word == "\"\"" ? std::string() : word);
        }
        // Rest skips the first word and the blanks after it, and a one-word line gets an empty
        // Rest. Only space and tab count here, while the tokenizer above splits on any whitespace.
        const size_t first = text.find_first_not_of(" \t");
        if (first != std::string::npos) {
            const size_t gap = text.find_first_of(" \t", first);
            const size_t rest = gap == std::string::npos ? std::string::npos : text.find_first_not_of(" \t", gap);
            line.Rest = rest == std::string::npos ? std::string() : text.substr(rest);
        }
        return line;
    }

    // The count includes the keyword, so Need(line, 3) demands two values and reports "needs 2
    // values". It reads Tokens[0], which ReadLine guarantees exists.
    void Need(const TLine& line, size_t count) const {
        if (line.Tokens.size() < count) {
            Fail(line.Number, "\"" + line.Tokens[0] + "\" needs " + std::to_string(count - 1) + " values");
        }
    }

    // Unit lines are recognized only before the first class, group or root line. After it, every
    // other keyword is read as a member of the most recent class.
    void ReadLine(const TLine& line) {
        // Blank lines and lines whose first word starts with '#' are comments.
        if (line.Tokens.empty() || line.Tokens[0].starts_with('#')) {
            return;
        }
        const std::string& keyword = line.Tokens[0];
        if (keyword == "about") {
            // An about line before any class describes the unit; after one, it belongs to the
            // latest class.
            if (FTable.Classes.empty()) {
                FTable.About.push_back(line.Rest);
            } else {
                FTable.Classes.back().About.push_back(line.Rest);
            }
        } else if (keyword == "class" || keyword == "group" || keyword == "root") {
            Need(line, 2);
            // Member lines go to Classes.back(), so a class's lines must follow its own line
            // directly. Repeated names are not caught here; CheckUnit reports them.
            TClass& item = FTable.Classes.emplace_back();
            item.Kind =
                keyword == "class" ? TClassKind::Element : (keyword == "group" ? TClassKind::Group : TClassKind::Root);
            item.Name = line.Tokens[1];
            item.Line = line.Number;
        } else if (!FTable.Classes.empty()) {
            ReadMemberLine(line, FTable.Classes.back());
        } else {
            ReadUnitLine(line);
        }
    }

    void ReadUnitLine(const TLine& line) {
        const std::string& keyword = line.Tokens[0];
        // Only the first policy line is remembered, so that InheritFamily can point at it when a
        // derived unit sets policy of its own.
        if (FPolicyLine == 0 && std::find(PolicyLines.begin(), PolicyLines.end(), keyword) != PolicyLines.end()) {
            FPolicyLine = line.Number;
        }
        if (keyword == "unit") {
            FTable.Unit = Value(line);
        } else if (keyword == "folder") {
            FTable.Folder = Value(line);
        } else if (keyword == "include") {
            FTable.Includes.push_back(Value(line));
        } else if (keyword == "ordinal") {
            FTable.Ordinal = Value(line);
        } else if (keyword == "document") {
            Need(line, 2);
            FTable.Document = line.Tokens[1];
            // The words after the document name are accessors; CheckUnit requires each one to be
            // the field of a root member.
            FTable.Accessors.assign(line.Tokens.begin() + 2, line.Tokens.end());
        } else if (keyword == "document-declare" || keyword == "document-private") {
            Need(line, 2);
            (keyword == "document-declare" ? FTable.DocumentDeclarations : FTable.DocumentPrivateDeclarations)
                .push_back(line.Rest);
        } else if (keyword == "document-base") {
            FTable.DocumentBase = Value(line);
        } else if (keyword == "writes") {
            // "writes" takes no value, and any further words on the line are ignored.
            FTable.Writes = true;
        } else if (keyword == "assign-attributes") {
            FTable.AssignEveryTag = Choice(line, "every-tag", "tags-with-attributes");
        } else if (keyword == "presence") {
            FTable.PresenceAnyFlag = Choice(line, "any-flag", "occurred");
        } else if (keyword == "unknown-enum") {
            // The four rules map onto three flags. "first" leaves all three false and each other
            // rule sets only its own flag, so a later unknown-enum line fully replaces an earlier
            // one.
            const std::string& rule = Value(line);
            if (rule != "first" && rule != "raise" && rule != "report" && rule != "keep") {
                Fail(line.Number, "\"unknown-enum\" is first, raise, report or keep");
            }
            FTable.RaiseUnknownEnum = rule == "raise";
            FTable.ReportUnknownEnum = rule == "report";
            FTable.KeepUnknownEnum = rule == "keep";
        } else if (keyword == "start") {
            Need(line, 3);
            // Only int, hex, enum and float have start values, and percent attributes borrow int's
            // start in CheckAttribute. Only float may be given as bits, since only it passes
            // bitsAllowed. A repeated start line for a type overwrites the earlier value.
            const auto type = StartTypes.find(line.Tokens[1]);
            if (type == StartTypes.end()) {
                Fail(line.Number, "a start value is for int, hex, enum or float");
            }
            CheckNumber(line.Number, line.Tokens[2], "the start value of " + line.Tokens[1],
                        type->second == TAttributeType::Float);
            FTable.StartValues[type->second] = line.Tokens[2];
        } else if (keyword == "document-data") {
            Need(line, 3);
            FTable.DocumentData = line.Tokens[1];
            FTable.DocumentDataHeader = line.Tokens[2];
        } else if (keyword == "builds-on") {
            Need(line, 3);
            // The base's folder stays empty until InheritFamily reads that base. Need(line, 3)
            // requires at least one class name after the unit.
            FTable.Bases.push_back({line.Tokens[1], {}, {line.Tokens.begin() + 2, line.Tokens.end()}, line.Number});
        } else if (keyword == "namespace") {
            Need(line, 3);
            // The first value is paired with each later one, so "namespace a b c" adds the pairs
            // (a, b) and (a, c).
            for (size_t i = 2; i < line.Tokens.size(); ++i) {
                FTable.Namespaces.push_back({line.Tokens[1], line.Tokens[i]});
            }
        } else if (keyword == "enum") {
            // An enum line needs its name, one more word and at least one value; every word from
            // the fourth on becomes a value.
            Need(line, 4);
            FTable.Enums.push_back(
                {line.Tokens[1], line.Tokens[2], {line.Tokens.begin() + 3, line.Tokens.end()}, line.Number});
        } else {
            Fail(line.Number, "unknown line \"" + keyword + "\"");
        }
    }

    // Returns a reference into the line's tokens, valid only while that line lives.
    const std::string& Value(const TLine& line) const {
        Need(line, 2);
        return line.Tokens[1];
    }

    // True for the first word, false for the second.
    bool Choice(const TLine& line, const std::string& yes, const std::string& no) const {
        // Any word other than the two given ones is an error, so a typo cannot silently select a
        // default. Words after the choice are not checked.
        Need(line, 2);
        if (line.Tokens[1] != yes && line.Tokens[1] != no) {
            Fail(line.Number, "\"" + line.Tokens[0] + "\" is " + yes + " or " + no);
        }
        return line.Tokens[1] == yes;
    }

    // An unknown keyword here falls through to ReadMember, which reports it. Declare and private
    // lines store Rest without calling Need, so a bare declare line adds an empty declaration.
    void ReadMemberLine(const TLine& line, TClass& item) {
        const std::string& keyword = line.Tokens[0];
        if (keyword == "attribute") {
            item.Attributes.push_back(ReadAttribute(line));
        } else if (keyword == "text") {
            Need(line, 2);
            // A second text line replaces the first, since TextField and TextType are overwritten.
            item.TextField = line.Tokens[1];
            // next moves past the optional text type. Because no options are allowed, any word
            // after it is reported as unexpected.
            size_t next = 2;
            item.TextType = ReadTextType(line, next);
            ReadOptions(line, next, {}, [](const std::string&, const std::string&) {});
        } else if (keyword == "ignore") {
            Need(line, 2);
            item.IgnoredAttributes.push_back(line.Tokens[1]);
            // The ignored name may carry "hash N", which is checked against the byte sum of that
            // name.
            ReadOptions(line, 2, {"hash"},
                        [&](const std::string&, const std::string& value) { CheckHash(line, line.Tokens[1], value); });
        } else if (keyword == "clear") {
            item.Cleared = true;
        } else if (keyword == "custom") {
            Need(line, 2);
            if (std::find(CustomMethods.begin(), CustomMethods.end(), line.Tokens[1]) == CustomMethods.end()) {
                Fail(line.Number, "\"" + line.Tokens[1] + "\" is no method that can be written by hand");
            }
            // Custom is a set, so naming the same method twice has no further effect.
            item.Custom.insert(line.Tokens[1]);
        } else if (keyword == "declare" || keyword == "private") {
            (keyword == "declare" ? item.Declarations : item.PrivateDeclarations).push_back(line.Rest);
        } else {
            item.Members.push_back(ReadMember(line));
        }
    }

    // Layout is: attribute, XML name, field, type, then the enumeration name for enums, then
    // options. For example, "attribute align FAlign enum Align default left" gives type Enum,
    // EnumName Align and Default "left", which ValueExpression later turns into TAlign::left if
    // left is one of Align's values.
    TAttribute ReadAttribute(const TLine& line) {
        Need(line, 4);
        TAttribute attribute{line.Tokens[1], line.Tokens[2], TAttributeType::Text, {}, {}, line.Number};
        static const std::map<std::string, TAttributeType> types = {
            {"text", TAttributeType::Text},          {"int", TAttributeType::Int},
            {"percent", TAttributeType::Percent},    {"hex", TAttributeType::Hex},
            {"bool", TAttributeType::Bool},          {"float", TAttributeType::Float},
            {"strlist", TAttributeType::StringList}, {"enum", TAttributeType::Enum},
            {"tribool", TAttributeType::TriBool},    {"adjcoord", TAttributeType::AdjCoordinate},
            {"adjangle", TAttributeType::AdjAngle},
        };
        const auto type = types.find(line.Tokens[3]);
        if (type == types.end()) {
            Fail(line.Number, "unknown attribute type \"" + line.Tokens[3] + "\"");
        }
        attribute.Type = type->second;
        size_t next = 4;
        if (attribute.Type == TAttributeType::Enum) {
            Need(line, 5);
            // The enumeration name is not checked here. ValueExpression fails on an unknown name,
            // and every enum attribute that passes the earlier checks in CheckAttribute reaches
            // it.
            attribute.EnumName = line.Tokens[next++];
        }
        ReadOptions(line, next, {"default", "occurred", "fallback", "unknown", "required", "hash"},
                    [&](const std::string& option, const std::string& value) {
                        // "required" is a flag. The other options keep their values as written,
                        // and "hash" must match the byte sum of the XML name.
                        if (option == "required") {
                            attribute.Required = true;
                        } else if (option == "default") {
                            attribute.Default = value;
                        } else if (option == "occurred") {
                            attribute.Occurred = value;
                        } else if (option == "fallback") {
                            attribute.Fallback = value;
                        } else if (option == "unknown") {
                            attribute.Unknown = value;
                        } else {
                            CheckHash(line, attribute.XmlName, value);
                        }
                    });
        return attribute;
    }

    TMember ReadMember(const TLine& line) {
        // The number given with each kind is the fewest words its line needs, keyword included.
        // For example, "stream name field class callback" needs five words and "any field" needs
        // two.
        static const std::map<std::string, std::pair<TMemberKind, size_t>> kinds = {
            {"child", {TMemberKind::Child, 4}},
            {"optional", {TMemberKind::Optional, 4}},
            {"list", {TMemberKind::List, 4}},
            {"stream", {TMemberKind::Stream, 5}},
            {"textchild", {TMemberKind::TextChild, 3}},
            {"values", {TMemberKind::Values, 4}},
            {"use", {TMemberKind::Group, 3}},
            {"sequence", {TMemberKind::Sequence, 3}},
            {"any", {TMemberKind::Any, 2}},
        };
        const auto kind = kinds.find(line.Tokens[0]);
        if (kind == kinds.end()) {
            Fail(line.Number, "unknown member line \"" + line.Tokens[0] + "\"");
        }
        // Need runs after the lookup, so an unknown keyword is reported as unknown rather than as
        // too short.
        Need(line, kind->second.second);
        TMember member;
        member.Kind = kind->second.first;
        member.Line = line.Number;
        size_t next = 1;
        // Group ("use"), sequence and any lines have no XML name, so their first value is the
        // field.
        const bool named = member.Kind != TMemberKind::Group && member.Kind != TMemberKind::Sequence &&
                           member.Kind != TMemberKind::Any;
        if (named) {
            member.XmlName = line.Tokens[next++];
        }
        member.Field = line.Tokens[next++];
        // A text child takes an optional text type instead of a class. An any member takes
        // neither, so its options start right after the field.
        if (member.Kind == TMemberKind::TextChild) {
            member.TextType = ReadTextType(line, next);
        } else if (member.Kind != TMemberKind::Any) {
            member.Class = line.Tokens[next++];
        }
        if (member.Kind == TMemberKind::Stream) {
            member.Callback = line.Tokens[next++];
        }
        ReadOptions(line, next, {"main", "document", "counts-one", "present", "hash"},
                    [&](const std::string& option, const std::string& value) {
                        if (option == "main") {
                            member.Main = true;
                        } else if (option == "present") {
                            member.Present = true;
                        } else if (option == "document") {
                            member.DocumentCallback = true;
                        } else if (option == "counts-one") {
                            member.CountsOne = true;
                        } else {
                            CheckHash(line, member.XmlName, value);
                        }
                    });
        return member;
    }

    // An optional text type at next, which it passes.
    static TTextType ReadTextType(const TLine& line, size_t& next) {
        // When the word at next is not a text type, it is left in place for the options and the
        // type defaults to Text.
        if (next < line.Tokens.size()) {
            const auto type = TextTypes.find(line.Tokens[next]);
            if (type != TextTypes.end()) {
                ++next;
                return type->second;
            }
        }
        return TTextType::Text;
    }

    // Options are a word ("main", "document", "required", "counts-one", "present") or a word with a value ("hash
    // 1266").
    template <class F>
    void ReadOptions(const TLine& line, size_t next, std::initializer_list<std::string> allowed, F take) const {
        // The allowed list is checked before the flag list, so a flag is accepted only where the
        // caller allows it. Every option that is not a flag consumes the next word as its value,
        // and that word must exist.
        while (next < line.Tokens.size()) {
            const std::string& option = line.Tokens[next++];
            if (std::find(allowed.begin(), allowed.end(), option) == allowed.end()) {
                Fail(line.Number, "unexpected \"" + option + "\"");
            }
            if (option == "main" || option == "document" || option == "required" || option == "counts-one" ||
                option == "present") {
                take(option, {});
                continue;
            }
            if (next == line.Tokens.size()) {
                Fail(line.Number, "\"" + option + "\" needs a value");
            }
            take(option, line.Tokens[next++]);
        }
    }

    void CheckHash(const TLine& line, const std::string& name, const std::string& value) const {
        uint32_t given = 0;
        // The value must be a whole unsigned decimal: "12x" leaves end short of the text and
        // fails, and a number too large for 32 bits fails with an out-of-range error. The message
        // gives the computed sum so the table can be corrected.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), given);
        const uint32_t sum = xls::XpgByteSumHash(name);
        if (error != std::errc() || end != value.data() + value.size() || given != sum) {
            Fail(line.Number, "the byte sum of \"" + name + "\" is " + std::to_string(sum) + ", not " + value);
        }
    }

    void CheckNumber(int line, const std::string& value, const std::string& what, bool bitsAllowed) const;
    void Check();
    void InheritFamily();
    void TakePolicy(const TTable& base);
    void CheckUnit() const;
    void CheckClass(const TClass& item) const;
    void CheckAttribute(const TClass& item, TAttribute& attribute) const;
    std::string ValueExpression(const TClass& item, const TAttribute& attribute, const std::string& value,
                                const std::string& what) const;
    void CheckMember(const TClass& item, const TMember& member) const;
    void MarkCleared();

    // The table's name as the caller gave it; used only in error messages.
    std::string FPath;
    // The full path of the file, whose folder is searched for the tables of base units.
    std::string FFilePath;
    // The units from the first reader in the recursion down to this reader's caller. A base found
    // in this list would close a cycle.
    std::vector<std::string> FChain;
    // The first line that sets policy, or 0.
    int FPolicyLine = 0;
    // Filled by the constructor, completed by Check, and moved out by Take.
    TTable FTable;
};

// A C++ number literal as tables give defaults: decimal, with a sign or a fraction, or hexadecimal after "0x".
bool IsNumber(const std::string& text) {
    // In the hex form, "0x" must be followed by at least one hex digit and nothing else, so "0x"
    // alone and "0xG1" both fail. A sign before it is refused: "-0x10" parses only "0" as a
    // double, leaves end short and fails.
    if (text.starts_with("0x")) {
        return text.size() > 2 && std::all_of(text.begin() + 2, text.end(), [](char digit) {
                   return std::isxdigit(static_cast<unsigned char>(digit));
               });
    }
    double value = 0;
    // A plus sign is not accepted, since from_chars rejects it: "+3" fails, while "-2.5" and "12"
    // pass.
    const char* first = text.data() + (text.starts_with('-') ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A number as a default or start value gives it; a double given by its bits gives 16 hexadecimal digits.
void TReader::CheckNumber(int line, const std::string& value, const std::string& what, bool bitsAllowed) const {
    // A float value "0x12" fails here because bits need all 16 digits, 18 characters with the
    // prefix. The same text passes for an int or hex value, which is not given bitsAllowed.
    if (!IsNumber(value)) {
        Fail(line, what + " is no number");
    }
    if (bitsAllowed && value.starts_with("0x") && value.size() != 18) {
        Fail(line, "a double's bits are 16 hexadecimal digits");
    }
}

// Inheriting runs first, so this table has the family's enumerations, start values and imported
// classes before its attributes and members are checked against them. Clearing is marked last,
// once every member is known to name a real class.
void TReader::Check() {
    InheritFamily();
    CheckUnit();
    // Classes are taken by non-const reference because CheckAttribute rewrites attribute values in
    // place.
    for (TClass& item : FTable.Classes) {
        CheckClass(item);
        for (TAttribute& attribute : item.Attributes) {
            CheckAttribute(item, attribute);
        }
        for (const TMember& member : item.Members) {
            CheckMember(item, member);
        }
    }
    MarkCleared();
}

// Reads the tables of the units this one builds on and takes the family's policy, enumerations and named classes.
void TReader::InheritFamily() {
    // A unit without builds-on lines is the head of its own family and keeps its own policy.
    if (FTable.Bases.empty()) {
        return;
    }
    // A unit that builds on another may neither set policy nor declare enumerations; TakePolicy
    // supplies both from the family.
    if (FPolicyLine != 0) {
        Fail(FPolicyLine, "a unit that builds on another takes the family's policy");
    }
    if (!FTable.Enums.empty()) {
        Fail(FTable.Enums.front().Line, "a unit that builds on another declares no enumerations");
    }
    // The chain gains this unit before its bases are read. A base that builds back on any unit in
    // the chain, including this one, is refused instead of recursing without end.
    std::vector<std::string> chain = FChain;
    chain.push_back(FTable.Unit);
    for (TBaseUnit& base : FTable.Bases) {
        if (std::find(chain.begin(), chain.end(), base.Unit) != chain.end()) {
            Fail(base.Line, "\"" + base.Unit + "\" builds on this unit");
        }
        // Base tables are looked up next to this file as "<unit>.tbl". Take on the nested reader
        // runs that base's full check, including the reading of its own bases.
        const std::filesystem::path file = std::filesystem::path(FFilePath).parent_path() / (base.Unit + ".tbl");
        const TTable table = TReader(file.string(), base.Unit + ".tbl", chain).Take();
        base.Folder = table.Folder;
        // When BuildsOnAnother holds, the base passes on its own family; otherwise the base's unit
        // name becomes the family.
        const std::string family = table.BuildsOnAnother() ? table.Family : table.Unit;
        // Only the first base sets the family and the policy, and every later base must report the
        // same family.
        if (FTable.Family.empty()) {
            FTable.Family = family;
            TakePolicy(table);
        } else if (family != FTable.Family) {
            Fail(base.Line, "\"" + base.Unit + "\" belongs to another family");
        }
        for (const std::string& name : base.Classes) {
            const TClass* found = nullptr;
            for (const TClass& item : table.Classes) {
                // There is no break, so if several non-root classes share the name, the last one
                // is taken. Root classes are never imported.
                found = item.Name == name && item.Kind != TClassKind::Root ? &item : found;
            }
            if (found == nullptr) {
                Fail(base.Line, "no class \"" + name + "\" in " + base.Unit);
            }
            // The class is stored as a copy, so this table's changes to it do not reach the base
            // table. ImportedFrom keeps the source unit for error messages.
            TClass& imported = FTable.ImportedClasses.emplace_back(*found);
            imported.ImportedFrom = base.Unit;
        }
    }
}

// Copies every policy field together with the enumerations, so a derived unit reads attributes
// with its family's settings.
void TReader::TakePolicy(const TTable& base) {
    FTable.AssignEveryTag = base.AssignEveryTag;
    FTable.PresenceAnyFlag = base.PresenceAnyFlag;
    FTable.RaiseUnknownEnum = base.RaiseUnknownEnum;
    FTable.ReportUnknownEnum = base.ReportUnknownEnum;
    FTable.KeepUnknownEnum = base.KeepUnknownEnum;
    FTable.Ordinal = base.Ordinal;
    FTable.Namespaces = base.Namespaces;
    FTable.StartValues = base.StartValues;
    FTable.DocumentData = base.DocumentData;
    FTable.DocumentDataHeader = base.DocumentDataHeader;
    FTable.Enums = base.Enums;
}

void TReader::CheckUnit() const {
    // Every table needs these three lines, including a base read through builds-on. The check runs
    // after inheriting, so namespaces copied from the family count.
    if (FTable.Unit.empty() || FTable.Folder.empty() || FTable.Namespaces.empty()) {
        Fail(1, "a table needs unit, folder and namespace lines");
    }
    const auto roots = std::count_if(FTable.Classes.begin(), FTable.Classes.end(),
                                     [](const TClass& item) { return item.Kind == TClassKind::Root; });
    // Root() relies on this check: once it passes, a table with a document has exactly one root.
    if (roots != (FTable.Document.empty() ? 0 : 1)) {
        Fail(1, "a table with a document has exactly one root, and one without a document has none");
    }
    // Names are compared after CppName, so "a-b" and "a_b" clash. Enumerations share the set as
    // "T" plus their name, so an enumeration x clashes with a class named Tx.
    std::set<std::string> names;
    // Imported classes are inserted first, so when a local class repeats an imported name, the
    // local line is the one reported.
    for (const std::vector<TClass>* classes : {&FTable.ImportedClasses, &FTable.Classes}) {
        for (const TClass& item : *classes) {
            if (!names.insert(CppName(item.Name)).second) {
                Fail(item.Line, "a second class \"" + item.Name + "\"");
            }
        }
    }
    for (const TEnum& enumeration : FTable.Enums) {
        if (!names.insert(CppName("T" + enumeration.Name)).second) {
            Fail(enumeration.Line, "a second enumeration \"" + enumeration.Name + "\"");
        }
        std::set<std::string> values;
        for (const std::string& value : enumeration.Values) {
            // Values are also compared after CppName, since each one is written in that form.
            if (!values.insert(CppName(value)).second) {
                Fail(enumeration.Line, "a second value \"" + value + "\" in " + enumeration.Name);
            }
        }
    }
    // Without a document there is no root and no accessor to check, and any document-only
    // declaration or base is an error.
    if (FTable.Document.empty()) {
        if (!FTable.DocumentDeclarations.empty() || !FTable.DocumentPrivateDeclarations.empty() ||
            !FTable.DocumentBase.empty()) {
            Fail(1, "only a table with a document declares members of it");
        }
        return;
    }
    const TClass& root = FTable.Root();
    // Each accessor must equal the Field of some root member, compared as written.
    for (const std::string& accessor : FTable.Accessors) {
        if (std::none_of(root.Members.begin(), root.Members.end(),
                         [&](const TMember& member) { return member.Field == accessor; })) {
            Fail(root.Line, "the document's accessor \"" + accessor + "\" names no member of the root");
        }
    }
}

void TReader::CheckClass(const TClass& item) const {
    // Every class needs at least one about line.
    if (item.About.empty()) {
        Fail(item.Line, "class \"" + item.Name + "\" needs an about line");
    }
    // Fields are compared after CppName, because they become C++ names. XML names of elements and
    // attributes are compared as written.
    std::set<std::string> fields;
    std::set<std::string> elements;
    std::set<std::string> attributes;
    const auto addField = [&](const std::string& field, int line) {
        if (!fields.insert(CppName(field)).second) {
            Fail(line, "a second member \"" + field + "\"");
        }
    };
    for (const TAttribute& attribute : item.Attributes) {
        addField(attribute.Field, attribute.Line);
        if (!attributes.insert(attribute.XmlName).second) {
            Fail(attribute.Line, "a second attribute \"" + attribute.XmlName + "\"");
        }
    }
    // Ignored names share the set with declared attributes, so ignoring an attribute that is also
    // declared is an error.
    for (const std::string& ignored : item.IgnoredAttributes) {
        if (!attributes.insert(ignored).second) {
            Fail(item.Line, "a second attribute \"" + ignored + "\" in " + item.Name);
        }
    }
    if (!item.TextField.empty()) {
        addField(item.TextField, item.Line);
    }
    for (const TMember& member : item.Members) {
        addField(member.Field, member.Line);
        if (!member.Callback.empty()) {
            addField(member.Callback, member.Line);
        }
        // For a sequence, ElementNames gives every element its group offers, so none of those
        // names may repeat any other child of this class.
        for (const std::string& name : ElementNames(FTable, member)) {
            if (!elements.insert(name).second) {
                Fail(member.Line, "a second child \"" + name + "\"");
            }
        }
        // The count runs over all members each time, so a class with two any members fails at the
        // first of them.
        if (member.Kind == TMemberKind::Any &&
            (item.Kind != TClassKind::Element ||
             std::count_if(item.Members.begin(), item.Members.end(),
                           [](const TMember& other) { return other.Kind == TMemberKind::Any; }) > 1)) {
            Fail(member.Line, "only an element class keeps any elements, in one member");
        }
        if (member.Main && item.Kind != TClassKind::Root) {
            Fail(member.Line, "only the root has a main child");
        }
        if (member.CountsOne && member.Kind != TMemberKind::Optional && member.Kind != TMemberKind::List) {
            Fail(member.Line, "only an optional member or a list counts as one");
        }
        if (member.Present && member.Kind != TMemberKind::TextChild) {
            Fail(member.Line, "only a text child keeps whether it occurred");
        }
        // A document callback needs a stream member in a unit that has a document line.
        if (member.DocumentCallback && (member.Kind != TMemberKind::Stream || FTable.Document.empty())) {
            Fail(member.Line, "only a stream of a unit with a document has a document callback");
        }
    }
    // The root takes no attribute lines and no text line.
    if (item.Kind == TClassKind::Root && (!item.Attributes.empty() || !item.TextField.empty())) {
        Fail(item.Line, "the root keeps its attributes as texts and has no text");
    }
    // In a unit that writes, a class has either text or members, never both, and its text content
    // must be of type text.
    if (FTable.Writes && !item.TextField.empty() && !item.Members.empty()) {
        Fail(item.Line, "a class that is written has text or children, not both");
    }
    if (FTable.Writes && item.TextType != TTextType::Text) {
        Fail(item.Line, "a unit that writes has text content of type text only");
    }
}

// Rewrites the attribute's values into C++ expressions as it checks them; Check calls it once per
// attribute.
void TReader::CheckAttribute(const TClass& item, TAttribute& attribute) const {
    const int line = attribute.Line;
    if (FTable.Writes && attribute.Type != TAttributeType::Text && attribute.Type != TAttributeType::Enum) {
        Fail(line, "a unit that writes has text and enum attributes only");
    }
    // The unknown ordinal stays in its table text; only whether it is a number is checked.
    if (!attribute.Unknown.empty() && (attribute.Type != TAttributeType::Enum || !IsNumber(attribute.Unknown))) {
        Fail(line, "only an enum has an unknown ordinal, and it is a number");
    }
    const bool boolean = attribute.Type == TAttributeType::Bool || attribute.Type == TAttributeType::TriBool;
    if (!attribute.Fallback.empty() && !boolean) {
        Fail(line, "only a bool or tribool has a fallback value");
    }
    // Adjustable coordinates and angles skip start values and value expressions altogether.
    if (IsAdjustable(attribute.Type)) {
        if (!attribute.Default.empty() || !attribute.Occurred.empty()) {
            Fail(line, "an adjustable value takes no default or occurred value");
        }
        return;
    }
    // A percentage is an integer whatever way it is written, and starts as one.
    const auto start =
        FTable.StartValues.find(attribute.Type == TAttributeType::Percent ? TAttributeType::Int : attribute.Type);
    // An explicit default wins, and the family's start value fills only an empty one. For example,
    // "start int 1" gives an int attribute without a default the default "1", and, through int, a
    // percent attribute as well.
    if (attribute.Default.empty() && start != FTable.StartValues.end()) {
        attribute.Default = start->second;
    }
    // Texts and string lists never get a start value, because StartTypes has no entry for them.
    const bool text = attribute.Type == TAttributeType::Text || attribute.Type == TAttributeType::StringList;
    if (text && !attribute.Occurred.empty()) {
        Fail(line, "texts and lists take no occurred value");
    }
    if (text) {
        if (attribute.Default.find_first_of("\"\\") != std::string::npos) {
            Fail(line, "a text default holds no quotes or backslashes");
        }
        // The default Arial becomes u"Arial", and an absent default stays empty.
        attribute.Default = attribute.Default.empty() ? std::string() : "u\"" + attribute.Default + "\"";
        return;
    }
    // Default is always rewritten, so an empty one becomes the type's zero value: "false",
    // "xtsUnset" or "0".
    attribute.Default = ValueExpression(item, attribute, attribute.Default, "default");
    if (!attribute.Occurred.empty()) {
        attribute.Occurred = ValueExpression(item, attribute, attribute.Occurred, "occurred value");
    }
    if (!attribute.Fallback.empty()) {
        attribute.Fallback = ValueExpression(item, attribute, attribute.Fallback, "fallback value");
    }
    // Under the report rule, an enum attribute without its own unknown value takes the converted
    // occurred value, or else the converted default, so the result is already a C++ expression.
    if (FTable.ReportUnknownEnum && attribute.Type == TAttributeType::Enum && attribute.Unknown.empty()) {
        // A value the type lacks reads as what the element means without it.
        attribute.Unknown = attribute.Occurred.empty() ? attribute.Default : attribute.Occurred;
    }
}

// The C++ expression of a value an attribute's table gives: its default (empty for the type's zero) or the value it
// takes when its element begins.
std::string TReader::ValueExpression(const TClass& item, const TAttribute& attribute, const std::string& value,
                                     const std::string& what) const {
    // Bool and tribool accept only true or false; a tribool maps them to xtsTrue or xtsFalse.
    if (attribute.Type == TAttributeType::Bool || attribute.Type == TAttributeType::TriBool) {
        const bool tristate = attribute.Type == TAttributeType::TriBool;
        if (value.empty()) {
            return tristate ? "xtsUnset" : "false";
        }
        if (value != "true" && value != "false") {
            Fail(attribute.Line, "a bool defaults to true or false");
        }
        return tristate ? (value == "true" ? "xtsTrue" : "xtsFalse") : value;
    }
    // A value that names a member of the enumeration becomes a qualified enumerator; for example,
    // value right of enumeration Align gives TAlign::right. Any other value falls through and must
    // be a number.
    if (attribute.Type == TAttributeType::Enum) {
        const TEnum* enumeration = FTable.FindEnum(attribute.EnumName);
        if (enumeration == nullptr) {
            Fail(attribute.Line, "no enumeration \"" + attribute.EnumName + "\"");
        }
        const auto found = std::find(enumeration->Values.begin(), enumeration->Values.end(), value);
        if (found != enumeration->Values.end()) {
            return CppName("T" + enumeration->Name) + "::" + CppName(*found);
        }
    }
    // An empty value of a numeric or enum type gives "0".
    if (value.empty()) {
        return "0";
    }
    // Bits are allowed only for floats; an int or hex value beginning with "0x" stays a plain
    // hexadecimal literal.
    const bool bits = attribute.Type == TAttributeType::Float && value.starts_with("0x");
    CheckNumber(attribute.Line, value, "the " + what + " of \"" + attribute.XmlName + "\" in " + item.Name, bits);
    if (bits) {
        // A double given by its bits, for a value that no short decimal text gives exactly.
        return "std::bit_cast<double>(uint64_t{" + value + "})";
    }
    // Other numbers are returned exactly as written, for example -2.5.
    return value;
}

void TReader::CheckMember(const TClass& item, const TMember& member) const {
    // The root holds child members only.
    if (item.Kind == TClassKind::Root && member.Kind != TMemberKind::Child) {
        Fail(member.Line, "the root's members are child lines");
    }
    // A unit that writes allows child and list members only.
    if (FTable.Writes && member.Kind != TMemberKind::Child && member.Kind != TMemberKind::List) {
        Fail(member.Line, "a unit that writes has child and list members only");
    }
    if (member.Kind == TMemberKind::Values &&
        std::find(ValueLists.begin(), ValueLists.end(), member.Class) == ValueLists.end()) {
        Fail(member.Line, "\"" + member.Class + "\" is no value list");
    }
    // Text children, value lists and any members name no class, so the class checks below apply
    // only to the remaining kinds.
    if (!HoldsObject(member)) {
        return;
    }
    // The class may be local or imported; FindClass searches the local classes first.
    const TClass* target = FTable.FindClass(member.Class);
    if (target == nullptr) {
        Fail(member.Line, "no class \"" + member.Class + "\"");
    }
    const bool wantsGroup = member.Kind == TMemberKind::Group || member.Kind == TMemberKind::Sequence;
    // use and sequence members must name a group and every other object member an element class; a
    // root is never a valid target.
    if ((target->Kind == TClassKind::Group) != wantsGroup || target->Kind == TClassKind::Root) {
        Fail(member.Line, "\"" + member.Class + (wantsGroup ? "\" is no group" : "\" is no element class"));
    }
    // all_of is true for an empty group, hence the separate empty check: a sequence needs a group
    // in which every member is a named object member.
    const bool named = std::all_of(target->Members.begin(), target->Members.end(), [](const TMember& offered) {
        return HoldsObject(offered) && !offered.XmlName.empty();
    });
    if (member.Kind == TMemberKind::Sequence && (target->Members.empty() || !named)) {
        Fail(member.Line, "the group of a sequence offers elements of its own only");
    }
}

// A class is cleared when it is streamed, asks to be, is cleared by hand, or is a member made with a class that is
// cleared; list items and optional members are freed rather than cleared.
void TReader::MarkCleared() {
    // Seeds the work list with classes that have a clear line or a hand-written Clear, and with
    // the class of every stream member.
    std::vector<std::string> pending;
    for (const TClass& item : FTable.Classes) {
        if (item.Cleared || item.Custom.contains("Clear")) {
            pending.push_back(item.Name);
        }
        for (const TMember& member : item.Members) {
            if (member.Kind == TMemberKind::Stream) {
                pending.push_back(member.Class);
            }
        }
    }
    // HasClear is set before a class's members are queued, so each class is expanded at most once
    // and the loop ends even when classes refer to each other in a cycle.
    while (!pending.empty()) {
        const auto own = std::find_if(FTable.Classes.begin(), FTable.Classes.end(),
                                      [&](const TClass& candidate) { return candidate.Name == pending.back(); });
        // A class not found among the local classes is imported. Its base's own MarkCleared has
        // already decided its HasClear, so here it is only checked, never changed.
        if (own == FTable.Classes.end()) {
            // FindClass finds this class, because stream and member classes were all resolved by
            // CheckMember before this runs.
            const TClass& imported = *FTable.FindClass(pending.back());
            if (!imported.HasClear) {
                Fail(imported.Line, "\"" + imported.Name + "\" of " + imported.ImportedFrom + " is not cleared");
            }
            pending.pop_back();
            continue;
        }
        TClass& item = *own;
        pending.pop_back();
        if (item.HasClear) {
            continue;
        }
        item.HasClear = true;
        // Of the kinds read here, only child, stream and group members pass clearing on to their
        // class.
        for (const TMember& member : item.Members) {
            if (HoldsObject(member) && member.Kind != TMemberKind::List && member.Kind != TMemberKind::Sequence &&
                member.Kind != TMemberKind::Optional) {
                pending.push_back(member.Class);
            }
        }
    }
}

} // namespace

// Local classes are searched before imported ones. CheckUnit rejects tables that repeat a name, so
// a checked table has at most one class per name.
const TClass* TTable::FindClass(const std::string& name) const {
    for (const std::vector<TClass>* classes : {&Classes, &ImportedClasses}) {
        const auto found =
            std::find_if(classes->begin(), classes->end(), [&](const TClass& item) { return item.Name == name; });
        if (found != classes->end()) {
            return &*found;
        }
    }
    return nullptr;
}

// A linear search by name that returns nullptr when nothing matches.
const TEnum* TTable::FindEnum(const std::string& name) const {
    const auto found = std::find_if(Enums.begin(), Enums.end(), [&](const TEnum& item) { return item.Name == name; });
    return found == Enums.end() ? nullptr : &*found;
}

// Dereferences the search result without checking it, so it is only meant for a table that has a
// document, which CheckUnit requires to have exactly one root.
const TClass& TTable::Root() const {
    return *std::find_if(Classes.begin(), Classes.end(),
                         [](const TClass& item) { return item.Kind == TClassKind::Root; });
}

// Of the member kinds read here, every kind except text children, value lists and any members
// names a class.
bool HoldsObject(const TMember& member) {
    return member.Kind != TMemberKind::TextChild && member.Kind != TMemberKind::Values &&
           member.Kind != TMemberKind::Any;
}

bool IsAdjustable(TAttributeType type) {
    return type == TAttributeType::AdjCoordinate || type == TAttributeType::AdjAngle;
}

// A sequence contributes the XML names of its group's members, and any other member at most its
// own name. An unknown group yields no names and leaves the error to CheckMember.
std::vector<std::string> ElementNames(const TTable& table, const TMember& member) {
    if (member.Kind != TMemberKind::Sequence) {
        return member.XmlName.empty() ? std::vector<std::string>{} : std::vector<std::string>{member.XmlName};
    }
    std::vector<std::string> names;
    if (const TClass* group = table.FindClass(member.Class)) {
        for (const TMember& offered : group->Members) {
            if (!offered.XmlName.empty()) {
                names.push_back(offered.XmlName);
            }
        }
    }
    return names;
}

// Reads and checks a table that no other unit is reading, so the chain starts empty.
TTable ReadTable(const std::string& path, const std::string& tableFile) {
    return TReader(path, tableFile, {}).Take();
}

// Maps each character that is not a letter or digit, underscore included, to an underscore, and
// drops leading and repeated underscores. For example, "a--b" gives "a_b" and "-x" gives "x"; a
// trailing one stays, so "a-" gives "a_".
std::string CppName(const std::string& name) {
    std::string result;
    for (const char character : name) {
        const char mapped = std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        if (mapped != '_' || (!result.empty() && result.back() != '_')) {
            result += mapped;
        }
    }
    // A name that ends up empty or starts with a digit gets a leading underscore: "--" gives "_"
    // and "9a" gives "_9a".
    if (result.empty() || std::isdigit(static_cast<unsigned char>(result.front()))) {
        result.insert(result.begin(), '_');
    }
    // A C++ keyword gets a trailing underscore, so "new" gives "new_".
    if (std::find(CppKeywords.begin(), CppKeywords.end(), result) != CppKeywords.end()) {
        result += '_';
    }
    return result;
}

} // namespace xpggen
