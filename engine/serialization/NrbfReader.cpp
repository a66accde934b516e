/*
 * Parses a binary serialization stream into an NrbfGraph, or returns a message that says where and
 * why it stopped. Parser reads records one after another; a class or array record pulls in the
 * records of its members or items by recursion through ReadValueRecord, which stores values
 * through a Slot. References are set aside as fixups and filled in after the end record, and then
 * the graph is checked for cycles and depth from the root. Lengths and counts are compared with
 * the remaining bytes or the budgets before much memory is reserved for them. Steps return false
 * after recording the first error.
 */
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfEnums.h"

namespace bw {
namespace {

// The platform never makes arrays of more dimensions than this.
constexpr std::int32_t kMaxRank = 32;

std::string Hex(std::uint8_t b) {
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 0x0F];
}

// The two class records without member types are left out, so they fall through to RefuseRecord,
// which has its own message for them.
bool IsClassRecord(std::uint8_t t) {
    return t == static_cast<std::uint8_t>(NrbfRecordType::ClassWithId) ||
           t == static_cast<std::uint8_t>(NrbfRecordType::SystemClassWithMembersAndTypes) ||
           t == static_cast<std::uint8_t>(NrbfRecordType::ClassWithMembersAndTypes);
}

bool IsArrayRecord(std::uint8_t t) {
    return t == static_cast<std::uint8_t>(NrbfRecordType::BinaryArray) ||
           t == static_cast<std::uint8_t>(NrbfRecordType::ArraySinglePrimitive) ||
           t == static_cast<std::uint8_t>(NrbfRecordType::ArraySingleObject) ||
           t == static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString);
}

// The numbering has a gap from 0x12 to 0x14; those bytes and anything above 0x16 are unknown.
bool IsKnownRecord(std::uint8_t t) { return t <= 0x11 || t == 0x15 || t == 0x16; }

// Where a value read from the stream goes: a member of a class instance or an item of an array.
struct Slot {
    // Exactly one of owner and array is set; Assign tests owner first and takes the array for
    // granted otherwise. The pointers are borrowed from objects the graph owns, so a Slot can wait
    // in a fixup until the end of the stream.
    NrbfClass* owner = nullptr;
    NrbfArray* array = nullptr;
    std::size_t index = 0;

    void Assign(NrbfValue value) const {
        if (owner != nullptr) {
            owner->SetValue(index, std::move(value));
        } else {
            array->SetItem(index, std::move(value));
        }
    }
};

// Holds the state of one read. Run can be called once, since it moves the graph out; errors travel
// as a false return with the text in error_.
class Parser {
public:
    // A stream longer than maxStreamBytes isn't refused here: only its first part is read, and
    // clipped_ lets an error mention the cut. A long buffer whose end record lies within the limit
    // still reads normally.
    Parser(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options)
        : data_(bytes.first(std::min(bytes.size(), options.maxStreamBytes))),
          clipped_(bytes.size() > options.maxStreamBytes),
          options_(options),
          objectsLeft_(options.maxObjects),
          valuesLeft_(options.maxValues) {}

    Result<NrbfGraph> Run() {
        try {
            if (!ReadStream()) return Fail(error_);
            return std::move(graph_);
        } catch (const std::exception& e) {
            // Only an allocation failure can get here; the limits are meant to make it unreachable.
            return Fail(std::string("reading failed: ") + e.what());
        }
    }

private:
    // ---- failure and byte-level reading

    bool Failed(const std::string& why) {
        // The first message wins, because it names the spot where the read stopped; callers
        // further up just pass the false along.
        if (error_.empty()) {
            error_ = "at byte " + std::to_string(pos_) + ": " + why;
            if (clipped_) error_ += " (only the first " + std::to_string(data_.size()) + " bytes are read)";
        }
        return false;
    }

    // Relies on pos_ never exceeding the data size; otherwise the unsigned difference would wrap
    // to a huge count.
    std::size_t remaining() const { return data_.size() - pos_; }

    bool Need(std::size_t n, const char* what) {
        // Compared this way round because pos_ + n could overflow for a huge n.
        if (n > remaining()) return Failed(std::string("the data ends inside ") + what);
        return true;
    }

