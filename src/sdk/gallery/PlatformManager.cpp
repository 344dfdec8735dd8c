/*
 * Takes a picked gallery picture through cropping, upload and a local copy, and hands the outcome
 * to the screen that asked. Both public uploads go through Pick, whose callback leads to OnPicked
 * and from there to the DoUpload coroutine. A counter for each kind of picture lets an upload
 * notice on its return that a newer one has started. The screen's callback runs only after a
 * usable reply; a failure on the way ends without it.
 */
#include "sdk/gallery/PlatformManager.h"

#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "engine/services/Paths.h"
#include "engine/services/TextureTools.h"
#include "framework/ErrorMessages.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "sdk/Services.h"
#include "sdk/gallery/ImagePicker.h"

namespace {

constexpr auto kLog = "PlatformManager";

} // namespace

QByteArray PlatformManager::PreparePicture(const QByteArray& imageFile) {
    const QByteArray square = TextureTools::ResampleAndCrop(imageFile, kPictureSize, kPictureSize);
    return square.isEmpty() ? QByteArray() : TextureTools::ToJpeg(square, kJpegQuality);
}

bool PlatformManager::UploadUserImage(OnUploaded onUploaded) {
    return Pick(Kind::Avatar, std::move(onUploaded));
}

bool PlatformManager::UploadClubImage(int32_t clubNumber, OnUploaded onUploaded) {
    // OnPicked reads this back once a picture is there; DoUpload then takes its own copy, so a
    // later call cannot change the club of an upload under way.
    _clubNumber = clubNumber;
    return Pick(Kind::ClubMark, std::move(onUploaded));
}

bool PlatformManager::Pick(Kind kind, OnUploaded onUploaded) {
    sarveth::ImagePicker& picker = *sarveth::Services::Get().imagePicker;
    PopupManager& popups = PopupManager::Instance();
    if (!picker.HasPermission()) {
        picker.RequestPermission();
        // No callback follows on this path, so the loading display is taken down here.
        popups.HideLoadingUI();
        return false;
    }
    picker.PickImage(Guarded(
        [this, kind, onUploaded = std::move(onUploaded)](const QString& path) { OnPicked(kind, path, onUploaded); }));
    return true;
}

void PlatformManager::OnPicked(Kind kind, const QString& path, OnUploaded onUploaded) {
    const bool isAvatar = kind == Kind::Avatar;
    if (path.isEmpty()) {
        JQDebug::Log(kLog, isAvatar ? "GetUserImagePath is null" : "GetClubImagePath is null");
        if (isAvatar)
            PopupManager::Instance().HideLoadingUI();
        return;
    }
    const std::optional<QByteArray> file = Paths::ReadFile(path);
    // An unreadable file and one that cannot be cropped both end as an empty array, so one check
    // covers them.
    const QByteArray jpeg = file ? PreparePicture(*file) : QByteArray();
    if (jpeg.isEmpty()) {
        if (isAvatar)
            PopupManager::Instance().HideLoadingUI();
        return;
    }
    // Counts uploads, not picks: a cancelled or unusable pick has returned above and leaves an
    // earlier upload current. If avatar uploads 1 and 2 overlap, the counter is 2 when 1 returns,
    // and its reply is dropped.
    const uint32_t request = ++_requests[static_cast<int>(kind)];
    StartRoutine(DoUpload(kind, request, _clubNumber, jpeg, std::move(onUploaded)));
}

// The picture and the callback are taken by value because the coroutine outlives the caller's
// variables once it suspends.
Routine PlatformManager::DoUpload(Kind kind, uint32_t request, int32_t clubNumber, QByteArray jpeg,
                                  OnUploaded onUploaded) {
    const bool isAvatar = kind == Kind::Avatar;
    // Not a conditional inside the co_await: the compiler would start both uploads. The avatar's overlay comes only
    // now: the desktop's picker does not pause the client, so an overlay put up before it would report a network delay
    // while the player is still looking for a picture.
    Pending<WebAnswer> upload =
        isAvatar ? WebApi::WithOverlay(WebApi::UploadAvatar(jpeg)) : WebApi::UploadClubMark(clubNumber, jpeg);
    const WebAnswer answer = co_await std::move(upload);
    if (!answer.Arrived()) {
        JQDebug::Log(kLog, "{0}", answer.error);
        co_return;
    }
    if (answer.result != 0) {
        JQDebug::Log(kLog, "resultCode = {0}", answer.result);
        GlobalFunction::ShowErrorWebAPI(answer.result);
        co_return;
    }
    if (isAvatar)
        JQDebug::Log(kLog, "resultCode = 0");
    // Comes after the error checks, so a replaced upload still reports its own failure.
    if (request != _requests[static_cast<int>(kind)])
        co_return; // a later pick was uploaded: its picture would be shown under this upload's name and version
    const JsonReader reply = answer.Reader();
    Uploaded uploaded{.version = reply.Int("ver"), .name = reply.Text("name")};
    if (!reply.IsUsable() || !Paths::IsPlainFileName(uploaded.name))
        co_return;
    const QString shown = Paths::Data(QString("picked/%1_%2.jpg").arg(isAvatar ? "avatar" : "club_mark").arg(request));
    // The second avatar upload is written to picked/avatar_2.jpg. When writing fails, pictureFile
    // stays empty and the callback still runs.
    if (Paths::WriteFile(shown, jpeg))
        uploaded.pictureFile = shown;
    if (onUploaded)
        onUploaded(uploaded);
}
