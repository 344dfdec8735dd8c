#pragma once

#include "boot/DataConstants.h"
#include "framework/JQMonoSingleton.h"
#include "protocol/lobby/LobbyRecords.h"
#include "protocol/lobby/RingMessages.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class SiteType : int32_t { Qyl = 0, Korea = 1, China = 2, Wyz = 0 };

// Static configuration, and the few lists from the servers that many screens read. The constants are in
// DataConstants.h and the countries in tables/Countries.h.
class DataManager final : public JQMonoSingleton<DataManager>, public DataConstants {
public:
    // These numbers go on the wire or into storage.
    enum class Language : int32_t { EN = 1, TC, SC, KO };
    enum class MoneyType : int32_t { None = -1, Gold, Club_Chip, Jewel, Tournament };
    enum class BettingType : int32_t { None, NoLimit, PotLimit, FixedLimit, AllInOrFold };
    enum class RunItTwiceBoard : int32_t { First, Second, Third };
    enum class SeatRingType : int32_t { HeadsUp, ThreeMax, FourMax, SixMax, FullRing };
    enum class Street : int32_t { None, PreFlop, Flop, Turn, River };
    enum class Action : int32_t { None, Fold, Check, Call, Bet, Raise, Post, PostSB, PostBB, Muck, Show, Ante };
    enum class PostType : int32_t { SmallBlind, BigBlind, Ante };
    enum class MultiClientType : int32_t { Lobby, Table };

    // The name that Terms knows a language by; empty for a number that is no language.
    static QString LanguageName(Language language);

    static SiteType GetSite() { return _siteType; }
    static void SetSite(SiteType type);
    static inline QString ProjectName = "QylPoker";
    static inline QString CompanyName = "Brannic";
    static inline QString ExcutableFileName = "QylPoker";

    static inline int32_t GoldTransferLevel = 0;
    static inline double serverTimeGap = 0; // server time minus device time, in seconds
    static inline int32_t inboxGiftAlramCount = 0;
    static inline int32_t inboxMessageAlramCount = 0;
    static inline bool isWriteLog = false;
    static inline bool isMultiClient = false;
    static inline MultiClientType multiClientType = MultiClientType::Lobby;

    bool CheckBanString(const QString& text) const;
    QString ReplaceBanString(const QString& text) const;

    // Appends to the options received so far.
    void SetGameOption(const std::vector<P_Ring_Game_Option>& options);
    const std::vector<P_Ring_Game_Option>& GetGameOption() const { return _gameOptionList; }

    using Reco_Data = P_RingGame_Recommend_Config_INFO::Reco_Data;
    // The stake that suits a bankroll, or null when the game kind has none.
    const Reco_Data::Section_Data* GetRecommendOption(_e_si_no si_no, int64_t gold) const;
    std::vector<Reco_Data> recoDataList;

    // The tables that the server still holds for the player, from the login answer until they are reopened.
    std::optional<std::vector<P_CONN_LockList>> lockList;

    struct ChatBubble {
        int32_t number = 0;
        QStringList texts; // in the order of Language
    };
    // Beyond the end: number 0 and no texts.
    ChatBubble GetBubbleInfoByIndex(int index) const;
    std::vector<ChatBubble> chatBubbleStrings; // in the server's order, each number once

    int32_t DailyBonusCount = 0;
    QString purchaseItemName;

private:
    static inline SiteType _siteType = SiteType::Qyl;
    std::vector<P_Ring_Game_Option> _gameOptionList;
};
