#include "protocol/Catalogue.h"
#include "protocol/Inspector.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using wire::Field;
using wire::Kind;

// Gives every field a value of its own and every list two items.
class Filler final : public wire::FieldVisitor {
public:
    void Visit(const char*, std::initializer_list<Field> fields) override {
        std::set<std::pair<void*, const wire::Type*>> seen;
        for (const Field& field : fields) {
            EXPECT_TRUE(seen.emplace(field.value, field.type).second) << "a field is listed twice";
            Fill(field);
        }
    }

    void Fill(Field field) {
        ++_next;
        switch (field.type->kind) {
        case Kind::Bool: *static_cast<bool*>(field.value) = true; break;
        case Kind::Signed:
        case Kind::Unsigned: std::memset(field.value, 1 + _next * 37 % 255, field.type->width); break;
        case Kind::Double: *static_cast<double*>(field.value) = _next + 0.25; break;
        case Kind::Ascii: *static_cast<QString*>(field.value) = QString("text %1").arg(_next); break;
        case Kind::Utf8: *static_cast<WString*>(field.value) = QString("한글 %1").arg(_next); break;
        case Kind::Record: field.type->visit(field.value, *this); break;
        case Kind::List:
            Fill(field.type->append(field.value));
            Fill(field.type->append(field.value));
            break;
        }
    }

private:
    int _next = 0;
};

// Corrects the length word too, so that it is the body that must be refused.
QByteArray Resized(QByteArray bytes, qsizetype size) {
    bytes.resize(size, '\0');
    qToLittleEndian<uint16_t>(size, bytes.data());
    return bytes;
}

TEST(Catalogue, HoldsEveryIdThatHasAClass) {
    std::map<uint32_t, std::set<uint32_t>> channels;
    for (const CatalogueEntry& entry : Catalogue::Entries())
        channels[entry.id >> 16].insert(entry.id);
    std::map<uint32_t, size_t> counts;
    for (const auto& [category, ids] : channels)
        counts[category] = ids.size();

    // Server_Error_INFO (100) and the three time-bank ids (21) have none.
    const std::map<uint32_t, size_t> expected = {{11, 8},       {12, 55},   {21, 57 - 3}, {22, 14},   {31, 20},
                                                 {100, 91 - 1}, {101, 106}, {102, 18},    {103, 175}, {104, 1}};
    EXPECT_EQ(counts, expected);
}

TEST(Catalogue, EveryMessageRoundTripsAndRefusesAnyOtherLength) {
    for (const CatalogueEntry& entry : Catalogue::Entries()) {
        SCOPED_TRACE(entry.name);
        const AnyMessage sent = entry.Create();
        Filler().Fill(sent.message.body);

        QByteArray plain, relayed;
        ASSERT_TRUE(pk_encoder::write(sent.message, plain));
        ASSERT_TRUE(pk_encoder::relay_write(sent.message, 3, relayed));
        for (const QByteArray& bytes : {plain, relayed}) {
            const std::optional<AnyMessage> received = Catalogue::Decode(bytes);
            ASSERT_TRUE(received);
            EXPECT_STREQ(received->name, entry.name);
            EXPECT_EQ(received->message.header->message_id(), entry.id);
            EXPECT_EQ(Inspector::FieldsToJson(received->message), Inspector::FieldsToJson(sent.message));
        }

        EXPECT_FALSE(pk_encoder::read(entry.Create().message, Resized(plain, plain.size() + 1)));
        for (qsizetype size = 2; size < plain.size(); ++size)
            ASSERT_FALSE(pk_encoder::read(entry.Create().message, Resized(plain, size))) << size;
    }
}

TEST(Inspector, PrintsAMessageAndEncodesItAgain) {
    const std::pair<const char*, const char*> cases[] = {
        {"1C00 0C00 A308 01 01 0200000000000000 0200 FF01000200 030400FBFF\r",
         R"({"name": "P_LEVEL_UP_INFO", "fields": {"data_list": [{"seat": -1, "beforeLevel": 1, "afterLevel": 2}, )"
         R"({"seat": 3, "beforeLevel": 4, "afterLevel": -5}]}, )"
         R"("hex": "1c000c00a308010102000000000000000200ff01000200030400fbff"})"},
        {"1f0064001b0400000100000000002000ffffffffffffffff050022c3a90a00",
         R"({"name": "P_Gold_Transfer_REQ", "fields": {"recv_user_no": "9007199254740993", "gold": -1, )"
         R"("message": "\"é\n"}, "hex": "1f0064001b0400000100000000002000ffffffffffffffff050022c3a90a00"})"},
        {"080065002e080000", R"({"name": "P_SNG_List_End_REQ", "fields": {}, "hex": "080065002e080000"})"},
        {"0c000b006b04000000000000",
         R"({"name": "P_Connect_Version_RES", "fields": {"_errCd": 0}, "hex": "0c000b006b04000000000000"})"},
    };
    for (const auto& [hex, json] : cases)
        EXPECT_EQ(Inspector::Inspect(hex).toStdString(), json);
}

TEST(Inspector, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"080065002e080000zz", "hex digits"},
        {"80065002e080000", "hex digits"},
        {"", "bad header"},
        {"090065002e080000", "bad header"},
        {"080064002a230000", "100/9002"},
        {"090065002e08000000", "does not fit P_SNG_List_End_REQ"},
    };
    for (const auto& [hex, reason] : cases) {
        const QString error = QJsonDocument::fromJson(Inspector::Inspect(hex))["error"].toString();
        EXPECT_TRUE(error.contains(reason)) << hex << ": " << error.toStdString();
    }
}

} // namespace
