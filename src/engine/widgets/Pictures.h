#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QUrl>

class QQmlEngine;

struct PictureRequest {
    // "ATLAS/NAME" for ui/sprites/ATLAS/NAME.svg, or the path of an image file.
    QString source;
    bool isFile = false;
    QSize pixels;
    // Fill the size and cut the rest, instead of fitting inside it.
    bool crop = false;
    // The corner radius as a share of the width.
    double roundness = 0;
    // The colour that lies under it, where that is one colour. Drawn on it ahead, the picture has no see-through
    // pixel left: Qt copies such a picture where it would blend it, and draws nothing under it.
    QColor matte;
    // An opaque colour that every pixel is multiplied by, as a greyed-out picture is drawn; none leaves it as it is.
    QColor tint;
};

// An address that a QML Image can load; empty when there is nothing to draw. Equal requests share one cached image.
QUrl PictureUrl(const PictureRequest& request);

void InstallPictures(QQmlEngine& engine);
// Draws the picture of a file's address ahead of its showing, into the cache that its showing then finds.
void PreparePicture(const QUrl& url);
