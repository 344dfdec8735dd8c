#pragma once

// One named event and its handlers, each a method of an Owner. A method is connected at most once for each receiver,
// and is forgotten when the receiver is destroyed. Emit calls the handlers that were connected when it began, in that
// order, and skips any that has been removed meanwhile.

#include "engine/Owner.h"
#include "framework/JQVariant.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class JQSignal {
public:
    // An asynchronous signal calls its handlers a frame later. The last connect decides for all of them.
    enum class SlotType { Synchronous, Asynchronous };

    JQSignal(QString name, int id) : _strName(std::move(name)), _iID(id) {}

    const QString& SignalName() const { return _strName; }
    int SignalID() const { return _iID; }

    // The method takes a `const JQVariant&`, or nothing.
    template <class Receiver, class Method>
    void connect(Receiver* receiver, Method method, SlotType type = SlotType::Synchronous) {
        _slotType = type;
        Add({receiver, Identity(method), [receiver, method]([[maybe_unused]] const JQVariant& bag) {
                 if constexpr (std::is_invocable_v<Method, Receiver*>)
                     (receiver->*method)();
                 else
                     (receiver->*method)(bag);
             }});
    }

    template <class Method>
    void Disconnect(const Owner* receiver, Method method) {
        Remove(receiver, Identity(method));
    }

    // Handlers also find "signalName" and "signal" in the bag.
    void Emit(JQVariant bag = {});

private:
    struct Slot {
        Weak<Owner> receiver;
        QByteArray method;
        std::function<void(const JQVariant&)> call;
        bool isConnected = true;
    };

    // Pointers to methods of different classes can be compared only by their bytes.
    template <class Method>
    static QByteArray Identity(Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        return QByteArray(reinterpret_cast<const char*>(&method), sizeof method);
    }

    void Add(Slot slot);
    void Remove(const Owner* receiver, const QByteArray& method);

    QString _strName;
    int _iID;
    SlotType _slotType = SlotType::Synchronous;
    std::vector<std::shared_ptr<Slot>> _slots;
};
