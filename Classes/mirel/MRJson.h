#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Prelude.h"

namespace mirel {

template <class T>
class MRArray;
template <class K, class V>
class MRDictionary;

enum _MRJsonType : std::int32_t {
    kMRJsonFalse,
    kMRJsonTrue,
    kMRJsonNull,
    kMRJsonNumber,
    kMRJsonString,
    kMRJsonArray,
    kMRJsonObject,
    kMRJsonEngineObject,  ///< any engine object, carried along; it has no text form
};

/// A JSON value. What the factories, `Decode` and the copies give is autoreleased; arrays and objects hold their
/// contents and never hold a null pointer.
///
/// Asking a value for what its kind does not have is logged and gives the neutral answer: 0, "", null, an empty range,
/// no change. A number beyond the range of the type asked for gives the nearest one.
class MRJson : public Object {
public:
    using ElementList = std::vector<Retained<MRJson>>;
    using MemberMap = std::map<std::string, Retained<MRJson>>;

    /// The values that parsing and copying hand out. They live as long as the process.
    static MRJson* const json_false;
    static MRJson* const json_true;
    static MRJson* const json_null;

    explicit MRJson(_MRJsonType type);
    ~MRJson() override { Reset(); }

    /// An empty value of the kind.
    static MRJson* New(_MRJsonType type);
    static MRJson* NewArray() { return New(kMRJsonArray); }
    static MRJson* NewObject() { return New(kMRJsonObject); }
    static MRJson* NewNumber(double number);
    static MRJson* NewString(const std::string& text);
    static MRJson* NewWrappedObject(Object* object);

    /// An array of any mix of numbers, texts and values: `MRJson::ArrayOf(1, "two")->ToString()` is [1,"two"].
    template <class... Items>
    static MRJson* ArrayOf(const Items&... items) {
        MRJson* array = NewArray();
        (array->Append(ValueOf(items)), ...);
        return array;
    }
    static MRJson* NewArrayWithDouble(double a) { return ArrayOf(a); }
    static MRJson* NewArrayWithDouble(double a, double b) { return ArrayOf(a, b); }
    static MRJson* NewArrayWithDouble(double a, double b, double c) { return ArrayOf(a, b, c); }
    static MRJson* NewArray(long long a) { return ArrayOf(a); }
    static MRJson* NewArray(long long a, long long b) { return ArrayOf(a, b); }
    static MRJson* NewArray(long long a, long long b, long long c) { return ArrayOf(a, b, c); }
    /// From numbers or texts.
    template <class Item>
    static MRJson* NewArray(const std::vector<Item>& items) {
        MRJson* array = NewArray();
        for (const Item& item : items) array->Append(ValueOf(item));
        return array;
    }
    static MRJson* NewObject(const std::map<std::string, std::string>& members);
    static MRJson* NewObject(const std::string& key, const std::string& value);
    static MRJson* NewObject(const std::string& key1, const std::string& value1, const std::string& key2,
                             const std::string& value2);

    // Reading.

    _MRJsonType getType() const { return type_; }
    bool isNumber() const { return type_ == kMRJsonNumber; }
    bool isString() const { return type_ == kMRJsonString; }
    bool isArray() const { return type_ == kMRJsonArray; }
    bool isObject() const { return type_ == kMRJsonObject; }

    double GetDouble() const;
    float GetFloat32() const;
    /// The integer reads cut the fraction off.
    int GetInt32() const;
    long long GetInt64() const;
    long long GetInt() const { return GetInt64(); }
    std::string GetString() const;
    /// Null when the object is not a `T`.
    template <class T>
    T* GetWrappedObject() const {
        return Expect(kMRJsonEngineObject) ? dynamic_cast<T*>(held_.get()) : nullptr;
    }

    /// Null, without a log line, when there is no such member.
    MRJson* Get(const std::string& key) const;
    /// Null, and logged, outside the array.
    MRJson* Get(int index) const;
    /// How many elements or members there are.
    int Size() const;

    // These log a missing member.
    double GetDouble(const std::string& key) const;
    float GetFloat32(const std::string& key) const;
    int GetInt32(const std::string& key) const;
    long long GetInt64(const std::string& key) const;
    long long GetInt(const std::string& key) const { return GetInt64(key); }
    std::string GetString(const std::string& key) const;
    /// True only for the JSON false, not for 0 or "".
    bool IsFalse(const std::string& key) const;

    /// `for (MRJson* element : array->Elements())`
    const ElementList& Elements() const;
    /// `for (const auto& [key, value] : object->Members())`, by ascending key.
    const MemberMap& Members() const;
    ElementList::const_iterator BeginArray() const { return Elements().begin(); }
    ElementList::const_iterator EndArray() const { return Elements().end(); }
    MemberMap::const_iterator BeginObject() const { return Members().begin(); }
    MemberMap::const_iterator EndObject() const { return Members().end(); }

    std::vector<char> GetCharVector() const;
    std::vector<int> GetIntVector() const;
    std::vector<long long> GetInt64Vector() const;
    std::vector<std::string> ConvertToStringVector() const;
    std::map<std::string, int> GetIntMap() const;
    std::map<std::string, long long> GetInt64Map() const;
    std::map<std::string, std::string> ConvertToStringMap() const;

    // Changing. Those that are given a value return it.

    MRJson* Append(MRJson* value);
    MRJson* Insert(int index, MRJson* value);
    void Remove(int index);
    MRJson* Set(const std::string& key, MRJson* value);
    void SetNumber(const std::string& key, double number) { Set(key, NewNumber(number)); }
    void SetString(const std::string& key, const std::string& text) { Set(key, NewString(text)); }

    /// One level deep: the copy of an array or object shares the contents.
    MRJson* Copy() const;
    MRJson* DeepCopy() const;

    // Text.

    /// The compact text. It touches no reference count, so any thread may print a value that none is changing.
    std::string ToString() const;
    MRBuffer* Encode() const;
    /// Null, and logged, when the text is not JSON.
    static MRJson* Decode(const std::string& text);
    /// Null for a null buffer too.
    static MRJson* Decode(const MRBuffer* buffer);

private:
    using Array = MRArray<MRJson*>;
    using Dictionary = MRDictionary<std::string, MRJson*>;

    static MRJson* ValueOf(double number) { return NewNumber(number); }
    static MRJson* ValueOf(const std::string& text) { return NewString(text); }
    static MRJson* ValueOf(MRJson* value) { return value; }

    void Reset() { held_ = nullptr; }
    bool Expect(_MRJsonType type) const;
    const MRJson* Require(const std::string& key) const;
    Array* AsArray() const;
    Dictionary* AsDictionary() const;
    MRJson* CopyWith(MRJson* (*copyContent)(MRJson*)) const;

    _MRJsonType type_;
    double number_ = 0;
    std::string text_;
    Retained<Object> held_;  ///< the array, the dictionary or the wrapped object
};

}  // namespace mirel
