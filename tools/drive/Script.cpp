// The driver's command language (docs/journeys.md).

#include "tools/drive/Driver.h"

#include "engine/Application.h"
#include "engine/Probe.h"
#include "engine/services/Http.h"
#include "engine/services/Paths.h"
#include "engine/services/Preferences.h"

#include <QRegularExpression>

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

const std::map<QString, void (*)(Context&)> commands = {
    {"tap", [](Context& c) { c.driver.Tap(c.arguments.Word()); }},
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
    Context context{*this, Arguments(line), {}};
    const auto command = commands.find(context.arguments.Word());
    if (command == commands.end())
        throw Failure("there is no such command");
    command->second(context);
    if (!context.arguments.AtEnd())
        throw Failure("too many arguments");
    return context.output;
}

QString Driver::Run(const QString& script) {
    static const QString textsHeading = "\nvisible texts:\n";
    QString output;
    for (const QString& rawLine : script.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        try {
            output += RunCommand(line);
        } catch (const Failure& failure) {
            const QString reason = QString::fromUtf8(failure.what());
            throw Failure(line + '\n' + reason + (reason.contains(textsHeading) ? "" : textsHeading + VisibleTexts()));
        }
    }
    return output;
}
