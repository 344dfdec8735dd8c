/*
 * Turns one message into a scrambled frame, and a received frame back into its message. The sender
 * draws the lengths, masks and filler, takes the digest over the clear frame, and scrambles last;
 * the receiver tests the two header words first, then clears the rest and checks filler, digest
 * and message length. Both ends must draw from `fsm` and `random` equally often for every frame.
 */
#include "net/zq_network/Frame.h"

#include <QtEndian>

#include <cstring>

namespace {

// The top bit of the mask is dropped on both sides, which leaves 31 bits of length. With state s
// and length 20 the sender writes ~s ^ 20, and the receiver gets back ~(~s ^ 20) ^ s = 20.
constexpr uint32_t LengthBits = 0x7FFFFFFF;
constexpr int CheckWordOffset = 4;

uint32_t WordAt(const char* bytes) {
    return qFromLittleEndian<uint32_t>(bytes);
}

std::span<char> FillerOf(std::span<char> frame, int messageOffset) {
    return frame.first(messageOffset).subspan(ZQBuffer::ZQD_MIN_LEN_HEADER);
}

// The message's own length word must agree with the frame: a reader that trusted it would cut the message short, or
// run past its end.
bool IsWholeMessage(std::span<const char> message) {
    constexpr size_t plainHeader = 8;
    constexpr size_t relayedHeader = 16;
    constexpr size_t relayFlagOffset = 6;
    // The size is tested first, so that the length word can be read at all. A non-zero byte 6 asks
    // for the longer header: a 12-byte message with it set is refused.
    if (message.size() < plainHeader || qFromLittleEndian<uint16_t>(message.data()) != message.size())
        return false;
    return message[relayFlagOffset] == 0 || message.size() >= relayedHeader;
}

} // namespace

ZQBuffer::ZQBuffer(const ScramblerSettings& settings) : _settings(settings) {
    InitBuf();
}

void ZQBuffer::InitBuf() {
    fsm.InitZQFsm(_settings.adders, _settings.multipliers);
    random.InitRandom(_settings.fillerSeed, _settings.taps);
}

void ZQBuffer::SetState(uint32_t state1, uint32_t state2, uint32_t state3, uint32_t seed) {
    // Adders, multipliers and taps stay as they were; only the states and the filler table change.
    fsm.SetState(state1, state2, state3);
    random.InitRandom(seed, _settings.taps);
}

uint32_t ZQBuffer::GetMemoryDigest(QByteArrayView bytes) {
    _md5.reset();
    _md5.addData(bytes);
    const char* digest = _md5.resultView().data();
    return WordAt(digest) ^ WordAt(digest + 4) ^ WordAt(digest + 8) ^ WordAt(digest + 12);
}

int ZQBuffer::NextMessageOffset() {
    // Uses up one value per frame. A state of 25 gives 25 % 11 = 3, so the message starts at 12 +
    // 1 + 3 = 16, after 4 filler bytes.
    return ZQD_MIN_LEN_HEADER + 1 + static_cast<int>(fsm.GetUpdateState(FSM::FillerLength) % 11);
}

void ZQBuffer::ApplyKeyStream(std::span<char> frame, int messageOffset) {
    // Two runs, not one: the message starts on a fresh word of the stream.
    fsm.UpdateState(FSM::Payload, frame.first(messageOffset).subspan(ZQD_POS_DIGEST));
    // With an offset of 14 the first run is 6 bytes and takes two words of the stream; the unused
    // half of the second is dropped, and the message starts with the third.
    fsm.UpdateState(FSM::Payload, frame.subspan(messageOffset));
}

bool ZQSendBuffer::ScramblePacket(QByteArrayView message, int largestFrame) {
    const int messageOffset = NextMessageOffset();
    lpPacket.resize(messageOffset);
    lpPacket.append(message);
    // Taken only after the append, which may move the buffer.
    const std::span<char> frame(lpPacket.data(), lpPacket.size());

    const uint32_t lengthWord = (~fsm.GetUpdateState(FSM::LengthMask) ^ uint32_t(frame.size())) & LengthBits;
    qToLittleEndian(lengthWord, frame.data());
    qToLittleEndian(lengthWord ^ fsm.GetUpdateState(FSM::CheckWord), &frame[CheckWordOffset]);
    random.MountGabige(FillerOf(frame, messageOffset));

    // The digest covers the whole frame, with its own field as zero. It has to be taken before
    // scrambling, and the receiver zeroes the field likewise.
    qToLittleEndian(uint32_t{0}, &frame[ZQD_POS_DIGEST]);
    qToLittleEndian(GetMemoryDigest(lpPacket), &frame[ZQD_POS_DIGEST]);

    ApplyKeyStream(frame, messageOffset);
    // The streams have already moved on by now, so a frame that is too long has used up its values
    // too.
    return lpPacket.size() <= largestFrame;
}

