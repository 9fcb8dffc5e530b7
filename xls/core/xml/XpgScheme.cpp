/*
 * Gives generated units their shared runtime: case-insensitive enumeration lookup, helpers for
 * hexadecimal and enumeration attributes, the writing of kept attributes, and the reader base that
 * tracks namespace scopes. At each begin tag EnterScope records the element's namespace
 * declarations as bindings at its depth. Only while some binding renames a unit namespace does it
 * rewrite the element's and attributes' names to the unit's prefixes. LeaveScope drops the
 * bindings of the ending element, and a skip counter lets a rejected subtree pass with no bindings
 * or names worked out. Parse and ParseLoose call Restart first, so no state carries over between
 * parses.
 */
#include "xls/core/xml/XpgScheme.h"

#include "xls/core/base/XLSReadLimits.h"
#include "xls/core/xml/XpgConvert.h"
#include "xls/core/xml/XpgTextDecoder.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace xls {

namespace {

constexpr std::string_view DeclarationName = "xmlns";

// Values are looked up once per attribute read, so a short one is upper-cased on the stack rather than in a string.
constexpr size_t ShortEnumValue = 64;

// Only a to z change, so non-ASCII letters match only in the case they are written.
char16_t AsciiUpperCase(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

std::u16string AsciiUpperCase(rtl::UnicodeStringView text) {
    std::u16string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char16_t unit) { return AsciiUpperCase(unit); });
    return upper;
}

// The prefix a declaration binds ("" for the default namespace); false for a name that declares nothing.
bool DeclaredPrefix(std::string_view name, std::string_view& prefix) {
    // Every tag with attributes comes here; the first byte turns nearly all of them away without a comparison call.
    if (name.empty() || name.front() != DeclarationName.front() || !name.starts_with(DeclarationName)) {
        return false;
    }
    // A bare "xmlns" binds the default namespace, the one that unprefixed element names take.
    if (name.size() == DeclarationName.size()) {
        prefix = {};
        return true;
    }
    // So "xmlnsx" is an ordinary attribute, while "xmlns:x" binds "x".
    if (name[DeclarationName.size()] != ':') {
        return false;
    }
    prefix = name.substr(DeclarationName.size() + 1);
    return true;
}

} // namespace

// FOrdinals is filled only after FUpperNames is complete, because its keys view those strings and
// a growing vector would move them. Two values that differ only in case keep the first one's
// ordinal, since emplace leaves an existing key alone.
TXpgEnumType::TXpgEnumType(std::u16string_view prefix, std::span<const std::u16string_view> values)
    : FPrefix(prefix), FValues(values) {
    std::transform(values.begin(), values.end(), std::back_inserter(FUpperNames),
                   [](std::u16string_view value) { return AsciiUpperCase(value); });
    for (size_t i = 0; i < FUpperNames.size(); ++i) {
        FOrdinals.emplace(FUpperNames[i], static_cast<int32_t>(i));
    }
}

// The value is upper-cased the same way as the names, so "external" and "EXTERNAL" both find the
// entry stored under "EXTERNAL". Values of up to ShortEnumValue units go through the stack array,
// and longer ones through a heap string.
int32_t TXpgEnumType::Find(rtl::UnicodeStringView value) const {
    std::u16string longUpper;
    std::array<char16_t, ShortEnumValue> shortUpper;
    std::u16string_view upper;
    if (value.size() <= shortUpper.size()) {
        std::transform(value.begin(), value.end(), shortUpper.begin(),
                       [](char16_t unit) { return AsciiUpperCase(unit); });
        upper = std::u16string_view(shortUpper.data(), value.size());
    } else {
        longUpper = AsciiUpperCase(value);
        upper = longUpper;
    }
    const auto found = FOrdinals.find(upper);
    return found == FOrdinals.end() ? -1 : found->second;
}

