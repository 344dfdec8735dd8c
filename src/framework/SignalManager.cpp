/*
 * Creates a signal in the map on first use; later calls reuse it.
 */
#include "framework/SignalManager.h"

JQSignal& SignalManager::GetSignal(SignalName name) {
    return _dicSignallist.try_emplace(name.id, name.text, name.id).first->second;
}

void SignalManager::Emit(SignalName name, JQVariant bag) {
    Instance().GetSignal(name).Emit(std::move(bag));
}
