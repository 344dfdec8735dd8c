/*
 * Keeps one table of texts per key and language, filled from CSV on first use and overlaid by
 * later imports. Both kinds of CSV take the same path: ParseCsv splits the bytes into rows, and
 * Merge writes the non-empty cells into the table. Get reads the table through the shared
 * currentLanguage index. A language switch or a successful import ends in NotifyChanged, which
 * calls the registered listeners.
 */
#include "engine/services/Terms.h"

#include "engine/services/Paths.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

// A name's position here is its index in every array of texts and in currentLanguage. EN has to
// stay first, since Get takes its fallback from front(), and a fifth language would need the
// arrays of 4 widened.
const QStringList languages{"EN", "TC", "SC", "KO"};
using Table = QHash<QString, std::array<QString, 4>>;

qsizetype currentLanguage = 0;

struct Listener {
    std::function<void()> call;
    // Empty for one that listens for the rest of the run.
    std::function<bool()> alive;

    bool IsAlive() const { return !alive || alive(); }
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

// Listeners whose owners have gone are dropped when there are as many again as after the last sweep.
size_t sweptSize = 0;

// The size left here sets the next threshold in OnChanged: with 40 survivors, the next sweep on
// adding comes at 2 * 40 + 16 = 96 listeners, so the cost of sweeping stays small per listener
// added.
void Sweep() {
    std::erase_if(Listeners(), [](const Listener& listener) { return !listener.IsAlive(); });
    sweptSize = Listeners().size();
}

// RFC 4180, leniently: a quote opens a quoted cell only at the cell's start. Runs of plain characters are taken
// whole, since the built-in files are read at every start of the program, table windows' included.
std::vector<QStringList> ParseCsv(QStringView text) {
    // Starts with one row, so Merge may take front() even for empty text. A line feed at the end
    // of the text leaves a last row with one empty cell, which Merge skips for its empty key.
    std::vector<QStringList> rows(1);
    QString cell;
    bool quoted = false;
    const auto plain = [&quoted](QChar c) { return c != u'"' && c != u'\r' && (quoted || (c != u',' && c != u'\n')); };
    for (qsizetype at = text.startsWith(QChar::ByteOrderMark) ? 1 : 0; at < text.size(); ++at) {
        if (plain(text[at])) {
            const qsizetype from = at;
            while (at + 1 < text.size() && plain(text[at + 1]))
                ++at;
            cell += text.sliced(from, at + 1 - from);
            continue;
        }
        const QChar c = text[at];
        // Inside a quoted cell a doubled quote stands for one: "a""b" gives a"b. This has to be
        // tested before the branch that would take the first of the two as the closing quote.
        if (c == u'"' && quoted && at + 1 < text.size() && text[at + 1] == u'"') {
            cell += text[++at];
        } else if (c == u'"' && (quoted || cell.isEmpty())) {
            quoted = !quoted;
        } else if (!quoted && (c == u',' || c == u'\n')) {
            rows.back().append(std::exchange(cell, {}));
            if (c == u'\n')
                rows.emplace_back();
        } else if (c != u'\r') {
            // Only a quote in the middle of an unquoted cell gets here, and it is kept as text.
            // Below, a carriage return before a line feed is dropped, while a lone one becomes a
            // line feed within the cell.
            cell += c;
        } else if (at + 1 < text.size() && text[at + 1] != u'\n') {
            cell += u'\n';
        }
    }
    rows.back().append(cell);
    return rows;
}

bool Merge(Table& table, const QByteArray& csv) {
    const std::vector<QStringList> rows = ParseCsv(QString::fromUtf8(csv));
    const QStringList& header = rows.front();
    const qsizetype keyColumn = header.indexOf("Key");
    if (keyColumn < 0)
        return false;
    // Columns are found by name, so their order is free and unknown ones are ignored; -1 marks a
    // language that the file lacks.
    std::array<qsizetype, 4> columns{};
    for (qsizetype language = 0; language < languages.size(); ++language)
        columns[language] = header.indexOf(languages[language]);
    if (std::ranges::all_of(columns, [](qsizetype column) { return column < 0; }))
        return false;
    for (const QStringList& row : std::span(rows).subspan(1)) {
        const QString key = row.value(keyColumn).trimmed();
        if (key.isEmpty())
            continue;
        // A key gets its entry only with a text in some language.
        std::array<QString, 4>* entry = nullptr;
        for (qsizetype language = 0; language < languages.size(); ++language) {
            QString text = columns[language] < 0 ? QString() : row.value(columns[language]);
            // An empty cell leaves the earlier text standing, so a file may carry only the
            // languages it changes. Rows shorter than the header count as empty there, since
            // value() gives an empty string past the end.
            if (text.isEmpty())
                continue;
            if (!entry)
                entry = &table[key];
            if (text.contains(u'\\'))
                text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            (*entry)[language] = std::move(text);
        }
    }
    return true;
}

Table LoadBuiltIn() {
    Table table;
    // Sorted by name because order matters: where two files give the same key and language, the
    // later file wins. An unreadable file becomes empty bytes, has no Key column and so ends in
    // the warning.
    for (const QFileInfo& file : QDir(Paths::Share("data/terms")).entryInfoList({"*.csv"}, QDir::Files, QDir::Name)) {
        if (!Merge(table, Paths::ReadFile(file.filePath()).value_or(QByteArray())))
            qWarning("%s is not a terms file", qUtf8Printable(file.filePath()));
    }
    return table;
}

Table& KnownTerms() {
    // The language makes a second thread wait while the first one initialises a local static,
    // which is what ReadAhead relies on.
    static Table table = LoadBuiltIn();
    return table;
}

void NotifyChanged() {
    Sweep();
    // A copy, since a listener may add another.
    for (const Listener& listener : std::vector(Listeners()))
        if (listener.IsAlive())
            listener.call();
}

} // namespace

