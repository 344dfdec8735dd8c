#include "engine/widgets/Pictures.h"

#include "engine/services/Paths.h"
#include "engine/widgets/CardArt.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>
#include <algorithm>
#include <list>

namespace {

constexpr QSize kLargest(4096, 4096);
const QString kFlagAtlas = "national_flag";
const QString kAvatarAtlas = "avata";
// A merchandise is drawn by its name, which the server gives: one that the client has no picture of shows none.
const QString kMerchandiseAtlas = "merchandise";
const QString kCardAtlas = "card";
const QString kDimmedCardAtlas = "card_dimmed";
const QString kFlagFolder = "/usr/share/iso-flags-svg/country-4x3/";

// Names of flags and avatars come from the server: an unknown one is blank, and no name leads out of its folder.
QString SpriteFile(const QString& sprite) {
    const QString atlas = sprite.section('/', 0, 0);
    const QString name = sprite.section('/', 1);
    if (!Paths::IsPlainFileName(atlas) || !Paths::IsPlainFileName(name))
        return {};
    const QString path =
        atlas == kFlagAtlas ? kFlagFolder + name.toLower() + ".svg" : Paths::Share("ui/sprites/" + sprite + ".svg");
    if (QFile::exists(path))
        return path;
    if (atlas != kFlagAtlas && atlas != kAvatarAtlas && atlas != kMerchandiseAtlas)
        qWarning() << "No sprite is named" << sprite;
    return {};
}

QRectF Placed(QSizeF natural, const PictureRequest& request) {
    QRectF area({},
                natural.scaled(request.pixels, request.crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    area.moveCenter(QRectF({}, request.pixels).center());
    return area;
}

void DrawSprite(QPainter& painter, const PictureRequest& request) {
    const QString atlas = request.source.section('/', 0, 0);
    if ((atlas == kCardAtlas || atlas == kDimmedCardAtlas) &&
        DrawPlayingCard(painter, request.pixels, request.source.section('/', 1), atlas == kDimmedCardAtlas))
        return;
    const QString path = SpriteFile(request.source);
    if (path.isEmpty())
        return;
    QSvgRenderer drawing(path);
    drawing.render(&painter, Placed(drawing.viewBoxF().size(), request));
}

// Downloaded files are read as bitmaps only: a vector format could refer to other files.
void DrawFile(QPainter& painter, const PictureRequest& request) {
    static const QByteArrayList bitmaps{"png", "jpeg", "jpg", "gif", "bmp"};
    QImageReader reader(request.source);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = bitmaps.contains(reader.format()) ? reader.read() : QImage();
    if (image.isNull())
        return;
    const QRect area = Placed(image.size(), request).toAlignedRect();
    // Smooth scaling makes a copy of the placed size, which a cropped sliver of an image would make huge.
    const bool shrinks = area.width() < image.width();
    painter.drawImage(area,
                      shrinks ? image.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Rounded(const QImage& image, double radius) {
    QImage rounded = Blank(image.size());
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(QRectF(image.rect()), radius, radius);
    return rounded;
}

// Blended on the colour as the window would blend it there, so that it shows the same to the pixel.
QImage OnMatte(const QImage& image, const QColor& matte) {
    QImage opaque(image.size(), QImage::Format_ARGB32_Premultiplied);
    opaque.fill(matte);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    painter.end();
    return opaque.convertToFormat(QImage::Format_RGB32);
}

// Each channel times the tint's, the alpha kept.
QImage Tinted(QImage image, const QColor& tint) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const uint red = uint(tint.red()), green = uint(tint.green()), blue = uint(tint.blue());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(int(uint(qRed(pixel)) * red / 255), int(uint(qGreen(pixel)) * green / 255),
                            int(uint(qBlue(pixel)) * blue / 255), qAlpha(pixel));
        }
    }
    return image;
}

bool IsOpaque(const QColor& color) {
    return color.isValid() && color.alpha() == 255;
}

QImage Render(const PictureRequest& request) {
    QImage image = Blank(request.pixels);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    request.isFile ? DrawFile(painter, request) : DrawSprite(painter, request);
    painter.end();
    if (request.roundness > 0)
        image = Rounded(image, request.roundness * image.width());
    if (IsOpaque(request.tint))
        image = Tinted(std::move(image), request.tint);
    return IsOpaque(request.matte) ? OnMatte(image, request.matte) : image;
}

// Pictures drawn from files, the latest few megabytes of them. A recycling list fills its rows with the same files
// again and again, and Qt's own cache would show a file that changed under its name. Here a file that changed since
// it was drawn is drawn again.
class FileDrawings {
public:
    QImage Find(const QString& id, const QFileInfo& file) {
        const auto found = std::ranges::find(_drawings, id, &Drawing::id);
        if (found == _drawings.end())
            return {};
        if (found->modified != file.lastModified() || found->bytes != file.size()) {
            Forget(found);
            return {};
        }
        _drawings.splice(_drawings.begin(), _drawings, found);
        return found->image;
    }

    void Keep(const QString& id, const QFileInfo& file, const QImage& image) {
        if (image.sizeInBytes() > kLimit / 4)
            return;
        _drawings.push_front({id, file.lastModified(), file.size(), image});
        _total += image.sizeInBytes();
        while (_total > kLimit)
            Forget(std::prev(_drawings.end()));
    }

private:
    static constexpr qsizetype kLimit = 8 << 20;

    struct Drawing {
        QString id;
        QDateTime modified;
        qint64 bytes;
        QImage image;
    };

    void Forget(std::list<Drawing>::iterator drawing) {
        _total -= drawing->image.sizeInBytes();
        _drawings.erase(drawing);
    }

    std::list<Drawing> _drawings;
    qsizetype _total = 0;
};

// An opaque colour as the address gives it, or none.
QColor Matte(const QString& field) {
    if (field.isEmpty())
        return {};
    const QColor color = QColor::fromString(u'#' + field);
    return color.isValid() && color.alpha() == 255 ? color : QColor();
}

// Images are asked for on the main thread: no template loads them asynchronously.
class PictureProvider final : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const QStringList fields = id.split('/');
        const auto number = [&](int index) { return fields.value(index).toInt(); };
        const PictureRequest request{QString::fromUtf8(QByteArray::fromHex(fields.value(0).toLatin1())),
                                     number(1) != 0,
                                     QSize(number(2), number(3)).boundedTo(kLargest),
                                     number(4) != 0,
                                     fields.value(5).toDouble(),
                                     Matte(fields.value(6)),
                                     Matte(fields.value(7))};
        *size = request.pixels;
        if (!request.isFile)
            return Render(request);
        const QFileInfo file(request.source);
        if (QImage drawn = _files.Find(id, file); !drawn.isNull())
            return drawn;
        const QImage drawn = Render(request);
        _files.Keep(id, file, drawn);
        return drawn;
    }

private:
    FileDrawings _files;
};

