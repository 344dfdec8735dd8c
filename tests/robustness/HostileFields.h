#pragma once

#include "net/zq_network/WireFields.h"
#include "protocol/Catalogue.h"
#include "sandbox/core/Random.h"

#include <map>

// Rewrites the fields of any message. Purely random ones would be turned away at the first check, so a field is either
// extreme or, going by its name, believable.
class HostileFields final : private wire::FieldVisitor {
public:
    struct Temper {
        int changed;           // percent of the fields
        int extreme;           // percent of those
        bool isLavish = false; // most amounts are extreme, however believable the rest is
    };

    HostileFields(sandbox::Random& random, Temper temper, int64_t userNo)
        : _random(random), _temper(temper), _userNo(userNo) {}

    void Spoil(wire::Field field, const QString& name = {});

private:
    void Visit(const char* names, std::initializer_list<wire::Field> fields) override;
    void SpoilList(wire::Field list, const QString& name);
    int64_t Believable(const QString& name, int width);
    int64_t Extreme(int width);
    QString Text(bool extreme);

    template <class T>
    T Pick(std::initializer_list<T> items) {
        return items.begin()[_random.Between(0, std::ssize(items) - 1)];
    }

    sandbox::Random& _random;
    Temper _temper;
    int64_t _userNo;
    int _itemsLeft = 300; // of all lists together, so that most messages fit a frame
};

// Messages that the client acts on, each either invented or the last genuine one of its kind with a few fields changed.
class Forger {
public:
    explicit Forger(sandbox::Random& random) : _random(random) {}

    // A message that the server really sent, to be copied.
    void Remember(MessageView message);
    // Of the class that the client reads under that id, in a frame of its own. `userNo` is the player's.
    AnyMessage Forge(uint32_t id, int64_t userNo);

private:
    sandbox::Random& _random;
    std::map<uint32_t, QByteArray> _genuine;
};
