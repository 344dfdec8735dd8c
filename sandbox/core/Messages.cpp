/*
 * Builds messages from JSON by walking their field descriptions, so no message class has to be
 * known here. MakeMessage and MakeAnswer both end in Make, which fills one message with echoed
 * values, turns it into JSON, applies the fields and fills a second message from that. Filler does
 * the copying and collects the names that did not fit. For an answer, AnswerEntry first finds the
 * class that belongs to the request.
 */
#include "sandbox/core/Messages.h"

#include "protocol/Inspector.h"
#include "protocol/ids/gcs_gmOF.h"

#include <QtEndian>
#include <cstring>

namespace sandbox {
namespace {

// Copies JSON into a fresh message, and notes what has no place in it.
class Filler final : public wire::FieldVisitor {
public:
    QStringList misfits;

    void Fill(wire::Field field, const QJsonValue& value, const QString& name) {
        if (!TryFill(field, value, name))
            misfits << name;
    }

private:
    // Names and fields are matched by position: the names come as one text with commas, in the
    // order of the fields.
    void Visit(const char* names, std::initializer_list<wire::Field> fields) override {
        // A copy, because filling a nested record overwrites `_record` while this loop still runs.
        QJsonObject left = _record;
        const QStringList keys = QString(names).remove(' ').split(',');
        for (qsizetype index = 0; const wire::Field& field : fields) {
            const QString& key = keys[index++];
            if (left.contains(key))
                Fill(field, left.take(key), key);
        }
        // Whatever was not taken names no field of this record.
        misfits << left.keys();
    }

    bool TryFill(wire::Field field, const QJsonValue& value, const QString& name) {
        using enum wire::Kind;
        // Scalars are parsed from text, so the number 5 and the text "5" fill a numeric field
        // alike.
        const QString text = value.isString() ? value.toString() : CompactJson(value);
        bool fits = true;
        switch (field.type->kind) {
        case Bool: *static_cast<bool*>(field.value) = text != "false" && text != "0"; break;
        case Double: *static_cast<double*>(field.value) = text.toDouble(&fits); break;
        case Ascii: *static_cast<QString*>(field.value) = text; break;
        case Utf8: *static_cast<WString*>(field.value) = text; break;
        case Record:
            // `_record` hands the object to Visit, whose signature has no room for it. A value
            // that is no object visits as an empty one and is then reported as a misfit.
            _record = value.toObject();
            field.type->visit(field.value, *this);
            return value.isObject();
        case Signed:
        case Unsigned: {
            static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the low bytes come first");
            const int64_t number = text.toLongLong(&fits);
            // Copies as many low bytes as the field is wide: 300 in a field of two bytes is 2C 01.
            std::memcpy(field.value, &number, field.type->width);
            break;
        }
        // The remaining kinds are lists: each item fills an element that is appended for it. An
        // item that does not fit is reported under the name of the list.
        default:
            for (const QJsonValue item : value.toArray())
                Fill(field.type->append(field.value), item, name);
            return value.isArray();
        }
        return fits;
    }

    QJsonObject _record;
};

MadeMessage Make(const CatalogueEntry& entry, const QJsonObject& echoed, const FieldValues& fields) {
    const AnyMessage start = entry.Create();
    // The misfits of this pass are dropped on purpose: a request may well have fields that its
    // answer lacks.
    Filler().Fill(start.message.body, echoed, {});

    // Starts from a new message because filling a list appends; using `start` again would double
    // its items.
    AnyMessage message = entry.Create();
    Filler filler;
    // A mistyped field name survives Apply, which adds it to the JSON, and comes out here as a
    // misfit.
    filler.Fill(message.message.body, Apply(ToJson(start.message), fields), {});
    if (!filler.misfits.isEmpty())
        return {std::nullopt,
                QString("%1 has no such field, or not of that kind: %2").arg(entry.name, filler.misfits[0])};
    return {std::move(message)};
}

const CatalogueEntry* AnswerEntry(const QString& requestName) {
    const CatalogueEntry* request = MessageNamed(requestName);
    if (!request || !requestName.endsWith("_REQ"))
        return nullptr;
    // P_Seat_REQ looks for P_Seat_RES. An `ofc:` prefix stays in the name, so the search keeps to
    // the same group of messages.
    if (const CatalogueEntry* namesake = MessageNamed(requestName.chopped(3) + "RES"))
        return namesake;
    // Without a namesake, the message numbered one higher is the answer, provided that its name
    // ends in _RES.
    const CatalogueEntry* next = Catalogue::Find(request->id + 1);
    return next && QByteArrayView(next->name).endsWith("_RES") ? next : nullptr;
}

} // namespace

const CatalogueEntry* MessageNamed(const QString& name) {
    // Some Open-face messages have a Hold'em namesake, which comes first in the catalogue.
    const bool openFace = name.startsWith("ofc:");
    // Drops a prefix such as `ofc:`, then adds the "P_" if it is absent.
    const QString bare = name.section(':', -1);
    const QByteArray wanted = (bare.startsWith("P_") ? bare : "P_" + bare).toLatin1();
    const auto entries = Catalogue::Entries();
    const auto found = std::ranges::find_if(entries, [&](const CatalogueEntry& entry) {
        // The upper 16 bits of the number tell the group, compared here with that of a known
        // Open-face message.
        return wanted == entry.name && (!openFace || entry.id >> 16 == gcs_gmOF::Option_INFO >> 16);
    });
    return found == entries.end() ? nullptr : &*found;
}

QJsonObject ToJson(MessageView message) {
    return QJsonDocument::fromJson(Inspector::FieldsToJson(message)).object();
}

MadeMessage MakeMessage(const CatalogueEntry& entry, const FieldValues& fields) {
    return Make(entry, {}, fields);
}

MadeMessage MakeAnswer(const QString& requestName, const QJsonObject& request, const Interference& rule) {
    const CatalogueEntry* entry = AnswerEntry(requestName);
    if (!entry)
        return {std::nullopt, requestName + " has no answer"};

    // The client frees its table slots from this list, which the two messages name differently.
    QJsonObject echoed = request;
    // If the request has no reqDataList, the value is undefined, and inserting that adds no key.
    echoed.insert("gsInfoList", request["reqDataList"]);
    if (rule.kind != Interference::Refuse)
        return Make(*entry, echoed, rule.fields);

    // Most answers name their code after an error; the club host's answers call it their result.
    const QStringList fields = ToJson(entry->Create().message).keys();
    // The keys come sorted, so among several matches the first by name is used. `result` must
    // match in full, and only counts when no error field exists.
    QStringList codeFields = fields.filter(QRegularExpression("^(_enum)?_?err"));
    if (codeFields.isEmpty())
        codeFields = fields.filter(QRegularExpression("^result$"));
    if (codeFields.isEmpty())
        return {std::nullopt, QString("%1 has no error code").arg(entry->name)};
    // The code travels as text, like a value from a switch, and Apply turns it back into a number
    // where the field is not a text. The rule's own fields play no part in a refusal.
    return Make(*entry, echoed, {{{codeFields.first()}, QString::number(rule.code)}});
}

} // namespace sandbox