// The engine owns it.
PictureProvider* provider = nullptr;

} // namespace

QUrl PictureUrl(const PictureRequest& request) {
    if (request.source.isEmpty() || request.pixels.isEmpty())
        return {};
    QString address = QString("image://picture/%1/%2/%3/%4/%5/%6")
                          .arg(QString::fromLatin1(request.source.toUtf8().toHex()))
                          .arg(int(request.isFile))
                          .arg(request.pixels.width())
                          .arg(request.pixels.height())
                          .arg(int(request.crop))
                          .arg(request.roundness, 0, 'f', 3);
    // The matte, "-" for none when a tint follows, and the tint.
    if (IsOpaque(request.matte) || IsOpaque(request.tint))
        address += '/' + (IsOpaque(request.matte) ? request.matte.name().mid(1) : QString("-"));
    if (IsOpaque(request.tint))
        address += '/' + request.tint.name().mid(1);
    return QUrl(address);
}

void InstallPictures(QQmlEngine& engine) {
    provider = new PictureProvider;
    engine.addImageProvider("picture", provider);
}

void PreparePicture(const QUrl& url) {
    constexpr QLatin1String prefix("image://picture/");
    if (!provider || !url.toString().startsWith(prefix))
        return;
    QSize size;
    provider->requestImage(url.toString().mid(prefix.size()), &size, {});
}
