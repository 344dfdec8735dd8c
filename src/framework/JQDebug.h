#pragma once

// The client's log: JQDebug::Log("GetCountry", "Country [{0}] / [{1}]", country, continent).
// The prefix names the writer. A text without arguments is written as it is, braces included. Every line is
// written, under the logging category "veltrane.log"; none goes to a file. Never pass a secret.

#include "engine/services/Format.h"
#include <QString>
#include <functional>

namespace JQDebug {

enum class Channel { Log, Error };

void Write(Channel channel, const QString& prefix, const QString& message);

template <class... Arguments>
void Log(const QString& prefix, const QString& text, const Arguments&... arguments) {
    Write(Channel::Log, prefix, sizeof...(arguments) ? Format(text, arguments...) : text);
}

template <class... Arguments>
void LogErr(const QString& prefix, const QString& text, const Arguments&... arguments) {
    Write(Channel::Error, prefix, sizeof...(arguments) ? Format(text, arguments...) : text);
}

// A console gets a copy of every line, ended by CR LF. An empty function takes it away.
void SetConsole(std::function<void(const QString& line)> console);

} // namespace JQDebug
