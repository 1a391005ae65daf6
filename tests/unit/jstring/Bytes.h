// Test helper: a string literal as bytes, keeping embedded NULs.
#pragma once

#include <cstddef>
#include <string>

template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}
