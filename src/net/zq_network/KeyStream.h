#pragma once

// The two generators behind a frame's scrambling. Both ends of a direction run a copy of each and stay in step
// only while they draw exactly the same values. This is obfuscation, not encryption.

#include <array>
#include <cstdint>
#include <span>

// Where every connection starts, before the key handshake. The values must equal the server's.
struct ScramblerSettings {
    std::array<uint32_t, 4> adders{0x3C6EF372, 0xA54FF53A, 0x510E527F, 0x9B05688C};
    std::array<uint32_t, 4> multipliers{0x2C9277B5, 0x5851F42D, 0x6C078965, 0x41C64E6D};
    uint32_t fillerSeed = 0x1F83D9AB;
    uint32_t taps = 0x80000057; // bits 0, 1, 2, 4, 6 and 31 of the seeding register
};

// Four independent key streams, one for each part of a frame.
class FSM {
public:
    enum Channel { LengthMask, CheckWord, FillerLength, Payload };

    void InitZQFsm(const std::array<uint32_t, 4>& adders, const std::array<uint32_t, 4>& multipliers);
    void SetState(uint32_t x, uint32_t y, uint32_t z);

    uint32_t GetState(Channel channel) const { return m_dwState[channel]; }
    // The state, then one step.
    uint32_t GetUpdateState(Channel channel);
    void UpdateState(Channel channel);
    // XORs a run with the stream: one step for each word, and one for a partial word at the end.
    void UpdateState(Channel channel, std::span<char> run);

private:
    std::array<uint32_t, 4> m_dwState{};
    std::array<uint32_t, 4> m_dwAdder{};
    std::array<uint32_t, 4> m_dwMultiplier{};
};

// The R250 generator, which makes a frame's filler bytes.
class ZQRandom {
public:
    void InitRandom(uint32_t seed, uint32_t taps);
    uint32_t Generate32();
    void MountGabige(std::span<char> filler);
    bool CheckGabige(std::span<const char> filler);

private:
    static constexpr int TABLE_SIZE = 250;

    uint32_t GenerateSimple(uint32_t taps);

    uint32_t m_dwState = 0;
    int m_nIdx1 = 0;
    int m_nIdx2 = 0;
    std::array<uint32_t, TABLE_SIZE> m_dwTable{};
};
