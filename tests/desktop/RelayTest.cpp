/*
 * Checks the relay catalogue as a whole, then the rules for reading and writing a single body. The
 * catalogue tests walk the entries and use the round trip from RelayFiller; the body tests cut,
 * lengthen or build bytes by hand to reach the limits. The fixed counts have to change together
 * with the catalogue.
 */
#include "desktop/relay/RelayCatalogue.h"
#include "desktop/relay/RelayCodec.h"
#include "protocol/table/GameMessages.h"
#include "tests/desktop/RelayFiller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

using relay_test::Filler;
using wire::Field;

// Its body is an 8-byte key, one byte for the flag, a 4-byte count with its numbers, and a 2-byte
// length with its text.
struct Sample {
    bool flag{};
    std::vector<int32_t> numbers;
    WString name;
    WIRE_FIELDS(flag, numbers, name)
};

} // namespace

TEST(RelayCatalogue, HoldsEachIdOnceInOrderAndAClassForAllButTheSixWithout) {
    const auto entries = relay::Entries();
    EXPECT_EQ(entries.size(), 222u);
    int withClass = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (index > 0) {
            // Strictly rising ids rule out duplicates as well as disorder.
            EXPECT_LT(entries[index - 1].id, entries[index].id);
        }
        withClass += entries[index].kind != relay::Kind::Connection && entries[index].kind != relay::Kind::Reserved;
        EXPECT_EQ(relay::Find(entries[index].id), &entries[index]);
    }
    EXPECT_EQ(withClass, 216);
    for (const int16_t missing : {5009, 5011, 6205, 31, 9013})
        EXPECT_EQ(relay::Find(missing), nullptr) << missing;
}

// Set, write, read and convert back: each copy gives its server message again, byte for byte in the server's form, but
// for the few fields that a body leaves out on purpose.
TEST(RelayCatalogue, EveryCopyComesBackAsItsServerMessage) {
    int copies = 0;
    for (const relay::Entry& entry : relay::Entries()) {
        if (entry.kind != relay::Kind::Mirror && entry.kind != relay::Kind::KeyOnly)
            continue;
        relay_test::ExpectRoundTrip(entry);
        ++copies;
    }
    // Of the 216 entries with a class, the other 19 are of kinds that the loop passes over.
    EXPECT_EQ(copies, 197);
}

TEST(RelayCatalogue, IdsThatCarryNoCopyAreDropped) {
    QByteArray body;
    ASSERT_TRUE(relay::Write(1, nullptr, body));
    for (const int16_t id : {32, 33, 34, 35, 36, 54, 2048, 2049, 6024, 5009, 0, -1})
        EXPECT_FALSE(relay::Decode(id, body)) << id;
}

TEST(RelayBody, IsReadWhenItHoldsAllItsFieldsAndIgnoresWhatFollows) {
    const relay::Entry& entry = *relay::Find(2034); // P_Select_INFO, with a nested record
    AnyMessage message = entry.make();
    Filler().Fill(message.message.body);
    const QByteArray body = *relay::Encode(entry, 2, message.message);
    // Every cut is tried, from no bytes to one byte short, so a body that ends inside the nested
    // record is refused too.
    for (qsizetype size = 0; size < body.size(); ++size)
        EXPECT_FALSE(relay::Decode(entry.id, body.first(size))) << size;
    EXPECT_TRUE(relay::Decode(entry.id, body));
    // The length is given because the bytes contain a zero, at which a plain literal would end.
    const auto longer = relay::Decode(entry.id, body + QByteArray("\x07\x00\x01", 3));
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->gcKey, 2);
    EXPECT_EQ(relay_test::ServerBytes(longer->message.message), relay_test::ServerBytes(message.message));
}

TEST(RelayBody, ListsTextsAndTruthFollowTheirRules) {
    const auto read = [](QByteArray bytes) {
        Sample sample;
        // The field refers to sample, so Read fills it in place, and the pair then shows what was
        // taken even when reading failed.
        Field fields(sample);
        const bool readable = relay::Read(bytes, &fields).has_value();
        return std::pair(readable, sample);
    };
    const auto body = [](uint8_t flag, int32_t count, QByteArray rest) {
        QByteArray bytes(8, '\0');
        bytes.append(char(flag));
        bytes.append(reinterpret_cast<const char*>(&count), 4);
        return bytes + rest;
    };
    const QByteArray noName("\0\0", 2);

    // Only 1 is true; a count of 0 or below is an empty list.
    auto [readable, sample] = read(body(2, -5, noName));
    EXPECT_TRUE(readable);
    EXPECT_FALSE(sample.flag);
    EXPECT_TRUE(sample.numbers.empty());
    std::tie(readable, sample) = read(body(1, 0, noName));
    EXPECT_TRUE(readable && sample.flag);

    // A count past the bytes left is refused before anything is taken.
    std::tie(readable, sample) = read(body(1, 1'000'000, noName));
    // A million numbers would need 4,000,000 bytes, and only the 2 of the empty name are left.
    EXPECT_FALSE(readable);
    EXPECT_TRUE(sample.numbers.empty());

    // A text of 32,768 bytes is neither written nor read.
    Sample longest{.name = WString(QString(relay::kLongestText, 'a'))};
    Field fields(longest);
    QByteArray out;
    EXPECT_TRUE(relay::Write(0, &fields, out));
    longest.name += 'a';
    EXPECT_FALSE(relay::Write(0, &fields, out));
    // The buffer still held the body written just before, so a refused write also clears what was
    // there.
    EXPECT_TRUE(out.isEmpty());
    const uint16_t tooLong = relay::kLongestText + 1;
    std::tie(readable, sample) =
        read(body(1, 0, QByteArray(reinterpret_cast<const char*>(&tooLong), 2) + QByteArray(tooLong, 'a')));
    // All 32,768 bytes are present, so it is the length limit that refuses the text and not a lack
    // of bytes.
    EXPECT_FALSE(readable);
}
