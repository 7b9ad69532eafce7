// A figure as bench/pool_seasons.sh pools it over many runs:
// "name=value (a of b)", the name after the prefix.
#pragma once

#include <cstdio>
#include <string>

namespace ravel {

// a in a hundred of b.
inline void PrintShare(const std::string& prefix, const char* name, long long a, long long b) {
    std::printf("%s%s=%.1f (%lld of %lld)\n", prefix.c_str(), name, b > 0 ? 100.0 * a / b : 0.0, a, b);
}

// a for each of b.
inline void PrintRatio(const std::string& prefix, const char* name, long long a, long long b) {
    std::printf("%s%s=%.2f (%lld of %lld)\n", prefix.c_str(), name, b > 0 ? static_cast<double>(a) / b : 0.0,
                a, b);
}

}  // namespace ravel
