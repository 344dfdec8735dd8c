// The host's editor of the club's name, notice, country, join switch, mark and basic rakeback, and the chooser of the
// mark among the built-in drawings and a picture from the device. Country and mark are saved the moment they are
// chosen; the rest waits for the save button.

#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "boot/device/SoundManager.h"
#include "boot/device/WebLoadTextureManager.h"
#include "boot/tables/Countries.h"
#include "club/core/ClubManager.h"
#include "club/core/ClubScreens.h"
#include "club/profile/ClubProfile.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/NetworkManager.h"
#include "sdk/gallery/PlatformManager.h"

namespace {

// Runs the club editor and its mark chooser as two popups that share no fields. The editor copies
// its bag into the inputs and keeps a snapshot, _opened, beside the current country and mark. A
// change of country or mark sends ImmediateEdit, built on the snapshot, so half-typed text stays
// out of it; the save button checks the inputs and sends SavedEdit. The chooser only collects a
// selection and, on confirm, looks the editor up in PopupManager and hands the choice over through
// ClubMarkTaker; the editor does the sending.
void Tell(const QString& term) {
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get(term));
}

// The editor's side that the mark chooser talks to.
class ClubMarkTaker {
public:
    // The taker redraws its mark and sends the edit, so the chooser must not send one itself.
    virtual void SetChangeImageData(const ClubProfile::MarkChoice& mark) = 0;

protected:
    // Protected and not virtual: the editor can't be deleted through this interface, which only
    // lends a way to call it.
    ~ClubMarkTaker() = default;
};

class ClubEditPopup final : public InstantiatePopup, public ClubEditScreen, public ClubMarkTaker {
public:
    bool ShowPopup() override {
        const bool shown = InstantiatePopup::ShowPopup();
        const JQVariant& bag = GetParam();
        _clubNumber = bag.GetInt("ClubNumber");
        // Taken before anything is typed. ImmediateEdit sends this name, notice and join switch,
        // whatever the inputs hold by then.
        _opened = {.clubNumber = _clubNumber,
                   .name = bag.GetString("Name"),
                   .notice = bag.GetString("Notice"),
                   .national = bag.GetString("National"),
                   .applyJoinOnOff = bag.Get<uint8_t>("ApplyJoinOnOff")};
        _inputClubName.SetText(_opened.name);
        _inputNotice.SetText(_opened.notice);
        _toggleApplyToJoin.SetOn(_opened.applyJoinOnOff != 0);
        _national = _opened.national;
        // Until a mark is chosen, a save carries the opened image by its name, with number and version 0.
        _strImageName = bag.GetString("Image1");
        // Number 0 makes PutMark send the picture name: opened with club_mark_07, an untouched
        // mark goes out as auto_image 0 and change_img_name club_mark_07.
        _mark = {.pictureName = _strImageName};
        _basicRakeback = bag.GetInt("BasicRakeback");
        _textRakeback.SetText(QString::number(_basicRakeback) + '%');
        // A count of 0 shows the text for a first rename; from 1 on, the text is given the price
        // of 300 jewels.
        if (bag.GetInt("NameChangeCount") < 1)
            _textClubNameEditNotice.SetTerm("clubedit_title_first");
        else
            _textClubNameEditNotice.SetTerm("clubedit_title_second", ClubProfile::kRenameJewels);
        // Both calls draw from members, so _national and _strImageName must be set by now.
        ShowFlag();
        SetClubMark();
        SoundManager::Instance().PlaySound(Sound::Popup);
        return shown;
    }

