#pragma once

#include <QByteArray>

namespace Picture {

// True when the bytes decode as a PNG or JPEG picture.
bool IsValid(const QByteArray& bytes);

} // namespace Picture
