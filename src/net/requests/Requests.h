#pragma once

#include "net/requests/AccountRequests.h"
#include "net/requests/ClubChipRequests.h"
#include "net/requests/ClubGameRequests.h"
#include "net/requests/ClubRequests.h"
#include "net/requests/LobbyRequests.h"
#include "net/requests/ShopRequests.h"
#include "net/requests/TableRequests.h"
#include "net/requests/TournamentRequests.h"
#include "net/requests/UnionRequests.h"

// Every request operation, by topic. Each fills its message, sends it, covers the screen if it must, and logs one line.
// Callers reach them through NetworkManager, which supplies the two send functions.
class Requests : public AccountRequests,
                 public LobbyRequests,
                 public ShopRequests,
                 public TableRequests,
                 public TournamentRequests,
                 public ClubRequests,
                 public ClubChipRequests,
                 public ClubGameRequests,
                 public UnionRequests {};