void ZQRecvBuffer::AddRecvData(QByteArrayView bytes) {
    // Bytes of finished frames are dropped here and not after each frame, so several frames that
    // came together cost one move.
    recvBytes.remove(0, _consumed);
    _consumed = 0;
    recvBytes.append(bytes);
}

void ZQRecvBuffer::ClearRecvData() {
    recvBytes.clear();
    _consumed = 0;
}

FrameStatus ZQRecvBuffer::EndReadWaiting(int largestFrame) {
    const qsizetype waiting = recvBytes.size() - _consumed;
    if (waiting < ZQD_MIN_LEN_HEADER)
        return FrameStatus::Waiting;

    char* const frame = recvBytes.data() + _consumed;
    const uint32_t lengthWord = WordAt(frame);
    // GetState does not step the stream, so a call that ends in Waiting can be repeated with more
    // bytes.
    if ((lengthWord ^ WordAt(frame + CheckWordOffset)) != fsm.GetState(FSM::CheckWord))
        return FrameStatus::BadCheckWord;

    _frameLength = (~lengthWord ^ fsm.GetState(FSM::LengthMask)) & LengthBits;
    // Tested before waiting for the rest, or an oversized length would keep the reader waiting for
    // bytes it is not going to accept.
    if (_frameLength > uint32_t(largestFrame))
        return FrameStatus::Overflow;
    if (waiting < qsizetype(_frameLength))
        return FrameStatus::Waiting;

    // Only the count moves; the bytes stay in place, so `frame` is still valid for the analysis.
    _consumed += _frameLength;
    return AnalysisPacket({frame, _frameLength});
}

FrameStatus ZQRecvBuffer::AnalysisPacket(std::span<char> frame) {
    // The header words were only looked at so far. Now that the frame is whole, both streams take
    // the step that the sender took.
    fsm.UpdateState(FSM::LengthMask);
    fsm.UpdateState(FSM::CheckWord);
    const int messageOffset = NextMessageOffset();
    // The offset is at least 13, so this also refuses a length shorter than the fixed header, even
    // 0.
    if (frame.size() < size_t(messageOffset))
        return FrameStatus::BadLength;

    ApplyKeyStream(frame, messageOffset);
    if (!random.CheckGabige(FillerOf(frame, messageOffset)))
        return FrameStatus::BadFiller;
    if (!CheckMemoryDigest(frame))
        return FrameStatus::BadDigest;

    const std::span<const char> message = frame.subspan(messageOffset);
    if (!IsWholeMessage(message))
        return FrameStatus::BadMessageLength;
    recvPacketData.resize(message.size());
    std::memcpy(recvPacketData.data(), message.data(), message.size());
    return FrameStatus::Complete;
}

bool ZQRecvBuffer::CheckMemoryDigest(std::span<char> frame) {
    // Read before the field is zeroed for the digest.
    const uint32_t sent = WordAt(&frame[ZQD_POS_DIGEST]);
    qToLittleEndian(uint32_t{0}, &frame[ZQD_POS_DIGEST]);
    return sent == GetMemoryDigest(QByteArrayView(frame.data(), frame.size()));
}

QString ZQRecvBuffer::ErrorText(FrameStatus status) const {
    const auto failure = [](const char* code) { return QString("recv_EndReadWaiting Error(Code:%1)").arg(code); };
    switch (status) {
    case FrameStatus::Complete:
    case FrameStatus::Waiting: break;
    case FrameStatus::Overflow: return QString("recv buffer overflow !! len:%1").arg(_frameLength);
    case FrameStatus::BadCheckWord: return failure("check word");
    case FrameStatus::BadLength: return failure("frame length");
    case FrameStatus::BadFiller: return failure("filler");
    case FrameStatus::BadDigest: return failure("digest");
    case FrameStatus::BadMessageLength: return failure("message length");
    }
    return {};
}
