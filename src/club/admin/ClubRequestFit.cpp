#include "club/admin/ClubRequestFit.h"

#include "net/zq_network/Frame.h"

namespace {

// The frame's length, check word and digest, and the longest filler drawn before the message.
constexpr int kFrameOverhead = ZQBuffer::ZQD_MIN_LEN_HEADER + 11;

} // namespace

bool FitsOneFrame(MessageView request) {
    QByteArray bytes;
    return pk_encoder::write(request, bytes) && bytes.size() + kFrameOverhead <= ZQBuffer::LargestClientFrame;
}
