// The term files against each other, and against the code and templates that name their keys.

#include "engine/services/Paths.h"
#include "engine/services/Terms.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// File name and text of the files below a folder of the source tree.
QList<std::pair<QString, QString>> ReadAll(const QString& folder, const QStringList& patterns) {
    const QDir tree(QFileInfo(Paths::Share("data")).canonicalFilePath() + "/..");
    QList<std::pair<QString, QString>> files;
    for (QDirIterator it(tree.filePath(folder), patterns, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file = it.nextFileInfo();
        files.append({file.fileName(), QString::fromUtf8(Paths::ReadFile(file.filePath()).value())});
    }
    EXPECT_FALSE(files.isEmpty()) << qPrintable(folder);
    return files;
}

QStringList Captures(const QRegularExpression& pattern, const QString& text) {
    QStringList captures;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        captures += match.captured(1);
    return captures;
}

// The rows below the heading, as written: Terms itself hides an empty cell and a repeated key.
QList<QStringList> Rows(const QString& csv) {
    static const QRegularExpression row(R"(((?:"[^"]*"|[^"\n])+))"), cell(R"(((?:"[^"]*"|[^",])*),)");
    QList<QStringList> rows;
    for (const QString& line : Captures(row, csv).mid(1))
        rows.append(Captures(cell, line + ','));
    return rows;
}

std::set<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(R"(\{(\d+))");
    const QStringList found = Captures(placeholder, text);
    return {found.begin(), found.end()};
}

} // namespace

TEST(TermFiles, DefineEachKeyOnceInFourLanguagesWithTheSamePlaceholders) {
    std::set<QString> keys;
    for (const auto& [name, csv] : ReadAll("data/terms", {"*.csv"})) {
        EXPECT_TRUE(csv.startsWith("Key,EN,TC,SC,KO\n")) << qPrintable(name);
        for (const QStringList& row : Rows(csv)) {
            SCOPED_TRACE(qPrintable(name + ": " + row.front()));
            EXPECT_TRUE(keys.insert(row.front()).second) << "is defined twice";
            EXPECT_EQ(row.size(), 5);
            for (const QString& text : row.mid(1)) {
                EXPECT_FALSE(text.trimmed().isEmpty());
                EXPECT_EQ(Placeholders(text), Placeholders(row[1]));
            }
        }
    }
}

// Sees keys that are written out where they are used. Those put together at run time, or kept in a table, are left to
// the driver, which fails on a missing term.
TEST(TermFiles, HoldEveryKeyThatCodeAndTemplatesName) {
    // A call's first argument, or the value of a property such as term, titleTerm or optionTerms.
    const QRegularExpression use(
        R"((?|(?:Terms::Get|Terms::Format|Terms\.get|SetTerm)\(((?:[^(),]|(\((?:[^()]|(?2))*\)))*))"
        R"(|\b(?:term|\w+Terms?): ([^;}\n]*)))");
    // A whole key: no part of a sum, and not compared with.
    const QRegularExpression key(R"re((?:^|[?:,[])\s*"([^"]+)"\s*(?=$|[:,\]]))re");

    int named = 0;
    for (const auto& [name, source] : ReadAll("src", {"*.cpp", "*.h"}) + ReadAll("ui", {"*.qml"}))
        for (const QString& expression : Captures(use, source))
            for (const QString& term : Captures(key, expression)) {
                EXPECT_TRUE(Terms::Has(term)) << qPrintable(name + " names " + term);
                ++named;
            }
    EXPECT_GT(named, 300) << "the patterns no longer match the way that terms are written";
}

// Buttons that do the same thing in different places read the same in every language.
TEST(TermFiles, NameOneActionAlikeWhereverItIsOffered) {
    const std::pair<const char*, const char*> alike[] = {
        {"reconnect_try_again", "download_retry"},
        // A player's label reads the same in the lobby, the profiles and the leaderboards.
        {"lobby_team_pro", "profile_label_pro"},
        {"lobby_team_pro", "treg_lb_team_pro"},
        {"lobby_ambassador", "profile_label_ambassador"},
        {"lobby_ambassador", "treg_lb_ambassador"},
    };
    for (const char* language : {"EN", "TC", "SC", "KO"}) {
        ASSERT_TRUE(Terms::SetLanguage(language));
        for (const auto& [one, other] : alike)
            EXPECT_EQ(Terms::Get(one), Terms::Get(other)) << language << ": " << one << " and " << other;
    }
    Terms::SetLanguage("EN");
}

// The diamonds that the shop sells go by that one name in every text of each language.
TEST(TermFiles, NameTheDiamondsAlikeEverywhere) {
    const QRegularExpression otherNames[] = {
        QRegularExpression(R"(\bjewels?\b)", QRegularExpression::CaseInsensitiveOption), // EN
        QRegularExpression("寶石"),                                                      // TC
        QRegularExpression("宝石"),                                                      // SC
        QRegularExpression("보석"),                                                      // KO
    };
    for (const auto& [name, csv] : ReadAll("data/terms", {"*.csv"}))
        for (const QStringList& row : Rows(csv))
            for (int language = 0; language < 4 && language + 1 < row.size(); ++language)
                EXPECT_FALSE(otherNames[language].match(row[language + 1]).hasMatch())
                    << qPrintable(name + ": " + row.front() + ": " + row[language + 1]);
}
