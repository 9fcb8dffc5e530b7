/*
 * Reads and writes the skin property classes in streams, and keeps a process-wide registry of the
 * property classes that a stream may name. A property writes its class name as UTF-8, then its
 * name, then its value through WriteData. The list reads the class name, finds the registered
 * class and creates an empty instance, and then the property's ReadFromStream reads the name and
 * the value. The registry is a function-local vector seeded with seven built-in classes.
 * Registering appends a class unless its metaclass is already listed. Lookups go by class name or
 * by type name.
 */
#include "ui/core/skins/objects/uxSkinProperties.h"

#include "rtl/core/ClassRegistry.h"
#include "rtl/core/Exceptions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/Format.h"
#include "rtl/text/StringUtils.h"
#include "ui/core/skins/stream/uxSkinStreamIO.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The shortest property record: the class name's and the name's lengths, and a one-byte value.
constexpr int32_t MinimumPropertyRecordSize = 9;

// The registered classes; the built-in ones are there from the first use.
std::vector<TuxSkinPropertyClass>& PropertyClassList() {
    // A function-local static is built on the first call, so the built-in classes are listed
    // before any registration or lookup.
    static std::vector<TuxSkinPropertyClass> list = {
        {&TuxSkinIntegerProperty::StaticClass(), &MakeSkinObject<TuxSkinIntegerProperty>},
        {&TuxSkinColor::StaticClass(), &MakeSkinObject<TuxSkinColor>},
        {&TuxSkinRectProperty::StaticClass(), &MakeSkinObject<TuxSkinRectProperty>},
        {&TuxSkinSizeProperty::StaticClass(), &MakeSkinObject<TuxSkinSizeProperty>},
        {&TuxSkinBooleanProperty::StaticClass(), &MakeSkinObject<TuxSkinBooleanProperty>},
        {&TuxSkinStringProperty::StaticClass(), &MakeSkinObject<TuxSkinStringProperty>},
        {&TuxSkinWideStringProperty::StaticClass(), &MakeSkinObject<TuxSkinWideStringProperty>},
    };
    return list;
}

// Each affix comes off only when present: "TuxSkinIntegerProperty" gives "Integer", but
// "TuxSkinColor" has no "Property" suffix and gives "Color".
rtl::UnicodeString TypeNameOf(rtl::UnicodeStringView className) {
    constexpr rtl::UnicodeStringView prefix = u"TuxSkin";
    constexpr rtl::UnicodeStringView suffix = u"Property";
    if (rtl::StartsText(prefix, className)) {
        className.remove_prefix(prefix.size());
    }
    if (rtl::EndsText(suffix, className)) {
        className.remove_suffix(suffix.size());
    }
    return rtl::UnicodeString(className);
}

// Fields are read in the order that TuxSkinRectProperty::WriteData writes them, four int32 values
// per rectangle.
vcl::TRect ReadRect(TuxSkinReader& reader) {
    vcl::TRect rect;
    rect.Left = reader.ReadInt32();
    rect.Top = reader.ReadInt32();
    rect.Right = reader.ReadInt32();
    rect.Bottom = reader.ReadInt32();
    return rect;
}

} // namespace

void TuxSkinProperty::ReadData(TuxSkinReader&) {}

void TuxSkinProperty::WriteData(TuxSkinWriter&) const {}

// No class name is read here: the list has already read it in order to pick the class, so reading
// is one field shorter than WriteToStream.
void TuxSkinProperty::ReadFromStream(TuxSkinReader& reader) {
    SetName(reader.ReadAnsiString());
    ReadData(reader);
}

void TuxSkinProperty::WriteToStream(TuxSkinWriter& writer) const {
    // The class name is written as UTF-8, matching TuxSkinProperties::ReadFromStream, which
    // decodes it with cpUtf8.
    writer.WriteAnsiString(rtl::UnicodeToAnsi(ClassName(), rtl::cpUtf8));
    writer.WriteAnsiString(Name());
    WriteData(writer);
}

rtl::UnicodeString TuxSkinProperty::GetTypeName() const {
    return TypeNameOf(ClassName());
}

// A property with no value of its own never counts as equal, not even to itself.
bool TuxSkinProperty::SameAs(const TuxSkinProperty&) const {
    return false;
}

// The class is compared too, so a String property and a WideString property with the same name
// differ.
bool TuxSkinProperty::SameNameAndClass(const TuxSkinProperty& other) const {
    return Name() == other.Name() && ClassType() == other.ClassType();
}

std::unique_ptr<TuxSkinCustomPersistentObject> TuxSkinIntegerProperty::NewInstance(rtl::TPersistent* owner,
                                                                                   rtl::AnsiString name) const {
    return MakeSkinObject<TuxSkinIntegerProperty>(owner, std::move(name));
}

