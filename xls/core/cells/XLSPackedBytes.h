#pragma once
// Little-endian reads and writes of unaligned fields in the packed cell memory. Both targets are little-endian, so a
// byte copy is the whole conversion.

#include <cstdint>
#include <cstring>

namespace xls {

template <typename T>
T GetPacked(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <typename T>
void PutPacked(uint8_t* bytes, T value) {
    std::memcpy(bytes, &value, sizeof(T));
}

inline uint16_t GetUInt16(const uint8_t* bytes) {
    return GetPacked<uint16_t>(bytes);
}

inline int32_t GetInt32(const uint8_t* bytes) {
    return GetPacked<int32_t>(bytes);
}

// A three-byte field: bits 0-23 of an int32, sign-extended by GetInt24.
inline int32_t GetUInt24(const uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
}

inline int32_t GetInt24(const uint8_t* bytes) {
    const int32_t value = GetUInt24(bytes);
    return (value & 0x800000) != 0 ? value - 0x1000000 : value;
}

inline void PutInt24(uint8_t* bytes, int32_t value) {
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
    bytes[2] = static_cast<uint8_t>(value >> 16);
}

} // namespace xls
