/*
 * Builds binary glTF files in memory for the loader tests. Glb wraps JSON and an optional binary
 * chunk in the container's headers, writing the lengths with Put32, and Append lays out typed
 * values for the binary chunk.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace RenderTest {

// Writes the least significant byte first, as the format wants, whatever the host's byte order.
inline void Put32(std::vector<std::uint8_t>& aBytes, std::uint32_t aValue)
{
    for (int i = 0; i < 4; ++i)
        aBytes.push_back(static_cast<std::uint8_t>(aValue >> (8 * i)));
}

// A binary glTF of the given JSON and binary chunk.
inline std::vector<std::uint8_t> Glb(std::string aJson, std::vector<std::uint8_t> aBinary = {})
{
    // Chunks must end on a 4-byte boundary, JSON filled up with spaces and binary data with zeros.
    // Padding comes first because the lengths below count it: a JSON of {} grows to 4 bytes, for a
    // total of 12 + 8 + 4 = 24.
    while (aJson.size() % 4 != 0)
        aJson += ' ';
    while (aBinary.size() % 4 != 0)
        aBinary.push_back(0);
    std::vector<std::uint8_t> bytes = {'g', 'l', 'T', 'F', 2, 0, 0, 0};
    Put32(bytes, static_cast<std::uint32_t>(12 + 8 + aJson.size() + (aBinary.empty() ? 0 : 8 + aBinary.size())));
    Put32(bytes, static_cast<std::uint32_t>(aJson.size()));
    Put32(bytes, 0x4E4F534Au);
    bytes.insert(bytes.end(), aJson.begin(), aJson.end());
    if (!aBinary.empty()) {
        Put32(bytes, static_cast<std::uint32_t>(aBinary.size()));
        Put32(bytes, 0x004E4942u);
        bytes.insert(bytes.end(), aBinary.begin(), aBinary.end());
    }
    return bytes;
}

template <typename T>
void Append(std::vector<std::uint8_t>& aBytes, std::initializer_list<T> aValues)
{
    for (T value : aValues) {
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        aBytes.insert(aBytes.end(), raw, raw + sizeof(T));
    }
}

} // namespace RenderTest
