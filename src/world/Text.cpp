/*
 * Builds texts from numbers and printf-style formats. Format measures the result first and then
 * writes it into a std::string of exactly that size. Ordinal and CountText rely on std::to_string
 * and Format, and IntToString uses a string stream.
 */
#include "world/Text.h"

#include <cstdarg>
#include <cstdio>
#include <sstream>

namespace ravel {

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // With a null buffer, vsnprintf only returns the length. The first pass uses up args, so the
    // copy serves the second.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    // A length of zero, or a negative result on an encoding error, gives an empty string.
    if (length > 0) {
        // One extra byte leaves room for the terminating zero that vsnprintf writes, and it is
        // trimmed afterwards.
        out.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return out;
}

std::string Ordinal(int n) {
    // Endings of 11 to 13 take "th": 112 gives "112th", while 102 gives "102nd".
    const int tens = n % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : n % 10 == 1            ? "st"
                         : n % 10 == 2            ? "nd"
                         : n % 10 == 3            ? "rd"
                                                  : "th";
    return std::to_string(n) + suffix;
}

std::string CountText(int n, const char* word) {
    // Only exactly 1 is singular, so 0 and -1 take the plural.
    return Format("%d %s%s", n, word, n == 1 ? "" : "s");
}

std::string IntToString(int value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace ravel
