/*
 * Applies the site's names, passes text to the banned-word table, and answers lookups in lists
 * that other code fills from the servers. The word table loads itself on first use; the option,
 * stake and bubble lists are empty until filled, and the lookups then return null or an empty
 * bubble.
 */
#include "boot/DataManager.h"

#include "boot/tables/BanWordInfos.h"

#include <algorithm>

namespace {

struct Edition {
    SiteType site;
    const char* project;
    const char* company;
    const char* executable;
};

constexpr Edition editions[] = {
    {SiteType::Qyl, "Qyl Poker", "Brannic", "QylPoker"},
    {SiteType::Korea, "Wyz Poker", "Brannic", "WyzPoker"},
    {SiteType::China, "Sollu Poker", "Gravik", "SolluPoker"},
};

// The function-local static loads the table once, at the first check, and keeps it for the rest of
// the run.
const BanWordInfos& BannedWords() {
    static const BanWordInfos table = BanWordInfos::Load("DB/BanWordInfos");
    return table;
}

} // namespace

QString DataManager::LanguageName(Language language) {
    switch (language) {
    case Language::EN: return "EN";
    case Language::TC: return "TC";
    case Language::SC: return "SC";
    case Language::KO: return "KO";
    }
    return {};
}

// A type without a row is stored, but the three names keep their previous values.
void DataManager::SetSite(SiteType type) {
    _siteType = type;
    if (const auto edition = std::ranges::find(editions, type, &Edition::site); edition != std::end(editions)) {
        ProjectName = edition->project;
        CompanyName = edition->company;
        ExcutableFileName = edition->executable;
    }
}

bool DataManager::CheckBanString(const QString& text) const {
    return BannedWords().Hits(text);
}

QString DataManager::ReplaceBanString(const QString& text) const {
    return BannedWords().Mask(text);
}

void DataManager::SetGameOption(const std::vector<P_Ring_Game_Option>& options) {
    _gameOptionList.insert(_gameOptionList.end(), options.begin(), options.end());
}

// Needs sections in rising order of range_max_chip. With maxima 1,000 and 5,000, gold 1,000 picks
// the second, since the maximum is exclusive, and gold 9,000 falls back to the last. The pointer
// points into recoDataList and dies when that list is changed.
const DataManager::Reco_Data::Section_Data* DataManager::GetRecommendOption(_e_si_no si_no, int64_t gold) const {
    for (const Reco_Data& entry : recoDataList) {
        if (entry.si_no != si_no || entry.sectionDataList.empty())
            continue;
        for (const Reco_Data::Section_Data& section : entry.sectionDataList) {
            if (section.range_max_chip > gold)
                return &section;
        }
        return &entry.sectionDataList.back();
    }
    return nullptr;
}

DataManager::ChatBubble DataManager::GetBubbleInfoByIndex(int index) const {
    return index >= 0 && index < std::ssize(chatBubbleStrings) ? chatBubbleStrings[index] : ChatBubble();
}
