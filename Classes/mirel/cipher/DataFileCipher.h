// The ".jscry" form of the game-data files: the plain length, the enciphered length, and the text under single DES
// with chaining. The key has 8 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string EncipherDataFile(std::string_view text, std::string_view key);

/// Nothing when the stored lengths cannot be right.
std::optional<std::string> DecipherDataFile(std::string_view file, std::string_view key);