void TuxSkinIntegerProperty::ReadData(TuxSkinReader& reader) {
    SetValue(reader.ReadInt32());
}

void TuxSkinIntegerProperty::WriteData(TuxSkinWriter& writer) const {
    writer.WriteInt32(Value());
}

std::unique_ptr<TuxSkinCustomPersistentObject> TuxSkinBooleanProperty::NewInstance(rtl::TPersistent* owner,
                                                                                   rtl::AnsiString name) const {
    return MakeSkinObject<TuxSkinBooleanProperty>(owner, std::move(name));
}

// A stored byte of 2 reads as true and is written back as 1.
void TuxSkinBooleanProperty::ReadData(TuxSkinReader& reader) {
    SetValue(reader.ReadByte() != 0);
}

void TuxSkinBooleanProperty::WriteData(TuxSkinWriter& writer) const {
    writer.WriteByte(Value() ? 1 : 0);
}

std::unique_ptr<TuxSkinCustomPersistentObject> TuxSkinColor::NewInstance(rtl::TPersistent* owner,
                                                                         rtl::AnsiString name) const {
    return MakeSkinObject<TuxSkinColor>(owner, std::move(name));
}

void TuxSkinColor::ReadData(TuxSkinReader& reader) {
    SetValue(reader.ReadInt32());
}

void TuxSkinColor::WriteData(TuxSkinWriter& writer) const {
    writer.WriteInt32(Value());
}

std::unique_ptr<TuxSkinCustomPersistentObject> TuxSkinRectProperty::NewInstance(rtl::TPersistent* owner,
                                                                                rtl::AnsiString name) const {
    return MakeSkinObject<TuxSkinRectProperty>(owner, std::move(name));
}

void TuxSkinRectProperty::ReadData(TuxSkinReader& reader) {
    SetValue(ReadRect(reader));
}

void TuxSkinRectProperty::WriteData(TuxSkinWriter& writer) const {
    writer.WriteInt32(Value().Left);
    writer.WriteInt32(Value().Top);
    writer.WriteInt32(Value().Right);
    writer.WriteInt32(Value().Bottom);
}

std::unique_ptr<TuxSkinCustomPersistentObject> TuxSkinSizeProperty::NewInstance(rtl::TPersistent* owner,
                                                                                rtl::AnsiString name) const {
    return MakeSkinObject<TuxSkinSizeProperty>(owner, std::move(name));
}

void TuxSkinSizeProperty::ReadData(TuxSkinReader& reader) {
    vcl::TSize size;
    size.cx = reader.ReadInt32();
    size.cy = reader.ReadInt32();
    SetValue(size);
}

void TuxSkinSizeProperty::WriteData(TuxSkinWriter& writer) const {
    writer.WriteInt32(Value().cx);
    writer.WriteInt32(Value().cy);
}

std::unique_ptr<TuxSkinCustomPersistentObject> TuxSkinStringProperty::NewInstance(rtl::TPersistent* owner,
                                                                                  rtl::AnsiString name) const {
    return MakeSkinObject<TuxSkinStringProperty>(owner, std::move(name));
}

void TuxSkinStringProperty::ReadData(TuxSkinReader& reader) {
    SetValue(reader.ReadAnsiString());
}

void TuxSkinStringProperty::WriteData(TuxSkinWriter& writer) const {
    writer.WriteAnsiString(Value());
}

rtl::UnicodeString TuxSkinStringProperty::GetText() const {
    return rtl::AnsiToUnicode(Value());
}

std::unique_ptr<TuxSkinCustomPersistentObject> TuxSkinWideStringProperty::NewInstance(rtl::TPersistent* owner,
                                                                                      rtl::AnsiString name) const {
    return MakeSkinObject<TuxSkinWideStringProperty>(owner, std::move(name));
}

// A WideString source copies its UTF-16 value. Any other source goes to the inherited Assign,
// which copies an ANSI value from a String property.
void TuxSkinWideStringProperty::Assign(const rtl::TPersistent* source) {
    if (const auto* property = dynamic_cast<const TuxSkinWideStringProperty*>(source)) {
        SetWideValue(property->FWideValue);
        return;
    }
    TuxSkinStringProperty::Assign(source);
}

void TuxSkinWideStringProperty::ReadData(TuxSkinReader& reader) {
    SetWideValue(reader.ReadWideString());
}

void TuxSkinWideStringProperty::WriteData(TuxSkinWriter& writer) const {
    writer.WriteWideString(FWideValue);
}

// The && stops before the static_cast unless SameNameAndClass has matched the class.
bool TuxSkinWideStringProperty::SameAs(const TuxSkinProperty& other) const {
    return SameNameAndClass(other) && static_cast<const TuxSkinWideStringProperty&>(other).FWideValue == FWideValue;
}

