// Between JSON values and their text, by way of cJSON.
#include <cjson/cJSON.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <memory>

#include "base/Log.h"
#include "mirel/MRBuffer.h"
#include "mirel/MRJson.h"

namespace mirel {
namespace {

using CJsonTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

/// Saved files and the host expect six fraction digits, which cJSON's own spelling does not give.
cJSON* NumberItem(double number) {
    // JSON has no spelling for infinity or NaN, so both are written as null.
    if (!std::isfinite(number)) return cJSON_CreateNull();

    // The longest fixed spelling is a sign and 309 digits, and the buffer has 312 bytes.
    // `to_chars` writes no terminator, so `end` keeps the last byte out of its reach and the
    // zeroed array ends the text.
    char text[DBL_MAX_10_EXP + 4] = {};
    char* const end = std::end(text) - 1;
    const double whole = std::trunc(number);
    // Whole numbers get no fraction, so 3.0 becomes 3, and a large one is spelled out digit by
    // digit instead of with an exponent.
    if (std::abs(number - whole) <= DBL_EPSILON) {
        std::to_chars(text, end, whole == 0 ? 0.0 : whole, std::chars_format::fixed, 0);  // never "-0"
    } else {
        // Six digits follow the point in both forms: 0.5 gives 0.500000, while 1234567890.5 is
        // above 1e9 and gives 1.234568e+09.
        const bool extreme = std::abs(number) < 1e-6 || std::abs(number) > 1e9;
        std::to_chars(text, end, number, extreme ? std::chars_format::scientific : std::chars_format::fixed, 6);
    }
    return cJSON_CreateRaw(text);
}

/// Null for a value without a text form, which cJSON's add calls pass over.
cJSON* MRJson2CJson(const MRJson& value) {
    // Builds the tree depth first. Each add call hands the child to its parent, so the caller has
    // only the root to delete.
    switch (value.getType()) {
        case kMRJsonFalse: return cJSON_CreateFalse();
        case kMRJsonTrue: return cJSON_CreateTrue();
        case kMRJsonNull: return cJSON_CreateNull();
        case kMRJsonNumber: return NumberItem(value.GetDouble());
        case kMRJsonString: return cJSON_CreateString(value.GetString().c_str());
        case kMRJsonArray: {
            cJSON* array = cJSON_CreateArray();
            for (const MRJson* element : value.Elements()) cJSON_AddItemToArray(array, MRJson2CJson(*element));
            return array;
        }
        case kMRJsonObject: {
            cJSON* object = cJSON_CreateObject();
            for (const auto& [key, member] : value.Members()) {
                cJSON_AddItemToObject(object, key.c_str(), MRJson2CJson(*member));
            }
            return object;
        }
        case kMRJsonEngineObject: break;
    }
    // Inside an array or object the value is dropped after this log line: the number 1 followed by
    // an engine object prints as [1].
    LogError("kMRJsonEngineObject can not be serialzed");
    return nullptr;
}

// Recursively builds values that share nothing with the cJSON tree, which the caller may then
// delete. What matches no test, such as a JSON null, ends as `json_null`.
MRJson* CJson2MRJson(const cJSON* item) {
    if (cJSON_IsNumber(item)) return MRJson::NewNumber(item->valuedouble);
    if (cJSON_IsString(item)) return MRJson::NewString(item->valuestring);
    if (cJSON_IsBool(item)) return cJSON_IsTrue(item) ? MRJson::json_true : MRJson::json_false;
    if (cJSON_IsArray(item)) {
        MRJson* array = MRJson::NewArray();
        for (const cJSON* child = item->child; child; child = child->next) array->Append(CJson2MRJson(child));
        return array;
    }
    if (cJSON_IsObject(item)) {
        MRJson* object = MRJson::NewObject();
        for (const cJSON* child = item->child; child; child = child->next) {
            object->Set(child->string, CJson2MRJson(child));
        }
        return object;
    }
    return MRJson::json_null;
}

/// cJSON reads numbers with the thread's locale, and a Java host adopts the user's.
CJsonTree ParseInPlainLocale(const std::string& text) {
    // The locale is created once and kept. `uselocale` switches the calling thread alone, and the
    // previous locale must be put back before returning, or later formatting on this thread would
    // change.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(plain);
    CJsonTree tree(cJSON_Parse(text.c_str()), cJSON_Delete);
    uselocale(previous);
    return tree;
}

}  // namespace

std::string MRJson::ToString() const {
    const CJsonTree tree(MRJson2CJson(*this), cJSON_Delete);
    // The printed text is cJSON's allocation and goes back through `cJSON_free`. Printing a null
    // tree gives null, hence the empty string for a lone engine object.
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree.get()), cJSON_free);
    return text ? text.get() : "";
}

MRBuffer* MRJson::Encode() const { return MRBuffer::New(ToString()); }

MRJson* MRJson::Decode(const std::string& text) {
    // The text "null" parses to a tree and gives `json_null`; a null pointer therefore means
    // failure alone.
    if (const CJsonTree tree = ParseInPlainLocale(text)) return CJson2MRJson(tree.get());
    LogError("cJSON Parse Error: %.512s", text.c_str());
    return nullptr;
}

MRJson* MRJson::Decode(const MRBuffer* buffer) { return buffer ? Decode(buffer->getText()) : nullptr; }

}  // namespace mirel
