// The driver's command language (docs/journeys.md).

#include "tools/drive/Driver.h"

#include "desktop/relay/RelayHandlers.h"
#include "engine/Application.h"
#include "engine/Probe.h"
#include "engine/services/Http.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"
#include "engine/services/TopWindow.h"
#include "tools/drive/XWindows.h"

#include <QRegularExpression>

#include <csignal>

namespace {

QString Unquoted(const QString& text) {
    return text.size() >= 2 && text.startsWith('"') && text.endsWith('"') ? text.mid(1, text.size() - 2) : text;
}

// What follows a command's name. Blanks separate words, except between double quotes.
class Arguments {
public:
    explicit Arguments(QString text) : _text(std::move(text)) {}

    bool AtEnd() const { return _text.isEmpty(); }

    QString Word() {
        static const QRegularExpression wordPattern(R"re(^((?:"[^"]*"|[^\s"])+)\s*)re");
        const QRegularExpressionMatch word = wordPattern.match(_text);
        if (!word.hasMatch())
            throw Driver::Failure("an argument is missing");
        _text = _text.mid(word.capturedLength());
        return word.captured(1);
    }

    double Number() {
        bool valid = false;
        const double number = Word().toDouble(&valid);
        if (!valid || !qIsFinite(number))
            throw Driver::Failure("a number is expected");
        return number;
    }

    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    QString Rest() { return Unquoted(std::exchange(_text, {})); }

    // JSON if it is that, or else text.
    QJsonValue Value() {
        const QJsonArray parsed = QJsonDocument::fromJson('[' + _text.toUtf8() + ']').array();
        const QString text = Rest();
        return parsed.size() == 1 ? parsed.first() : QJsonValue(text);
    }

private:
    QString _text;
};

struct Context {
    Driver& driver;
    Arguments arguments;
    QString output;
};

template <class Second>
void WithTarget(Context& c, void (Driver::*action)(const QString&, Second),
                std::remove_cvref_t<Second> (*second)(Arguments&)) {
    const QString target = c.arguments.Word();
    (c.driver.*action)(target, second(c.arguments));
}

void Until(Context& c) {
    const QString target = c.arguments.Word();
    c.driver.Until(target, c.arguments.NumberOr(60));
}

void Expect(Context& c) {
    const QString target = c.arguments.Word();
    c.driver.Expect(target, c.arguments.Rest());
}

void Sandbox(Context& c) {
    QStringList words;
    while (!c.arguments.AtEnd())
        words += Unquoted(c.arguments.Word());
    if (const QString reply = c.driver.Switch(words).trimmed(); !reply.isEmpty())
        c.output = reply + '\n';
}

void Set(Context& c) {
    const QString path = c.arguments.Word();
    c.driver.SetSetting(path, c.arguments.Value());
}

void Prefer(Context& c) {
    const QString key = c.arguments.Word();
    const QJsonValue value = c.arguments.Value();
    if (value.isDouble())
        Preferences::SetInt(key, value.toInt());
    else
        Preferences::SetString(key, value.toString());
}

void Opened(Context& c) {
    const QString pattern = c.arguments.Rest();
    const auto matches = [&](const QString& address) { return Probe::TextMatches(address, pattern); };
    c.driver.Until([&] { return std::ranges::any_of(c.driver.OpenedAddresses(), matches); }, pattern + " to open", 10);
}

// Plays the browser: visits the latest opened address that matches, with the text appended, redirects included.
void Browse(Context& c) {
    const QString pattern = c.arguments.Word();
    const QString suffix = c.arguments.AtEnd() ? QString() : c.arguments.Rest();
    const QStringList& opened = c.driver.OpenedAddresses();
    const auto found = std::find_if(opened.rbegin(), opened.rend(),
                                    [&](const QString& address) { return Probe::TextMatches(address, pattern); });
    if (found == opened.rend())
        throw Driver::Failure("no opened address matches " + pattern);
    const Pending<HttpResponse> call = Http::Get(*found + suffix);
    c.driver.Until([&] { return call.IsDone(); }, "the page", 10);
}

void Include(Context& c) {
    const QString name = c.arguments.Rest();
    const auto steps = Paths::ReadFile(Paths::Share("tests/journeys/steps/" + name + ".steps"));
    if (!steps)
        throw Driver::Failure("there are no steps named " + name);
    c.output = c.driver.Run(QString::fromUtf8(*steps));
}

// The window system's name of the selected window.
int64_t SelectedXWindow(Context& c) {
    if (c.driver.SelectedWindow() == 0)
        return TopWindow::NativeId();
    const relay::TableRecord* table = relay::FindTable(c.driver.SelectedWindow());
    if (!table || table->windowHandle == 0)
        throw Driver::Failure("the table's window is not known yet");
    return static_cast<uint32_t>(table->windowHandle);
}

// "X,Y" or "W,H", where * takes anything.
std::pair<std::optional<int>, std::optional<int>> Pair(const QString& word) {
    const QStringList parts = word.split(',');
    if (parts.size() != 2)
        throw Driver::Failure("two numbers are expected, as 20,40");
    const auto one = [](const QString& part) -> std::optional<int> {
        if (part == "*")
            return std::nullopt;
        bool valid = false;
        const int number = part.toInt(&valid);
        if (!valid)
            throw Driver::Failure("a number is expected");
        return number;
    };
    return {one(parts[0]), one(parts[1])};
}

void Window(Context& c) {
    const QString which = c.arguments.Word();
    bool valid = false;
    const int64_t gcKey = which == "lobby" ? 0 : which.toLongLong(&valid);
    if (which != "lobby" && (!valid || gcKey < 1))
        throw Driver::Failure("a window is lobby or a table's key");
    c.driver.SelectWindow(gcKey);
}

// Waits until the manager shows the selected window's frame at that place and size.
void Frame(Context& c) {
    const auto [x, y] = Pair(c.arguments.Word());
    const auto [width, height] = Pair(c.arguments.Word());
    std::optional<QRect> frame;
    const auto matches = [&] {
        frame = drive::XWindows::Frame(SelectedXWindow(c));
        return frame && (!x || frame->x() == *x) && (!y || frame->y() == *y) && (!width || frame->width() == *width) &&
               (!height || frame->height() == *height);
    };
    try {
        c.driver.Until(matches, "the frame", 10);
    } catch (const Driver::Failure&) {
        if (!frame)
            throw Driver::Failure("the window is not on the display");
        throw Driver::Failure(QString("the frame is %1,%2 %3,%4")
                                  .arg(frame->x())
                                  .arg(frame->y())
                                  .arg(frame->width())
                                  .arg(frame->height()));
    }
    c.output = QString("%1,%2 %3,%4\n").arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height());
}

// Waits until the window system shows the selected window under that title (`*` matches anything), and prints it.
void Title(Context& c) {
    const QString pattern = c.arguments.Rest();
    std::optional<QString> title;
    const auto matches = [&] {
        title = drive::XWindows::Title(SelectedXWindow(c));
        return title && Probe::TextMatches(*title, pattern);
    };
    try {
        c.driver.Until(matches, "the title", 10);
    } catch (const Driver::Failure&) {
        throw Driver::Failure(title ? "the title is \"" + *title + '"' : QString("the window is not on the display"));
    }
    c.output = *title + '\n';
}

void Resize(Context& c) {
    const auto [width, height] = Pair(c.arguments.Word());
    if (!width || !height)
        throw Driver::Failure("a size is two numbers");
    if (!drive::XWindows::Resize(SelectedXWindow(c), *width, *height))
        throw Driver::Failure("the window system cannot resize the window");
    c.driver.Wait(0.5);
}

void Move(Context& c) {
    const auto [x, y] = Pair(c.arguments.Word());
    if (!x || !y)
        throw Driver::Failure("a place is two numbers");
    if (!drive::XWindows::Move(SelectedXWindow(c), *x, *y))
        throw Driver::Failure("the window system cannot move the window");
    c.driver.Wait(0.5);
}

void Screen(Context& c) {
    const QString file = c.arguments.Rest();
    // Every window draws itself first, as it would on a screen that is not held still.
    Probe::Repaint();
    for (const int64_t table : c.driver.TableWindows())
        c.driver.RunIn(table, "draw");
    if (!drive::XWindows::Photograph(file))
        throw Driver::Failure("cannot photograph the display into " + file);
}

// Waits until the selected window is the one in front, the one that takes the keys.
// The lobby's own window must have taken in the change as well: a tap that it is sent while it still believes itself
// in front is lost when it learns otherwise between the press and the release, which a player's click, coming later,
// never meets.
void Active(Context& c) {
    const bool lobby = c.driver.SelectedWindow() == 0;
    c.driver.Until(
        [&] { return drive::XWindows::ActiveWindow() == SelectedXWindow(c) && drive::XWindows::TakenIn(lobby); },
        "the window to be in front", 10);
}

// Ends the selected table window's process at once, as a crash would, and waits until the lobby has seen it go.
void Kill(Context& c) {
    const int64_t gcKey = c.driver.SelectedWindow();
    const relay::TableRecord* table = gcKey != 0 ? relay::FindTable(gcKey) : nullptr;
    if (!table || table->processID == 0)
        throw Driver::Failure("only a table window's process can be killed");
    ::kill(static_cast<pid_t>(table->processID), SIGKILL);
    c.driver.Until([&] { return !relay::FindTable(gcKey); }, "the lobby to let the table go", 30);
    c.driver.SelectWindow(0);
}

void Windows(Context& c) {
    const int count = int(c.arguments.Number());
    c.driver.Until([&] { return int(c.driver.TableWindows().size()) == count; },
                   QString("%1 table windows").arg(count));
}

const std::map<QString, void (*)(Context&)> commands = {
    {"window", Window},
    {"windows", Windows},
    {"active", Active},
    {"frame", Frame},
    {"title", Title},
    {"resize", Resize},
    {"move", Move},
    {"screen", Screen},
    {"kill", Kill},
    {"display", [](Context&) {}},
    {"close",
     [](Context& c) {
         c.driver.Start();
         TopWindow::RequestClose();
         c.driver.Step();
     }},
    // The whole window, as the system draws it once it is uncovered: a request to draw alone leaves a window whose
    // scene has not changed as the display last showed it, which is whatever stood there before.
    {"draw",
     [](Context& c) {
         c.driver.Start();
         Probe::Repaint();
     }},
    {"tap", [](Context& c) { c.driver.Tap(c.arguments.Word()); }},
    {"touch",
     [](Context& c) {
         const auto place = [&c] {
             const auto [x, y] = Pair(c.arguments.Word());
             if (!x || !y)
                 throw Driver::Failure("a place is two numbers");
             return QPointF(*x, *y);
         };
         const QPointF from = place();
         if (c.arguments.AtEnd())
             c.driver.TapAt(from);
         else
             c.driver.DragBetween(from, place());
     }},
    {"places",
     [](Context& c) {
         c.driver.Start();
         for (const QRectF& place : Probe::Tappables())
             c.output += QString("%1,%2\n").arg(qRound(place.center().x())).arg(qRound(place.center().y()));
     }},
    {"poke", [](Context& c) { c.driver.Poke(c.arguments.Word()); }},
    {"type", [](Context& c) { WithTarget(c, &Driver::Type, [](Arguments& a) { return a.Rest(); }); }},
    {"drag", [](Context& c) { WithTarget(c, &Driver::Drag, [](Arguments& a) { return a.Word(); }); }},
    {"wheel", [](Context& c) { WithTarget(c, &Driver::Wheel, [](Arguments& a) { return int(a.Number()); }); }},
    {"key", [](Context& c) { c.driver.Key(c.arguments.Word()); }},
    {"wait", [](Context& c) { c.driver.Wait(c.arguments.Number()); }},
    {"pause", [](Context& c) { c.driver.Pause(c.arguments.Number()); }},
    {"until", Until},
    {"expect", Expect},
    {"gone", [](Context& c) { WithTarget(c, &Driver::Gone, [](Arguments& a) { return a.NumberOr(30); }); }},
    {"opened", Opened},
    {"browse", Browse},
    {"quits", [](Context& c) { c.driver.Until(&Application::IsQuitting, "the client to quit", 10); }},
    {"texts",
     [](Context& c) {
         c.driver.Start();
         c.output = c.driver.VisibleTexts();
     }},
    {"shot", [](Context& c) { c.driver.Shot(c.arguments.Rest()); }},
    {"sandbox", Sandbox},
    {"set", Set},
    {"prefer", Prefer},
    {"allow", [](Context& c) { c.driver.Allow(c.arguments.Rest()); }},
    {"include", Include},
};

} // namespace

QString Driver::RunCommand(const QString& line) {
    // Commands about windows, the sandbox and the settings stay here; the rest go to the selected window. Time passes
    // alike in every window, and a wait stays here too, so that a table process that the lobby ends meanwhile is not
    // held running it.
    static const QStringList here{"window",  "windows", "frame", "title",  "resize", "move",    "screen", "kill",
                                  "display", "sandbox", "set",   "prefer", "allow",  "include", "wait"};
    if (_window != 0 && !here.contains(line.section(' ', 0, 0))) {
        const QString output = RunIn(_window, line);
        Audit();
        return output;
    }
    Context context{*this, Arguments(line), {}};
    const auto command = commands.find(context.arguments.Word());
    if (command == commands.end())
        throw Failure("there is no such command");
    command->second(context);
    if (!context.arguments.AtEnd())
        throw Failure("too many arguments");
    Audit();
    return context.output;
}

QString Driver::Run(const QString& script) {
    static const QString textsHeading = "\nvisible texts:\n";
    QString output;
    for (const QString& rawLine : script.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Whatever ends a command, the failure names the line, the reason and what was visible.
        try {
            output += RunCommand(line);
        } catch (const std::exception& failure) {
            QString reason = QString::fromUtf8(failure.what()).trimmed();
            if (reason.isEmpty())
                reason = "it failed without a reason";
            throw Failure(line + '\n' + reason + (reason.contains(textsHeading) ? "" : textsHeading + VisibleTexts()));
        }
    }
    return output;
}
