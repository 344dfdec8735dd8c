#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/JQDebug.h"

namespace {

// The log on screen, for a device with no terminal. Any scene can hold ui/DebugConsole.qml to get it.
class DebugUIController final : public Behaviour {
    static constexpr qsizetype kLinesKept = 40;

    void Awake() override {
        JQDebug::SetConsole(Guarded([this](const QString& line) { AddLog(line); }));
    }

    void AddLog(const QString& line) {
        _listDebugMsg << line.simplified();
        if (_listDebugMsg.size() > kLinesKept)
            _listDebugMsg.removeFirst();
        _textLog.SetText(_listDebugMsg.join('\n'));
    }

    UI_FIELD(Label, _textLog);

    QStringList _listDebugMsg;
};

} // namespace

REGISTER_BEHAVIOUR(DebugUIController);
