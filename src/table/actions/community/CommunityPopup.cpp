/*
 * Lets the player pick an emoticon or a phrase and sends the choice to the server under the table
 * key that ShowPopup reads on every opening. Awake wires the emoticon buttons once, while the
 * phrase buttons are made on the first visit to their tab that outlasts a short delay. Both kinds
 * of button end in Send, which does not close the popup.
 */
#include "table/actions/community/CommunityPopup.h"

#include "boot/DataManager.h"
#include "boot/device/SoundManager.h"
#include "engine/Stage.h"
#include "framework/UIUtil.h"
#include "net/NetworkManager.h"
#include "table/actions/community/CommunityController.h"

#include <utility>

REGISTER_BEHAVIOUR(CommunityPopup);

namespace {

constexpr size_t kPhrasesPerPage = 9;
constexpr double kErrorTime = 2;
constexpr double kPhrasesDelay = 0.1;
const QString kBuildPhrases = QStringLiteral("BuildPhrases");
enum Tab { Emoticons, Phrases };

} // namespace

void CommunityPopup::Awake() {
    objDontTouch.As<Button>().OnClick(this, &CommunityPopup::ClosePopup);
    _buttonClose.OnClick(this, [this] {
        UIUtil::PlayClick();
        ClosePopup();
    });
    _tabs.OnChanged(this, &CommunityPopup::ShowTab);
    // The loop stops at the first number without a node, so the emoticon nodes must be numbered
    // from 0 without a gap.
    for (int number = 0; const Node button = _emojiTap.Find(Format("item_Emoticon_{0}", number)); ++number)
        button.As<Button>().OnClick(this, [this, number] { Send(_e_emoji::emoji, number); });
}

bool CommunityPopup::ShowPopup() {
    _gcKey = GetParam().GetLong("gcKey");
    SoundManager::Instance().PlaySound(Sound::Popup);
    return TablePopup::ShowPopup();
}

void CommunityPopup::ShowTab(int tab) {
    _emojiTap.SetActive(tab == Emoticons);
    _chatBubbleTap.SetActive(tab == Phrases);
    if (tab != Phrases)
        return;
    // The pages come a moment after the tab opens, and each tap on the tab puts that moment off again.
    CancelInvoke(kBuildPhrases);
    Invoke(kBuildPhrases, kPhrasesDelay, [this] {
        // The exchange sets the flag and gives its old value, so the pages are built once and
        // later visits reuse them.
        if (!std::exchange(_isInit, true))
            BuildPhrasePages();
    });
}

void CommunityPopup::BuildPhrasePages() {
    const auto& phrases = DataManager::Instance().chatBubbleStrings;
    Node page;
    for (size_t i = 0; i < phrases.size(); ++i) {
        // A new page starts at index 0, 9, 18 and so on: 20 phrases make pages of 9, 9 and 2, and
        // an empty list makes none.
        if (i % kPhrasesPerPage == 0)
            page = Instantiate("Table/popups/ChatBubblePage", _chatBubblePages.Content());
        const int32_t key = phrases[i].number;
        const auto button = Instantiate("Table/popups/ChatBubbleButton", page).As<Button>();
        button.SetName(Format("item_ChatBubble_{0}", key));
        button.Caption().SetText(CommunityController::PhraseText(key));
        // The key is captured by value, so a click does not depend on the list or the loop.
        button.OnClick(this, [this, key] { Send(_e_emoji::chat_bubble, key); });
    }
    _toggleGroup_chatBubble.SetActive(phrases.size() >= 2 * kPhrasesPerPage);
    _chatBubbleTap.Set("built", true);
}

void CommunityPopup::Send(_e_emoji kind, int index) {
    UIUtil::PlayClick();
    NetworkManager::Instance().game_P_Emoji_REQ(_gcKey, static_cast<uint16_t>(index), kind);
}

// A second refusal does not lengthen the first notice: each hides it when its own time is up.
void CommunityPopup::ShowEmojiErrorUI() {
    _goEmojiErrorUI.SetActive(true);
    After(kErrorTime, [this] { _goEmojiErrorUI.SetActive(false); });
}
