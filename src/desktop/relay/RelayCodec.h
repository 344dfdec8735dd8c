#pragma once

// The body of a message between the lobby process and a table process. The relay id travels beside it, in the local
// link's frame. Little-endian, with no padding, alignment or tags:
//
//   i64 gcKey                  the table's slot, or 0 for none
//   then the fields of the message it carries, each by its wire type (WireFields.h):
//   bool                       one byte; only 1 reads as true
//   intN_t, uintN_t, double    their own width
//   text (either kind)         u16 byte count, then UTF-8; none of 32,768 bytes or more is written or read
//   list                       i32 count, then the items; a count of 0 or below is an empty list, and a count larger
//                              than the bytes left makes the message unreadable before any item is taken
//   record                     its fields, inline
//
// The server's encoding differs (16-bit counts, terminated texts), so values are decoded from one and encoded into
// the other, never copied as bytes. A message is read when its bytes hold all its fields; bytes after the last field
// are ignored.

#include "net/zq_network/WireFields.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace relay {

// The longest text a body may hold, in bytes of UTF-8.
inline constexpr qsizetype kLongestText = 32'767;

// Replaces `out` with the body. `fields` is null for a message that carries only its key. False, with `out` empty,
// when a text is too long.
[[nodiscard]] bool Write(int64_t gcKey, const wire::Field* fields, QByteArray& out);

// Fills a fresh message (lists are appended to) and gives its key. Empty when the bytes are too few for its fields or
// hold a bad count; the message is then partly filled and must be dropped. Bytes after the last field are ignored.
std::optional<int64_t> Read(QByteArrayView bytes, const wire::Field* fields);

} // namespace relay
