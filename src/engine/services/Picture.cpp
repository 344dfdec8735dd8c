#include "engine/services/Picture.h"

#include <QImage>

bool Picture::IsValid(const QByteArray& bytes) {
    const char* format = bytes.startsWith("\x89PNG") ? "PNG" : bytes.startsWith("\xFF\xD8") ? "JPEG" : nullptr;
    return format && !QImage::fromData(bytes, format).isNull();
}
