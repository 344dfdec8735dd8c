#pragma once

#include "table/core/profile/TableProfilePopup.h"

// Another player at the table, with the viewer's own tag and note on that player. Closing saves a changed note.
class InGameProfilePopup final : public TableProfilePopup {
public:
    bool ShowPopup() override;
    void ClosePopup() override;

    // Also for the tag editor, once it has saved.
    void DisplayTagText(const QString& name, int32_t tag);
    void DisplayTag(int32_t tag);

private:
    void Awake() override;
    void OnClickClose() override;
    bool OnProfile(const Profile& profile, const JsonReader& reply) override;
    void DisplayClubName(const QString& name);
    // False when there is nothing to save.
    bool SaveNote(std::function<void(bool isAnswered)> onEnd);

    UI_FIELD(Label, _textTagText);
    UI_FIELD(Icon, _imageTagColor);
    UI_FIELD(InputField, _inputTagText);
    UI_FIELD(Label, _textClubName);
    UI_FIELD(Button, _buttonTagSet);
    UI_FIELD(Button, _buttonReport);

    bool _isUnionTable = false;
    QString _userNick;
    QString _strTagText; // the note as the server has it
};
