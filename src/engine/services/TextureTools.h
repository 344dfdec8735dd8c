#pragma once

#include <QByteArray>

namespace TextureTools {

// True when the bytes decode as a PNG or JPEG picture.
bool IsPicture(const QByteArray& bytes);

// The largest part of a picture's middle that has the target's shape, scaled to that size, as a PNG file.
// Empty when the bytes are no picture.
QByteArray ResampleAndCrop(const QByteArray& imageFile, int width, int height);

// The picture decoded and written again as JPEG (at the encoder's default quality) or as PNG. Empty when the bytes
// are no PNG or JPEG picture, so whatever else a downloaded file carried is never kept.
QByteArray Reencode(const QByteArray& imageFile, bool asJpeg);

// The picture as JPEG of that quality, from 0 to 100. Empty when the bytes are no picture.
QByteArray ToJpeg(const QByteArray& imageFile, int quality);

} // namespace TextureTools
