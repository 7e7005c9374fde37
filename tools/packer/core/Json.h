#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct cJSON;

namespace packer {

/// A read-only JSON value that keeps its document alive. A missing member is an absent value, which converts to
/// false and has no items; asking any value for a type it does not have throws an Error that names it.
class Json {
public:
    Json() = default;
    static Json Parse(const std::string& text);

    explicit operator bool() const { return node_ != nullptr; }
    bool isNumber() const;
    bool isText() const;
    bool isList() const;

    Json operator[](const std::string& key) const;
    /// The items of a list or the members of an object.
    std::vector<Json> Items() const;
    std::string Key() const;

    double Number() const;
    double Number(double fallback) const { return node_ ? Number() : fallback; }
    bool Flag(bool fallback) const;
    /// Numbers are spelt out.
    std::string Text() const;
    std::string Text(const std::string& fallback) const { return node_ ? Text() : fallback; }
    /// A list of numbers, which must be `count` long unless that is 0.
    std::vector<double> Numbers(size_t count = 0) const;
    /// The index of this text among `choices`; 0 when absent.
    size_t Choice(const std::vector<std::string>& choices) const;

    /// Rejects misspelt keys, which would otherwise be ignored.
    void AllowOnly(const std::vector<std::string>& keys) const;
    /// This object with the members of `other` laid over it; members that are objects in both are merged in turn.
    Json Merged(const Json& other) const;
    Json Without(const std::vector<std::string>& keys) const;
    /// If this object has the member `key`, it is laid over the member of `models` named there.
    Json BasedOn(const std::string& key, const Json& models) const;
    std::string Print() const;

private:
    Json(std::shared_ptr<cJSON> document, const cJSON* node, std::string key)
        : document_(std::move(document)), node_(node), key_(std::move(key)) {}
    static Json Adopt(cJSON* document);
    void Expect(bool condition, const std::string& what) const;

    std::shared_ptr<cJSON> document_;
    const cJSON* node_ = nullptr;
    std::string key_;
};

}  // namespace packer
