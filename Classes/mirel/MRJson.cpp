/*
 * Implements a reference-counted JSON value, one class for every kind. `type_` tells which field
 * counts: `number_`, `text_`, or `held_` for an array, a dictionary or a wrapped engine object.
 * Readers first check the kind through Expect, so a wrong one is logged and yields zero, an empty
 * result or null, and the caller goes on. Access by key and conversion to vectors and maps are
 * built on those same readers.
 */
#include "mirel/MRJson.h"

#include "base/Log.h"
#include "mirel/MRContainers.h"
#include "mirel/Nearest.h"

namespace mirel {
namespace {

/// Its one reference is never given back.
MRJson* NewShared(_MRJsonType type) {
    const auto value = CreateRetained<MRJson>(type);
    // The local holder gives up its reference on return; this second one keeps the value alive.
    value->Retain();
    return value;
}

// Runs one reader over the elements and casts each result. An element of the wrong kind is logged
// and still takes its place with a neutral value, so positions match those in the array.
template <class T, class Read>
std::vector<T> ToVector(const MRJson::ElementList& elements, Read (MRJson::*read)() const) {
    std::vector<T> items;
    items.reserve(elements.size());
    for (const MRJson* element : elements) items.push_back(static_cast<T>((element->*read)()));
    return items;
}

template <class T>
std::map<std::string, T> ToMap(const MRJson::MemberMap& members, T (MRJson::*read)() const) {
    std::map<std::string, T> items;
    for (const auto& [key, value] : members) items.emplace(key, (value.get()->*read)());
    return items;
}

/// A missing member reads as the neutral value.
template <class T>
T ReadMember(const MRJson* member, T (MRJson::*read)() const) {
    return member ? (member->*read)() : T{};
}

}  // namespace

MRJson* const MRJson::json_false = NewShared(kMRJsonFalse);
MRJson* const MRJson::json_true = NewShared(kMRJsonTrue);
MRJson* const MRJson::json_null = NewShared(kMRJsonNull);

// An array or object gets its container at once, so AsArray and AsDictionary give null only for a
// value of another kind.
MRJson::MRJson(_MRJsonType type) : type_(type) {
    if (isArray()) held_ = CreateRetained<Array>().get();
    if (isObject()) held_ = CreateRetained<Dictionary>().get();
}

MRJson* MRJson::New(_MRJsonType type) { return Create<MRJson>(type); }

MRJson* MRJson::NewNumber(double number) {
    MRJson* value = New(kMRJsonNumber);
    value->number_ = number;
    return value;
}

MRJson* MRJson::NewString(const std::string& text) {
    MRJson* value = New(kMRJsonString);
    value->text_ = text;
    return value;
}

MRJson* MRJson::NewWrappedObject(Object* object) {
    MRJson* value = New(kMRJsonEngineObject);
    value->held_ = object;
    return value;
}

MRJson* MRJson::NewObject(const std::map<std::string, std::string>& members) {
    MRJson* object = NewObject();
    for (const auto& [key, text] : members) object->SetString(key, text);
    return object;
}

MRJson* MRJson::NewObject(const std::string& key, const std::string& value) {
    MRJson* object = NewObject();
    object->SetString(key, value);
    return object;
}

MRJson* MRJson::NewObject(const std::string& key1, const std::string& value1, const std::string& key2,
                          const std::string& value2) {
    MRJson* object = NewObject(key1, value1);
    object->SetString(key2, value2);
    return object;
}

bool MRJson::Expect(_MRJsonType type) const {
    if (type_ == type) return true;
    // At most 64 bytes of the value are logged, which keeps a large document from filling the log.
    LogError("[json]type mismatch: %d should be %d %.64s", type_, type, ToString().c_str());
    LogError("json type mismatch");
    return false;
}

MRJson::Array* MRJson::AsArray() const { return Expect(kMRJsonArray) ? static_cast<Array*>(held_.get()) : nullptr; }

MRJson::Dictionary* MRJson::AsDictionary() const {
    return Expect(kMRJsonObject) ? static_cast<Dictionary*>(held_.get()) : nullptr;
}

double MRJson::GetDouble() const { return Expect(kMRJsonNumber) ? number_ : 0; }
float MRJson::GetFloat32() const { return Nearest<float>(GetDouble()); }
int MRJson::GetInt32() const { return Nearest<int>(GetDouble()); }
// The number has been held as a double, which represents all whole numbers exactly only up to
// 2^53.
long long MRJson::GetInt64() const { return Nearest<long long>(GetDouble()); }
std::string MRJson::GetString() const { return Expect(kMRJsonString) ? text_ : std::string(); }

const MRJson::ElementList& MRJson::Elements() const {
    // The function returns a reference, so a value of the wrong kind needs an empty list that
    // outlives the call. Loops over it simply do nothing.
    static const ElementList kNone;
    const Array* array = AsArray();
    return array ? array->getElements() : kNone;
}

const MRJson::MemberMap& MRJson::Members() const {
    static const MemberMap kNone;
    const Dictionary* dictionary = AsDictionary();
    return dictionary ? dictionary->getMembers() : kNone;
}

// Anything but an object is counted as an array, so asking a number or a string for its size logs
// a mismatch and gives 0.
int MRJson::Size() const { return static_cast<int>(isObject() ? Members().size() : Elements().size()); }

// A missing key gives null without a log line, which suits optional members. Require is the
// variant that reports it.
MRJson* MRJson::Get(const std::string& key) const {
    const MemberMap& members = Members();
    const auto found = members.find(key);
    return found == members.end() ? nullptr : found->second.get();
}

MRJson* MRJson::Get(int index) const {
    const Array* array = AsArray();
    if (!array) return nullptr;
    // The index becomes unsigned here, so -1 turns into a huge value and is caught as out of
    // bounds like any other.
    MRJson* element = array->At(index);
    if (!element) {
        LogError("[MRJson]index out of bounds:%d %.64s", index, ToString().c_str());
        LogError("json array index out of bounds");
    }
    return element;
}

const MRJson* MRJson::Require(const std::string& key) const {
    const MRJson* member = Get(key);
    if (!member) LogError("MRJson attribute \"%s\" not found in %s", key.c_str(), ToString().c_str());
    return member;
}

// The getters by key cover two failures. With {"a": "x"}, asking for the number "b" logs a missing
// attribute, while asking for "a" logs a type mismatch; both give 0.
double MRJson::GetDouble(const std::string& key) const { return ReadMember(Require(key), &MRJson::GetDouble); }
float MRJson::GetFloat32(const std::string& key) const { return ReadMember(Require(key), &MRJson::GetFloat32); }
int MRJson::GetInt32(const std::string& key) const { return ReadMember(Require(key), &MRJson::GetInt32); }
long long MRJson::GetInt64(const std::string& key) const { return ReadMember(Require(key), &MRJson::GetInt64); }
std::string MRJson::GetString(const std::string& key) const { return ReadMember(Require(key), &MRJson::GetString); }

// True only for a literal false. A member that is 0, null or missing does not count, and a missing
// one is logged.
bool MRJson::IsFalse(const std::string& key) const {
    const MRJson* member = Require(key);
    return member && member->type_ == kMRJsonFalse;
}

std::vector<char> MRJson::GetCharVector() const { return ToVector<char>(Elements(), &MRJson::GetInt); }
std::vector<int> MRJson::GetIntVector() const { return ToVector<int>(Elements(), &MRJson::GetInt); }
std::vector<long long> MRJson::GetInt64Vector() const { return ToVector<long long>(Elements(), &MRJson::GetInt); }
std::vector<std::string> MRJson::ConvertToStringVector() const {
    return ToVector<std::string>(Elements(), &MRJson::GetString);
}
// A member that is not a number is logged but keeps its key in the map, with the value 0.
std::map<std::string, int> MRJson::GetIntMap() const { return ToMap(Members(), &MRJson::GetInt32); }
std::map<std::string, long long> MRJson::GetInt64Map() const { return ToMap(Members(), &MRJson::GetInt64); }
std::map<std::string, std::string> MRJson::ConvertToStringMap() const { return ToMap(Members(), &MRJson::GetString); }

// Returns the value whether or not it was stored, so the result does not show that this is an
// array.
MRJson* MRJson::Append(MRJson* value) {
    if (Array* array = AsArray()) array->Append(value);
    return value;
}

MRJson* MRJson::Insert(int index, MRJson* value) {
    // A negative index becomes a huge unsigned one, so the value is logged as out of bounds and
    // appended at the end.
    if (Array* array = AsArray()) array->InsertAt(index, value);
    return value;
}

void MRJson::Remove(int index) {
    // The array's reference is given up, so an element that nobody else holds is destroyed. An
    // index beyond the end changes nothing.
    if (Array* array = AsArray()) array->RemoveAt(index, true);
}

MRJson* MRJson::Set(const std::string& key, MRJson* value) {
    // A null is logged but not stored, and whatever the key held before stays in place.
    if (!value) LogError("MRJson::Set(%s, NULL)", key.c_str());
    if (Dictionary* dictionary = AsDictionary()) dictionary->Set(key, value);
    return value;
}

// The new container holds the same child values, so a change inside a child shows in both the
// original and the copy.
MRJson* MRJson::Copy() const {
    return CopyWith([](MRJson* content) { return content; });
}

// Each child is copied by this same method, so nested arrays and objects become separate all the
// way down.
MRJson* MRJson::DeepCopy() const {
    return CopyWith([](MRJson* content) { return content->DeepCopy(); });
}

MRJson* MRJson::CopyWith(MRJson* (*copyContent)(MRJson*)) const {
    switch (type_) {
        // The three constants are shared, so their copy is the same object and not a new one.
        case kMRJsonFalse: return json_false;
        case kMRJsonTrue: return json_true;
        case kMRJsonNull: return json_null;
        case kMRJsonNumber: return NewNumber(number_);
        case kMRJsonString: return NewString(text_);
        // Even a deep copy refers to the same engine object; only the JSON value around it is new.
        case kMRJsonEngineObject: return NewWrappedObject(held_);
        case kMRJsonArray: {
            MRJson* copy = NewArray();
            for (MRJson* element : Elements()) copy->Append(copyContent(element));
            return copy;
        }
        case kMRJsonObject: {
            MRJson* copy = NewObject();
            for (const auto& [key, value] : Members()) copy->Set(key, copyContent(value));
            return copy;
        }
    }
    // Reached only if `type_` holds none of the kinds above.
    LogError("Oooooooops!");
    return nullptr;
}

}  // namespace mirel
