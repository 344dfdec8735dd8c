#pragma once

// The clubs that the player belongs to, by number, and what every club screen shares. Commands fill it from the
// server after each login; logging out clears the clubs. An unknown club has no rights.

#include "club/core/ClubGameFilter.h"
#include "club/core/ClubInfo.h"
#include "framework/JQMonoSingleton.h"

#include <map>
#include <vector>

class Dropdown;
class Image;
struct _s_club_lobby_data;

// The club home asks for this many games; a push replaces them all.
inline constexpr int32_t kClubHomeGameRows = 100;

class ClubManager final : public JQMonoSingleton<ClubManager> {
public:
    using MemberType = ClubMemberType;
    // The choices of a member list's sort box, in order.
    enum class MemberFilter : int32_t { Fee, RakebackPercent, RakebackSent, Winnings, HandPlayed, LastLogin };
    using OnSelect = std::function<void(int32_t index, bool isChecked)>;

    struct Notification {
        QString title;
        QString body;
    };

    static constexpr auto MASTER_COLOR = "#39A4FF";
    static constexpr auto MANAGER_COLOR = "#77FD3C";
    static constexpr auto AGENT_COLOR = "#FC9220";
    static constexpr int MIN_RAKE_RATE = 0;
    static constexpr int MAX_RAKE_RATE = 80;
    static constexpr int MAX_AGENT_RAKE_RATE = 30;

    // Forgets the clubs and the current club. The game filter stays for the run of the app.
    void Clear();

    const std::map<int32_t, ClubInfo>& GetClubList() const { return _dicClubs; }
    // A table window's copy of the lobby's clubs; it lists none, so their order is the numbers'.
    void SetClubList(std::map<int32_t, ClubInfo> clubs);
    int GetClubCount() const { return static_cast<int>(_dicClubs.size()); }
    // The clubs in the order their records were added, which is the order the club lists show.
    std::vector<const ClubInfo*> ClubsInOrder() const;
    // Null when the player is not in that club. A record stays where it is until its club is removed.
    ClubInfo* GetClub(int32_t clubNumber);
    // Never replaces a record.
    void AddClub(int32_t clubNumber, ClubInfo club);
    void RemoveClub(int32_t clubNumber);
    // Keeps exactly the listed clubs, each with whatever the list does not carry, such as its chips. A list of another
    // length is the new order of the clubs; one of the same length keeps theirs and adds its new clubs last.
    void UpdateList(const std::vector<_s_club_lobby_data>& list);

    // The master or a manager.
    bool IsHost(int32_t clubNumber) const;
    bool IsShowTradeRecordDetail(int32_t clubNumber) const;

    // Starts the club's game list with `filter`, for rows 0 to `rows`: the window of the screen that shows it.
    void ApplyFilterSetting(int32_t clubNumber, int32_t unionNumber, int32_t rows) const;

    // A built-in mark goes into `atlasImage`, an uploaded one into `pictureImage` once it has loaded.
    void SetClubMark(const QString& imageName, int32_t clubNumber, const Image& atlasImage, const Image& pictureImage);

    // From the role's letter on the wire.
    static MemberType GetMemberType(const QString& letter);
    // The club whose home is open, or -1.
    static int32_t GetCurrentClubNumber();
    // The order key that the web API knows a sort box's choice by.
    static QString GetClubMemberFilter(const Dropdown& sortBox);
    // In the player's language; empty for an unknown number. `time` is in seconds since 1970, or 0.
    static Notification GetNotification(int32_t number, const QString& text1, const QString& text2,
                                        const QString& text3, int64_t time);

    // The club that tables and tournaments are entered from; 0 for none.
    int32_t myClubNumber = 0;
    int32_t chipExchangeRate = 5; // club chips for a jewel
    // Union tournaments break for that many minutes, at that minute of the hour.
    int32_t breakTimeInterval = 5;
    int32_t breakTimeStart = 55;
    ClubGameFilter filter;

private:
    std::map<int32_t, ClubInfo> _dicClubs;
    std::vector<int32_t> _order; // the club numbers of _dicClubs, as they were added
};
