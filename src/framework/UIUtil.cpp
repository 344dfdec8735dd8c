/*
 * Applies shared looks and the click sound for UIUtil, and a few widget operations of
 * GlobalFunction. Nothing is remembered between calls, so a screen has to call again when the
 * value it shows changes.
 */
#include "framework/UIUtil.h"

#include "boot/device/SoundManager.h"
#include "engine/Widgets.h"
#include "framework/GlobalFunction.h"

#include <cmath>

void UIUtil::PlayClick() {
    SoundManager::Instance().PlaySound(Sound::Click);
}

void UIUtil::DisableText(const Label& text, bool disabled) {
    text.SetColor(disabled ? "muted" : "text");
}

void UIUtil::DisableCanvasGroup(const Node& group, bool disabled, double alpha) {
    group.SetInteractable(!disabled);
    group.SetAlpha(disabled ? alpha : 1);
}

void UIUtil::SetChipImage(DataManager::MoneyType type, const Image& image) {
    image.SetSprite("mark", type == DataManager::MoneyType::Club_Chip ? "club_chip" : "gold");
}

void UIUtil::ShowCountBadge(const Label& badge, int64_t count) {
    constexpr int64_t kLargestShown = 99;
    badge.SetActive(count > 0);
    // A count below 1 also empties the text, so no old number stays in the hidden badge.
    badge.SetText(count <= 0 ? QString() : count > kLargestShown ? QString("99+") : QString::number(count));
}

void UIUtil::ResizeTextByStringLength(const Label& text) {
    constexpr double kSpare = 18;
    // A preferred width of 100.6 gives 118.6, cut to 118.
    text.SetSize({std::trunc(text.PreferredWidth() + kSpare), text.Size().height()});
}

void GlobalFunction::SetGameTypeImage(const Label& first, const Label& second, _e_si_no kind, _e_tour_type tournament) {
    const bool isTournament = kind == _e_si_no::HO_TOURNEY || kind == _e_si_no::OM_TOURNEY;
    if (!first || (isTournament && !second))
        return;
    // A tournament names its game on the second label and SNG or MTT on the first; a normal game
    // hides the second and names its game on the first. OM_TOURNEY with sng_game puts plo on the
    // second and sng on the first.
    second.SetActive(isTournament);
    const Label& kindLabel = isTournament ? second : first;
    if (kind == _e_si_no::HO_NORMAL || kind == _e_si_no::HO_TOURNEY)
        kindLabel.SetTerm("nlh_text_image");
    else if (kind == _e_si_no::OM_NORMAL || kind == _e_si_no::OM_TOURNEY)
        kindLabel.SetTerm("plo_text_image");
    else if (kind == _e_si_no::OFC_NORMAL)
        kindLabel.SetTerm("ofc_text_image");
    // With none, the first label keeps the term it had.
    if (isTournament && tournament != _e_tour_type::none)
        first.SetTerm(tournament == _e_tour_type::sng_game ? "sng_text_image" : "mtt_text_image");
}

void GlobalFunction::InitializeLanguageComboBox(const Dropdown& comboBox) {
    comboBox.SetOptions({"English", "中文(繁體)", "中文(简体)"});
}

// Writes back only when something was removed; otherwise the field is left untouched.
void GlobalFunction::RemoveEmoji(const InputField& field) {
    if (const QString cleaned = WithoutEmoji(field.Text()); cleaned != field.Text())
        field.SetText(cleaned);
}
