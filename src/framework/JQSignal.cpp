/*
 * Keeps the list of connected slots and delivers a bag to them, at once or through the receiver's
 * After. Add and Remove edit the list, while Emit walks a copy that shares the same Slot objects.
 */
#include "framework/JQSignal.h"

#include "framework/JQDebug.h"

void JQSignal::Add(Slot slot) {
    for (const auto& connected : _slots) {
        if (connected->receiver.Get() == slot.receiver.Get() && connected->method == slot.method) {
            JQDebug::Log(Format("signal({0}-{1})", _strName, _iID), "connect - the slot is already connected");
            return;
        }
    }
    // Slots of destroyed receivers stay in the list until a new one is added.
    std::erase_if(_slots, [](const auto& connected) { return !connected->receiver; });
    _slots.push_back(std::make_shared<Slot>(std::move(slot)));
}

void JQSignal::Remove(const Owner* receiver, const QByteArray& method) {
    // The flag is what a running Emit sees: erasing alone would not reach its copy of the list.
    for (const auto& slot : _slots)
        if (slot->receiver.Get() == receiver && slot->method == method)
            slot->isConnected = false;
    std::erase_if(_slots, [](const auto& slot) { return !slot->isConnected; });
}

void JQSignal::Emit(JQVariant bag) {
    bag.Append("signalName", _strName);
    bag.Append("signal", this);
    // Copied because a handler may connect or disconnect, which would invalidate the loop.
    for (const auto& slot : std::vector(_slots)) {
        const auto deliver = [slot, bag] {
            if (slot->isConnected && slot->receiver)
                slot->call(bag);
        };
        if (_slotType == SlotType::Synchronous)
            deliver();
        else if (slot->receiver)
            slot->receiver->After(0, deliver);
    }
}
