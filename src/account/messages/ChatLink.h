#pragma once

#include <QString>

// A chat message links when a piece of it between blanks holds "http://" or "www."; of several such pieces the last
// wins. An "https://" piece without "www." is no link.
QString FindChatLink(const QString& text);

// What a link piece opens: the piece with "http://" put in front unless it holds one ("https://www." pieces open as
// they are). Empty unless that is an http or https address with a host, so that what another player typed never
// opens a file or runs a script.
QString ChatLinkAddress(const QString& piece);
