/*
 * Turns messages into bytes and back by walking the fields each message lists about itself. Writer
 * appends them to a buffer and Reader takes them off the front of a view, so the two must agree on
 * how each kind of field is laid out. Writing starts with a zero length, which is replaced once
 * the body is in place. Reading checks the header first, then decodes the body behind it, and
 * succeeds only if no byte is left over.
 */
#include "net/zq_network/pk_encoder.h"

#include <QList>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are stored");

namespace {

using wire::Field;
using wire::Kind;

// Goes by code points, so a character that QString stores as a surrogate pair becomes one '?' and
// not two.
QByteArray ToAscii(const QString& text) {
    QByteArray bytes;
    for (const char32_t character : text.toUcs4())
        bytes.append(character < 0x80 ? static_cast<char>(character) : '?');
    return bytes;
}

// Latin-1 gives one character per byte, so the text keeps its length while each byte from 0x80 up
// turns into '?'.
QString FromAscii(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    std::replace_if(
        text.begin(), text.end(), [](QChar character) { return character.unicode() >= 0x80; }, u'?');
    return text;
}

// QString::fromUtf8 would drop a leading U+FEFF, and a name must go back to the server as it came.
QString FromUtf8(QByteArrayView bytes) {
    using Flag = QStringDecoder::Flag;
    return QStringDecoder(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom).decode(bytes);
}

// Counts are cut to 16 bits unchecked: one that does not fit makes the message too large anyway.
class Writer final : public wire::FieldVisitor {
public:
    explicit Writer(QByteArray& buffer) : _buffer(buffer) {}

    void Visit(const char*, std::initializer_list<Field> fields) override {
        for (const Field& field : fields)
            Write(field);
    }

    void Write(Field field) {
        switch (field.type->kind) {
        case Kind::Bool:
        case Kind::Signed:
        case Kind::Unsigned:
        case Kind::Double: _buffer.append(static_cast<const char*>(field.value), field.type->width); break;
        case Kind::Ascii: WriteText(ToAscii(*static_cast<const QString*>(field.value))); break;
        case Kind::Utf8: WriteText(static_cast<const WString*>(field.value)->toUtf8()); break;
        case Kind::Record: field.type->visit(field.value, *this); break;
        case Kind::List: WriteList(field); break;
        }
    }

private:
    void WriteCount(size_t count) {
        auto word = static_cast<uint16_t>(count);
        Write(word);
    }

    // The count includes the terminator: "abc" goes out as 4 and four bytes. An empty text is a
    // bare count of 0, with no terminator.
    void WriteText(const QByteArray& bytes) {
        WriteCount(bytes.isEmpty() ? 0 : bytes.size() + 1);
        if (!bytes.isEmpty())
            _buffer.append(bytes).append('\0');
    }

    void WriteList(Field list) {
        const size_t count = list.type->count(list.value);
        WriteCount(count);
        for (size_t index = 0; index < count; ++index)
            Write(list.type->item(list.value, index));
    }

    QByteArray& _buffer;
};

// Failure is sticky: after the first read past the end, nothing more is read.
class Reader final : public wire::FieldVisitor {
public:
    explicit Reader(QByteArrayView bytes) : _rest(bytes) {}

    bool Failed() const { return _failed; }
    bool Finished() const { return !_failed && _rest.isEmpty(); }

    void Visit(const char*, std::initializer_list<Field> fields) override {
        for (const Field& field : fields)
            Read(field);
    }

    void Read(Field field) {
        switch (field.type->kind) {
        // Read as a byte and compared, since copying a byte other than 0 or 1 into a bool would be
        // undefined.
        case Kind::Bool: *static_cast<bool*>(field.value) = Number<uint8_t>() != 0; break;
        case Kind::Signed:
        case Kind::Unsigned:
        case Kind::Double:
            // Take returns an empty view on failure, so the flag decides. A field that could not
            // be read keeps its old value.
            if (const QByteArrayView bytes = Take(field.type->width); !_failed)
                std::memcpy(field.value, bytes.data(), field.type->width);
            break;
        case Kind::Ascii: *static_cast<QString*>(field.value) = FromAscii(Text()); break;
        case Kind::Utf8: *static_cast<WString*>(field.value) = FromUtf8(Text()); break;
        case Kind::Record: field.type->visit(field.value, *this); break;
        case Kind::List: ReadList(field); break;
        }
    }

