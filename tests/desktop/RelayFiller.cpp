/*
 * Checks one catalogue entry by filling its server message, encoding and decoding it, and
 * comparing the result with a second message built as the expected one. Expect adjusts that second
 * message for the few ids whose copy differs.
 */
#include "tests/desktop/RelayFiller.h"

#include "desktop/relay/RelayBodies.h"

namespace relay_test {
namespace {

// The cast is unchecked: T must be the type that the entry's make created for this id.
template <class T>
T& As(AnyMessage& message) {
    return *static_cast<T*>(message.message.body.value);
}

// What each body that is not its server message's own fields leaves out or changes.
void Expect(int16_t id, AnyMessage& message, int64_t gcKey) {
    switch (id) {
    case 2024: As<P_Result_INFO>(message).potCount = 0; break;
    case 6000: As<P_Close_REQ>(message)._nothing = 0; break;
    case 6016: {
        auto& state = As<P_Blind_REQ>(message)._uint_tableState;
        // Only the low 32 bits survive the relay: 0x0303030303030303 comes back as 0x03030303.
        state = static_cast<uint32_t>(state);
        break;
    }
    case 6199: As<P_MTT_Registration_REQ>(message).relay_gc_key = gcKey; break;
    case 8003: As<P_Setting_Change_RES>(message).errCd = {}; break;
    default: break;
    }
}

} // namespace

void ExpectRoundTrip(const relay::Entry& entry, int64_t gcKey) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(entry.make);
    AnyMessage original = entry.make();
    Filler().Fill(original.message.body);
    const std::optional<QByteArray> body = relay::Encode(entry, gcKey, original.message);
    ASSERT_TRUE(body);
    std::optional<relay::Decoded> decoded = relay::Decode(entry.id, *body);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->gcKey, gcKey);
    EXPECT_STREQ(decoded->message.name, entry.name);

    AnyMessage expected = entry.make();
    if (entry.kind == relay::Kind::KeyOnly) {
        EXPECT_EQ(body->size(), 8);
    } else {
        // A new Filler counts from the start again, so it gives the same values as the original
        // got.
        Filler().Fill(expected.message.body);
        Expect(entry.id, expected, gcKey);
    }
    EXPECT_EQ(ServerBytes(decoded->message.message), ServerBytes(expected.message));
}

} // namespace relay_test