// DoChange fires only when the value really differs, as in TuxSkinValueProperty::SetValue.
void TuxSkinWideStringProperty::SetWideValue(rtl::UnicodeString value) {
    if (value != FWideValue) {
        FWideValue = std::move(value);
        DoChange();
    }
}

// Duplicates are found by metaclass pointer, so registering a class again keeps the first entry's
// Create function.
void RegisterSkinPropertyClass(const TuxSkinPropertyClass& propertyClass) {
    std::vector<TuxSkinPropertyClass>& list = PropertyClassList();
    const bool known = std::any_of(list.begin(), list.end(), [&propertyClass](const TuxSkinPropertyClass& each) {
        return each.Metaclass == propertyClass.Metaclass;
    });
    if (!known) {
        list.push_back(propertyClass);
    }
}

// Built-in classes can be removed too; after that a stream naming one of them makes
// FindSkinPropertyClass throw.
void UnregisterSkinPropertyClass(const rtl::TMetaclass& metaclass) {
    std::erase_if(PropertyClassList(),
                  [&metaclass](const TuxSkinPropertyClass& each) { return each.Metaclass == &metaclass; });
}

std::span<const TuxSkinPropertyClass> SkinPropertyClasses() {
    return PropertyClassList();
}

// The search is linear in registration order, and the first class whose name matches is returned.
const TuxSkinPropertyClass& FindSkinPropertyClass(rtl::UnicodeStringView className) {
    for (const TuxSkinPropertyClass& propertyClass : PropertyClassList()) {
        if (rtl::SameText(propertyClass.Metaclass->ClassName(), className)) {
            return propertyClass;
        }
    }
    throw rtl::EClassNotFound(rtl::Format(rtl::RtlMessages::ClassNotFound, {className}));
}

const TuxSkinPropertyClass* FindSkinPropertyType(rtl::UnicodeStringView typeName) {
    for (const TuxSkinPropertyClass& propertyClass : PropertyClassList()) {
        if (TypeNameOf(propertyClass.Metaclass->ClassName()) == typeName) {
            return &propertyClass;
        }
    }
    return nullptr;
}

// The class is looked up by its name in the registry, so a class that was never registered throws
// EClassNotFound instead of being added.
TuxSkinProperty* TuxSkinProperties::AddProperty(rtl::AnsiString name, const rtl::TMetaclass& propertyClass) {
    const TuxSkinPropertyClass& found = FindSkinPropertyClass(propertyClass.ClassName());
    return static_cast<TuxSkinProperty*>(AddObject(found.Create(Owner(), std::move(name))));
}

TuxSkinColor* TuxSkinProperties::AddColor(rtl::AnsiString name, vcl::TColor value) {
    auto color = std::make_unique<TuxSkinColor>(Owner(), std::move(name), value);
    return static_cast<TuxSkinColor*>(AddObject(std::move(color)));
}

// The version is ignored. The update lock is held for the whole loop and released on return or on
// a throw.
void TuxSkinProperties::ReadFromStream(TuxSkinReader& reader, double) {
    const TuxSkinUpdateLock lock(*this);
    // The smallest record is two 4-byte string lengths plus a one-byte value: 4 + 4 + 1 = 9.
    const int32_t count = reader.ReadCount(MinimumPropertyRecordSize);
    for (int32_t i = 0; i < count; ++i) {
        const rtl::AnsiString className = reader.ReadAnsiString();
        const TuxSkinPropertyClass& propertyClass = FindSkinPropertyClass(rtl::AnsiToUnicode(className, rtl::cpUtf8));
        // The property is created with an empty name, and ReadFromStream fills it in. If that read
        // throws, the unique_ptr frees the property before it is added.
        auto property = propertyClass.Create(Owner(), {});
        static_cast<TuxSkinProperty&>(*property).ReadFromStream(reader);
        AddObject(std::move(property));
    }
}

void TuxSkinProperties::WriteToStream(TuxSkinWriter& writer) const {
    // The count comes first, then each record with its class name, which is the layout
    // ReadFromStream expects.
    writer.WriteInt32(Count());
    for (int32_t i = 0; i < Count(); ++i) {
        Item(i)->WriteToStream(writer);
    }
}

void TuxSkinColors::ReadFromStream(TuxSkinReader& reader, double version) {
    const bool withClassNames = version >= 0.92;
    const TuxSkinUpdateLock lock(*this);
    const int32_t count = reader.ReadCount(withClassNames ? 12 : 8);
    for (int32_t i = 0; i < count; ++i) {
        if (withClassNames) {
            reader.ReadAnsiString();
        }
        // The name is read in a statement of its own because the order in which a call's arguments
        // are evaluated is unspecified, so reading it inside AddColor's arguments could read the
        // value first.
        rtl::AnsiString name = reader.ReadAnsiString();
        AddColor(std::move(name), reader.ReadInt32());
    }
}

} // namespace ui