    // Gives 0 once reading has failed, so a later count asks for nothing more.
    template <class T>
    T Number() {
        T value{};
        Read(value);
        return value;
    }

private:
    bool Need(qsizetype size) {
        _failed = _failed || size > _rest.size();
        return !_failed;
    }

    QByteArrayView Take(qsizetype size) {
        if (!Need(size))
            return {};
        const QByteArrayView taken = _rest.first(size);
        _rest = _rest.sliced(size);
        return taken;
    }

    // The terminator is skipped without being examined.
    QByteArrayView Text() {
        // A count of 4 yields three characters and a count of 1 none. After a count of 0 or a
        // failed read there is nothing to chop, hence the test.
        const QByteArrayView bytes = Take(Number<uint16_t>());
        return bytes.isEmpty() ? bytes : bytes.chopped(1);
    }

    // A list of numbers must have all its bytes before it takes any. Any other item takes at least a byte, and the
    // list grows only as items arrive, so a false count allocates nothing.
    void ReadList(Field list) {
        // Both choices widen to int, so 0xFFFF is -1, an empty list, when the count is signed, and
        // 65535 when it is not.
        const int count = list.type->signedCount ? Number<int16_t>() : Number<uint16_t>();
        // A hundred items of width 4 need 400 bytes here; a width of 0 is taken as one byte for
        // each item.
        if (count > 0 && !Need(qsizetype(count) * std::max<qsizetype>(list.type->itemWidth, 1)))
            return;
        for (int left = count; left > 0 && Need(left); --left)
            Read(list.type->append(list.value));
    }

    QByteArrayView _rest;
    bool _failed = false;
};

bool WriteMessage(MessageView message, std::optional<int64_t> relayKey, QByteArray& buffer) {
    // Field takes its value by non-const reference, so the header fields are written from a copy.
    pk_encoder header = *message.header;
    uint16_t length = 0;
    bool relayed = relayKey.has_value();

    buffer.clear();
    Writer writer(buffer);
    writer.Visit("", {length, header.high, header.low, relayed, header.add_delay});
    if (relayed)
        writer.Write(*relayKey);
    writer.Write(message.body);
    // The size covers the header too, so an empty body gives 8, or 16 with a relay key. A size
    // above 65535 is cut here, but check_max then refuses the message.
    qToLittleEndian(static_cast<uint16_t>(buffer.size()), buffer.data());
    return pk_encoder::check_max(buffer.size());
}

bool ReadMessage(MessageRef message, QByteArrayView bytes, bool relayed) {
    const std::optional<MessageHeader> header = pk_encoder::read_header(bytes);
    // The body starts at a different offset when there is a relay key, so read refuses a message
    // with one and read_relay a message without.
    if (!header || header->relayKey.has_value() != relayed)
        return false;
    message.header->set(header->id);
    message.header->add_delay = header->add_delay;

    Reader reader(bytes.sliced(relayed ? pk_encoder::kRelayHeaderSize : pk_encoder::kHeaderSize));
    reader.Read(message.body);
    return reader.Finished();
}

} // namespace

bool pk_encoder::write(MessageView message, QByteArray& buffer) {
    return WriteMessage(message, std::nullopt, buffer);
}

bool pk_encoder::relay_write(MessageView message, int64_t key, QByteArray& buffer) {
    return WriteMessage(message, key, buffer);
}

bool pk_encoder::read(MessageRef message, QByteArrayView bytes) {
    return ReadMessage(message, bytes, false);
}

bool pk_encoder::read_relay(MessageRef message, QByteArrayView bytes) {
    return ReadMessage(message, bytes, true);
}

std::optional<MessageHeader> pk_encoder::read_header(QByteArrayView bytes) {
    Reader reader(bytes);
    // The numbers are taken in wire order and checked together at the end: reads past the end give
    // 0, and the reader remembers the failure.
    const auto length = reader.Number<uint16_t>();
    const auto category = reader.Number<uint16_t>();
    const auto number = reader.Number<uint16_t>();
    const auto relayFlag = reader.Number<uint8_t>();

    MessageHeader header{.id = Macro::PTYPE_DECLARE(category, number), .add_delay = reader.Number<bool>()};
    if (relayFlag == 1)
        header.relayKey = reader.Number<int64_t>();
    if (reader.Failed() || length != bytes.size() || relayFlag > 1)
        return std::nullopt;
    return header;
}
