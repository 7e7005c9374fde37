#pragma once

#include <cstddef>
#include <string>

#include "Prelude.h"

/// The table of the package that is named "*.js" and stored enciphered as "*.jscry". Null when it is missing or
/// damaged.
MRJson* gGetJSFile(const std::string& path);

/// The same from the bytes of such a file.
MRJson* gGetJSFileWithDes(const char* data, std::size_t size);