    template <class T>
    bool ReadLE(T& out, const char* what) {
        static_assert(std::is_integral_v<T>);
        if (!Need(sizeof(T), what)) return false;
        // Builds the value in an unsigned type, so a byte shifted into the top position causes no
        // signed overflow. The bytes 2C 01 give 0x2C | 0x01 << 8, which is 300, whatever the
        // host's byte order.
        std::make_unsigned_t<T> v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            v = static_cast<decltype(v)>(v | (static_cast<std::make_unsigned_t<T>>(data_[pos_ + i]) << (8 * i)));
        }
        pos_ += sizeof(T);
        out = static_cast<T>(v);
        return true;
    }

    bool ReadU8(std::uint8_t& out, const char* what) { return ReadLE(out, what); }
    bool ReadI32(std::int32_t& out, const char* what) { return ReadLE(out, what); }

    bool ReadCount(std::int32_t& out, const char* what) {
        if (!ReadI32(out, what)) return false;
        // Callers cast the result to size_t, where a negative number would become enormous.
        if (out < 0) return Failed(std::string(what) + " is negative (" + std::to_string(out) + ")");
        return true;
    }

    // 7 bits per byte, low group first, at most 5 bytes, at most 2^31-1.
    bool ReadLengthPrefixedString(std::string& out, const char* what) {
        // The bytes AC 02 decode as 0x2C plus 2 << 7, that is 44 + 256 = 300.
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = 0;
            if (!ReadU8(b, what)) return false;
            if (i == 4) {
                // Four bytes have supplied 28 bits, so the fifth may add 3 more to stay within 31.
                // The test also refuses a set continuation bit, so the loop ends here at the
                // latest.
                if (b > 0x07) return Failed(std::string("the length of ") + what + " does not fit an Int32");
                length |= static_cast<std::uint32_t>(b) << 28;
                break;
            }
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        // Checked before assign, so a length the data cannot back reserves no memory.
        if (length > remaining()) {
            return Failed(std::string(what) + " of " + std::to_string(length) + " bytes runs past the end of the data");
        }
        out.assign(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        return true;
    }

    bool ReadName(std::string& out, const char* what) {
        if (!ReadLengthPrefixedString(out, what)) return false;
        // An empty library name would make NrbfClassInfo::IsSystemClass report a class with a
        // library as a system class.
        if (out.empty()) return Failed(std::string(what) + " is empty");
        return true;
    }

    // One UTF-16 code unit written as 1 to 3 bytes of UTF-8.
    bool ReadChar(char16_t& out) {
        std::uint8_t b0 = 0;
        if (!ReadU8(b0, "a Char")) return false;
        if (b0 < 0x80) {
            out = b0;
            return true;
        }
        int more = 0;
        std::uint32_t c = 0;
        // Leads C0 and C1 could only start overlong forms, and F0 and above would need more than
        // one UTF-16 unit, so both end in the refusal below.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            more = 1;
            c = b0 & 0x1Fu;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            more = 2;
            c = b0 & 0x0Fu;
        } else {
            return Failed("a Char is not valid UTF-8 (lead byte " + Hex(b0) + ")");
        }
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC.
        for (int i = 0; i < more; ++i) {
            std::uint8_t b = 0;
            if (!ReadU8(b, "a Char")) return false;
            if ((b & 0xC0) != 0x80) return Failed("a Char is not valid UTF-8");
            c = (c << 6) | (b & 0x3Fu);
        }
        if (more == 2 && c < 0x800) return Failed("a Char is not valid UTF-8 (overlong)");
        if (c >= 0xD800 && c <= 0xDFFF) return Failed("a Char is half of a surrogate pair");
        out = static_cast<char16_t>(c);
        return true;
    }

    bool ReadPrimitive(NrbfPrimitiveType type, NrbfPrimitive& out) {
        switch (type) {
            case NrbfPrimitiveType::Boolean: {
                std::uint8_t v = 0;
                if (!ReadU8(v, "a Boolean")) return false;
                out = v != 0;  // as the platform reads it
                return true;
            }
            case NrbfPrimitiveType::Byte:
                return ReadInto<std::uint8_t>(out, "a Byte");
            case NrbfPrimitiveType::SByte:
                return ReadInto<std::int8_t>(out, "an SByte");
            case NrbfPrimitiveType::Char: {
                char16_t c = 0;
                if (!ReadChar(c)) return false;
                out = c;
                return true;
            }
            case NrbfPrimitiveType::Decimal: {
                std::string text;
                if (!ReadLengthPrefixedString(text, "a Decimal")) return false;
                if (!NrbfPrimitive::IsValidDecimalText(text)) return Failed("a Decimal is not a decimal number");
                out = NrbfDecimal{std::move(text)};
                return true;
            }
            case NrbfPrimitiveType::Double: {
                // ReadLE takes integers only; bit_cast then reinterprets the 64 bits without a
                // numeric conversion.
                std::uint64_t bits = 0;
                if (!ReadLE(bits, "a Double")) return false;
                out = std::bit_cast<double>(bits);
                return true;
            }
            case NrbfPrimitiveType::Single: {
                std::uint32_t bits = 0;
                if (!ReadLE(bits, "a Single")) return false;
                out = std::bit_cast<float>(bits);
                return true;
            }
            case NrbfPrimitiveType::Int16:
                return ReadInto<std::int16_t>(out, "an Int16");
            case NrbfPrimitiveType::Int32:
                return ReadInto<std::int32_t>(out, "an Int32");
            case NrbfPrimitiveType::Int64:
                return ReadInto<std::int64_t>(out, "an Int64");
            case NrbfPrimitiveType::UInt16:
                return ReadInto<std::uint16_t>(out, "a UInt16");
            case NrbfPrimitiveType::UInt32:
                return ReadInto<std::uint32_t>(out, "a UInt32");
            case NrbfPrimitiveType::UInt64:
                return ReadInto<std::uint64_t>(out, "a UInt64");
            case NrbfPrimitiveType::TimeSpan: {
                std::int64_t ticks = 0;
                if (!ReadLE(ticks, "a TimeSpan")) return false;
                out = NrbfTimeSpan{ticks};
                return true;
            }
            case NrbfPrimitiveType::DateTime: {
                std::uint64_t raw = 0;
                if (!ReadLE(raw, "a DateTime")) return false;
                // Keeps the 64 bits as they are, so Kind value 3 survives too.
                out = NrbfDateTime{raw};
                return true;
            }
            case NrbfPrimitiveType::Null:
            case NrbfPrimitiveType::String:
                break;
        }
        return Failed("primitive type " + std::to_string(static_cast<int>(type)) + " has no raw value");
    }

    template <class T>
    bool ReadInto(NrbfPrimitive& out, const char* what) {
        // T picks both the number of bytes read and the alternative stored, so it must be the
        // exact storage type.
        T v{};
        if (!ReadLE(v, what)) return false;
        out = v;
        return true;
    }

    bool ReadPrimitiveType(NrbfPrimitiveType& out, const char* what) {
        std::uint8_t v = 0;
        if (!ReadU8(v, what)) return false;
        out = static_cast<NrbfPrimitiveType>(v);
        if (!IsValuePrimitive(out)) {
            return Failed(std::string(what) + " is " + std::to_string(v) + ", which is no primitive value type");
        }
        return true;
    }

    // ---- budgets and the id table

    bool TakeObject() {
        if (objectsLeft_ == 0)
            return Failed("the stream holds more than " + std::to_string(options_.maxObjects) + " objects");
        --objectsLeft_;
        return true;
    }

    bool TakeValues(std::size_t n) {
        // Compares before subtracting, as the unsigned budget would otherwise wrap around. A new
        // class with 3 members costs 6: 3 for its metadata and 3 for the values; a ClassWithId of
        // the same class costs 3.
        if (n > valuesLeft_)
            return Failed("the stream holds more than " + std::to_string(options_.maxValues) + " values");
        valuesLeft_ -= n;
        return true;
    }

    // Makes an object findable by id for ResolveReferences and the root lookup. Id 0 is refused
    // here and in references alike; negative ids are accepted.
    bool Register(std::int32_t id, const NrbfObject* object) {
        if (id == 0) return Failed("an object has id 0");
        if (!objects_.try_emplace(id, object).second)
            return Failed("object id " + std::to_string(id) + " is defined twice");
        return true;
    }

    bool AllowedClass(const std::string& name) {
        // An empty list lifts the restriction. Otherwise the name must match an entry exactly; a
        // ClassWithId needs no check of its own, because it can reuse just the metadata that
        // passed here.
        if (options_.allowedClasses.empty()) return true;
        const auto& allowed = options_.allowedClasses;
        if (std::find(allowed.begin(), allowed.end(), std::string_view(name)) != allowed.end()) return true;
        return Failed("class \"" + name + "\" is not one this data may hold");
    }

    // ---- records

    bool ReadStream() {
        std::uint8_t type = 0;
        if (!ReadU8(type, "the stream header")) return false;
        if (type != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            return Failed("not a serialization stream (it does not start with a stream header)");
        }
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!ReadI32(rootId_, "the stream header") || !ReadI32(headerId, "the stream header") ||
            !ReadI32(major, "the stream header") || !ReadI32(minor, "the stream header")) {
            return false;
        }
        if (major != 1 || minor != 0) {
            return Failed("stream version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        }
        for (;;) {
            if (!ReadU8(type, "a record type")) {
                // ReadU8 has set a message already, and Failed keeps the first one, so it is
                // cleared to make room for the clearer text.
                error_.clear();
                return Failed("the data ends before the stream's end record");
            }
            if (type == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) break;
            if (!ReadTopLevelRecord(type)) return false;
        }
        // References have to be filled in first: CheckGraph follows the stored pointers and would
        // otherwise miss those edges.
        if (!ResolveReferences()) return false;
        const auto root = objects_.find(rootId_);
        if (root == objects_.end()) {
            // The root id sits right after the type byte, so the message points at byte 1.
            pos_ = 1;
            return Failed("the header names root object " + std::to_string(rootId_) +
                          ", which the stream never defines");
        }
        if (!CheckGraph(root->second)) return false;
        graph_.SetRoot(root->second);
        return true;
    }

    bool ReadTopLevelRecord(std::uint8_t type) {
        const auto record = static_cast<NrbfRecordType>(type);
        if (record == NrbfRecordType::BinaryLibrary) return ReadLibrary();
        if (IsClassRecord(type)) {
            NrbfClass* ignored = nullptr;
            return ReadClass(record, /*nested=*/false, ignored);
        }
        if (record == NrbfRecordType::BinaryObjectString) {
            const NrbfString* ignored = nullptr;
            return ReadString(ignored);
        }
        if (IsArrayRecord(type)) {
            NrbfArray* ignored = nullptr;
            return ReadArray(record, ignored);
        }
        return RefuseRecord(type, "between objects");
    }

    // Picks the wording for a record that cannot be used here and returns false in every case.
    // Unknown bytes go first, because ToString has no name for them.
    bool RefuseRecord(std::uint8_t type, const char* where) {
        if (!IsKnownRecord(type)) return Failed("unknown record type " + Hex(type));
        const auto record = static_cast<NrbfRecordType>(type);
        switch (record) {
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembers:
                return Failed("class records without member types (" + std::string(ToString(record)) +
                              ") are not supported");
            case NrbfRecordType::MethodCall:
            case NrbfRecordType::MethodReturn:
                return Failed("remoting records (" + std::string(ToString(record)) + ") are not supported");
            default:
                break;
        }
        return Failed("a " + std::string(ToString(record)) + " record cannot stand " + where);
    }

    bool ReadLibrary() {
        std::int32_t id = 0;
        std::string name;
        if (!ReadI32(id, "a library record") || !ReadName(name, "a library name")) return false;
        if (!libraries_.try_emplace(id, std::move(name)).second) {
            return Failed("library id " + std::to_string(id) + " is declared twice");
        }
        return true;
    }

    bool LookUpLibrary(std::int32_t id, std::string& out) {
        const auto it = libraries_.find(id);
        if (it == libraries_.end())
            return Failed("library id " + std::to_string(id) + " is not declared before its use");
        out = it->second;
        return true;
    }

    // Reads the extra data that some binary types carry after the type bytes. A Class has a name
    // and then a library id, an order the && chain keeps.
    bool ReadTypeExtra(NrbfBinaryType binaryType, NrbfTypeInfo& out) {
        out.binaryType = binaryType;
        switch (binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                return ReadPrimitiveType(out.primitiveType, "a member's primitive type");
            case NrbfBinaryType::SystemClass:
                return ReadName(out.className, "a system class name");
            case NrbfBinaryType::Class: {
                std::int32_t library = 0;
                return ReadName(out.className, "a class name") && ReadI32(library, "a class type's library id") &&
                       LookUpLibrary(library, out.library);
            }
            case NrbfBinaryType::String:
            case NrbfBinaryType::Object:
            case NrbfBinaryType::ObjectArray:
            case NrbfBinaryType::StringArray:
                return true;
        }
        return false;
    }

    bool ReadBinaryType(NrbfBinaryType& out) {
        std::uint8_t v = 0;
        if (!ReadU8(v, "member type info")) return false;
        if (!IsValidBinaryType(v)) return Failed("binary type " + std::to_string(v) + " is not defined");
        out = static_cast<NrbfBinaryType>(v);
        return true;
    }

    // The metadata is laid out in columns: the member names, then one type byte per member, then
    // the extra data, then the library id for ClassWithMembersAndTypes. For an Int32 and a String
    // member, the type bytes 0 and 1 come first and the single extra byte 8 follows.
    bool ReadClassMetadata(NrbfRecordType record, std::int32_t& objectId, NrbfClassInfo& info) {
        std::int32_t count = 0;
        if (!ReadI32(objectId, "a class record") || !ReadName(info.name, "a class name") ||
            !ReadCount(count, "a class's member count")) {
            return false;
        }
        // Every member costs at least a name byte and a type byte.
        if (static_cast<std::size_t>(count) > remaining() / 2) {
            return Failed("class \"" + info.name + "\" claims " + std::to_string(count) +
                          " members, more than the data can hold");
        }
        // Member metadata counts against the value budget too, so that many wide classes cannot add up.
        if (!AllowedClass(info.name) || !TakeValues(static_cast<std::size_t>(count))) return false;
        for (std::int32_t i = 0; i < count; ++i) {
            NrbfMemberInfo member;
            if (!ReadName(member.name, "a member name")) return false;
            info.members.push_back(std::move(member));
        }
        // Sorting views finds duplicates without comparing every pair and leaves info.members in
        // stream order. IndexOf returns the first match, so a second member of the same name could
        // not be reached by name.
        std::vector<std::string_view> names;
        names.reserve(info.members.size());
        for (const auto& member : info.members) names.emplace_back(member.name);
        std::sort(names.begin(), names.end());
        if (const auto dup = std::adjacent_find(names.begin(), names.end()); dup != names.end()) {
            return Failed("class \"" + info.name + "\" has two members named \"" + std::string(*dup) + "\"");
        }
        for (auto& member : info.members) {
            if (!ReadBinaryType(member.type.binaryType)) return false;
        }
        for (auto& member : info.members) {
            if (!ReadTypeExtra(member.type.binaryType, member.type)) return false;
        }
        if (record == NrbfRecordType::ClassWithMembersAndTypes) {
            std::int32_t library = 0;
            if (!ReadI32(library, "a class record's library id") || !LookUpLibrary(library, info.library)) return false;
        }
        return true;
    }

    // Creates the object and registers it before reading its members, because their slots need an
    // owner to write to. The nested flag becomes the object's value type mark, which
    // ResolveReferences tests.
    bool ReadClass(NrbfRecordType record, bool nested, NrbfClass*& out) {
        std::int32_t objectId = 0;
        std::shared_ptr<const NrbfClassInfo> info;
        if (record == NrbfRecordType::ClassWithId) {
            std::int32_t metadataId = 0;
            if (!ReadI32(objectId, "a ClassWithId record") || !ReadI32(metadataId, "a ClassWithId record"))
                return false;
            const auto it = metadata_.find(metadataId);
            if (it == metadata_.end()) {
                return Failed("ClassWithId " + std::to_string(objectId) + " reuses the class of object " +
                              std::to_string(metadataId) + ", which no earlier class record describes");
            }
            info = it->second;
        } else {
            NrbfClassInfo fresh;
            if (!ReadClassMetadata(record, objectId, fresh)) return false;
            info = std::make_shared<const NrbfClassInfo>(std::move(fresh));
        }
        if (!TakeObject() || !TakeValues(info->members.size())) return false;
        NrbfClass* object = graph_.NewClass(info, nested);
        if (!Register(objectId, object)) return false;
        // Only a record that carries metadata may lend it to a later ClassWithId.
        if (record != NrbfRecordType::ClassWithId) metadata_.emplace(objectId, info);
        // Primitive members are raw bytes without a record type in front, read by their declared
        // type; others come as records of their own.
        for (std::size_t i = 0; i < info->members.size(); ++i) {
            const NrbfTypeInfo& type = info->members[i].type;
            if (type.binaryType == NrbfBinaryType::Primitive) {
                NrbfPrimitive value;
                if (!ReadPrimitive(type.primitiveType, value)) return false;
                object->SetValue(i, std::move(value));
            } else {
                // A member stands for one value, so covered has no use here; slotsLeft 0 makes
                // ReadValueRecord refuse null runs.
                std::size_t covered = 0;
                if (!ReadValueRecord(Slot{object, nullptr, i}, /*slotsLeft=*/0, covered)) return false;
            }
        }
        out = object;
        return true;
    }

    bool ReadString(const NrbfString*& out) {
        std::int32_t id = 0;
        std::string value;
        if (!ReadI32(id, "a string record") || !ReadLengthPrefixedString(value, "a string") || !TakeObject())
            return false;
        out = graph_.NewString(std::move(value));
        return Register(id, out);
    }

    // Handles two layouts: BinaryArray spells out kind, rank, lengths, lower bounds if the kind
    // has them, and item type, while the ArraySingle records give one length and at most a
    // primitive type. Both end in the same checks and item loops.
    bool ReadArray(NrbfRecordType record, NrbfArray*& out) {
        std::int32_t id = 0;
        NrbfArrayKind kind = NrbfArrayKind::Single;
        NrbfTypeInfo itemType;
        std::vector<std::int32_t> lengths;
        std::vector<std::int32_t> lowerBounds;
        if (!ReadI32(id, "an array record")) return false;
        if (record == NrbfRecordType::BinaryArray) {
            std::uint8_t kindByte = 0;
            std::int32_t rank = 0;
            if (!ReadU8(kindByte, "an array record")) return false;
            if (!IsValidArrayKind(kindByte))
                return Failed("array kind " + std::to_string(kindByte) + " is not defined");
            kind = static_cast<NrbfArrayKind>(kindByte);
            if (!ReadI32(rank, "an array record")) return false;
            const bool singleRank = kind != NrbfArrayKind::Rectangular && kind != NrbfArrayKind::RectangularOffset;
            if (rank < 1 || rank > kMaxRank || (singleRank && rank != 1)) {
                return Failed("an array of kind " + std::to_string(kindByte) + " cannot have rank " +
                              std::to_string(rank));
            }
            lengths.resize(static_cast<std::size_t>(rank));
            for (auto& length : lengths) {
                if (!ReadCount(length, "an array length")) return false;
            }
            if (HasLowerBounds(kind)) {
                lowerBounds.resize(static_cast<std::size_t>(rank));
                for (std::size_t d = 0; d < lowerBounds.size(); ++d) {
                    if (!ReadI32(lowerBounds[d], "an array's lower bound")) return false;
                    // Computed in 64 bits, as the sum can pass the Int32 range. A lower bound of
                    // 2147483647 with length 1 is accepted; length 2 would put the last index at
                    // 2147483648.
                    if (static_cast<std::int64_t>(lowerBounds[d]) + lengths[d] - 1 >
                        std::numeric_limits<std::int32_t>::max()) {
                        return Failed("an array's index range passes 2^31");
                    }
                }
            }
            NrbfBinaryType binaryType{};
            if (!ReadBinaryType(binaryType) || !ReadTypeExtra(binaryType, itemType)) return false;
        } else {
            std::int32_t length = 0;
            if (!ReadCount(length, "an array length")) return false;
            lengths.push_back(length);
            if (record == NrbfRecordType::ArraySinglePrimitive) {
                itemType.binaryType = NrbfBinaryType::Primitive;
                if (!ReadPrimitiveType(itemType.primitiveType, "an array's item type")) return false;
            } else {
                itemType =
                    record == NrbfRecordType::ArraySingleString ? NrbfTypeInfo::String() : NrbfTypeInfo::Object();
            }
        }
        const auto count = NrbfArray::ItemCount(lengths);
        if (!count) return Failed("an array's dimensions multiply past 2^31 items");
        // Primitive items take up bytes one by one, so the remaining data bounds their number: 100
        // bytes hold at most 25 Int32 values. Dividing avoids an overflow that a multiplication
        // could bring.
        if (itemType.binaryType == NrbfBinaryType::Primitive &&
            *count > remaining() / NrbfPrimitive::MinEncodedSize(itemType.primitiveType)) {
            return Failed("an array of " + std::to_string(*count) + " " +
                          std::string(ToString(itemType.primitiveType)) + " values runs past the end of the data");
        }
        // For other item types a few bytes can stand for many nulls, so the byte count sets no
        // bound and the value budget has to.
        if (!TakeObject() || !TakeValues(*count)) return false;
        NrbfArray* array = graph_.NewArray(kind, std::move(itemType), std::move(lengths), std::move(lowerBounds));
        if (!Register(id, array)) return false;
        const NrbfTypeInfo& items = array->itemType();
        if (items.binaryType == NrbfBinaryType::Primitive) {
            for (std::size_t i = 0; i < *count; ++i) {
                NrbfPrimitive value;
                if (!ReadPrimitive(items.primitiveType, value)) return false;
                array->SetItem(i, std::move(value));
            }
        } else {
            // Moves on by what a record covered: with 10 items, a string, a run of 8 nulls and a
            // reference take i through 1, 9 and 10. covered is at least 1, since empty runs are
            // refused, so the loop ends.
            for (std::size_t i = 0; i < *count;) {
                std::size_t covered = 0;
                if (!ReadValueRecord(Slot{nullptr, array, i}, *count - i, covered)) return false;
                i += covered;
            }
        }
        out = array;
        return true;
    }

    // One record standing for a member value or array item. slotsLeft is 0 for a class member (where null
    // runs may not appear) and the number of items still to come for an array.
    bool ReadValueRecord(const Slot& slot, std::size_t slotsLeft, std::size_t& covered) {
        covered = 1;
        std::uint8_t type = 0;
        for (;;) {
            if (!ReadU8(type, "a member value")) return false;
            // A nested value type's members may cite a library no record has cited yet.
            if (type != static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) break;
            if (!ReadLibrary()) return false;
        }
        const auto record = static_cast<NrbfRecordType>(type);
        switch (record) {
            // Nothing is assigned for nulls; the slot stays as its owner was created.
            case NrbfRecordType::ObjectNull:
                return true;
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                if (slotsLeft == 0) return Failed("a run of nulls stands for a class member");
                std::size_t count = 0;
                if (record == NrbfRecordType::ObjectNullMultiple256) {
                    std::uint8_t n = 0;
                    if (!ReadU8(n, "a run of nulls")) return false;
                    count = n;
                } else {
                    std::int32_t n = 0;
                    if (!ReadCount(n, "a run of nulls")) return false;
                    count = static_cast<std::size_t>(n);
                }
                if (count == 0) return Failed("a run of nulls is empty");
                if (count > slotsLeft) {
                    return Failed("a run of " + std::to_string(count) + " nulls is longer than the " +
                                  std::to_string(slotsLeft) + " items left in its array");
                }
                covered = count;
                return true;
            }
            case NrbfRecordType::MemberReference: {
                std::int32_t id = 0;
                if (!ReadI32(id, "a reference")) return false;
                if (id == 0) return Failed("a reference to object id 0");
                // The target may come later in the stream, so the slot is noted and left unfilled.
                // pos_ - 5 is the start of this record: one type byte and four id bytes back, so
                // 105 gives 100.
                fixups_.push_back(Fixup{slot, id, pos_ - 5});
                return true;
            }
            case NrbfRecordType::BinaryObjectString: {
                const NrbfString* s = nullptr;
                if (!ReadString(s)) return false;
                slot.Assign(s);
                return true;
            }
            case NrbfRecordType::MemberPrimitiveTyped: {
                NrbfPrimitiveType primitiveType{};
                NrbfPrimitive value;
                if (!ReadPrimitiveType(primitiveType, "a boxed primitive's type") ||
                    !ReadPrimitive(primitiveType, value)) {
                    return false;
                }
                slot.Assign(std::move(value));
                return true;
            }
            default:
                break;
        }
        if (IsClassRecord(type) || IsArrayRecord(type)) {
            // Each level is a round of recursion on the call stack, which this limit bounds. With
            // a limit of 2, an object at top level may hold a record that holds a record; a third
            // level is refused.
            if (depth_ >= options_.maxNestingDepth) {
                return Failed("records nest deeper than " + std::to_string(options_.maxNestingDepth) + " levels");
            }
            ++depth_;
            bool ok = false;
            if (IsClassRecord(type)) {
                NrbfClass* object = nullptr;
                // An inline class instance is marked as a value type; an inline array isn't and
                // may be the target of a reference.
                ok = ReadClass(record, /*nested=*/true, object);
                if (ok) slot.Assign(object);
            } else {
                NrbfArray* array = nullptr;
                ok = ReadArray(record, array);
                if (ok) slot.Assign(array);
            }
            --depth_;
            return ok;
        }
        return RefuseRecord(type, "for a member value or array item");
    }

    // ---- after the last record

    bool ResolveReferences() {
        // Runs after the end record, when objects_ is complete, so forward and backward references
        // are treated alike. Slots with the same id receive the same object pointer.
        for (const Fixup& fixup : fixups_) {
            const auto it = objects_.find(fixup.id);
            if (it == objects_.end()) {
                pos_ = fixup.offset;
                return Failed("a reference to object " + std::to_string(fixup.id) + ", which the stream never defines");
            }
            // The platform never refers to a value type written inline; allowing it would let a few bytes
            // stand for a struct copied at every use.
            if (it->second->kind() == NrbfObjectKind::Class &&
                static_cast<const NrbfClass*>(it->second)->isValueType()) {
                pos_ = fixup.offset;
                return Failed("a reference to object " + std::to_string(fixup.id) + ", a value written inline");
            }
            fixup.slot.Assign(it->second);
        }
        return true;
    }

    // Returns nullptr for a string, which CheckGraph treats as an object without children.
    static const std::vector<NrbfValue>* Children(const NrbfObject* object) {
        switch (object->kind()) {
            case NrbfObjectKind::Class:
                return &static_cast<const NrbfClass*>(object)->values();
            case NrbfObjectKind::Array:
                return &static_cast<const NrbfArray*>(object)->items();
            case NrbfObjectKind::String:
                break;
        }
        return nullptr;
    }

    // Walks the graph without recursion: refuses reference cycles (unless allowed) and chains longer than the
    // limit, so that code walking a graph it was given can recurse safely.
    bool CheckGraph(const NrbfObject* root) {
        // Marks an object whose children are still being walked; finished objects hold a depth of
        // 1 or more, so the values cannot clash.
        constexpr int kOnPath = -1;
        // One step of the path from the root: next is the child to visit when the walk returns
        // here, and deepestChild the greatest finished depth below it so far.
        struct Frame {
            const NrbfObject* object;
            const std::vector<NrbfValue>* children;
            std::size_t next;
            int deepestChild;
        };
        // A limit of 0 or less counts as 1, as a negative one would turn into a huge size_t.
        const auto maxDepth = static_cast<std::size_t>(std::max(options_.maxGraphDepth, 1));
        std::unordered_map<const NrbfObject*, int> depth;
        std::vector<Frame> path;
        depth[root] = kOnPath;
        path.push_back(Frame{root, Children(root), 0, 0});
        while (!path.empty()) {
            // push_back below may move the frames and leave this reference dangling, so nothing
            // may touch top after it in the same round.
            Frame& top = path.back();
            if (top.children != nullptr && top.next < top.children->size()) {
                const NrbfObject* child = (*top.children)[top.next++].AsObject();
                if (child == nullptr || child->kind() == NrbfObjectKind::String) continue;
                const auto it = depth.find(child);
                if (it == depth.end()) {
                    if (path.size() >= maxDepth) return GraphTooDeep();
                    depth[child] = kOnPath;
                    path.push_back(Frame{child, Children(child), 0, 0});
                } else if (it->second == kOnPath) {
                    // An allowed cycle is cut at this edge, which adds nothing to the depth.
                    if (!options_.allowCycles)
                        return Failed("an object refers back to an object that holds it (a reference cycle)");
                } else {
                    // A finished object is reused, not walked again, so a much-shared object costs
                    // one visit however many paths lead to it.
                    top.deepestChild = std::max(top.deepestChild, it->second);
                }
                continue;
            }
            const int own = top.deepestChild + 1;
            // The path length alone misses chains through reused objects. Say root R holds S and
            // P, S holds T, and P leads through Q to S. With a limit of 4 the path stays at 3, yet
            // the depths T 1, S 2, Q 3, P 4 and R 5 give it away.
            if (static_cast<std::size_t>(own) > maxDepth) return GraphTooDeep();
            depth[top.object] = own;
            path.pop_back();
            if (!path.empty()) path.back().deepestChild = std::max(path.back().deepestChild, own);
        }
        return true;
    }

    bool GraphTooDeep() {
        return Failed("references chain deeper than " + std::to_string(options_.maxGraphDepth) + " objects");
    }

    // A reference waiting for its target: where to store it, the id sought and the byte where its
    // record began, for error messages.
    struct Fixup {
        Slot slot;
        std::int32_t id;
        std::size_t offset;
    };

    // Borrowed from the caller, who has to keep the bytes alive while the parser runs; strings are
    // copied out of it.
    std::span<const std::uint8_t> data_;
    bool clipped_;
    // A reference, so the options must outlive the parser.
    const NrbfReadOptions& options_;
    std::size_t pos_ = 0;
    std::string error_;

    NrbfGraph graph_;
    std::int32_t rootId_ = 0;
    // Points to objects that graph_ owns; the lookup by stream id ends with the parser.
    std::unordered_map<std::int32_t, const NrbfObject*> objects_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record carried the description; ClassWithId records
    // share the same pointer.
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassInfo>> metadata_;
    std::vector<Fixup> fixups_;
    std::size_t objectsLeft_;
    std::size_t valuesLeft_;
    // Counts nested records, not references; CheckGraph covers the depth that references add.
    int depth_ = 0;
};

}  // namespace

// Each call gets its own parser, so reads don't affect one another. The graph holds copies of the
// text and values, so the bytes can be released once this returns.
Result<NrbfGraph> NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options) {
    Parser parser(bytes, options);
    return parser.Run();
}

}  // namespace bw
