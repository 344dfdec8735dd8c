#include "desktop/windows/DesktopWindows.h"

#include "boot/DataManager.h"
#include "boot/GameConfig.h"
#include "desktop/DesktopEdition.h"
#include "desktop/control/ControlLink.h"
#include "desktop/relay/RelayHandlers.h"
#include "desktop/table/TableRelay.h"
#include "desktop/windows/TableTitle.h"
#include "desktop/windows/WindowButtons.h"
#include "desktop/windows/WindowLayout.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Owner.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"
#include "engine/services/Terms.h"
#include "engine/services/TopWindow.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "protocol/EnumName.h"
#include "table/actions/menu/TableMenuActions.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"
#include "tournament/TournamentManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace DesktopWindows {
namespace {

constexpr auto kLobbyLog = "PCLobbyWindow";
constexpr auto kTableLog = "PCTableWindow";

Owner& Timers() {
    static Owner owner;
    return owner;
}

QRect ToQRect(const WindowLayout::Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

WindowLayout::Rect ToRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

std::optional<WindowLayout::Screens> CurrentScreens() {
    const std::vector<QRect> screens = TopWindow::Screens();
    if (screens.empty())
        return std::nullopt;
    WindowLayout::Screens judged{.mainWidth = screens[0].width(),
                                 .mainHeight = screens[0].height(),
                                 .monitorCount = static_cast<int32_t>(screens.size())};
    if (screens.size() > 1) {
        judged.secondWidth = screens[1].width();
        judged.secondIsLeft = screens[1].x() < screens[0].x();
    }
    return judged;
}

int32_t ScreenHeight() {
    const std::vector<QRect> screens = TopWindow::Screens();
    return screens.empty() ? 0 : screens[0].height();
}

Routine KeepPlace() {
    for (;;) {
        co_await NextFrame();
        TopWindow::KeepPlace();
    }
}

// Keeps the window at 9:16 while the player sizes it.
void KeepNineBySixteen(const QRect& frame) {
    Timers().StartRoutine(KeepPlace());
    static WindowLayout::NineBySixteen keeper(frame.width(), frame.height());
    static double lastSeen = Clock::RealSeconds();
    const double now = Clock::RealSeconds();
    keeper.Tick(now - std::exchange(lastSeen, now));
    TopWindow::ForbidMaximising();
    TopWindow::OnResized([](const QRect& resized) {
        const double at = Clock::RealSeconds();
        keeper.Tick(at - std::exchange(lastSeen, at));
        if (const auto size = keeper.Resized(resized.width(), resized.height());
            size && (size->width != resized.width() || size->height != resized.height()))
            TopWindow::SetFrame(QRect(resized.topLeft(), QSize(size->width, size->height)));
    });
}

// The lobby's window.

std::optional<WindowLayout::Rect> ReadGeometry(const QByteArray& content) {
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(content, &error).object();
    const auto number = [&](const char* name) -> std::optional<int32_t> {
        const QJsonValue value = object.value(name);
        if (!value.isDouble() || value.toDouble() != std::trunc(value.toDouble()) || std::abs(value.toDouble()) > 1e6)
            return std::nullopt;
        return value.toInt();
    };
    const auto x = number("windowPosX"), y = number("windowPosY");
    const auto height = number("windowHeight"), width = number("windowWidth");
    if (error.error != QJsonParseError::NoError || !x || !y || !height || !width || *width <= 0 || *height <= 0)
        return std::nullopt;
    return WindowLayout::Rect{*x, *y, *x + *width, *y + *height};
}

// One line, in the order the file has always had.
QByteArray WriteGeometry(const WindowLayout::Rect& frame) {
    return QString(R"({"windowPosX":%1,"windowPosY":%2,"windowHeight":%3,"windowWidth":%4})")
        .arg(frame.left)
        .arg(frame.top)
        .arg(frame.Height())
        .arg(frame.Width())
        .toUtf8();
}

void ConfirmQuit() {
    const int open = static_cast<int>(relay::Tables().size());
    const QString message = open < 1 ? Terms::Get("exit_game") : Terms::Format("setting_exit_playgame", open);
    PopupManager::Instance().ShowMessageBox(
        E_MESSAGEBOX_TYPE::YESNO,
        [](E_BUTTON_TYPE answer) {
            if (answer != E_BUTTON_TYPE::Yes)
                return;
            // Saved before the tables close, so that the next run opens where this one was left.
            SaveLobbyFrame();
            relay::CloseAllTables();
            Application::Quit();
        },
        message);
}

// A new table's window opens beside the lobby's, so that it covers none of it.
std::optional<QRect> TableOpeningFrame(int64_t gcKey) {
    const QRect workArea = TopWindow::WorkArea();
    if (workArea.isEmpty())
        return std::nullopt;
    const int32_t height = std::max(WindowLayout::DefaultWindowHeight(ScreenHeight()), WindowLayout::kMinimumHeight);
    const int32_t width = std::max(WindowLayout::WindowWidthFor(height), WindowLayout::kMinimumWidth);
    return ToQRect(WindowLayout::OpeningFrame(ToRect(TopWindow::Frame()), ToRect(workArea), width, height, gcKey));
}

void StartLobbyWindow() {
    const QString file = GeometryFile();
    std::optional<WindowLayout::Rect> stored;
    if (const auto content = Paths::ReadFile(file))
        stored = ReadGeometry(*content);
    if (!stored) {
        stored = WindowLayout::FirstLobbyFrame(ScreenHeight());
        Paths::WriteFile(file, WriteGeometry(*stored));
    }
    WindowLayout::Rect frame = *stored;
    if (!WindowLayout::IsOnScreens(frame, CurrentScreens())) {
        frame.SetX(0);
        frame.SetY(0);
    }
    frame.SetWidth(std::max(frame.Width(), WindowLayout::kMinimumWidth));
    frame.SetHeight(std::max(frame.Height(), WindowLayout::kMinimumHeight));
    TopWindow::SetFrame(ToQRect(frame));
    JQDebug::Log(kLobbyLog, "InitializeWindow [{0}] hWnd [{1}]", TopWindow::Title(), TopWindow::NativeId());
    KeepNineBySixteen(ToQRect(frame));
    TopWindow::OnCloseRequest([] {
        ConfirmQuit();
        return false;
    });
    relay::Calls().isFocus = TopWindow::IsActive;
    relay::Calls().focusLobby = TopWindow::Raise;
    relay::Calls().focusTable = control::SendFocus;
    relay::Calls().placeWindow = TopWindow::PlaceOther;
    relay::Calls().openingFrame = TableOpeningFrame;
}

// A table's window.

void RefreshTitle() {
    const auto table = TableInfoManager::Instance().GetTableInfo();
    if (!table)
        return;
    JQDebug::Log("RefreshWindowTitle", "gameType[{0}] / optionType[{1}] / tourneyType[{2}]", EnumName(table->gameType),
                 EnumName(table->gameOptionType), EnumName(table->tourType));
    TopWindow::SetTitle(TableTitle::Of(*table));
}

// Leaves the table through its view, which asks the lobby to close it.
void AskBeforeLeaving(const char* question) {
    PopupManager::Instance().ShowMessageBox(
        E_MESSAGEBOX_TYPE::YESNO,
        [](E_BUTTON_TYPE answer) {
            if (answer != E_BUTTON_TYPE::Yes)
                return;
            const auto table = TableInfoManager::Instance().GetTableInfo();
            if (GameTable* view = table ? table->gameTable.Get() : nullptr)
                view->CloseTable();
        },
        Terms::Get(question));
}

// Whether the lobby may be asked to close the table now. Where a hand or a tournament would be abandoned it asks
// first; a sit-and-go place held before the start is given up, and giving it up closes the table too.
bool ExitCheck() {
    const auto table = TableInfoManager::Instance().GetTableInfo();
    if (!table)
        return false;
    const GameTable* view = table->gameTable.Get();
    if (!TableMenuActions::CanTellExitCost(*table, view))
        return false;
    if (const char* question = TableMenuActions::ExitQuestion(*table, view)) {
        AskBeforeLeaving(question);
        return false;
    }
    if (!TableCommonFuction::IsTounamentGame(table->siNumber) || table->tourType != _e_tour_type::sng_game)
        return true;
    if (!table->IsMyPlayerInTable() && !TournamentManager::Instance().GetRegistInfo(table->tournamentIndex))
        return true;
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->RequestRegistrationCancel(table->gcKey, table->tournamentIndex, table->number);
    return false;
}

// True lets the window close at once: without the lobby, or without a table, nobody else will close it.
bool MayClose() {
    desktop::TableRelay* relay = desktop::TableRelay::Current();
    const bool connected = relay && relay->IsConnected();
    const bool allowed = ExitCheck();
    bool close = !connected || !TableInfoManager::Instance().GetTableInfo();
    bool sent = false;
    if (allowed) {
        // The lobby asks the server, whose answer ends this process.
        if (relay) {
            relay->RequestClose(relay::OwnKey(), false);
            sent = relay->IsConnected();
        }
        close = !sent;
    }
    JQDebug::Log(kTableLog, "WM_CLOSE [{0}] / Close [{1}] / isConnected [{2}] / sendResult [{3}] / exitCheck [{4}]",
                 relay::OwnKey(), close, connected, sent, allowed);
    return close;
}

// The terms that the lobby downloaded, in the language that the player chose. The lobby's settings, which follow,
// may change it. A missing or unreadable file leaves the terms that ship with the program.
void LoadTerms() {
    if (const auto csv = Paths::ReadFile(Paths::Data("Localize/Localize.csv")); csv && !Terms::Import(*csv))
        JQDebug::LogErr(kTableLog, "LoadLocal: the language file is no table of terms");
    const auto language = static_cast<DataManager::Language>(
        Preferences::GetInt(GameConfig::KEY_INTRO_LANGUAGE, static_cast<int>(DataManager::Language::EN)));
    Terms::SetLanguage(DataManager::LanguageName(language));
}

void StartTableWindow() {
    // Where the lobby said, beside its own window; else a step down and right of the corner for each key.
    QRect frame;
    if (const std::optional<QRect> opening = desktop::OpeningFrame()) {
        frame = *opening;
    } else {
        const int32_t height = WindowLayout::DefaultWindowHeight(ScreenHeight());
        const int32_t width = WindowLayout::WindowWidthFor(height);
        const int32_t step = 40 * static_cast<int32_t>(std::max<int64_t>(relay::OwnKey() - 1, 0));
        frame = QRect(step, step, std::max(width, WindowLayout::kMinimumWidth),
                      std::max(height, WindowLayout::kMinimumHeight));
    }
    TopWindow::SetFrame(frame);
    // Named after its table once the table is known.
    TopWindow::SetTitle({});
    JQDebug::Log(kTableLog, "InitializeWindow hWnd [{0}]", TopWindow::NativeId());
    relay::DesktopCalls& calls = relay::Calls();
    calls.isFocus = TopWindow::IsActive;
    calls.focusTable = [](int64_t) { TopWindow::Raise(); };
    calls.focusLobby = [] { control::AskArrangement(control::Table_Sort_Type::MainLobby); };
    calls.setTitle = TopWindow::SetTitle;
    calls.refreshTableTitle = RefreshTitle;
    // X11 names windows with 32 bits.
    calls.windowHandle = [] { return static_cast<int32_t>(TopWindow::NativeId()); };
    // The handshake needs only the window's handle: what follows overlaps the lobby's replay of the table's messages.
    if (desktop::TableRelay* relay = desktop::TableRelay::Current())
        relay->IntroduceNow();
    LoadTerms();
    KeepNineBySixteen(frame);
    TopWindow::OnCloseRequest(MayClose);
    // The first messages of the handshake take it away.
    PopupManager::Instance().ShowLoadingUIWaitingForResponse(20);
}

} // namespace

void Start() {
    control::Register();
    switch (desktop::CurrentEdition()) {
    case desktop::Edition::Lobby: return StartLobbyWindow();
    case desktop::Edition::Table: return StartTableWindow();
    case desktop::Edition::OneWindow: return;
    }
}

QString GeometryFile() {
    return Paths::Data("User.json");
}

void SaveLobbyFrame() {
    if (desktop::CurrentEdition() != desktop::Edition::Lobby)
        return;
    Paths::WriteFile(GeometryFile(), WriteGeometry(ToRect(TopWindow::Frame())));
}

void FocusLobby() {
    TopWindow::Raise();
}

void MoveTableWindow(const QRect& frame, double delaySeconds) {
    Timers().After(std::max(delaySeconds, 0.0), [frame] {
        TopWindow::SetFrame(frame);
        TopWindow::Raise();
    });
}

void RaiseTableWindow() {
    TopWindow::Raise();
}

void SetArrangementEnabled(bool enabled) {
    WindowButtons::SetArrangementEnabled(enabled);
}

} // namespace DesktopWindows
