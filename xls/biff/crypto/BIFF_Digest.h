#pragma once
// The message digests of BIFF reading: MD5 (RFC 1321) for the RC4 encryption of MS-OFFCRYPTO 2.3.6, SHA-1
// (FIPS 180-4) for its RC4 CryptoAPI encryption (MS-OFFCRYPTO 2.3.5), and MD4 (RFC 1320), which identifies the
// pictures of a drawing group (MS-ODRAW rgbUid). All hash 64-byte blocks and pad the message the same way; they
// differ in the block function and the byte order of their words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace xls {

// What MD4, MD5 and SHA-1 share: the buffering of input into 64-byte blocks and the final padding with the bit length.
class TBlockDigest {
public:
    void Update(std::span<const uint8_t> bytes);

protected:
    static constexpr size_t BlockSize = 64;

    TBlockDigest() = default;
    ~TBlockDigest() = default;
    TBlockDigest(const TBlockDigest&) = default;
    TBlockDigest& operator=(const TBlockDigest&) = default;

    // Pads the message and hashes the last blocks; the bit length goes into the last 8 bytes big-endian or
    // little-endian.
    void Pad(bool bigEndianLength);
    void Restart();

private:
    virtual void Compress(const uint8_t* block) = 0;

    std::array<uint8_t, BlockSize> FBuffer{};
    size_t FBuffered = 0;
    uint64_t FLength = 0;
};

// MD5 of RFC 1321.
class TMD5 final : public TBlockDigest {
public:
    using TDigest = std::array<uint8_t, 16>;

    TMD5() { Init(); }
    void Init();
    // The digest of everything given to Update since Init; the digest starts again afterwards.
    TDigest Final();
    static TDigest Of(std::span<const uint8_t> bytes);

private:
    void Compress(const uint8_t* block) override;

    std::array<uint32_t, 4> FState{};
};

// SHA-1 of FIPS 180-4.
class TSHA1 final : public TBlockDigest {
public:
    using TDigest = std::array<uint8_t, 20>;

    TSHA1() { Init(); }
    void Init();
    // The digest of everything given to Update since Init; the digest starts again afterwards.
    TDigest Final();
    static TDigest Of(std::span<const uint8_t> bytes);

private:
    void Compress(const uint8_t* block) override;

    std::array<uint32_t, 5> FState{};
};

// MD4 of RFC 1320, used in steps: Init, Update as often as needed, Final. Update and Final without an Init since the
// last Final raise "Hash not initialized", so a digest is never taken of a half-forgotten state.
class TMD4Hash final : public TBlockDigest {
public:
    using TDigest = std::array<uint8_t, 16>;

    void Init();
    void Update(std::span<const uint8_t> bytes);
    TDigest Final();
    static TDigest Of(std::span<const uint8_t> bytes);

private:
    void Compress(const uint8_t* block) override;
    void CheckInitialized() const;

    std::array<uint32_t, 4> FState{};
    bool FInitialized = false;
};

} // namespace xls
