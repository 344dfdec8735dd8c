/*
 * Overwrites the fields of a message in place by walking its wire description: records call back
 * into Visit, lists go through SpoilList, and plain values are replaced by kind, width and name.
 * Forger starts from a blank message or a remembered one, has it spoiled, and repeats until the
 * result can be encoded within the size limit. Every choice draws on the caller's random
 * generator, so the order of draws shapes the outcome.
 */
#include "tests/robustness/HostileFields.h"

#include "net/zq_network/pk_encoder.h"

#include <QStringList>
#include <cmath>
#include <cstring>

void HostileFields::Visit(const char* names, std::initializer_list<wire::Field> fields) {
    // All names come in one comma-separated string, one per field and in the same order. Lower
    // case matters, since Believable looks for lower-case words.
    const QStringList keys = QString(names).toLower().remove(' ').split(',');
    for (qsizetype index = 0; const wire::Field& field : fields)
        Spoil(field, keys[index++]);
}

void HostileFields::Spoil(wire::Field field, const QString& name) {
    using enum wire::Kind;
    const wire::Kind kind = field.type->kind;
    if (kind == Record)
        return field.type->visit(field.value, *this);
    if (kind == List)
        return SpoilList(field, name);
    const bool isAmount = kind == Signed && field.type->width == 8 && !name.endsWith("no");
    // Lavish amounts skip the roll for change. With 15 percent changed, 80 percent of amounts are
    // lavish and 15 percent of the other 20 change too, 83 in all.
    const bool lavish = isAmount && _temper.isLavish && _random.Percent(80);
    if (!lavish && !_random.Percent(_temper.changed))
        return;

    // After an error code nothing else is read.
    const bool extreme = lavish || _random.Percent(name.contains("err") ? 10 : _temper.extreme);
    if (kind == Bool) {
        *static_cast<bool*>(field.value) = _random.Percent(50);
    } else if (kind == Double) {
        *static_cast<double*>(field.value) = extreme ? Pick<double>({NAN, INFINITY, -1e308, 1e-308}) : 51.5;
    } else if (kind == Ascii || kind == Utf8) {
        *static_cast<QString*>(field.value) = Text(extreme);
    } else {
        // Only the first `width` bytes are copied, the low ones on a little-endian machine, so a
        // larger number is cut: 1 << 17 leaves 0 in a two-byte field.
        const int64_t number = extreme ? Extreme(field.type->width) : Believable(name, field.type->width);
        std::memcpy(field.value, &number, field.type->width);
    }
}

void HostileFields::SpoilList(wire::Field list, const QString& name) {
    for (size_t index = 0; index < list.type->count(list.value); ++index)
        Spoil(list.type->item(list.value, index), name);
    if (!_random.Percent(_temper.changed))
        return;
    const int wanted = _random.Percent(_temper.extreme) ? Pick({0, 0, 14, 18, 53, 260}) : Pick({1, 2, 2, 3, 4, 5, 13});
    // The budget is taken before the items are filled, since lists nested in them draw on it too.
    // After 260 items, a list that wants 53 gets 40.
    const int count = std::min(wanted, _itemsLeft);
    _itemsLeft -= count;
    // Appended items have every field filled, even in a copied message that changes only 15
    // percent elsewhere, hence the restore after the loop.
    const int changed = std::exchange(_temper.changed, 100);
    for (int added = 0; added < count; ++added)
        Spoil(list.type->append(list.value), name);
    _temper.changed = changed;
}

// The first match wins, so the order counts: "seatstate" also contains "state" and "seat", and
// "userno" contains "no".
int64_t HostileFields::Believable(const QString& name, int width) {
    const auto has = [&](std::initializer_list<const char*> words) {
        return std::ranges::any_of(words, [&](const char* word) { return name.contains(word); });
    };
    if (has({"err"}))
        return 0;
    if (has({"userno", "user_no"}))
        return Pick<int64_t>({_userNo, _userNo + 1, _userNo + 2});
    if (has({"seatstate"}))
        return Pick({1, 16, 32, 64, 80, 128, 144});
    if (has({"state", "flag", "handresult"}))
        return _random.Percent(70) ? 1 << _random.Between(0, 17) : _random.Between(0, 0xFFF);
    if (has({"seat", "potidx"}))
        return _random.Between(0, 3);
    if (has({"card", "pos"}))
        return _random.Between(0, width == 1 ? 13 : 52);
    if (width == 8)
        return _random.Between(0, 500'000);
    if (width == 4 && has({"no", "id"}))
        return Pick({0, 1, 4, 101, 401, 7001, 7002});
    return _random.Percent(70) ? _random.Between(0, 5) : Pick({6, 9, 11, 12, 15, 21, 22, 24, 31, 36, 41, 91, 101});
}

int64_t HostileFields::Extreme(int width) {
    // The largest signed value of that width: one byte shifts by 56 and gives 127, so -largest - 1
    // is -128. A width of 0 would shift by 64, which is undefined.
    const int64_t largest = std::numeric_limits<int64_t>::max() >> (64 - 8 * width);
    return Pick<int64_t>({0, -1, -1, largest, largest, largest - 1, -largest - 1, -largest, largest / 100,
                          largest / 10'000, 9, 53, 255});
}

QString HostileFields::Text(bool extreme) {
    if (!extreme)
        return Pick<QString>({"Eve", "GB", "1", "avata_02.png", "2026-03-14 19:00:00", "{}"});
    return Pick<QString>({"", " ", "../x", "<img src=x>", "{0}{1}{9} %1 %n", "-9223372036854775808", "1e999", "[[[",
                          "a\nb\tc", "\u202E한글😀", "9999-99-99 99:99:99", QString(200, 'W'),
                          R"({"language":99,"card_setting":-1,"bgm":[],"tmin":"x"})"});
}

void Forger::Remember(MessageView message) {
    // Only the latest message of each id is kept, and one that cannot be encoded leaves the
    // earlier one in place.
    if (QByteArray bytes; pk_encoder::write(message, bytes))
        _genuine[message.header->message_id()] = bytes;
}

AnyMessage Forger::Forge(uint32_t id, int64_t userNo) {
    // Where a request and its answer share an id, the answer is listed last.
    const auto entries = Catalogue::Entries();
    const CatalogueEntry& entry = *std::ranges::find(entries.rbegin(), entries.rend(), id, &CatalogueEntry::id);
    for (;;) {
        // A fresh message for each attempt, so that nothing spoiled carries over. If the
        // remembered bytes cannot be read, it counts as invented.
        AnyMessage forged = entry.Create();
        const bool copied =
            _genuine.contains(id) && _random.Percent(50) && pk_encoder::read(forged.message, _genuine[id]);
        const auto temperOf = [&](std::initializer_list<int> extremes) {
            return extremes.begin()[_random.Between(0, std::ssize(extremes) - 1)];
        };
        // In a copy, 15 percent of plain fields change and 80 percent of those are extreme, about
        // 12 in 100, leaving lavish amounts and error codes aside.
        const HostileFields::Temper temper{copied ? 15 : 100, copied ? 80 : temperOf({0, 5, 30, 100}),
                                           _random.Percent(40)};
        HostileFields(_random, temper, userNo).Spoil(forged.message.body);
        if (QByteArray bytes; pk_encoder::write(forged.message, bytes) && bytes.size() < pk_encoder::kMaxSize - 64)
            return forged;
    }
}
