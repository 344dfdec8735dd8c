#pragma once

// Fills any message with values that a faulty copy cannot reproduce by chance, and checks a relay copy against it.

#include "desktop/relay/RelayCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace relay_test {

// Gives every field a value unlike its default and unlike its neighbours', two items to every list, and texts that
// need more than ASCII where the field is UTF-8.
class Filler final : public wire::FieldVisitor {
public:
    void Visit(const char*, std::initializer_list<wire::Field> fields) override {
        for (const wire::Field& field : fields)
            Fill(field);
    }

    void Fill(wire::Field field) {
        using wire::Kind;
        ++_next;
        switch (field.type->kind) {
        case Kind::Bool: *static_cast<bool*>(field.value) = true; break;
        case Kind::Signed:
        case Kind::Unsigned: {
            // Every byte non-zero and the top one small, so that signed values stay positive.
            uint64_t value = 0x0101010101010101ull * (_next % 0x3F + 1);
            std::memcpy(field.value, &value, field.type->width);
            break;
        }
        case Kind::Double: *static_cast<double*>(field.value) = _next + 0.25; break;
        case Kind::Ascii: *static_cast<QString*>(field.value) = QString("relay %1").arg(_next); break;
        case Kind::Utf8: *static_cast<QString*>(field.value) = QString("\uFEFF릴레이 %1 ✓").arg(_next); break;
        case Kind::Record: field.type->visit(field.value, *this); break;
        case Kind::List:
            if (_depth < 3) {
                ++_depth;
                for (int item = 0; item < 2; ++item)
                    Fill(field.type->append(field.value));
                --_depth;
            }
            break;
        }
    }

private:
    int _next = 0;
    int _depth = 0;
};

inline QByteArray ServerBytes(MessageView message) {
    QByteArray bytes;
    EXPECT_TRUE(pk_encoder::write(message, bytes));
    return bytes;
}

// Fills the entry's server message, sends it through its relay body and back, and compares the two in the server's
// own encoding. `expect` turns the original into what the table is meant to get, for the few bodies that do not carry
// their server message whole.
void ExpectRoundTrip(const relay::Entry& entry, int64_t gcKey = 0x7'0000'0003);

} // namespace relay_test
