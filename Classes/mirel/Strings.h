// Building and taking apart byte strings. A "character" here is one byte, and a count or limit of 0 means none.
#pragma once

#include <string>
#include <vector>

namespace mirel {

[[gnu::format(printf, 1, 2)]] std::string mrFormat(const char* format, ...);

/// Always gives at least one piece. An empty separator splits at runs of blanks, tabs and line feeds.
std::vector<std::string> mrSplit(const std::string& text, const std::string& separator, unsigned maxSplits = 0);

/// Joins the C strings that follow, up to a null pointer.
[[gnu::sentinel]] std::string mrJoin(const char* separator, ...);
/// Joins the pieces from `begin` up to `end` (0 is the last). Every piece but the vector's first is preceded by the
/// separator, so a later slice starts with one.
std::string mrJoin(const char* separator, const std::vector<std::string>& pieces, unsigned begin = 0, unsigned end = 0);

/// Empty `chars` stands for blank, carriage return, tab and line feed.
std::string mrStrip(const std::string& text, const std::string& chars = {});
std::string mrLeftStrip(const std::string& text, const std::string& chars = {});
std::string mrRightStrip(const std::string& text, const std::string& chars = {});

void mrReplace(std::string& text, char from, char to, unsigned count = 0);
/// What was put in is not searched again. An empty `from` changes nothing.
void mrReplace(std::string& text, const std::string& from, const std::string& to, unsigned count = 0);

/// Only the ASCII letters change.
void mrToUpper(std::string& text);
void mrToLower(std::string& text);
std::string mrGetUpper(const std::string& text);
std::string mrGetLower(const std::string& text);

/// Fills up to `width` on the left.
std::string mrLeftJust(const std::string& text, unsigned width, char fill);
/// Fills up to `width` on the right.
std::string mrRightJust(const std::string& text, unsigned width, char fill);

int mrGetUTF8StringLength(const std::string& text);

/// The whole number that the text starts with, or the nearest int; 0 when it starts with none.
int mrToInt(const std::string& text);
/// The decimal number that the text starts with, whatever the locale; 0 when it starts with none.
double mrToDouble(const std::string& text);

/// Percent-encodes everything but letters, digits and "-._~", for a value in a URL or a form.
std::string mrUrlEncode(const std::string& text);

/// The bytes, with those that cannot be printed written as \xNN.
std::string mrRepr(const char* data, int length);
/// Two upper-case digits for each byte.
std::string mrHexString(const char* data, int length);
/// A dump of 16 bytes a line, in numbered blocks of 32.
std::string mrDebugHexString(const std::string& title, const char* data, int length);
std::string mrDebugHexString(const char* data, int length);
std::string mrDebugHexString(const unsigned char* data, int length);

}  // namespace mirel
