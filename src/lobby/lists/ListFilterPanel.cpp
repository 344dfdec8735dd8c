/*
 * Lays a game's filter options out over a fixed set of headings and check boxes, and writes the
 * choices back on save. Show pairs each option with its box in `_shown`, and OnClickSave reads the
 * boxes through those pairs. Closing any other way drops the changes.
 */
#include "lobby/lists/ListFilterPanel.h"

#include "engine/Input.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"
#include "framework/text/MoneyText.h"

REGISTER_BEHAVIOUR(ListFilterPanel);

void ListFilterPanel::Awake() {
    _buttonSave.OnClick(this, &ListFilterPanel::OnClickSave);
    _buttonCancel.OnClick(this, &ListFilterPanel::OnClickFilterClose);
    _buttonOutside.OnClick(this, &ListFilterPanel::OnClickFilterClose);
    for (const Toggle& check : _check)
        check.OnClick(this, &UIUtil::PlayClick);
}

// Only while nothing lies above it: a popup over the panel, or over the popup that holds it, has the key.
void ListFilterPanel::EarlyUpdate() {
    const InstantiatePopup* top = PopupManager::Instance().GetLastInstantiatePopup();
    // TakeBack comes last, so the key is left for others while the panel may not have it.
    if (top == Root().GetBehaviourInParents<InstantiatePopup>() && Input::TakeBack())
        Hide();
}

void ListFilterPanel::Show(E_GAME_TYPE game, std::function<void()> onSaved) {
    using GlobalFunction::GroupDigits;
    _onSaved = std::move(onSaved);
    _shown.clear();
    for (const Node& section : _section)
        section.SetActive(false);
    for (const Toggle& check : _check)
        check.SetActive(false);

    // Each section owns an equal run of boxes: 12 boxes in 3 sections make 4 each, and the second
    // section starts at box 4. A group must not hold more options than that.
    const size_t checksInSection = _check.size() / _section.size();
    size_t sections = 0;
    size_t nextCheck = 0;
    for (const ListFilters::Option& option : ListFilters::OptionsOf(game)) {
        // Only the previous option's group is compared, so the options of one group must come in a
        // row.
        if (_shown.empty() || _shown.back().first.group != option.group) {
            _section.at(sections).SetActive(true);
            _textSection.at(sections).SetTerm(ListFilters::HeadingOf(option.group));
            nextCheck = sections++ * checksInSection;
        }
        const Toggle& check = _check.at(nextCheck++);
        check.SetName(option.key);
        check.Caption().SetTerm(option.term, GroupDigits(option.from), GroupDigits(option.to));
        check.SetOn(option.IsOn());
        check.SetActive(true);
        option.Store(option.IsOn());
        _shown.emplace_back(option, check);
    }
    SetActive(true);
}

void ListFilterPanel::OnClickSave() {
    OnClickFilterClose();
    for (const auto& [option, check] : _shown)
        option.Store(check.IsOn());
    // Runs last, so that it finds the new choices stored.
    _onSaved();
}

void ListFilterPanel::OnClickFilterClose() {
    UIUtil::PlayClick();
    Hide();
}
