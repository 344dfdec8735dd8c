/*
 * Lets the player pick an avatar, keeping the choice in _selectIndex until the confirm button
 * sends it. Showing the popup fills it from AccountManager, where BuiltInNumber decides whether
 * the current image is a built-in avatar or an uploaded picture. Taps on avatars, and a finished
 * upload through SetChangeImage, then change the choice and its mark together. An uploaded picture
 * may arrive later than the popup itself, so its tile is first shown without an image.
 */
#include "account/profile/ProfileChangeImagePopup.h"

#include "boot/AccountManager.h"
#include "boot/GameConfig.h"
#include "boot/device/WebLoadTextureManager.h"
#include "boot/tables/Countries.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "sdk/gallery/PlatformManager.h"

REGISTER_BEHAVIOUR(ProfileChangeImagePopup);

int ProfileChangeImagePopup::BuiltInNumber(const QString& imageName) {
    if (GlobalFunction::IsCustomAvatarImage(imageName))
        return -1;
    // Takes the digits after the last underscore: "avatar_12.png" gives 12, and so does "12.png",
    // since a name without an underscore is taken whole.
    QString name = imageName;
    name.remove(".png").remove(".jpg");
    bool isNumber = false;
    const int number = name.section('_', -1).toInt(&isNumber);
    return isNumber ? number : 0;
}

void ProfileChangeImagePopup::Awake() {
    // Buttons count from 0 but avatars from 1, because 0 stands for the own picture: the third
    // button selects number 3.
    for (int i = 0; i < std::ssize(_btnImage); ++i)
        _btnImage[i].OnClick(this, [this, i] {
            UIUtil::PlayClick();
            OnClickImage(i + 1);
        });
    _goUploadImage.OnClick(this, [this] {
        UIUtil::PlayClick();
        OnClickUploadImage();
    });
    _btnUpload.OnClick(this, [this] {
        UIUtil::PlayClick();
        PlatformManager::Instance().UploadUserImage(Guarded([this](const PlatformManager::Uploaded& uploaded) {
            SetChangeImage(uploaded.version, uploaded.name, uploaded.pictureFile);
        }));
    });
    _btnChangeFlag.OnClick(this, [] {
        UIUtil::PlayClick();
        PopupManager::Instance().ShowProfileChangeFlagPopup(ChangeFlagPopupType::Profile,
                                                            AccountManager::Instance().nationalFlag, {});
    });
    _btnConfirm.OnClick(this, &ProfileChangeImagePopup::OnClickConfirm);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
}

bool ProfileChangeImagePopup::ShowPopup() {
    SetUserImage();
    SetCountry();
    return InstantiatePopup::ShowPopup();
}

void ProfileChangeImagePopup::SetUserImage() {
    const QString imageName = AccountManager::Instance().imageName;
    _playerPortrait->SetAvatar(imageName);
    const int number = BuiltInNumber(imageName);
    // A name that does not parse gives 0 and also comes this way, so it marks the own picture. The
    // upload tile is shown here only if SetChangeImage has stored a name before.
    if (number >= 0) {
        _selectIndex = number;
        _goUploadImage.SetActive(!_strImageName.isEmpty());
        MarkBuiltIn(number);
        return;
    }
    _selectIndex = 0;
    MarkBuiltIn(0);
    _goUploadImage.SetActive(true);
    // The image stays hidden until the download calls back, so the tile does not show an earlier
    // picture meanwhile.
    _imageUploadImage.SetActive(false);
    WebLoadTextureManager::Instance().LoadTextrueByKey(
        this, imageName, GameConfig::userimage_url, [this](const QString& file) {
            ShowOwnPicture(file);
            _rtScrollContent.Set("contentHeight", _fisUploadImageShowHeight);
            PopupManager::Instance().HideLoadingUI();
        });
}

void ProfileChangeImagePopup::SetCountry() {
    const int code = Countries::IndexOf(AccountManager::Instance().nationalFlag);
    _imageFlag.SetSprite(code < 0 ? QString() : QString(Countries::all[code].code).toLower());
    _textCountryName.SetText(code < 0 ? QString() : QString(Countries::all[code].name));
}

void ProfileChangeImagePopup::SetChangeImage(int32_t version, const QString& name, const QString& pictureFile) {
    JQDebug::Log("ProfileChangeImagePopup", "SetChangeImage = {0}", name);
    // Version and name are kept for OnClickConfirm, which sends them as a pair. _selectIndex has
    // to be 0 before ShowOwnPicture runs, because that reads it to set the mark.
    _imageVer = version;
    _strImageName = name;
    _selectIndex = 0;
    MarkBuiltIn(0);
    _goUploadImage.SetActive(true);
    if (pictureFile.isEmpty())
        _imageUploadImage.SetActive(false);
    else
        ShowOwnPicture(pictureFile);
}

void ProfileChangeImagePopup::ShowOwnPicture(const QString& file) {
    _imageUploadImage.SetFile(file);
    _imageUploadImage.SetActive(true);
    // A download can finish after the player has tapped a built-in avatar; testing the choice
    // again keeps the own picture from being marked beside it.
    _goUploadImageSelect.SetActive(_selectIndex == 0);
}

// Number 0 marks the own picture; a number beyond the built-in avatars marks none.
void ProfileChangeImagePopup::MarkBuiltIn(int number) {
    for (int i = 0; i < std::ssize(_goImageSelect); ++i)
        _goImageSelect[i].SetActive(i + 1 == number);
    _goUploadImageSelect.SetActive(number == 0);
}

void ProfileChangeImagePopup::OnClickImage(int number) {
    _selectIndex = number;
    MarkBuiltIn(number);
}

void ProfileChangeImagePopup::OnClickUploadImage() {
    _selectIndex = 0;
    MarkBuiltIn(0);
}

void ProfileChangeImagePopup::OnClickConfirm() {
    UIUtil::PlayClick();
    const QString flag = AccountManager::Instance().nationalFlag;
    // A built-in avatar goes out as its number with version -1 and no name, the own picture as
    // number 0 with its version and name. The number travels in one byte, so 255 is the highest it
    // can carry. The current flag is sent along unchanged.
    if (_selectIndex != 0)
        NetworkManager::Instance().lcs_P_Edit_Avatar_REQ(flag, static_cast<uint8_t>(_selectIndex), -1, {});
    else
        NetworkManager::Instance().lcs_P_Edit_Avatar_REQ(flag, 0, _imageVer, _strImageName);
}
