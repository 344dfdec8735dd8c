#pragma once

#include "framework/JQMonoSingleton.h"

#include <QByteArray>
#include <functional>

// Picks a picture from the gallery, makes it a 165 x 165 square of its middle and uploads it as JPEG, for the player's
// avatar or for a club's mark. The screen that asked gets the stored picture's version and name with the picture as
// it was uploaded, unless it has closed meanwhile (wrap the callback in Guarded) or a later pick of the same kind was
// uploaded after it.
class PlatformManager final : public JQMonoSingleton<PlatformManager> {
public:
    static constexpr int kPictureSize = 165;
    static constexpr int kJpegQuality = 75;

    struct Uploaded {
        int32_t version = 0;
        QString name;
        QString pictureFile; // the prepared picture, for showing
    };
    using OnUploaded = std::function<void(const Uploaded&)>;

    // False when the storage permission was missing: it is asked for, and the player starts again.
    bool UploadUserImage(OnUploaded onUploaded);
    bool UploadClubImage(int32_t clubNumber, OnUploaded onUploaded);

    // The gallery picture as it is uploaded: its middle square, 165 pixels a side, as JPEG. Empty for no picture.
    static QByteArray PreparePicture(const QByteArray& imageFile);

private:
    enum class Kind { Avatar, ClubMark };

    bool Pick(Kind kind, OnUploaded onUploaded);
    void OnPicked(Kind kind, const QString& path, OnUploaded onUploaded);
    Routine DoUpload(Kind kind, uint32_t request, int32_t clubNumber, QByteArray jpeg, OnUploaded onUploaded);

    int32_t _clubNumber = 0;
    uint32_t _requests[2]{}; // the latest of each kind
};
