#pragma once

#include "engine/Widgets.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/widgets/PlayerPortrait.h"

// Chooses the avatar: one of the built-in ones, or a picture from the gallery, which is uploaded before it can be
// chosen. The flag is changed from here too. The server's answer closes it.
class ProfileChangeImagePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override;
    void SetCountry();
    // After an upload: the stored picture's version and name, and the picture itself (a file, or none).
    void SetChangeImage(int32_t version, const QString& name, const QString& pictureFile);

    // The built-in avatar's number that an image name gives, or -1 for an uploaded picture; 0 when it does not parse.
    static int BuiltInNumber(const QString& imageName);

private:
    void Awake() override;
    void SetUserImage();
    void OnClickImage(int number);
    void OnClickUploadImage();
    void OnClickConfirm();
    void ShowOwnPicture(const QString& file);
    void MarkBuiltIn(int number);

    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textCountryName);
    UI_FIELD(Node, _rtScrollContent);
    UI_FIELD(Button, _goUploadImage);
    UI_FIELD(Image, _imageUploadImage);
    UI_FIELD(Node, _goUploadImageSelect);
    UI_FIELDS(Button, _btnImage);    // built-in avatars 1, 2, ...
    UI_FIELDS(Node, _goImageSelect); // their marks
    UI_FIELD(Button, _btnUpload);
    UI_FIELD(Button, _btnChangeFlag);
    UI_FIELD(Button, _btnConfirm);
    UI_FIELD(Button, _buttonClose);

    // The scroll content's height once the own picture is shown.
    static constexpr double _fisUploadImageShowHeight = 1540;

    int _selectIndex = 0; // 0 is the own picture
    int32_t _imageVer = 0;
    QString _strImageName;
};