// XpgAddEnumAttribute treats the empty view returned here for an out-of-range ordinal, such as -1
// from Find, as an absent attribute.
std::u16string_view TXpgEnumType::Name(int32_t ordinal) const {
    if (ordinal < 0 || static_cast<size_t>(ordinal) >= FValues.size()) {
        return {};
    }
    return FValues[static_cast<size_t>(ordinal)];
}

rtl::UnicodeString XpgUnknownEnumMessage(const TXpgEnumType& type, rtl::UnicodeStringView value) {
    rtl::UnicodeString key(type.Prefix());
    key += value;
    return rtl::Format(XpgMessages::UnknownEnum, {key});
}

// The "$" makes XmlStrToIntDef read the digits as hexadecimal, and its default of 0 is what a
// rejected value gives.
int32_t XpgHexToInt(rtl::UnicodeStringView value) {
    rtl::UnicodeString text(u"$");
    text += value;
    return XmlStrToIntDef(text, 0);
}

// Indexing past "xmlns" stays in range: starts_with guarantees at least that many units, and a
// name of exactly that length stops at the size test.
bool XpgIsNamespaceDeclaration(const TXpgXmlAttribute& attribute) {
    const rtl::UnicodeString& name = attribute.Name();
    return name.starts_with(u"xmlns") &&
           (name.size() == DeclarationName.size() || name[DeclarationName.size()] == u':');
}

void XpgAddEnumAttribute(TXpgWriteXML& writer, rtl::UnicodeStringView name, const TXpgEnumType& type, int32_t ordinal) {
    const std::u16string_view value = type.Name(ordinal);
    if (!value.empty()) {
        writer.AddAttribute(name, value);
    }
}

// Uses the first =" and the last quote. For a="1", equals is 1 and close is 4, giving the name a
// and the value 1. The test close >= equals + 2 keeps the opening quote from counting as the
// closing one, and only spaces may follow it. Any other text is appended raw, followed by a
// separating space.
void XpgWriteKeptAttribute(TXpgWriteXML& writer, rtl::UnicodeStringView text) {
    const size_t equals = text.find(u"=\"");
    const size_t close = text.find_last_of(u'"');
    const bool nameValue = equals != rtl::UnicodeStringView::npos && equals > 0 && close >= equals + 2 &&
                           text.find_first_not_of(u' ', close + 1) == rtl::UnicodeStringView::npos;
    if (!nameValue) {
        writer.AppendRaw(text);
        writer.AppendRaw(u" ");
        return;
    }
    writer.AddAttribute(text.substr(0, equals), text.substr(equals + 2, close - equals - 2));
}

// The reader is its errors' line source for its whole life, and the destructor undoes this. The
// alternate-content names use the unit's prefix for the compatibility namespace: "mc" gives
// "mc:Choice", and an empty prefix gives "Choice". A unit without that namespace leaves the names
// empty, which keeps IsChoice, IsFallback and IsAlternateContentBlock false.
TXpgSchemeReaderBase::TXpgSchemeReaderBase(TXpgPErrors& errors, std::span<const TXpgNamespace> namespaces)
    : FErrors(errors), FNamespaces(namespaces), FElementAttributes(&Attributes()) {
    FErrors.SetLineSource(this);
    const auto compatibility = std::find_if(namespaces.begin(), namespaces.end(), [](const TXpgNamespace& item) {
        return item.Uri == XpgCompatibilityNamespace;
    });
    if (compatibility == namespaces.end()) {
        return;
    }
    const std::string prefix = compatibility->Prefix.empty() ? std::string() : std::string(compatibility->Prefix) + ":";
    FAlternateContentName = prefix + "AlternateContent";
    FChoiceName = prefix + "Choice";
    FFallbackName = prefix + "Fallback";
}

TXpgSchemeReaderBase::~TXpgSchemeReaderBase() {
    FErrors.SetLineSource(nullptr);
}

void TXpgSchemeReaderBase::ReportUnknownElement() const {
    FErrors.ReportUnknown(TXpgUnknownKind::Element, GetTagName(), 0);
}

