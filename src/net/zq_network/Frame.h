#pragma once

// Every message travels in one frame, all words little-endian:
//
//     masked length (4) | check word (4) | digest (4) | filler (1 to 11) | message
//
// Everything from the digest on is scrambled. Each direction has its own state, which every frame advances, so after
// a refused frame the direction is out of step and the connection must be dropped. A server uses the same two classes.

#include "net/zq_network/KeyStream.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// What the two ends of a direction have in common.
class ZQBuffer {
public:
    static constexpr int ZQD_POS_DIGEST = 8;
    static constexpr int ZQD_MIN_LEN_HEADER = 12;
    static constexpr int LargestClientFrame = 4400;
    static constexpr int LargestServerFrame = 10240;

    // Back to the start values, as for a new connection.
    void InitBuf();
    // Takes the keys of the handshake.
    void SetState(uint32_t state1, uint32_t state2, uint32_t state3, uint32_t seed);
    // MD5, folded to one word by XOR.
    uint32_t GetMemoryDigest(QByteArrayView bytes);

protected:
    explicit ZQBuffer(const ScramblerSettings& settings);

    // Draws the next frame's filler length, and returns where its message starts.
    int NextMessageOffset();
    // Scrambles a clear frame, and clears a scrambled one.
    void ApplyKeyStream(std::span<char> frame, int messageOffset);

    FSM fsm;
    ZQRandom random;

private:
    ScramblerSettings _settings;
    QCryptographicHash _md5{QCryptographicHash::Md5};
};

class ZQSendBuffer : public ZQBuffer {
public:
    explicit ZQSendBuffer(const ScramblerSettings& settings = {}) : ZQBuffer(settings) {}

    // Builds the frame of one whole message in lpPacket. False if the frame is longer than `largestFrame`.
    bool ScramblePacket(QByteArrayView message, int largestFrame = LargestClientFrame);

    QByteArray lpPacket;
};

enum class FrameStatus { Complete, Waiting, BadCheckWord, Overflow, BadLength, BadFiller, BadDigest, BadMessageLength };

class ZQRecvBuffer : public ZQBuffer {
public:
    explicit ZQRecvBuffer(const ScramblerSettings& settings = {}) : ZQBuffer(settings) {}

    void AddRecvData(QByteArrayView bytes);
    void ClearRecvData();
    // Bytes have come that are not yet a whole frame.
    bool HoldsPartOfFrame() const { return recvBytes.size() > _consumed; }

    // Takes one frame off the received bytes. Complete leaves its message in recvPacketData, with a whole header and
    // a length word that agrees with the frame. Waiting changes nothing. Any other status ends the connection.
    FrameStatus EndReadWaiting(int largestFrame = LargestServerFrame);
    // The log line for a status that EndReadWaiting has just returned.
    QString ErrorText(FrameStatus status) const;

    QByteArray recvPacketData;

private:
    FrameStatus AnalysisPacket(std::span<char> frame);
    bool CheckMemoryDigest(std::span<char> frame);

    QByteArray recvBytes;
    qsizetype _consumed = 0; // the front of recvBytes that earlier frames took
    uint32_t _frameLength = 0;
};
