#pragma once

// A club's notice board. The list, reading and deleting go to the club's web service (operations 11, 12 and 13, with
// the club's number); writing a notice and the newest unread one on entering a club go over the login server.

#include "boot/WebApi.h"

#include <QString>
#include <cstdint>

class Veltrane_PacketProcess;

// One notice of the list. The text of a system notice is made here from its number.
struct ClubNotification {
    int32_t _number = 0;         // the notice's number on the club's board
    QString _nickname;           // the writer
    int32_t _new = 0;            // non-zero: unread
    int32_t _notificationID = 0; // 0 for a host's notice, else the number of a system notice
    QString _title;              // a host's title
    QString _date;               // UTC, as the server writes it
};

// The open list (popup 105), which a closed notice asks to load again.
class ClubNoticeListScreen {
public:
    virtual void ReloadFromFirstPage() = 0;

protected:
    ~ClubNoticeListScreen() = default;
};

namespace ClubNotices {

inline constexpr int kPageRows = 40;
inline constexpr double kOverlaySeconds = 20;
inline constexpr int kTitleLimit = 20;
inline constexpr int kBodyLimit = 256;

enum Operation { List = 11, Read = 12, Delete = 13 };

// Shows the overlay until any reply arrives; a transport error is logged under `tag`.
Pending<WebAnswer> Call(Operation operation, int32_t clubNumber, WebApi::Fields fields, const char* tag);

// The sender's name of a system notice in the board's list and when read from it.
QString SystemSender();

} // namespace ClubNotices

void RegisterClubNoticeRows(Veltrane_PacketProcess& rows);