    void RestoreName() override {
        // The name comes from ClubManager's record and not from _opened; if the club isn't found
        // there, the typed text stays.
        if (const ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber))
            _inputClubName.SetText(club->name);
    }

    void SetChangeImageData(const ClubProfile::MarkChoice& mark) override {
        // Kept beyond this call, because a later change of country and the save button send the
        // mark again.
        _mark = mark;
        // Number 7 gives club_mark_07 and ignores the picture name; number 0 takes the uploaded
        // picture's name. This has to precede SetClubMark, which draws from it.
        _strImageName = mark.number != 0 ? ClubProfile::MarkName(mark.number) : mark.pictureName;
        SetClubMark();
        NetworkManager::Instance().lcs_club_P_Club_Edit_REQ(ClubProfile::ImmediateEdit(_opened, _national, _mark));
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
        _inputClubName.OnChanged(this, [this] { GlobalFunction::RemoveEmoji(_inputClubName); });
        _inputClubName.OnEndEdit(this, [this] { GlobalFunction::RemoveEmoji(_inputClubName); });
        _buttonLocation.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The callback holds `this` and runs later, from another popup, so it is passed
            // through Guarded.
            PopupManager::Instance().ShowProfileChangeFlagPopup(
                ChangeFlagPopupType::Club, _national,
                Guarded([this](const QString& code) { OnSelectNationalFlag(code); }));
        });
        _buttonEditClubMark.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubMarkEditPopup(_clubNumber, _strImageName);
        });
        _buttonEditRakeback.OnClick(this, [this] {
            UIUtil::PlayClick();
            PopupManager::Instance().ShowClubRakebackEditPopup(RakebackType::Club, _clubNumber, _basicRakeback, 0,
                                                               ClubProfile::kMostBasicRakeback, 0, {});
        });
        _buttonSave.OnClick(this, &ClubEditPopup::OnClickSaveButton);
    }

    void OnSelectNationalFlag(const QString& code) {
        _national = code;
        ShowFlag();
        // The current mark goes along with the new country, since ImmediateEdit fills the whole
        // record and not just the change.
        NetworkManager::Instance().lcs_club_P_Club_Edit_REQ(ClubProfile::ImmediateEdit(_opened, _national, _mark));
    }

    // A code that names no country leaves the flag as it was.
    void ShowFlag() {
        const int index = Countries::IndexOf(_national);
        if (index < 0)
            return;
        // The sprite's name is the table's own code in lower case, so US would ask for us.
        _imageNationalFlag.SetSprite(QString(Countries::all[index].code).toLower());
        _textNationalFlag.SetText(Countries::all[index].name);
    }

    void SetClubMark() {
        ClubManager::Instance().SetClubMark(_strImageName, _clubNumber, _imageClubMark, _imageClubCustomMark);
    }

    void OnClickSaveButton() {
        UIUtil::PlayClick();
        const DataManager& data = DataManager::Instance();
        const QString name = _inputClubName.Text();
        // QString::size counts UTF-16 units: two letters stop here, three pass. Each failed check
        // returns before anything is sent.
        if (name.size() < ClubProfile::kShortestName)
            return Tell("clubedit_title_limit_num");
        if (data.CheckBanString(name))
            return Tell("bannedword_txt");
        if (_national.isEmpty())
            return Tell("edit_country_select");
        // The popup stays open after sending. A banned word refuses the name above, but in the
        // notice it is replaced, and only in the record, not in the input field.
        NetworkManager::Instance().lcs_club_P_Club_Edit_REQ(
            ClubProfile::SavedEdit(_clubNumber, name, _national, data.ReplaceBanString(_inputNotice.Text()),
                                   _toggleApplyToJoin.IsOn(), _mark));
    }

    UI_FIELD(Image, _imageClubMark);
    UI_FIELD(Image, _imageClubCustomMark);
    UI_FIELD(InputField, _inputClubName);
    UI_FIELD(Label, _textClubNameEditNotice);
    UI_FIELD(Image, _imageNationalFlag);
    UI_FIELD(Label, _textNationalFlag);
    UI_FIELD(InputField, _inputNotice);
    UI_FIELD(Toggle, _toggleApplyToJoin);
    UI_FIELD(Label, _textRakeback);
    UI_FIELD(Button, _buttonLocation);
    UI_FIELD(Button, _buttonEditClubMark);
    UI_FIELD(Button, _buttonEditRakeback);
    UI_FIELD(Button, _buttonSave);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
    ClubProfile::Opened _opened;
    QString _national;
    int32_t _basicRakeback = 0;
    ClubProfile::MarkChoice _mark;
    // The mark is drawn from this name and the chooser is opened with it; SetChangeImageData keeps
    // it in step with _mark.
    QString _strImageName;
};