QString Terms::Get(const QString& key) {
    const auto found = KnownTerms().constFind(key);
    if (found == KnownTerms().cend()) {
        qWarning("Missing term \"%s\"", qUtf8Printable(key));
        return key;
    }
    // English stands in for a missing translation, and the key for a term that has none at all.
    for (const QString& text : {(*found)[currentLanguage], found->front()})
        if (!text.isEmpty())
            return text;
    return key;
}

QString Terms::GetIn(const QString& language, const QString& key) {
    const qsizetype wanted = languages.indexOf(language);
    // Borrows currentLanguage for the one lookup and puts it back, without notifying anybody. An
    // unknown language leaves the current one in use.
    const qsizetype current = std::exchange(currentLanguage, wanted < 0 ? currentLanguage : wanted);
    const QString text = Get(key);
    currentLanguage = current;
    return text;
}

void Terms::ReadAhead() {
    KnownTerms();
}

bool Terms::Has(const QString& key) {
    return KnownTerms().contains(key);
}

QString Terms::Language() {
    return languages[currentLanguage];
}

bool Terms::HasLanguage(const QString& name) {
    return languages.contains(name);
}

bool Terms::SetLanguage(const QString& name) {
    const qsizetype language = languages.indexOf(name);
    if (language < 0)
        return false;
    // Choosing the language already in use succeeds without calling the listeners.
    if (std::exchange(currentLanguage, language) != language)
        NotifyChanged();
    return true;
}

bool Terms::Import(const QByteArray& csv) {
    if (!Merge(KnownTerms(), csv))
        return false;
    NotifyChanged();
    return true;
}

void Terms::OnChanged(std::function<void()> listener) {
    Listeners().push_back({std::move(listener), {}});
}

void Terms::OnChanged(std::function<void()> listener, std::function<bool()> alive) {
    if (Listeners().size() >= 2 * sweptSize + 16)
        Sweep();
    Listeners().push_back({std::move(listener), std::move(alive)});
}
