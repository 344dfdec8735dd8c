#include "boot/DataConstants.h"
#include "boot/OverlaidWebCall.h"
#include "boot/WebApi.h"
#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/MoneyText.h"

namespace {

constexpr int kRecordsOperation = 16;
constexpr int kMostRecords = 100;

// The direction of a record, which is also the filter sent.
enum class E_SORT_TYPE { All = 0, Send = 1, Received = 2 };

struct Filter {
    E_SORT_TYPE type;
    const char* caption;
};

constexpr Filter kFilters[] = {
    {E_SORT_TYPE::All, "tarderecord_filter_all"},
    {E_SORT_TYPE::Send, "common_send"},
    {E_SORT_TYPE::Received, "inbox_gift_btn_get"},
};

// How a record's direction reads: the name of its number, in every language, the numbering's two bounds included;
// a number outside it reads as itself.
struct Direction {
    int32_t type;
    const char* name;
};

constexpr Direction kDirections[] = {{-1, "Unknown"}, {0, "All"}, {1, "Send"}, {2, "Received"}, {3, "MAX"}};

struct TransferRecordnfo {
    QString _userNick;
    int32_t _type = 0;
    int64_t _gold = 0; // hundredths
    QString _time;
};

// "2020-03-18 06:05:09" without its seconds; any text without exactly two colons gives the empty text.
QString RemoveSecond(const QString& time) {
    const QStringList pieces = time.split(':');
    return pieces.size() == 3 ? pieces[0] + ':' + pieces[1] : QString();
}

} // namespace

// One record (Popup/Social/rows/TransferRecordRow).
class gridItem_transferRecord final : public Behaviour {
public:
    void UpdateInfo(const TransferRecordnfo& record, bool withBackground) {
        _imageBack.SetActive(withBackground);
        _textNickname.SetText(record._userNick);
        const Direction* direction = std::ranges::find(kDirections, record._type, &Direction::type);
        _textType.SetText(direction == std::end(kDirections) ? QString::number(record._type)
                                                             : QString(direction->name));
        _textType.SetColor(record._type == int(E_SORT_TYPE::Received) ? "positive" : "secondary");
        _textGold.SetText(GlobalFunction::DisplayChipText(record._gold));
        _textDate.SetText(RemoveSecond(record._time));
    }

private:
    UI_FIELD(Node, _imageBack);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textType);
    UI_FIELD(Label, _textGold);
    UI_FIELD(Label, _textDate);
};

// The player's gold transfers, sent and received, with every player or with one (Social/
// popup_instantiate_fullscreen_TransferRecord). The first hundred records of the server's order, filtered by direction.
class TransferRecordPopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        _userNum = GetParam().Get<int64_t>("userNo");
        _sortType = E_SORT_TYPE::All;
        _filters.Select(0);
        Load();
        SoundManager::Instance().PlaySound(Sound::Popup);
        return InstantiatePopup::ShowPopup();
    }

private:
    void Awake() override {
        _scroll.OnFillRow(this, [this](int index) -> Node {
            if (index < 0 || index >= std::ssize(_recordList))
                return {};
            const Node row = _scroll.NewRow("Popup/Social/rows/TransferRecordRow");
            if (auto* view = row.GetBehaviour<gridItem_transferRecord>())
                view->UpdateInfo(_recordList[index], index % 2 == 0);
            return row;
        });
        // The segments name the filter in force from the tap on, also when its list then fails to come: a caption
        // left at the filter before would name one that is no longer applied.
        _filters.OnChanged(this, [this](int index) {
            if (index < 0 || index >= std::ssize(kFilters) || kFilters[index].type == _sortType)
                return;
            UIUtil::PlayClick();
            _sortType = kFilters[index].type;
            Load();
        });
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    void Load() {
        _recordList.clear();
        _scroll.SetCount(0);
        _load.Stop();
        _load = StartRoutine(DoLoad(_sortType));
    }

    Routine DoLoad(E_SORT_TYPE type) {
        const WebApi::Fields fields{{"uno", _userNum}, {"type", int(type)}, {"page_rows", kMostRecords}, {"page", 1}};
        const WebAnswer answer = co_await WebApi::CallWithOverlay(WebApi::Endpoint::User, kRecordsOperation, fields);
        if (!answer.Arrived())
            co_return;
        const JsonReader reader = answer.Reader();
        std::vector<TransferRecordnfo> records;
        if (answer.Succeeded() && answer.json.contains("list")) {
            for (const JsonReader& row : reader.List()) {
                bool isNumber = false;
                const int64_t gold = row.Text("i").toLongLong(&isNumber);
                records.push_back({row.Text("nick"), row.Int("t"), isNumber ? gold : 0, row.Text("dt")});
            }
        }
        if (answer.Succeeded() && reader.IsUsable()) {
            _recordList = std::move(records);
            _scroll.SetCount(int(_recordList.size()));
            _goNoMessageText.SetActive(_recordList.empty());
        }
    }

    UI_FIELD(Button, _buttonClose);
    UI_FIELD(ToggleGroup, _filters);
    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoMessageText);

    std::vector<TransferRecordnfo> _recordList;
    int64_t _userNum = 0;
    E_SORT_TYPE _sortType = E_SORT_TYPE::All;
    RoutineHandle _load;
};

REGISTER_BEHAVIOUR(gridItem_transferRecord);
REGISTER_BEHAVIOUR(TransferRecordPopup);
