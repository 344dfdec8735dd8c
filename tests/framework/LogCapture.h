#pragma once

#include "framework/JQDebug.h"
#include <QStringList>

// Collects the client's log lines while it lives.
struct LogCapture {
    LogCapture() {
        JQDebug::SetConsole([this](const QString& line) { lines << line; });
    }
    ~LogCapture() { JQDebug::SetConsole({}); }

    qsizetype Count(const QString& text) const { return lines.filter(text).size(); }

    QStringList lines;
};
