/*
 * Turns a message in hex into JSON. Inspect parses the text, reads the header, looks up the class,
 * decodes the body and encodes it again, and returns an error object at the first step that fails.
 * Printer writes the fields by recursion: Print picks the form by kind, and records and lists lead
 * back to it for their parts.
 */
#include "protocol/Inspector.h"

#include "protocol/Catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>

namespace {

using wire::Field;
using wire::Kind;

// QJsonDocument takes only an array or object at its top, so the value is wrapped in an array and
// the two brackets are cut off again. This leaves the quoting and escaping to Qt.
QByteArray ToJson(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QByteArray IntegerToJson(Field field) {
    uint64_t bits = 0;
    // Fills only the low bytes of `bits`, which relies on a little-endian machine; the rest stay
    // zero.
    std::memcpy(&bits, field.value, field.type->width);
    const int spare = 64 - 8 * field.type->width;
    // Moves the field's sign bit to the top and back, which copies it down: a one-byte 0xFF has 56
    // spare bits and becomes -1.
    const int64_t extended = static_cast<int64_t>(bits << spare) >> spare;

    // Beyond 2^53 a double skips integers, and many JSON readers use doubles. 2^53 itself is
    // quoted too, since 2^53 + 1 would round to it.
    constexpr int64_t kExact = int64_t{1} << 53;
    const bool isSigned = field.type->kind == Kind::Signed;
    const bool exact = isSigned ? extended > -kExact && extended < kExact : bits < kExact;
    const QByteArray digits = isSigned ? QByteArray::number(extended) : QByteArray::number(bits);
    return exact ? digits : '"' + digits + '"';
}

// Written by hand because QJsonObject would sort the fields.
class Printer final : public wire::FieldVisitor {
public:
    QByteArray json;

    // `names` is one comma-separated string whose order must match `fields`, with a name for each
    // of them; spaces around a name are trimmed.
    void Visit(const char* names, std::initializer_list<Field> fields) override {
        const QList<QByteArray> keys = QByteArray(names).split(',');
        json += '{';
        for (qsizetype index = 0; const Field& field : fields) {
            json += (index ? ", \"" : "\"") + keys[index].trimmed() + "\": ";
            Print(field);
            ++index;
        }
        json += '}';
    }

    void Print(Field field) {
        switch (field.type->kind) {
        case Kind::Bool: json += ToJson(*static_cast<const bool*>(field.value)); break;
        case Kind::Signed:
        case Kind::Unsigned: json += IntegerToJson(field); break;
        case Kind::Double:
            // The width decides which type the pointer is read as, and a float is widened only
            // after it has been read.
            json += field.type->width == sizeof(float) ? ToJson(double(*static_cast<const float*>(field.value)))
                                                       : ToJson(*static_cast<const double*>(field.value));
            break;
        case Kind::Ascii: json += ToJson(*static_cast<const QString*>(field.value)); break;
        case Kind::Utf8: json += ToJson(*static_cast<const WString*>(field.value)); break;
        // The record's own visit function calls Visit on this printer, so nested objects are added
        // to the same `json`.
        case Kind::Record: field.type->visit(field.value, *this); break;
        case Kind::List: PrintList(field); break;
        }
    }

private:
    void PrintList(Field list) {
        json += '[';
        for (size_t index = 0; index < list.type->count(list.value); ++index) {
            json += index ? ", " : "";
            Print(list.type->item(list.value, index));
        }
        json += ']';
    }
};

// QByteArray::fromHex skips what it does not understand, so the result is checked against the text.
std::optional<QByteArray> ParseHex(const QByteArray& text) {
    // Lower case because toHex writes lower case, and the comparison below is exact. An odd number
    // of digits fails there too, since the bytes always come back as pairs.
    const QByteArray digits = text.simplified().replace(' ', "").toLower();
    const QByteArray bytes = QByteArray::fromHex(digits);
    return bytes.toHex() == digits ? std::optional(bytes) : std::nullopt;
}

QByteArray Error(const QString& text) {
    return R"({"error": )" + ToJson(text) + '}';
}

} // namespace

QByteArray Inspector::FieldsToJson(MessageView message) {
    Printer printer;
    printer.Print(message.body);
    return printer.json;
}

QByteArray Inspector::Inspect(const QByteArray& hex) {
    const std::optional<QByteArray> bytes = ParseHex(hex);
    if (!bytes)
        return Error("not pairs of hex digits");
    const std::optional<MessageHeader> header = pk_encoder::read_header(*bytes);
    if (!header)
        return Error("bad header: cut short, a wrong length or an unknown relay flag");
    // Looked up before decoding so that an unknown id and a body that does not fit get different
    // errors.
    const CatalogueEntry* entry = Catalogue::Find(header->id);
    if (!entry)
        return Error(QString("no message has the id %1/%2").arg(header->id >> 16).arg(header->id & 0xFFFF));
    const std::optional<AnyMessage> decoded = Catalogue::Decode(*bytes);
    // `entry` is the first class with this id, while Decode may settle on another, so the lines
    // below use the name in `decoded`.
    if (!decoded)
        return Error(QString("the body does not fit %1").arg(entry->name));

    // A relay key in the header means that the message came in relayed form, so it is written back
    // in that form with the same key.
    QByteArray encoded;
    const bool written = header->relayKey ? pk_encoder::relay_write(decoded->message, *header->relayKey, encoded)
                                          : pk_encoder::write(decoded->message, encoded);
    if (!written)
        return Error(QString("%1 is larger than %2 bytes").arg(decoded->name).arg(pk_encoder::kMaxSize));
    // The class name passes through ToJson for its quotes; hex digits need no escaping and are
    // quoted directly.
    return R"({"name": )" + ToJson(decoded->name) + R"(, "fields": )" + FieldsToJson(decoded->message) +
           R"(, "hex": ")" + encoded.toHex() + R"("})";
}
