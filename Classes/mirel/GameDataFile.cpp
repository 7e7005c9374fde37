#include "mirel/GameDataFile.h"

#include "BuildSettings.h"
#include "mirel/MRJson.h"
#include "mirel/cipher/DataFileCipher.h"
#include "platform/Files.h"

MRJson* gGetJSFile(const std::string& path) {
    const std::size_t suffix = path.find(".js");
    const auto bytes = files::Read(suffix == std::string::npos ? path : path.substr(0, suffix) + ".jscry");
    return bytes ? gGetJSFileWithDes(bytes->data(), bytes->size()) : nullptr;
}

MRJson* gGetJSFileWithDes(const char* data, std::size_t size) {
    if (!data) return nullptr;
    const auto text = DecipherDataFile({data, size}, build_settings::kDataFileKey);
    return text ? MRJson::Decode(*text) : nullptr;
}
