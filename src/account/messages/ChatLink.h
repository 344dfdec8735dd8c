#pragma once

#include <QString>

// The address that a chat message links to, or empty. A word links only when it is a web address with a host: one
// that starts with "www." is taken as http, and of several the last wins. Anything else another player typed (a file
// address, a script, an address hidden behind "#http://") stays plain text.
QString FindChatLink(const QString& text);