// Bindings, depths and the skip counter left by an earlier parse, even one that threw, must not
// apply to this stream.
int64_t TXpgSchemeReaderBase::Parse(rtl::TStream& stream) {
    Restart();
    return TXpgReadXML::Parse(stream);
}

int64_t TXpgSchemeReaderBase::ParseLoose(rtl::TStream& stream) {
    Restart();
    return TXpgReadXML::ParseLoose(stream);
}

void TXpgSchemeReaderBase::Restart() {
    Clear();
    FBindings.clear();
    // FRenamingBindings counts the renaming entries of FBindings, so it has to be cleared together
    // with it.
    FRenamingBindings = 0;
    FDepth = 0;
    FSkipDepth = 0;
    FDocumentElementClosed = false;
}

// Inside a skipped subtree only the skip counter grows. No depth, binding or name is touched, so
// skipped content is not held to the depth limit.
bool TXpgSchemeReaderBase::EnterScope() {
    if (FSkipDepth > 0) {
        ++FSkipDepth;
        return false;
    }
    if (FDepth >= XpgMaxElementDepth) {
        throw rtl::Exception(rtl::Format(XpgMessages::NestedTooDeep, {XpgMaxElementDepth}));
    }
    ++FDepth;
    // The element's own declarations are bound before its name is worked out, because they apply
    // to that name and to its attributes.
    if (Attributes().GetCount() > 0) {
        BindDeclaredPrefixes();
    }
    FElementName = QualifiedName();
    // Points back to the tag's raw attributes; TranslateNames swaps in a copy only when a name
    // changes.
    FElementAttributes = &Attributes();
    if (FRenamingBindings > 0) {
        TranslateNames();
    }
    return true;
}

// A skip count above 1 marks the end of an element inside the skipped subtree. At 1 the skipped
// element itself ends, and its scope closes like any other but false is returned. For example, an
// element skipped at depth 3 has one child that begins (count 2) and ends (count 1); when the
// element ends, the depth drops to 2 and the result is false.
bool TXpgSchemeReaderBase::LeaveScope() {
    if (FSkipDepth > 1) {
        --FSkipDepth;
        return false;
    }
    if (FDepth == 0) {
        return false;
    }
    const bool skipped = FSkipDepth == 1;
    FSkipDepth = 0;
    // Bindings are pushed in depth order, so all of those belonging to the ending element sit at
    // the back.
    while (!FBindings.empty() && FBindings.back().Depth == FDepth) {
        FRenamingBindings -= FBindings.back().Renames ? 1 : 0;
        FBindings.pop_back();
    }
    --FDepth;
    FDocumentElementClosed = FDocumentElementClosed || FDepth == 0;
    return !skipped;
}

// With FDepth at 10 and levels at 3, the children fit only if 13 is within XpgMaxElementDepth.
bool TXpgSchemeReaderBase::ReadsChildrenAsWritten(int32_t levels) const {
    return FSkipDepth == 0 && FRenamingBindings == 0 && FDepth + levels <= XpgMaxElementDepth;
}

// Reads the raw attributes, so the last Requires written wins. A Choice with no Requires, or a
// blank one, counts as readable. Each whitespace-separated prefix, as in "x14 w15", must be bound
// to one of the unit's namespaces.
bool TXpgSchemeReaderBase::RequirementsKnown() const {
    std::string_view required;
    const TXpgXMLAttributeList& attributes = Attributes();
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        if (attributes.GetItem(i).RawName() == "Requires") {
            required = attributes.GetItem(i).RawValue();
        }
    }
    constexpr std::string_view Blanks = " \t\r\n";
    for (size_t start = required.find_first_not_of(Blanks); start != std::string_view::npos;) {
        // find_first_of gives npos for the last prefix, and min turns that into the end of the
        // text.
        const size_t end = std::min(required.find_first_of(Blanks, start), required.size());
        std::string_view unitPrefix;
        if (!FindUnitPrefix(required.substr(start, end - start), unitPrefix)) {
            return false;
        }
        start = required.find_first_not_of(Blanks, end);
    }
    return true;
}

