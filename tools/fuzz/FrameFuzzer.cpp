// Feeds the receiving side of the link. Random bytes never pass the digest, so besides being fed as they are, they
// are also given a real header and frame, which takes them on into the decoding of every message class.

#include "net/zq_network/Frame.h"
#include "protocol/Catalogue.h"
#include "protocol/Inspector.h"

#include <QtEndian>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

std::vector<QByteArray> Receive(const QByteArray& stream, qsizetype piece) {
    ZQRecvBuffer receiver;
    std::vector<QByteArray> messages;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        receiver.AddRecvData(stream.mid(at, piece));
        FrameStatus status;
        while ((status = receiver.EndReadWaiting()) == FrameStatus::Complete)
            messages.push_back(receiver.recvPacketData);
        if (status != FrameStatus::Waiting) {
            Require(!receiver.ErrorText(status).isEmpty());
            break;
        }
    }
    return messages;
}

// Whatever decodes must print, and must encode to something that decodes too.
void Decode(const QByteArray& bytes) {
    const auto decoded = Catalogue::Decode(bytes);
    if (!decoded)
        return;
    Require(!Inspector::FieldsToJson(decoded->message).isEmpty());
    QByteArray again;
    if (pk_encoder::write(decoded->message, again))
        Require(Catalogue::Decode(again).has_value());
}

QByteArray WithHeader(uint32_t id, const QByteArray& body) {
    const quint16_le words[] = {quint16_le(8 + body.size()), quint16_le(id >> 16), quint16_le(id & 0xFFFF),
                                quint16_le(0)};
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words) + body;
}

} // namespace

// Two bytes choose the message, one the size of the stream's pieces, and one a byte to damage; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const auto entries = Catalogue::Entries();
    const uint32_t id = entries[qFromLittleEndian<quint16>(data) % entries.size()].id;
    const qsizetype piece = data[2] + 1;
    const QByteArray input(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4));

    Receive(input, piece);
    Decode(input);

    ZQSendBuffer sender;
    if (sender.ScramblePacket(input, ZQBuffer::LargestServerFrame))
        for (const QByteArray& message : Receive(sender.lpPacket, piece))
            Require(message == input);

    const QByteArray message = WithHeader(id, input);
    Decode(message);
    sender.InitBuf();
    if (!sender.ScramblePacket(message, ZQBuffer::LargestServerFrame))
        return 0;
    QByteArray frame = sender.lpPacket;
    Require(Receive(frame, piece) == std::vector{message});
    frame[data[3] % frame.size()] ^= 0x10;
    Require(Receive(frame, piece).empty());
    return 0;
}
