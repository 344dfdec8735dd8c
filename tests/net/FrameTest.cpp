/*
 * Checks how messages are scrambled into frames and read back from a stream of bytes. A
 * ZQSendBuffer turns a message into a frame in lpPacket; a ZQRecvBuffer collects bytes and gives a
 * status, with the message in recvPacketData once a frame is complete. Both ends must start from
 * the same state and move on frame by frame, so most tests use only the first frame of a fresh
 * pair.
 */
#include "net/zq_network/Frame.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Bytes 0 and 1 hold the length, low byte first, and byte 6 marks a relayed message. The rest
// depends on both position and size, so shifted or swapped messages do not compare equal.
QByteArray MessageOf(int size, char relayFlag = 0) {
    QByteArray message(size, 0);
    for (int i = 0; i < size; ++i)
        message[i] = char(i * 7 + size);
    qToLittleEndian(uint16_t(size), message.data());
    message[6] = relayFlag;
    return message;
}

// The result of ScramblePacket is ignored on purpose of the last test, which needs frames above
// the sender's own limit: lpPacket is filled even then.
QByteArray FirstFrameOf(const QByteArray& message) {
    ZQSendBuffer sender;
    sender.ScramblePacket(message);
    return sender.lpPacket;
}

FrameStatus Receive(const QByteArray& bytes) {
    ZQRecvBuffer receiver;
    receiver.AddRecvData(bytes);
    return receiver.EndReadWaiting();
}

// With the default settings the first frame has 15 bytes before its message.
constexpr int FirstOverhead = 15;

TEST(Frame, MatchesTheBytesOfAnotherImplementation) {
    const QByteArray keyRequest = QByteArray::fromHex("080000ff01000000");
    EXPECT_EQ(FirstFrameOf(keyRequest).toHex().toStdString(), "2f7b036f387a1d92aed31c822427ffb4da8e55ebcdc9be");
    EXPECT_EQ(ZQSendBuffer().GetMemoryDigest(QByteArray("abc")), 0x275FA452u);
}

TEST(Frame, MessagesSurviveAnySplitOfTheStream) {
    // Enough frames to meet every filler length and to wrap the filler generator's table.
    ZQSendBuffer sender;
    // The receiver below gets the same four values; otherwise it could not follow this sender's
    // frames.
    sender.SetState(1, 0xFFFFFFFF, 77, 12345);
    std::vector<QByteArray> sent;
    QByteArray stream;
    for (int size = 8; size < 200; ++size) {
        sent.push_back(MessageOf(size));
        ASSERT_TRUE(sender.ScramblePacket(sent.back()));
        stream += sender.lpPacket;
    }

    // The whole stream at once, pieces that hold several frames, and every size from 1 to 40
    // bytes, which cut frames at many different places.
    std::vector<qsizetype> pieces{stream.size(), 1000};
    for (qsizetype piece = 1; piece <= 40; ++piece)
        pieces.push_back(piece);
    for (const qsizetype piece : pieces) {
        ZQRecvBuffer receiver;
        receiver.SetState(1, 0xFFFFFFFF, 77, 12345);
        std::vector<QByteArray> received;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            receiver.AddRecvData(stream.mid(at, piece));
            FrameStatus status;
            // One piece can complete several frames, so reading goes on until the buffer asks for
            // more bytes.
            while ((status = receiver.EndReadWaiting()) == FrameStatus::Complete)
                received.push_back(receiver.recvPacketData);
            ASSERT_EQ(status, FrameStatus::Waiting) << "pieces of " << piece;
        }
        ASSERT_TRUE(received == sent) << "pieces of " << piece;
    }
}

TEST(Frame, EveryFlippedBitIsNoticed) {
    const QByteArray frame = FirstFrameOf(MessageOf(21));
    for (int bit = 0; bit < frame.size() * 8; ++bit) {
        const int at = bit / 8;
        QByteArray damaged = frame;
        damaged[at] = char(damaged[at] ^ (1 << bit % 8));
        // Bytes 0 to 7 are covered by the check word and 12 to 14 are filler. The digest answers
        // for the rest: bytes 8 to 11 and the message from 15 on.
        const FrameStatus expected = at < 8                           ? FrameStatus::BadCheckWord
                                     : at >= 12 && at < FirstOverhead ? FrameStatus::BadFiller
                                                                      : FrameStatus::BadDigest;
        EXPECT_EQ(Receive(damaged), expected) << "bit " << bit;
    }
}

TEST(Frame, RefusesLengthsThatLie) {
    QByteArray claimsMore = MessageOf(20);
    claimsMore[0] = 21;
    QByteArray claimsLess = MessageOf(20);
    claimsLess[0] = 19;
    // A plain message needs at least 8 bytes and a relayed one 16, so 7 and 15 fall one short.
    for (const QByteArray& message : {claimsMore, claimsLess, MessageOf(7), MessageOf(15, 1), QByteArray()})
        EXPECT_EQ(Receive(FirstFrameOf(message)), FrameStatus::BadMessageLength) << message.toHex().data();
    EXPECT_EQ(Receive(FirstFrameOf(MessageOf(16, 1))), FrameStatus::Complete);

    // The same change to both words passes the check word: this frame claims to end inside its own filler.
    QByteArray cut = FirstFrameOf(MessageOf(8));
    // The frame has 8 + 15 = 23 bytes. Changing both words by 23 ^ 13 turns the length 23 into 13,
    // which lies within the filler at 12 to 14.
    for (const int at : {0, 4})
        cut[at] = char(cut[at] ^ cut.size() ^ 13);
    EXPECT_EQ(Receive(cut), FrameStatus::BadLength);
}

TEST(Frame, EachDirectionHasItsLargestFrame) {
    EXPECT_TRUE(ZQSendBuffer().ScramblePacket(MessageOf(4400 - FirstOverhead)));
    EXPECT_FALSE(ZQSendBuffer().ScramblePacket(MessageOf(4401 - FirstOverhead)));
    EXPECT_EQ(Receive(FirstFrameOf(MessageOf(10240 - FirstOverhead))), FrameStatus::Complete);
    // Twelve bytes are enough to refuse the frame, so an oversized one is not collected first.
    EXPECT_EQ(Receive(FirstFrameOf(MessageOf(10241 - FirstOverhead)).left(12)), FrameStatus::Overflow);
}

} // namespace
