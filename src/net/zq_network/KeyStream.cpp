/*
 * Makes the values that scramble a frame and the bytes that fill it. Each `FSM` channel is one
 * word that is used and then stepped, while `ZQRandom` fills a table from a shift register and
 * then combines its entries. Setting up restarts the sequences, and every later draw moves them
 * on.
 */
#include "net/zq_network/KeyStream.h"

#include <QtEndian>

#include <bit>

namespace {

uint32_t Step(uint32_t state, uint32_t adder, uint32_t multiplier) {
    // Arithmetic wraps at 32 bits: state 1, adder 5 and multiplier 3 give 3 * (5 + 0xFFFFFFFE) =
    // 9, and the high half, here 0, is then folded into the low one.
    state = multiplier * (adder + ~state);
    return state ^ (state >> 16);
}

// Byte `index` of a run of little-endian words.
char ByteOf(uint32_t word, size_t index) {
    // For word 0x44332211, index 5 gives 5 % 4 = 1 and so 0x22.
    return static_cast<char>(word >> (8 * (index % 4)));
}

} // namespace

void FSM::InitZQFsm(const std::array<uint32_t, 4>& adders, const std::array<uint32_t, 4>& multipliers) {
    m_dwAdder = adders;
    m_dwMultiplier = multipliers;
    for (size_t i = 0; i < m_dwState.size(); ++i)
        m_dwState[i] = adders[i] ^ multipliers[i];
}

void FSM::SetState(uint32_t x, uint32_t y, uint32_t z) {
    // In the order of Channel. The payload state follows from the other three: 6, 3 and 8 give (6
    // & 3) | 8 = 10.
    m_dwState = {x, y, z, (x & y) | z};
}

uint32_t FSM::GetUpdateState(Channel channel) {
    const uint32_t state = m_dwState[channel];
    UpdateState(channel);
    return state;
}

void FSM::UpdateState(Channel channel) {
    m_dwState[channel] = Step(m_dwState[channel], m_dwAdder[channel], m_dwMultiplier[channel]);
}

void FSM::UpdateState(Channel channel, std::span<char> run) {
    // Locals, because stores through char* would force the members to be reloaded for every word.
    const uint32_t adder = m_dwAdder[channel];
    const uint32_t multiplier = m_dwMultiplier[channel];
    uint32_t state = m_dwState[channel];

    char* const bytes = run.data();
    const size_t size = run.size();
    size_t at = 0;
    for (; at + 4 <= size; at += 4) {
        // XOR undoes itself, so the same run scrambles and clears.
        qToLittleEndian(qFromLittleEndian<uint32_t>(bytes + at) ^ state, bytes + at);
        state = Step(state, adder, multiplier);
    }
    if (at < size) {
        for (; at < size; ++at)
            bytes[at] ^= ByteOf(state, at);
        state = Step(state, adder, multiplier);
    }
    m_dwState[channel] = state;
}

void ZQRandom::InitRandom(uint32_t seed, uint32_t taps) {
    m_dwState = seed;
    m_nIdx1 = 0;
    m_nIdx2 = 103;
    // The fill order, from the last entry down, is part of the sequence that both ends must share.
    for (int i = TABLE_SIZE - 1; i >= 0; --i)
        m_dwTable[i] = GenerateSimple(taps);

    // R250 needs 32 linearly independent words.
    for (int k = 0; k < 32; ++k) {
        // Entry 3 + 7k gets its highest set bit at 31 - k, so no two share one. For k = 1, entry
        // 10 loses bit 31 and gains bit 30.
        uint32_t& word = m_dwTable[3 + 7 * k];
        word = (word & (0xFFFFFFFFu >> k)) | (0x80000000u >> k);
    }
}

uint32_t ZQRandom::GenerateSimple(uint32_t taps) {
    for (int step = 0; step < 32; ++step) {
        const uint32_t feedback = std::popcount(m_dwState & taps) & 1;
        m_dwState = (std::rotr(m_dwState, 1) & ~1u) | feedback;
    }
    return m_dwState;
}

uint32_t ZQRandom::Generate32() {
    // The new word replaces the old one in the table, so later draws build on it: the 148th call
    // reads entry 0, which the first call changed.
    const uint32_t word = m_dwTable[m_nIdx1] ^= m_dwTable[m_nIdx2];
    m_nIdx1 = (m_nIdx1 + 1) % TABLE_SIZE;
    m_nIdx2 = (m_nIdx2 + 1) % TABLE_SIZE;
    return word;
}

void ZQRandom::MountGabige(std::span<char> filler) {
    uint32_t word = 0;
    for (size_t at = 0; at < filler.size(); ++at) {
        if (at % 4 == 0)
            word = Generate32();
        filler[at] = ByteOf(word, at);
    }
}

bool ZQRandom::CheckGabige(std::span<const char> filler) {
    uint32_t word = 0;
    for (size_t at = 0; at < filler.size(); ++at) {
        if (at % 4 == 0)
            word = Generate32();
        // Stops at the first difference without drawing the remaining words, so after a failure
        // the table is behind the sender's.
        if (filler[at] != ByteOf(word, at))
            return false;
    }
    return true;
}