// The choice lives in _selectIndex: 0 is the uploaded picture, described by _imageVer and
// _strImageName, and 1 upward is a built-in mark. Closing without confirm leaves the editor as it
// was.
class ClubMarkEditPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _clubNumber = bag.GetInt("ClubNumber");
        _strImageName = bag.GetString("imageName");
        // A version from an earlier showing must not travel with this image name; only a new
        // upload sets it again.
        _imageVer = 0;
        ShowCurrentMark();
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        // The index is captured by value and marks count from 1, so the first button chooses mark
        // 1. The order of _btnImage therefore has to follow the marks' numbers.
        for (int i = 0; i < std::ssize(_btnImage); ++i)
            _btnImage[i].OnClick(this, [this, i] {
                UIUtil::PlayClick();
                OnClickImage(i + 1);
            });
        _goUploadImage.OnClick(this, [this] {
            UIUtil::PlayClick();
            // The picture's name and version are kept while a built-in mark is tried, so going
            // back to 0 is enough to choose the picture again.
            _selectIndex = 0;
            ShowSelection();
        });
        _buttonUpload.OnClick(this, [this] {
            UIUtil::PlayClick();
            PlatformManager::Instance().UploadClubImage(
                _clubNumber, Guarded([this](const PlatformManager::Uploaded& uploaded) { SetChangeImage(uploaded); }));
        });
        _buttonConfirm.OnClick(this, [this] {
            UIUtil::PlayClick();
            // If the popup found is no ClubMarkTaker, the cast gives null, the choice is dropped
            // and the chooser still closes. For a built-in mark the version and picture name go
            // along too, but the editor and PutMark ignore them.
            if (auto* editor =
                    dynamic_cast<ClubMarkTaker*>(PopupManager::Instance().GetInstantiatePopup(PopupType::Club_Edit)))
                editor->SetChangeImageData(
                    {.number = _selectIndex, .version = _imageVer, .pictureName = _strImageName});
            ClosePopup();
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void ShowCurrentMark() {
        // Without a club number, even a custom image name does not count as uploaded.
        const bool isUploaded = _clubNumber != 0 && GlobalFunction::IsCustomMarkImage(_strImageName);
        ClubManager::Instance().SetClubMark(_strImageName, _clubNumber, _imageMark, _imageCustomMark);
        // The name club_mark_07.png gives 7. A name that is no built-in mark gives 0, and with the
        // upload tile hidden no marker lights.
        _selectIndex = isUploaded ? 0 : ClubProfile::MarkNumber(_strImageName);
        _goUploadImage.SetActive(isUploaded);
        // Hidden until ShowUploaded has a file, so a picture from an earlier showing does not
        // appear in the meantime.
        _imageUploadImage.SetActive(false);
        if (isUploaded)
            WebLoadTextureManager::Instance().LoadTextrueByKey(this, _strImageName, GameConfig::clubimage_url,
                                                               [this](const QString& file) { ShowUploaded(file); });
        ShowSelection();
    }

    void ShowUploaded(const QString& file) {
        _imageUploadImage.SetFile(file);
        _imageUploadImage.SetActive(true);
    }

    // Marker n belongs to built-in mark n; a number of no offered mark lights none.
    void ShowSelection() {
        for (int i = 0; i < std::ssize(_goImageSelect); ++i)
            _goImageSelect[i].SetActive(i + 1 == _selectIndex);
        // An index of 0 also stands for a name that was not recognised, so the tile must be active
        // as well. Callers therefore set _goUploadImage before they call this.
        _goUploadImageSelect.SetActive(_selectIndex == 0 && _goUploadImage.IsActiveSelf());
    }

    // The preview keeps the club's mark as it is; only the marker shows the choice.
    void OnClickImage(int number) {
        _selectIndex = number;
        ShowSelection();
    }

    void SetChangeImage(const PlatformManager::Uploaded& uploaded) {
        JQDebug::Log("ClubMarkEditPopup", "SetChangeImage = {0}", uploaded.name);
        // A finished upload becomes the selection at once, in place of a built-in mark, but
        // reaches the editor only through confirm.
        _selectIndex = 0;
        _imageVer = uploaded.version;
        _strImageName = uploaded.name;
        _goUploadImage.SetActive(true);
        // With no picture file the tile still appears and the new name and version are kept; only
        // its picture is left alone.
        if (!uploaded.pictureFile.isEmpty())
            ShowUploaded(uploaded.pictureFile);
        ShowSelection();
    }

    UI_FIELD(Image, _imageMark);
    UI_FIELD(Image, _imageCustomMark);
    UI_FIELD(Button, _goUploadImage);
    UI_FIELD(Image, _imageUploadImage);
    UI_FIELD(Node, _goUploadImageSelect);
    UI_FIELDS(Button, _btnImage);
    UI_FIELDS(Node, _goImageSelect);
    UI_FIELD(Button, _buttonUpload);
    UI_FIELD(Button, _buttonConfirm);
    UI_FIELD(Button, _buttonClose);

    int32_t _clubNumber = 0;
    int32_t _selectIndex = 0;
    int32_t _imageVer = 0;
    QString _strImageName;
};

} // namespace

REGISTER_BEHAVIOUR(ClubEditPopup);
REGISTER_BEHAVIOUR(ClubMarkEditPopup);