// Every declaration gets a binding, even one to a foreign namespace, so an inner element that
// rebinds a prefix elsewhere hides the outer binding. Renames is set when the written prefix
// differs from the unit's, as when x is bound to a namespace the unit writes without a prefix.
void TXpgSchemeReaderBase::BindDeclaredPrefixes() {
    const TXpgXMLAttributeList& attributes = Attributes();
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const TXpgXmlAttribute& attribute = attributes.GetItem(i);
        std::string_view prefix;
        if (!DeclaredPrefix(attribute.RawName(), prefix)) {
            continue;
        }
        TBinding binding{std::string(prefix), {}, FDepth, false, false};
        for (const TXpgNamespace& unitNamespace : FNamespaces) {
            if (unitNamespace.Uri == attribute.RawValue()) {
                binding.Known = true;
                binding.UnitPrefix = unitNamespace.Prefix;
                binding.Renames = unitNamespace.Prefix != prefix;
                break;
            }
        }
        FRenamingBindings += binding.Renames ? 1 : 0;
        FBindings.push_back(std::move(binding));
    }
}

bool TXpgSchemeReaderBase::FindUnitPrefix(std::string_view prefix, std::string_view& unitPrefix) const {
    // Searching from the back makes the innermost binding of a prefix win; a prefix that was never
    // declared is reported as unknown.
    for (auto binding = FBindings.rbegin(); binding != FBindings.rend(); ++binding) {
        if (binding->Prefix == prefix) {
            unitPrefix = binding->UnitPrefix;
            return binding->Known;
        }
    }
    return false;
}

// The prefix is whatever precedes the last colon, or "" for an unprefixed name, which therefore
// takes the default namespace's binding. With x bound to a namespace the unit writes as "",
// "x:worksheet" becomes "worksheet".
bool TXpgSchemeReaderBase::TranslateName(std::string_view name, std::string& target) const {
    const size_t colon = name.rfind(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
    std::string_view unitPrefix;
    if (!FindUnitPrefix(prefix, unitPrefix) || unitPrefix == prefix) {
        return false;
    }
    target.assign(unitPrefix);
    if (!unitPrefix.empty()) {
        target += ':';
    }
    target += colon == std::string_view::npos ? name : name.substr(colon + 1);
    return true;
}

// Unprefixed attribute names belong to no namespace and never change. Declarations keep their
// names so that AssignAttributes can still recognise them.
bool TXpgSchemeReaderBase::TranslateAttributeName(std::string_view name, std::string& target) const {
    std::string_view declared;
    return name.find(':') != std::string_view::npos && !DeclaredPrefix(name, declared) && TranslateName(name, target);
}

// The attribute list is copied only when a name in it changes.
void TXpgSchemeReaderBase::TranslateNames() {
    // FElementName then views FTranslatedName, which holds until the next translation.
    if (TranslateName(QualifiedName(), FTranslatedName)) {
        FElementName = FTranslatedName;
    }
    const TXpgXMLAttributeList& attributes = Attributes();
    std::string translated;
    int32_t first = 0;
    // Attributes before first are known to stay as written, so the copy translates only from first
    // on. When no name changes, FElementAttributes keeps pointing at the raw list.
    while (first < attributes.GetCount() && !TranslateAttributeName(attributes.GetItem(first).RawName(), translated)) {
        ++first;
    }
    if (first == attributes.GetCount()) {
        return;
    }
    FTranslatedAttributes.Clear();
    rtl::UnicodeString name;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const TXpgXmlAttribute& attribute = attributes.GetItem(i);
        const bool renamed = i >= first && TranslateAttributeName(attribute.RawName(), translated);
        XpgWidenBytes(renamed ? std::string_view(translated) : attribute.RawName(), name);
        FTranslatedAttributes.Add(name, attribute.Value());
    }
    FElementAttributes = &FTranslatedAttributes;
}

} // namespace xls
