#pragma once

// Commands and screens tell whoever shows a piece of state through signals, and never call the view itself.
//
//     SignalManager::Connect(stringSignalUpdateGold, this, &TopBar::OnUpdateGold);
//     SignalManager::Emit(stringSignalGetTableInfo, {{"info_res", reply}});
//
// A connection ends with its receiver. It outlasts being disabled: disconnect in OnDisable where that matters.

#include "framework/JQMonoSingleton.h"
#include "framework/JQSignal.h"
#include "framework/SignalNames.h"
#include <map>

class SignalManager final : public JQMonoSingleton<SignalManager> {
public:
    JQSignal& GetSignal(SignalName name);

    template <class Receiver, class Method>
    static void Connect(SignalName name, Receiver* receiver, Method method) {
        Instance().GetSignal(name).connect(receiver, method);
    }

    template <class Method>
    static void Disconnect(SignalName name, const Owner* receiver, Method method) {
        Instance().GetSignal(name).Disconnect(receiver, method);
    }

    static void Emit(SignalName name, JQVariant bag = {});

private:
    std::map<int, JQSignal> _dicSignallist;
};
