/*
 * Turns encoded image bytes into other encoded image bytes, decoding to a QImage and writing into
 * a memory buffer. Failure is reported as an empty array.
 */
#include "engine/services/TextureTools.h"

#include <QBuffer>
#include <QImage>

QByteArray TextureTools::ResampleAndCrop(const QByteArray& imageFile, int width, int height) {
    const QImage source = QImage::fromData(imageFile);
    if (source.isNull() || width <= 0 || height <= 0)
        return {};
    // For a 400x300 source and a 100x100 target this keeps 300x300, cut from (50, 0). An extreme
    // shape could round a side down to 0, hence the least size of 1.
    const QSize kept = QSize(width, height).scaled(source.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((source.width() - kept.width()) / 2, (source.height() - kept.height()) / 2);
    QBuffer file;
    source.copy({corner, kept})
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&file, "PNG");
    return file.data();
}

bool TextureTools::IsPicture(const QByteArray& bytes) {
    // The leading bytes choose the decoder, so other formats are turned down without decoding.
    const char* format = bytes.startsWith("\x89PNG") ? "PNG" : bytes.startsWith("\xFF\xD8") ? "JPEG" : nullptr;
    return format && !QImage::fromData(bytes, format).isNull();
}

QByteArray TextureTools::Reencode(const QByteArray& imageFile, bool asJpeg) {
    if (!IsPicture(imageFile))
        return {};
    QBuffer file;
    if (!QImage::fromData(imageFile).save(&file, asJpeg ? "JPEG" : "PNG"))
        return {};
    return file.data();
}

QByteArray TextureTools::ToJpeg(const QByteArray& imageFile, int quality) {
    // Takes any format that Qt can decode here, unlike Reencode.
    const QImage image = QImage::fromData(imageFile);
    QBuffer file;
    if (image.isNull() || !image.save(&file, "JPEG", quality))
        return {};
    return file.data();
}
