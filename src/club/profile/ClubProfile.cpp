/*
 * Turns mark names into numbers and back, and builds the record for the two kinds of edit, which
 * differ in where their texts come from and in saveButton; both fill the mark through PutMark.
 */
#include "club/profile/ClubProfile.h"

#include "framework/GlobalFunction.h"

namespace ClubProfile {
namespace {

// Number 7 sends auto_image 7 with version 0 and no name; number 0 sends the picture's version and
// name instead.
void PutMark(_s_club_edit& edit, const MarkChoice& mark) {
    edit.auto_image = static_cast<uint8_t>(mark.number);
    edit.ver_image = mark.number != 0 ? 0 : mark.version;
    edit.change_img_name = mark.number != 0 ? QString() : mark.pictureName;
}

} // namespace

QString MarkName(int number) {
    return QString("%1%2").arg(GlobalFunction::_strClub).arg(number, 2, 10, QChar('0'));
}

int MarkNumber(const QString& imageName) {
    QString name = imageName;
    name.remove(".png").remove(".jpg");
    if (!name.startsWith(GlobalFunction::_strClub))
        return 0;
    bool isNumber = false;
    // In club_mark_07 the parts between underscores are club, mark and 07, so part 2 gives 7; text
    // that is no number gives 0.
    const int number = name.section('_', 2, 2).toInt(&isNumber);
    return isNumber && number > 0 ? number : 0;
}

_s_club_edit ImmediateEdit(const Opened& opened, const QString& national, const MarkChoice& mark) {
    _s_club_edit edit;
    edit.club_no = opened.clubNumber;
    edit.club_name = opened.name;
    // An empty choice falls back on the opened country.
    edit.club_location = national.isEmpty() ? opened.national : national;
    edit.club_notice = opened.notice;
    edit.applyjoinOnOff = opened.applyJoinOnOff;
    PutMark(edit, mark);
    edit.saveButton = false;
    return edit;
}

_s_club_edit SavedEdit(int32_t clubNumber, const QString& name, const QString& national, const QString& notice,
                       bool applyToJoin, const MarkChoice& mark) {
    _s_club_edit edit;
    edit.club_no = clubNumber;
    edit.club_name = name;
    edit.club_location = national;
    edit.club_notice = notice;
    edit.applyjoinOnOff = applyToJoin ? 1 : 0;
    PutMark(edit, mark);
    edit.saveButton = true;
    return edit;
}

} // namespace ClubProfile
