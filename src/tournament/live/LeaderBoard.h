#pragma once

// A leaderboard: the period of the race, the player's own row and the ranking, from the web API's event operation 1.
// A race not yet begun, or whose period cannot be read, shows only a notice; one that has ended adds its mark.

#include "boot/WebApi.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "tournament/TournamentPrizeItem.h"

#include <QDateTime>
#include <optional>

struct LeaderBoardInfo {
    int32_t _rank = 0;
    QString _nickName;
    QString _flag; // country code
    QString _point;
    int32_t _currency = 0; // prize kind
    QString _value;
};

// A reply's row. None when a key is missing or of another type.
std::optional<LeaderBoardInfo> ReadLeaderBoardRow(const JsonReader& row);

// Where the race stands at `nowUtc`: running, or not (before it, ended, or a period that is no date).
struct LeaderBoardPeriod {
    QDateTime start, end; // UTC; invalid when the text is no date
    bool IsReadable() const { return start.isValid() && end.isValid(); }
    bool IsRunning(const QDateTime& nowUtc) const { return IsReadable() && start <= nowUtc && nowUtc < end; }
    bool HasEnded(const QDateTime& nowUtc) const { return IsReadable() && nowUtc >= end; }
    // The period's caption, then its start and end in local time.
    QString Text() const;
};
LeaderBoardPeriod ReadLeaderBoardPeriod(const QString& start, const QString& end);
// Writes a readable period into `text` and answers whether the race runs now; `hasEnded` is set once it is over. A
// period that is no date leaves the text as it was and counts as not begun.
bool ShowLeaderBoardPeriod(const Label& text, const QString& start, const QString& end, bool& hasEnded);

class gridItem_LeaderBoardListItem final : public Behaviour {
public:
    // The player's own row keeps its colours; a row of the list that is the player's is highlighted.
    void Set(const LeaderBoardInfo& info, bool isMyRank);

    // What a prize kind shows, and its text.
    enum class PrizeLook { None, Amount, Gold, Ticket, Jewel, RewardPoint, TeamPro, Ambassador };
    static PrizeLook LookOf(int32_t currency);
    static QString ValueText(PrizeLook look, const QString& value);

private:
    void SetCurrency(int32_t currency, const QString& value);
    void SetMyRankHighlight(const QString& nickName, const QString& myName);

    UI_FIELD(Label, _textRank);
    UI_FIELD(Label, _textNick);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textPoint);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Node, _goGold);
    UI_FIELD(TournamentPrizeItem, _prize);
    UI_FIELD(Node, _goAmbassador);
    UI_FIELD(Node, _goTeamPro);
};
