/*
 * Turns an object graph into a byte stream in the MS-NRBF format. Write makes a fresh Emitter,
 * which writes the header, takes objects from a queue until it is empty, then writes the end
 * record. Classes and arrays that members or items refer to become a reference plus a queue entry,
 * while strings and inline value types are written in place. Ids come from one shared counter, so
 * the order of look-ups decides the numbers in the output. A failing step stores its reason and
 * returns false up to Run.
 */
#include "engine/serialization/NrbfWriter.h"

#include <bit>
#include <deque>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/serialization/NrbfEnums.h"

namespace bw {
namespace {

// Inline value types inside value types; deeper than this, one of them almost surely contains itself.
constexpr int kMaxInlineDepth = 64;

// The length prefix keeps neighbouring parts apart: "ab" then "c" gives 2:ab1:c, while "a" then
// "bc" gives 1:a2:bc. Without it two different classes could produce one key and share the wrong
// metadata.
void AppendKeyPart(std::string& key, std::string_view part) {
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

// Two instances whose metadata is equal share one full class record; the rest are ClassWithId.
std::string MetadataKey(const NrbfClassInfo& info) {
    std::string key;
    AppendKeyPart(key, info.name);
    AppendKeyPart(key, info.library);
    for (const auto& member : info.members) {
        AppendKeyPart(key, member.name);
        key += static_cast<char>(member.type.binaryType);
        key += static_cast<char>(member.type.primitiveType);
        AppendKeyPart(key, member.type.className);
        AppendKeyPart(key, member.type.library);
    }
    return key;
}

bool IsArraySlot(NrbfBinaryType t) {
    return t == NrbfBinaryType::ObjectArray || t == NrbfBinaryType::StringArray || t == NrbfBinaryType::PrimitiveArray;
}

// Holds the whole state of one stream. One instance serves one Run, since out_ is moved away and
// the id tables keep their entries.
class Emitter {
public:
    Result<std::vector<std::uint8_t>> Run(const NrbfObject& root) {
        // Exceptions, such as a failed allocation while out_ grows, become an ordinary failure
        // here. Bytes written before a failure are dropped with the emitter.
        try {
            if (!WriteStream(root)) return Fail(error_);
            return std::move(out_);
        } catch (const std::exception& e) {
            return Fail(std::string("writing failed: ") + e.what());
        }
    }

private:
    bool Failed(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    // ---- bytes

    void U8(std::uint8_t v) { out_.push_back(v); }
    void Record(NrbfRecordType t) { U8(static_cast<std::uint8_t>(t)); }

    // Writes the lowest byte first: the Int32 value 300 becomes 2C 01 00 00. Going through the
    // unsigned type keeps the shift free of sign bits, so -1 becomes four FF bytes.
    template <class T>
    void LE(T value) {
        static_assert(std::is_integral_v<T>);
        auto v = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            out_.push_back(static_cast<std::uint8_t>(v & 0xFFu));
            v = static_cast<decltype(v)>(v >> 8);
        }
    }

    void I32(std::int32_t v) { LE(v); }

    // Writes the byte length and then the bytes. The length goes out seven bits at a time, low
    // bits first, with the top bit set while more follow: 300 becomes AC 02, and an empty string
    // is a single zero byte.
    bool Text(std::string_view text) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            return Failed("a string is longer than the format allows");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            auto b = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            if (length != 0) b |= 0x80;
            U8(b);
        } while (length != 0);
        out_.insert(out_.end(), text.begin(), text.end());
        return true;
    }

