#include "core/Json.h"

#include <cjson/cJSON.h>

#include <algorithm>

#include "core/Error.h"

namespace packer {
namespace {

void MergeInto(cJSON* target, const cJSON* source) {
    for (const cJSON* member = source->child; member; member = member->next) {
        cJSON* old = cJSON_GetObjectItemCaseSensitive(target, member->string);
        if (cJSON_IsObject(old) && cJSON_IsObject(member)) {
            MergeInto(old, member);
        } else {
            cJSON_DeleteItemFromObjectCaseSensitive(target, member->string);
            cJSON_AddItemToObject(target, member->string, cJSON_Duplicate(member, true));
        }
    }
}

}  // namespace

Json Json::Adopt(cJSON* document) { return {std::shared_ptr<cJSON>(document, cJSON_Delete), document, ""}; }

Json Json::Parse(const std::string& text) {
    const char* end = text.c_str();
    cJSON* document = cJSON_ParseWithOpts(text.c_str(), &end, true);
    if (!document) throw Error("bad JSON in line " + std::to_string(1 + std::count(text.c_str(), end, '\n')));
    return Adopt(document);
}

bool Json::isNumber() const { return cJSON_IsNumber(node_); }
bool Json::isText() const { return cJSON_IsString(node_); }
bool Json::isList() const { return cJSON_IsArray(node_); }

void Json::Expect(bool condition, const std::string& what) const {
    if (!condition) throw Error(Quoted(key_) + " must be " + what);
}

Json Json::operator[](const std::string& key) const {
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(node_, key.c_str());
    return {document_, cJSON_IsNull(member) ? nullptr : member, key};
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!node_) return items;
    Expect(isList() || cJSON_IsObject(node_), "a list or an object");
    for (const cJSON* item = node_->child; item; item = item->next) {
        items.push_back({document_, item, item->string ? item->string : key_});
    }
    return items;
}

std::string Json::Key() const { return key_; }

double Json::Number() const {
    Expect(isNumber(), "a number");
    return node_->valuedouble;
}

bool Json::Flag(bool fallback) const {
    if (!node_) return fallback;
    Expect(cJSON_IsBool(node_), "true or false");
    return cJSON_IsTrue(node_);
}

std::string Json::Text() const {
    if (isNumber()) return Print();
    Expect(isText(), "a text");
    return node_->valuestring;
}

std::vector<double> Json::Numbers(size_t count) const {
    Expect(isList() && node_->child, "a list of numbers");
    std::vector<double> numbers;
    for (const Json& item : Items()) numbers.push_back(item.Number());
    Expect(count == 0 || numbers.size() == count, "a list of " + std::to_string(count) + " numbers");
    return numbers;
}

size_t Json::Choice(const std::vector<std::string>& choices) const {
    if (!node_) return 0;
    const auto found = std::find(choices.begin(), choices.end(), Text());
    if (found == choices.end()) throw Error(Quoted(key_) + " cannot be " + Quoted(Text()));
    return found - choices.begin();
}

void Json::AllowOnly(const std::vector<std::string>& keys) const {
    Expect(cJSON_IsObject(node_), "an object");
    for (const Json& member : Items()) {
        if (std::count(keys.begin(), keys.end(), member.key_) == 0) throw Error("unknown key " + Quoted(member.key_));
    }
}

Json Json::Merged(const Json& other) const {
    other.Expect(cJSON_IsObject(other.node_), "an object");
    cJSON* copy = node_ ? cJSON_Duplicate(node_, true) : cJSON_CreateObject();
    MergeInto(copy, other.node_);
    return Adopt(copy);
}

Json Json::Without(const std::vector<std::string>& keys) const {
    cJSON* copy = cJSON_Duplicate(node_, true);
    for (const std::string& key : keys) cJSON_DeleteItemFromObjectCaseSensitive(copy, key.c_str());
    return Adopt(copy);
}

Json Json::BasedOn(const std::string& key, const Json& models) const {
    if (!(*this)[key]) return *this;
    const std::string name = (*this)[key].Text();
    if (!models[name]) throw Error("there is no " + Quoted(name));
    return models[name].Merged(Without({key}));
}

std::string Json::Print() const {
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(node_), cJSON_free);
    return text ? text.get() : "null";
}

}  // namespace packer
