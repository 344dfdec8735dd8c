/*
 * Answers the web forms and lobby messages with which a player sees and changes his own profile,
 * and gives the console switches that set up or check the same state. Uploading and choosing a
 * picture are two steps: Upload stores the bytes under a new name and returns it, and ChangeAvatar
 * accepts that name only from the player who uploaded it. Progress, which holds the experience and
 * the nickname price, is made when an account is first asked about. Nickname, avatar and flag live
 * in the account itself, so other readers of the account see a change at once.
 */
#include "sandbox/account/ProfileAccount.h"

#include <QImage>

namespace sandbox {
namespace {

using enum _e_lcs_err_t;

// Answers a nickname change that cost jewels; one at price 0 answers no_error.
constexpr _e_lcs_err_t kPaidFor{1};
constexpr _e_lcs_err_t kNicknameTaken{-5602};
constexpr int kShortestNickname = 3;
constexpr int kLongestNickname = 12;
constexpr int kRefused = -1;

// Form values arrive as text. A missing field, or one that is no number, gives 0, which the
// callers here refuse as a room type or a club.
int64_t Number(const QJsonObject& form, const char* field) {
    return form[field].toString().toLongLong();
}

} // namespace

// The handlers keep a plain pointer to this object, so it must live as long as they can be called.
ProfileAccount::ProfileAccount(World& world, WebServer& web, PlayerRecords& players)
    : _world(world), _players(players) {
    web.OnForm("profile", 2011, std::bind_front(&ProfileAccount::AccountData, this));
    web.OnForm("profile", 1012, std::bind_front(&ProfileAccount::Statistics, this));
    // Both numbers lead to the same handler, which tells a club's mark from an avatar by the
    // "club" field alone.
    web.OnForm("blob", 2, std::bind_front(&ProfileAccount::Upload, this));
    web.OnForm("blob", 1, std::bind_front(&ProfileAccount::Upload, this));
    const auto serve = [this](const WebRequest& request) {
        // Only the last part of the path is looked up, so the same picture is found under each of
        // the four patterns below.
        const auto picture = _pictures.find(request.name.section('/', -1));
        return picture == _pictures.end() ? WebResponse::Text("Not found", 404)
                                          : WebResponse{200, "image/jpeg", picture->second.jpeg};
    };
    web.On("/cdn*/user/*_up_*", serve);
    web.On("/images/*-user/*_up_*", serve);
    web.On("/cdn*/club/*_mark_*", serve);
    web.On("/images/*-club/*_mark_*", serve);

    Router& router = world.router;
    // Tells the price that ChangeNickname will charge, since both read it from Of.
    router.On<Link, P_Edit_NickName_Before_REQ>([this](Link& link, const auto&) {
        link.Send(P_Edit_NickName_Before_RES{.jewel_cnt = int32_t(Of(*link.account).nicknamePrice)});
    });
    router.On(this, &ProfileAccount::ChangeNickname);
    router.On(this, &ProfileAccount::ChangeAvatar);

    world.switches.Add("experience POINTS NEXT [USER]", std::bind_front(&ProfileAccount::SetExperience, this));
    world.switches.Add("nickname-price JEWELS [USER]", std::bind_front(&ProfileAccount::SetNicknamePrice, this));
    world.switches.Add("player NUMBER NICKNAME [AVATAR]", std::bind_front(&ProfileAccount::AddPlayer, this));
    world.switches.Add("picture NAME WIDTHxHEIGHT", std::bind_front(&ProfileAccount::CheckPicture, this));
}

ProfileAccount::Progress& ProfileAccount::Of(const Account& account) {
    const auto [entry, isNew] = _progress.try_emplace(account.userNo);
    if (isNew)
        entry->second.experience = account.userNo * 131 % 1000;
    return entry->second;
}

// The 64-bit amounts go out as text, because a JSON number may lose digits when it is read as a
// double.
QJsonObject ProfileAccount::AccountData(Account& account, const QJsonObject&) {
    const Progress& progress = Of(account);
    return {{"i", account.avatar},
            {"lv", account.level},
            {"exp", QString::number(progress.experience)},
            {"expn", QString::number(progress.nextLevel)},
            {"rp", QString::number(account.rewardPoints.Amount())},
            {"uid", QString::number(account.userNo)}};
}

QJsonObject ProfileAccount::Statistics(Account& account, const QJsonObject& form) {
    // 11 asks for lobby games and 12 for club games. A missing field reads as 0 and is refused.
    const int roomType = int(Number(form, "roomtype"));
    if (roomType != 11 && roomType != 12)
        return {{"result", kRefused}};
    const bool club = roomType == 12;
    QJsonArray list;
    for (const int kind : PlayerRecords::Kinds(club)) {
        const GameRecord& game = _players.Game(account.userNo, kind, club);
        list.append(QJsonObject{{"s", kind},
                                {"hand", int(game.hands)},
                                {"biggest", QString::number(game.biggest)},
                                {"winrate", game.winrate},
                                {"wint", game.wint},
                                {"bh", game.bestHand},
                                {"bhc", game.bestCards},
                                {"vpip", game.vpip},
                                {"per", game.per},
                                {"cbet", game.cbet},
                                {"bet3", game.bet3},
                                {"wtsd", game.wtsd},
                                {"wmsd", game.wmsd}});
    }
    return {{"list", list}};
}

// Takes a JPEG or PNG picture of at most 512 pixels a side, an avatar or (with "club") a club's mark, and keeps it
// under a new name.
QJsonObject ProfileAccount::Upload(Account& account, const QJsonObject& form) {
    // The picture is decoded only to check it; the bytes are kept as they came. Text that decodes
    // to no picture leaves a null image, which is refused.
    const QByteArray bytes = QByteArray::fromBase64(form["image"].toString().toLatin1());
    const QImage image = QImage::fromData(bytes);
    const bool isMark = form.contains("club");
    if (image.isNull() || image.width() > 512 || image.height() > 512 || (isMark && Number(form, "club") <= 0))
        return {{"result", kRefused}};
    // One counter serves avatars and marks and moves only after the checks, so no stored name is
    // used twice: user 7 may get "7_up_1.jpg" and then club 3 "3_mark_2.jpg". These forms must go
    // on matching the patterns registered in the constructor, or the pictures are not served.
    const int version = ++_version;
    const QString name = isMark ? QString("%1_mark_%2.jpg").arg(Number(form, "club")).arg(version)
                                : QString("%1_up_%2.jpg").arg(account.userNo).arg(version);
    _pictures[name] = {bytes, account.userNo};
    return {{"ver", version}, {"name", name}};
}

void ProfileAccount::ChangeNickname(Link& link, const P_Edit_NickName_REQ& request) {
    Account& account = *link.account;
    const QString nickname = QString(request.nick_name).trimmed();
    P_Edit_NickName_RES answer{.nick_name = request.nick_name};
    // The player's own account is left out, so that he may change just the capitals of his
    // nickname.
    const bool taken = _world.accounts.Find([&](const Account& other) {
        return &other != &account && other.nickname.compare(nickname, Qt::CaseInsensitive) == 0;
    });
    // The payment is tried last because it takes the jewels: a nickname of the wrong length or one
    // already taken costs nothing. The account is renamed only once the move has succeeded, and
    // the balance and sequence are read after it.
    const int64_t price = Of(account).nicknamePrice;
    if (nickname.size() < kShortestNickname || nickname.size() > kLongestNickname)
        answer.errCd = edit_nickname_game_fail;
    else if (taken)
        answer.errCd = kNicknameTaken;
    else if (!_world.ledger.Move(account.jewels, Party::House("a nickname change"), price, "a nickname change"))
        answer.errCd = edit_nickname_jewel_fail;
    else {
        account.nickname = nickname;
        answer.errCd = price > 0 ? kPaidFor : no_error;
        answer.jewel_balance = account.jewels.Amount();
        answer.jewel_seq = account.jewels.Sequence();
    }
    link.Send(answer);
}

// A built-in avatar by its number, a picture that this player uploaded, or only the flag.
void ProfileAccount::ChangeAvatar(Link& link, const P_Edit_Avatar_REQ& request) {
    Account& account = *link.account;
    P_Edit_Avatar_RES answer{.country_code = request.country_code,
                             .auto_img = request.auto_img,
                             .var = request.var,
                             .img_name = request.img_name};
    // The end check below must come before the owner is read, since a name that was never stored
    // has no picture behind it.
    const auto picture = _pictures.find(request.img_name);
    if (request.country_code.size() != 2)
        answer.errCd = common_parse;
    else if (request.auto_img > 9 ||
             (!request.img_name.isEmpty() && (picture == _pictures.end() || picture->second.owner != account.userNo)))
        answer.errCd = common_parse;
    // Nothing is changed unless all checks have passed. A built-in number wins over a picture
    // name, and 5 becomes "avata_05.png"; with neither, the avatar stays and only the flag
    // changes.
    if (answer.errCd == no_error) {
        account.country = request.country_code.toUpper();
        if (request.auto_img > 0)
            account.avatar = QString("avata_%1.png").arg(request.auto_img, 2, 10, QChar('0'));
        else if (!request.img_name.isEmpty())
            account.avatar = request.img_name;
        answer.country_code = account.country;
    }
    // Sent after a refusal too, so the client learns which avatar is still in use.
    answer.change_img_name = account.avatar;
    link.Send(answer);
}

Reply ProfileAccount::SetExperience(const QStringList& words) {
    // USER is optional, and value() gives an empty text where words[2] would read past the end.
    Account* account = _world.accounts.ForSwitch(words.value(2));
    const auto points = ToCount(words[0]), next = ToCount(words[1]);
    if (!account || !points || !next)
        return Failure("no such experience or account");
    Of(*account).experience = *points;
    Of(*account).nextLevel = *next;
    return {};
}

Reply ProfileAccount::SetNicknamePrice(const QStringList& words) {
    Account* account = _world.accounts.ForSwitch(words.value(1));
    const auto jewels = ToCount(words[0]);
    if (!account || !jewels)
        return Failure("no such price or account");
    // Holds for this account alone, from its next price question or nickname change on.
    Of(*account).nicknamePrice = *jewels;
    return {};
}

// Someone who has no login, seen only through the profiles.
Reply ProfileAccount::AddPlayer(const QStringList& words) {
    bool isNumber = false;
    const int64_t userNo = words[0].toLongLong(&isNumber);
    // Progress and play records are kept by user number, so two accounts with one number would
    // share them.
    if (!isNumber || userNo <= 0 || _world.accounts.ByUserNo(userNo))
        return Failure("no such number, or it is taken");
    Account& player = _world.accounts.Add();
    player.userNo = userNo;
    player.nickname = words[1];
    player.avatar = words.value(2, "avata_03.png");
    player.level = 27;
    return {};
}

Reply ProfileAccount::CheckPicture(const QStringList& words) {
    const auto picture = _pictures.find(words[0]);
    if (picture == _pictures.end())
        return Failure("no picture " + words[0]);
    const QImage image = QImage::fromData(picture->second.jpeg, "JPEG");
    const QString size = QString("%1x%2").arg(image.width()).arg(image.height());
    // A null image measures 0x0, so without its own check a picture that cannot be read would pass
    // for "0x0".
    if (image.isNull() || size != words[1])
        return Failure("the picture is " + (image.isNull() ? QString("no JPEG") : size));
    return {};
}

} // namespace sandbox