    // Writes one UTF-16 unit as UTF-8 with no length, because the lead byte tells the size: U+20AC
    // becomes E2 82 AC. Surrogates are refused since half a pair has no valid UTF-8 form; any
    // other unit fits in three bytes.
    bool Char(char16_t c) {
        if (c >= 0xD800 && c <= 0xDFFF) return Failed("a Char holds half of a surrogate pair");
        if (c < 0x80) {
            U8(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            U8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            U8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            U8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
        return true;
    }

    // Writes the value without its type, so the type must already stand in the stream, either in
    // the class or array header or as the byte WriteSlot puts before a boxed value.
    bool Raw(const NrbfPrimitive& value) {
        return std::visit(
            [this](const auto& v) -> bool {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    U8(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, char16_t>) {
                    return Char(v);
                } else if constexpr (std::is_same_v<T, NrbfDecimal>) {
                    if (!NrbfPrimitive::IsValidDecimalText(v.text)) {
                        return Failed("Decimal text \"" + v.text + "\" is not a decimal number");
                    }
                    return Text(v.text);
                } else if constexpr (std::is_same_v<T, double>) {
                    LE(std::bit_cast<std::uint64_t>(v));
                } else if constexpr (std::is_same_v<T, float>) {
                    LE(std::bit_cast<std::uint32_t>(v));
                } else if constexpr (std::is_same_v<T, NrbfTimeSpan>) {
                    LE(v.ticks);
                } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
                    LE(v.raw);
                } else {
                    // Takes the remaining alternatives, which must be integers: the static_assert
                    // in LE stops the build if a new one is not handled above.
                    LE(v);
                }
                return true;
            },
            value.storage());
    }

    // ---- ids: one counter for objects, strings and libraries, moved by every look-up

    bool NextId(std::int32_t& id) {
        // The counter holds the last id given out, so the first is 1 and 0 stays free to mean the
        // core library. Stopping at the Int32 maximum also keeps the negated ids of inline values
        // in range.
        if (counter_ == std::numeric_limits<std::int32_t>::max())
            return Failed("the graph needs more ids than an Int32 holds");
        id = ++counter_;
        return true;
    }

    // The id of a referenced object or string; isNew on its first look-up. Looking up the same object twice
    // in a row does not move the counter, as on the platform.
    bool LookUp(const NrbfObject* object, std::int32_t& id, bool& isNew) {
        isNew = false;
        if (object == previous_) {
            id = previousId_;
            return true;
        }
        // The counter moves even when the object turns out to be known, which leaves gaps. With A
        // as 1 and B as 2, looking up A again uses up 3 but returns 1, and the next new object
        // gets 4.
        if (!NextId(id)) return false;
        const auto [it, inserted] = ids_.try_emplace(object, id);
        isNew = inserted;
        id = it->second;
        previous_ = object;
        previousId_ = id;
        return true;
    }

    // An inline value type takes the negated counter and is never referred to.
    bool LookUpValueType(std::int32_t& id) {
        if (!NextId(id)) return false;
        id = -id;
        // Clearing previous_ makes the next look-up move the counter, even for the object looked
        // up just before this value.
        previous_ = nullptr;
        return true;
    }

    // Declares the library at its first use. An empty name is the core library, which has no record.
    bool Library(const std::string& name, std::int32_t& id) {
        id = 0;
        if (name.empty()) return true;
        if (const auto it = libraries_.find(name); it != libraries_.end()) {
            id = it->second;
            return true;
        }
        if (!NextId(id)) return false;
        previous_ = nullptr;
        libraries_.emplace(name, id);
        // This record lands straight in out_, so a first use must not fall inside another record.
        // Callers declare the libraries they need before starting a record; later calls then find
        // the name in libraries_ and write nothing.
        Record(NrbfRecordType::BinaryLibrary);
        I32(id);
        return Text(name);
    }

    bool Library(const std::string& name) {
        std::int32_t ignored = 0;
        return Library(name, ignored);
    }

    // The library an object's type lives in ("" for strings and core types). An array lives where its items do.
    static const std::string& LibraryOf(const NrbfObject& object) {
        static const std::string core;
        switch (object.kind()) {
            case NrbfObjectKind::Class:
                return static_cast<const NrbfClass&>(object).library();
            case NrbfObjectKind::Array: {
                const NrbfTypeInfo& items = static_cast<const NrbfArray&>(object).itemType();
                return items.binaryType == NrbfBinaryType::Class ? items.library : core;
            }
            case NrbfObjectKind::String:
                break;
        }
        return core;
    }

    // ---- records

    bool WriteStream(const NrbfObject& root) {
        std::int32_t rootId = 0;
        bool isNew = false;
        if (!LookUp(&root, rootId, isNew)) return false;
        Record(NrbfRecordType::SerializedStreamHeader);
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        // The queue is first in, first out, so objects are written in the order they were first
        // referred to. LookUp reports an object as new just once, which keeps it from being queued
        // twice and lets graphs with cycles end.
        queue_.push_back(&root);
        while (!queue_.empty()) {
            const NrbfObject* object = queue_.front();
            queue_.pop_front();
            if (!WriteTopLevel(*object, ids_.at(object))) return false;
        }
        Record(NrbfRecordType::MessageEnd);
        return true;
    }

    // A string arrives here only as the root, since WriteSlot writes strings in place; classes and
    // arrays come from ReferTo too.
    bool WriteTopLevel(const NrbfObject& object, std::int32_t id) {
        switch (object.kind()) {
            case NrbfObjectKind::String:
                Record(NrbfRecordType::BinaryObjectString);
                I32(id);
                return Text(static_cast<const NrbfString&>(object).value());
            case NrbfObjectKind::Class:
                return WriteClass(static_cast<const NrbfClass&>(object), id);
            case NrbfObjectKind::Array:
                return Library(LibraryOf(object)) && WriteArray(static_cast<const NrbfArray&>(object), id);
        }
        return false;
    }

    bool CheckType(const NrbfTypeInfo& type, const std::string& where) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                if (!IsValuePrimitive(type.primitiveType)) return Failed(where + " has no usable primitive type");
                return true;
            case NrbfBinaryType::SystemClass:
                if (type.className.empty()) return Failed(where + " names no system class");
                return true;
            case NrbfBinaryType::Class:
                if (type.className.empty() || type.library.empty())
                    return Failed(where + " needs a class name and a library");
                return true;
            case NrbfBinaryType::String:
            case NrbfBinaryType::Object:
            case NrbfBinaryType::ObjectArray:
            case NrbfBinaryType::StringArray:
                return true;
        }
        return Failed(where + " has an undefined binary type");
    }

