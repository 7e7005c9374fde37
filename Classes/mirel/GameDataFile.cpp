/*
 * Loads a JSON table from the package by reading its enciphered file, deciphering the bytes and
 * decoding the text.
 */
#include "mirel/GameDataFile.h"

#include "BuildSettings.h"
#include "base/Log.h"
#include "mirel/MRJson.h"
#include "mirel/cipher/DataFileCipher.h"
#include "platform/Files.h"

MRJson* gGetJSFile(const std::string& path) {
    // Cuts at the first ".js": "fish.js" becomes "fish.jscry", and "fish.jscry" stays itself. A
    // name without it is read unchanged.
    const std::size_t suffix = path.find(".js");
    const std::string name = suffix == std::string::npos ? path : path.substr(0, suffix) + ".jscry";
    if (const auto bytes = files::Read(name)) return gGetJSFileWithDes(bytes->data(), bytes->size());
    ReportMissing("table", name);
    return nullptr;
}

MRJson* gGetJSFileWithDes(const char* data, std::size_t size) {
    if (!data) return nullptr;
    const auto text = DecipherDataFile({data, size}, build_settings::kDataFileKey);
    return text ? MRJson::Decode(*text) : nullptr;
}
