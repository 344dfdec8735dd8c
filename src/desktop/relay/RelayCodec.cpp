/*
 * Turns a relay body into bytes and back by walking wire::Field descriptions, so no message needs
 * encoding code of its own. Write and Read each handle the key first, then pass the root field to
 * a Writer or Reader. Both switch on the field's kind; records come back through Visit and lists
 * go item by item, so nesting is plain recursion. An error only sets a flag, which the two entry
 * functions turn into their result at the end. The two switches must agree kind by kind, since the
 * bytes carry no tags to reveal a mismatch.
 */
#include "desktop/relay/RelayCodec.h"

#include <QStringDecoder>

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the body as they are stored");

namespace relay {
namespace {

using wire::Field;
using wire::Kind;

// A leading U+FEFF is text like any other, and must reach the table as it left the server.
QString FromUtf8(QByteArrayView bytes) {
    using Flag = QStringDecoder::Flag;
    return QStringDecoder(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom).decode(bytes);
}

class Writer final : public wire::FieldVisitor {
public:
    explicit Writer(QByteArray& out) : _out(out) {}

    bool Failed() const { return _failed; }

    void Visit(const char*, std::initializer_list<Field> fields) override {
        for (const Field& field : fields)
            Write(field);
    }

    void Write(Field field) {
        switch (field.type->kind) {
        // Written as exactly 1 or 0, because Reader takes nothing but 1 as true.
        case Kind::Bool: Append(static_cast<uint8_t>(*static_cast<const bool*>(field.value) ? 1 : 0)); break;
        case Kind::Signed:
        case Kind::Unsigned:
        // The stored bytes are the encoding, as many as the type's width: a 16-bit 258 goes out as
        // 02 01.
        case Kind::Double: _out.append(static_cast<const char*>(field.value), field.type->width); break;
        case Kind::Ascii:
        case Kind::Utf8: WriteText(static_cast<const QString*>(field.value)->toUtf8()); break;
        case Kind::Record: field.type->visit(field.value, *this); break;
        case Kind::List: WriteList(field); break;
        }
    }

    template <class T>
    void Append(T value) {
        _out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

private:
    // The limit counts UTF-8 bytes, not characters: 20,000 letters of two bytes each make 40,000
    // and fail. "abc" goes out as 03 00 61 62 63.
    void WriteText(const QByteArray& bytes) {
        if (bytes.size() > kLongestText) {
            _failed = true;
            return;
        }
        Append(static_cast<uint16_t>(bytes.size()));
        _out.append(bytes);
    }

    void WriteList(Field list) {
        const size_t count = list.type->count(list.value);
        if (count > size_t(std::numeric_limits<int32_t>::max())) {
            _failed = true;
            return;
        }
        Append(static_cast<int32_t>(count));
        // A failing item ends the loop; what was appended before it is cleared by relay::Write.
        for (size_t index = 0; index < count && !_failed; ++index)
            Write(list.type->item(list.value, index));
    }

    QByteArray& _out;
    bool _failed = false;
};

// Failure is sticky: after the first bad read, nothing more is read.
class Reader final : public wire::FieldVisitor {
public:
    explicit Reader(QByteArrayView bytes) : _rest(bytes) {}

    // Bytes after the last field are left unread: a newer sender may append fields that an older reader skips.
    bool Finished() const { return !_failed; }

    void Visit(const char*, std::initializer_list<Field> fields) override {
        for (const Field& field : fields)
            Read(field);
    }

    // Once reading has failed, a number field keeps its earlier value, while a bool turns false
    // and a text turns empty.
    void Read(Field field) {
        switch (field.type->kind) {
        case Kind::Bool: *static_cast<bool*>(field.value) = Number<uint8_t>() == 1; break;
        case Kind::Signed:
        case Kind::Unsigned:
        case Kind::Double:
            if (const QByteArrayView bytes = Take(field.type->width); !_failed)
                std::memcpy(field.value, bytes.data(), field.type->width);
            break;
        case Kind::Ascii:
        case Kind::Utf8: *static_cast<QString*>(field.value) = FromUtf8(Text()); break;
        case Kind::Record: field.type->visit(field.value, *this); break;
        case Kind::List: ReadList(field); break;
        }
    }

    // Gives zero after a failure, so a caller that must tell this from a real zero has to look at
    // _failed.
    template <class T>
    T Number() {
        T value{};
        if (const QByteArrayView bytes = Take(sizeof value); !_failed)
            std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

private:
    // The one place that moves through the body. The size is checked before the view is cut, and a
    // failure stays: with 3 bytes left, a refused 8-byte number must not let the 2-byte field
    // after it succeed on bytes that are not its own.
    QByteArrayView Take(qsizetype size) {
        _failed = _failed || size > _rest.size();
        if (_failed)
            return {};
        const QByteArrayView taken = _rest.first(size);
        _rest = _rest.sliced(size);
        return taken;
    }

    QByteArrayView Text() {
        const auto size = Number<uint16_t>();
        // A u16 can announce up to 65,535 bytes, so a size Writer would never produce is refused
        // even when the bytes are there.
        _failed = _failed || size > kLongestText;
        return Take(size);
    }

    // Every item takes at least a byte, so a count larger than the bytes left is refused before anything grows.
    void ReadList(Field list) {
        const auto count = Number<int32_t>();
        if (count <= 0 || _failed)
            return;
        // Widened before multiplying, as 2,000,000,000 items of width 4 exceed 32 bits. With 100
        // bytes left, 30 items of width 4 need 120 and are refused with the list untouched.
        const qsizetype least = qsizetype(count) * std::max<qsizetype>(list.type->itemWidth, 1);
        _failed = least > _rest.size();
        for (int32_t left = count; left > 0 && !_failed; --left)
            Read(list.type->append(list.value));
    }

    QByteArrayView _rest;
    bool _failed = false;
};

} // namespace

// With null `fields` the body is exactly the eight bytes of the key.
bool Write(int64_t gcKey, const wire::Field* fields, QByteArray& out) {
    out.clear();
    Writer writer(out);
    writer.Append(gcKey);
    if (fields)
        writer.Write(*fields);
    if (writer.Failed())
        out.clear();
    return !writer.Failed();
}

std::optional<int64_t> Read(QByteArrayView bytes, const wire::Field* fields) {
    Reader reader(bytes);
    const auto gcKey = reader.Number<int64_t>();
    if (fields)
        reader.Read(*fields);
    if (!reader.Finished())
        return std::nullopt;
    return gcKey;
}

} // namespace relay