    // Writes what follows the type byte: a primitive type, a class name, or a class name with its
    // library id. The library must already be declared, or its record would split the one being
    // written.
    bool TypeExtra(const NrbfTypeInfo& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                U8(static_cast<std::uint8_t>(type.primitiveType));
                return true;
            case NrbfBinaryType::SystemClass:
                return Text(type.className);
            case NrbfBinaryType::Class: {
                std::int32_t library = 0;
                if (!Library(type.library, library) || !Text(type.className)) return false;
                I32(library);
                return true;
            }
            case NrbfBinaryType::String:
            case NrbfBinaryType::Object:
            case NrbfBinaryType::ObjectArray:
            case NrbfBinaryType::StringArray:
                return true;
        }
        return false;
    }

    // Writes the header and then the member values in declared order, with no names between them.
    // The id is negative when WriteInline calls this for a value type.
    bool WriteClass(const NrbfClass& object, std::int32_t id) {
        const NrbfClassInfo& info = object.info();
        if (info.name.empty()) return Failed("a class instance has no class name");
        // Libraries come first: the class's own, then those its members' types and values cite.
        if (!Library(info.library)) return false;
        // Primitive and string members cite no library. For the others both the declared type and
        // the actual value count: an Object member that holds an instance from another library
        // gets that library declared here too.
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            const NrbfTypeInfo& type = info.members[i].type;
            if (type.binaryType == NrbfBinaryType::Primitive || type.binaryType == NrbfBinaryType::String) continue;
            if (type.binaryType == NrbfBinaryType::Class && !Library(type.library)) return false;
            if (const NrbfObject* value = object.valueAt(i).AsObject();
                value != nullptr && !Library(LibraryOf(*value))) {
                return false;
            }
        }
        if (!WriteClassHeader(object, id)) return false;
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            const NrbfTypeInfo& type = info.members[i].type;
            const NrbfValue& value = object.valueAt(i);
            const auto where = [&] { return "member " + info.name + "." + info.members[i].name; };
            if (type.binaryType == NrbfBinaryType::Primitive) {
                const NrbfPrimitive* p = value.AsPrimitive();
                // A primitive member is written bare, with no record to mark its type or a null,
                // so the value must match the declaration exactly.
                if (p == nullptr || p->type() != type.primitiveType) {
                    return Failed(where() + " is declared " + std::string(ToString(type.primitiveType)) +
                                  " but holds something else");
                }
                if (!Raw(*p)) return false;
            } else if (value.IsNull()) {
                Record(NrbfRecordType::ObjectNull);
            } else if (!WriteSlot(type, value, where)) {
                return false;
            }
        }
        return true;
    }

    // The first instance of a class writes names and types in full; later ones cite its id. If the
    // first has id 3, a later one with id 7 writes ClassWithId, 7, 3.
    bool WriteClassHeader(const NrbfClass& object, std::int32_t id) {
        const NrbfClassInfo& info = object.info();
        std::int32_t metadataId = 0;
        if (FindMetadata(object, metadataId)) {
            Record(NrbfRecordType::ClassWithId);
            I32(id);
            I32(metadataId);
            return true;
        }
        // Checked once per distinct class: later instances reuse metadata that already passed.
        for (const auto& member : info.members) {
            if (!CheckType(member.type, "member " + info.name + "." + member.name)) return false;
        }
        std::int32_t library = 0;
        if (!Library(info.library, library)) return false;
        Record(info.IsSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                    : NrbfRecordType::ClassWithMembersAndTypes);
        I32(id);
        if (!Text(info.name)) return false;
        I32(static_cast<std::int32_t>(info.members.size()));
        // The description goes out in columns: all names, then all type bytes, then the extra
        // info. For an Int32 count and a String title that is both names, two type bytes and one
        // primitive type byte, as String has no extra.
        for (const auto& member : info.members) {
            if (!Text(member.name)) return false;
        }
        for (const auto& member : info.members) U8(static_cast<std::uint8_t>(member.type.binaryType));
        for (const auto& member : info.members) {
            if (!TypeExtra(member.type)) return false;
        }
        if (!info.IsSystemClass()) I32(library);
        RememberMetadata(object, id);
        return true;
    }

    bool FindMetadata(const NrbfClass& object, std::int32_t& metadataId) {
        // Looks by address first, which saves building the text key for instances that share an
        // NrbfClassInfo. A match by key is stored under the new address, so the next look-up is
        // quick. This relies on the infos staying in place and unchanged during Run.
        if (const auto it = metadataByInfo_.find(&object.info()); it != metadataByInfo_.end()) {
            metadataId = it->second;
            return true;
        }
        if (const auto it = metadataByKey_.find(MetadataKey(object.info())); it != metadataByKey_.end()) {
            metadataByInfo_.emplace(&object.info(), it->second);
            metadataId = it->second;
            return true;
        }
        return false;
    }

    void RememberMetadata(const NrbfClass& object, std::int32_t id) {
        metadataByInfo_.emplace(&object.info(), id);
        metadataByKey_.emplace(MetadataKey(object.info()), id);
    }

    // A non-null value in a slot declared with a non-primitive type.
    template <class Where>
    bool WriteSlot(const NrbfTypeInfo& slot, const NrbfValue& value, const Where& where) {
        if (const NrbfPrimitive* p = value.AsPrimitive()) {
            if (slot.binaryType != NrbfBinaryType::Object) {
                return Failed(where() + " holds a boxed " + std::string(ToString(p->type())) + " but is declared " +
                              std::string(ToString(slot.binaryType)));
            }
            Record(NrbfRecordType::MemberPrimitiveTyped);
            U8(static_cast<std::uint8_t>(p->type()));
            return Raw(*p);
        }
        const NrbfObject& object = *value.AsObject();
        switch (object.kind()) {
            case NrbfObjectKind::String: {
                if (slot.binaryType != NrbfBinaryType::String && slot.binaryType != NrbfBinaryType::Object) {
                    return Failed(where() + " holds a string but is declared " +
                                  std::string(ToString(slot.binaryType)));
                }
                std::int32_t id = 0;
                bool isNew = false;
                if (!LookUp(&object, id, isNew)) return false;
                // Strings go out in full where they are first met, and later uses write a
                // reference to that id. Sharing goes by object: two NrbfString objects with equal
                // text are written twice.
                if (!isNew) return Reference(id);
                Record(NrbfRecordType::BinaryObjectString);
                I32(id);
                return Text(static_cast<const NrbfString&>(object).value());
            }
            case NrbfObjectKind::Class: {
                const auto& instance = static_cast<const NrbfClass&>(object);
                if (slot.binaryType != NrbfBinaryType::Class && slot.binaryType != NrbfBinaryType::SystemClass &&
                    slot.binaryType != NrbfBinaryType::Object) {
                    return Failed(where() + " holds an instance of " + instance.name() + " but is declared " +
                                  std::string(ToString(slot.binaryType)));
                }
                // In an object slot a value type is boxed: it becomes an object of its own.
                if (instance.isValueType() && slot.binaryType != NrbfBinaryType::Object) return WriteInline(instance);
                return ReferTo(object);
            }
            case NrbfObjectKind::Array: {
                const auto& array = static_cast<const NrbfArray&>(object);
                if (slot.binaryType == NrbfBinaryType::String) {
                    return Failed(where() + " holds an array but is declared String");
                }
                if (IsArraySlot(slot.binaryType)) {
                    const NrbfTypeInfo& items = array.itemType();
                    // Kind and item type must both agree with the slot: a PrimitiveArray slot of
                    // Int32 takes a Single array of Int32, but not one of Int64 and not a
                    // rectangular one.
                    const bool fits =
                        array.arrayKind() == NrbfArrayKind::Single &&
                        ((slot.binaryType == NrbfBinaryType::ObjectArray &&
                          items.binaryType == NrbfBinaryType::Object) ||
                         (slot.binaryType == NrbfBinaryType::StringArray &&
                          items.binaryType == NrbfBinaryType::String) ||
                         (slot.binaryType == NrbfBinaryType::PrimitiveArray &&
                          items.binaryType == NrbfBinaryType::Primitive && items.primitiveType == slot.primitiveType));
                    if (!fits) return Failed(where() + " holds an array of another item type than declared");
                }
                return ReferTo(object);
            }
        }
        return false;
    }

    bool Reference(std::int32_t id) {
        Record(NrbfRecordType::MemberReference);
        I32(id);
        return true;
    }

    // The reference may come before the object it names; the record follows when the queue reaches
    // it. Queuing instead of recursing keeps long reference chains off the call stack.
    bool ReferTo(const NrbfObject& object) {
        std::int32_t id = 0;
        bool isNew = false;
        if (!LookUp(&object, id, isNew)) return false;
        if (isNew) queue_.push_back(&object);
        return Reference(id);
    }

    bool WriteInline(const NrbfClass& instance) {
        // Inline values do recurse, through WriteClass and WriteSlot, so a value type that
        // contains itself would not end without this limit. The 64th nested level is still written
        // and the 65th is refused.
        if (depth_ >= kMaxInlineDepth) {
            return Failed("value types nest deeper than " + std::to_string(kMaxInlineDepth) + " levels (does " +
                          instance.name() + " contain itself?)");
        }
        std::int32_t id = 0;
        if (!LookUpValueType(id)) return false;
        ++depth_;
        const bool ok = WriteClass(instance, id);
        --depth_;
        return ok;
    }

    bool WriteArray(const NrbfArray& array, std::int32_t id) {
        const NrbfTypeInfo& items = array.itemType();
        const NrbfArrayKind kind = array.arrayKind();
        if (!CheckType(items, "an array's item type")) return false;
        const auto count = NrbfArray::ItemCount(array.lengths());
        // Only the two rectangular kinds may have more than one dimension, 32 at most. The count
        // worked out from the lengths must equal the items held, because the record states the
        // lengths and the items follow without an end mark.
        const bool singleRank = kind != NrbfArrayKind::Rectangular && kind != NrbfArrayKind::RectangularOffset;
        if (!count || *count != array.size() || (singleRank && array.rank() != 1) || array.rank() > 32) {
            return Failed("an array's shape does not match its items");
        }
        if (array.lowerBounds().size() != (HasLowerBounds(kind) ? array.rank() : 0)) {
            return Failed("an array has lower bounds that its kind does not carry");
        }
        if (items.binaryType == NrbfBinaryType::Class && !Library(items.library)) return false;

        // Single arrays of primitives, objects or strings have compact records of their own, whose
        // record type implies the kind. Everything else, such as a Single array of a class type,
        // takes BinaryArray, which spells out kind, rank, lengths, bounds and item type.
        if (kind == NrbfArrayKind::Single && items.binaryType == NrbfBinaryType::Primitive) {
            Record(NrbfRecordType::ArraySinglePrimitive);
            I32(id);
            I32(static_cast<std::int32_t>(array.size()));
            U8(static_cast<std::uint8_t>(items.primitiveType));
        } else if (kind == NrbfArrayKind::Single && items.binaryType == NrbfBinaryType::Object) {
            Record(NrbfRecordType::ArraySingleObject);
            I32(id);
            I32(static_cast<std::int32_t>(array.size()));
        } else if (kind == NrbfArrayKind::Single && items.binaryType == NrbfBinaryType::String) {
            Record(NrbfRecordType::ArraySingleString);
            I32(id);
            I32(static_cast<std::int32_t>(array.size()));
        } else {
            Record(NrbfRecordType::BinaryArray);
            I32(id);
            U8(static_cast<std::uint8_t>(kind));
            I32(static_cast<std::int32_t>(array.rank()));
            for (const std::int32_t length : array.lengths()) I32(length);
            for (const std::int32_t bound : array.lowerBounds()) I32(bound);
            U8(static_cast<std::uint8_t>(items.binaryType));
            if (!TypeExtra(items)) return false;
        }
        return WriteItems(array);
    }

    // Primitive items are packed with no records between them; other items become records, with
    // nulls gathered into runs. Items null, null, "a", null give a run of 2, the string, and a
    // single ObjectNull.
    bool WriteItems(const NrbfArray& array) {
        const NrbfTypeInfo& items = array.itemType();
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < array.size(); ++i) {
            const NrbfValue& value = array.at(i);
            const auto where = [&] { return "item " + std::to_string(i) + " of an array"; };
            if (items.binaryType == NrbfBinaryType::Primitive) {
                const NrbfPrimitive* p = value.AsPrimitive();
                if (p == nullptr || p->type() != items.primitiveType) {
                    return Failed(where() + " of " + std::string(ToString(items.primitiveType)) +
                                  " holds something else");
                }
                if (!Raw(*p)) return false;
                continue;
            }
            if (value.IsNull()) {
                ++nulls;
                continue;
            }
            // The run goes out before the item that ends it, since items carry no index and their
            // place follows from what came before.
            WriteNulls(nulls);
            nulls = 0;
            if (!WriteSlot(items, value, where)) return false;
        }
        WriteNulls(nulls);
        return true;
    }

    // A run of null items, in the record the platform picks for its length.
    void WriteNulls(std::size_t count) {
        while (count > 0) {
            const std::size_t run = std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max());
            // A run of 1 needs no count, up to 255 the count fits one byte, and from 256 on it
            // takes an Int32. So 300 nulls make one ObjectNullMultiple.
            if (run == 1) {
                Record(NrbfRecordType::ObjectNull);
            } else if (run < 256) {
                Record(NrbfRecordType::ObjectNullMultiple256);
                U8(static_cast<std::uint8_t>(run));
            } else {
                Record(NrbfRecordType::ObjectNullMultiple);
                I32(static_cast<std::int32_t>(run));
            }
            count -= run;
        }
    }

    std::vector<std::uint8_t> out_;
    std::string error_;
    std::int32_t counter_ = 0;
    const NrbfObject* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    // Keyed by address, so the graph must stay alive and unmoved during Run; inline values and
    // libraries have no entry.
    std::unordered_map<const NrbfObject*, std::int32_t> ids_;
    std::deque<const NrbfObject*> queue_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::unordered_map<const NrbfClassInfo*, std::int32_t> metadataByInfo_;
    std::unordered_map<std::string, std::int32_t> metadataByKey_;
    int depth_ = 0;
};

}  // namespace

Result<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfGraph& graph) {
    if (graph.root() == nullptr) return Fail("the graph has no root object");
    return Write(*graph.root());
}

Result<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfObject& root) {
    // A new Emitter for this call starts with empty tables and a zero counter, so one stream's ids
    // do not affect another's.
    Emitter emitter;
    return emitter.Run(root);
}

}  // namespace bw
