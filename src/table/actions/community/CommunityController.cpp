/*
 * Pops an emoticon or a phrase up at one seat by scaling it in, and scales it out again.
 * Enable_Community has to run first: it sets the anchor, and until then both Show methods return
 * without drawing. The two nodes are made on first use and then kept. Neither Show method hides
 * the other's node, so init is called before something new is shown.
 */
#include "table/actions/community/CommunityController.h"

#include "boot/GameSettingManager.h"
#include "engine/Stage.h"
#include "engine/Tween.h"
#include "framework/widgets/Deferred.h"
#include "table/core/records/TableCommonFuction.h"
#include "table/core/records/TableInfoManager.h"
#include "table/core/view/GameTable.h"

REGISTER_BEHAVIOUR(CommunityController);

namespace {

constexpr double kPopIn = 0.5;
constexpr double kPopOut = 0.3;
constexpr double kPhraseHold = 2.5;
constexpr double kScreenMargin = 12;
constexpr double kBarBottom = 104;
constexpr auto kEmoticonClip = "Item_Emoji";

// By display seat: 0 is centred, 1 and 2 open to the right, 3 to the left.
constexpr int kFullRingAnchors[] = {0, 3, 3, 3, 0, 2, 2, 2, 1};
constexpr int kSixMaxAnchors[] = {0, 3, 3, 0, 2, 2};

// Another seat count than 9 or 6, or an index outside the ring, gives 0. With 9 seats index 8
// gives 1; with 6 seats index 2 gives 3. The range check also covers a count of 0, used when the
// table was not found.
int AnchorOf(int seatCount, int displaySeatIndex) {
    if (displaySeatIndex < 0 || displaySeatIndex >= seatCount)
        return 0;
    return seatCount == 9 ? kFullRingAnchors[displaySeatIndex] : seatCount == 6 ? kSixMaxAnchors[displaySeatIndex] : 0;
}

// Makes a part's content, shows its holder, and gives the item of that name in it.
Node MadeIn(const Node& holder, const QString& name) {
    if (auto* deferred = holder.GetBehaviour<Deferred>())
        deferred->Make();
    holder.SetActive(true);
    return holder.Find(name);
}

} // namespace

// The language's number is one above its index in the texts. An unknown key gives an empty string,
// which ShowChatBubble takes as nothing to show.
QString CommunityController::PhraseText(int32_t key) {
    const auto& phrases = DataManager::Instance().chatBubbleStrings;
    const auto phrase = std::ranges::find(phrases, key, &DataManager::ChatBubble::number);
    const int language = static_cast<int>(GameSettingManager::Instance().GetLanguage());
    return phrase == phrases.end() ? QString() : phrase->texts.value(language - 1);
}

void CommunityController::Enable_Community(int64_t gcKey, int displaySeatIndex) {
    const auto table = TableInfoManager::Instance().GetTableInfoByGCKey(gcKey);
    const int seatCount = table ? TableCommonFuction::GetSeatCount(table->ringType) : 0;
    Root().Set("anchorIndex", AnchorOf(seatCount, displaySeatIndex));
    _hasAnchor = true;
}

void CommunityController::init() {
    if (_emoticon)
        _emoticon.StopClip(kEmoticonClip);
    // Either node may not be made yet. A tween left running would reach its OnComplete and hide
    // what is shown next.
    for (const Node& shown : {_emoticon, _chatBubble}) {
        if (!shown)
            continue;
        shown.StopTweens();
        shown.SetActive(false);
    }
}

void CommunityController::MakeEmoticon() {
    if (!_emoticon)
        _emoticon = MadeIn(_emoticonPart, "_emoticon");
}

void CommunityController::MakeChatBubble() {
    if (_chatBubble)
        return;
    _chatBubble = MadeIn(_chatBubblePart, "_chatBubble");
    _bubbleBody = _chatBubble.Find("_bubbleBody");
    _text_Chat = _chatBubble.Find("_text_Chat").As<Label>();
}

void CommunityController::OnApplicationPause(bool paused) {
    if (paused)
        init();
}

void CommunityController::ShowEmoticon(int number) {
    if (!_hasAnchor || number < 0)
        return;
    MakeEmoticon();
    // A number this client has no emoticon for shows nothing: popped up without a clip to end it, the empty anchor
    // would stay over the seat until the next emoticon or phrase.
    if (!_emoticon || number >= _emoticon.Get("count").toInt())
        return;
    _emoticon.StopClip(kEmoticonClip);
    _emoticon.Set("number", number);
    _emoticon.SetScale(0);
    _emoticon.SetActive(true);
    Animate(_emoticon).ScaleTo(1, kPopIn, Ease::OutBack);
    // The clip's length decides how long the emoticon stays, as shrinking starts in its end
    // callback.
    _emoticon.PlayClip(kEmoticonClip, this, [this] {
        Animate(_emoticon).ScaleTo(0, kPopOut, Ease::InBack).OnComplete([this] { _emoticon.SetActive(false); });
    });
}

void CommunityController::ShowChatBubble(int32_t key) {
    const QString text = PhraseText(key);
    if (!_hasAnchor || text.isEmpty())
        return;
    MakeChatBubble();
    if (!_chatBubble)
        return;
    _text_Chat.SetText(text);
    // Comes after the text, since the body's size is measured, and before the scale of 0, since
    // PlaceBubble sets the scale to 1.
    PlaceBubble();
    _chatBubble.SetScale(0);
    _chatBubble.SetActive(true);
    Animate(_chatBubble)
        .ScaleTo(1, kPopIn, Ease::OutBack)
        .Delay(kPhraseHold)
        .ScaleTo(0, kPopOut, Ease::InBack)
        .OnComplete([this] { _chatBubble.SetActive(false); });
}

// Lifted out of its seat, above the neighbours and the board, and moved clear of the screen's edges and the bar.
void CommunityController::PlaceBubble() {
    if (const auto* view = Root().GetBehaviourInParents<GameTable>())
        _chatBubble.SetParent(view->Root().Find("_chatBubbleLayer"));
    const QSizeF size = _bubbleBody.Size();
    _chatBubble.SetScale(1);
    _chatBubble.SetPosition(_chatBubbleTip.Position());
    // An offset left from the last phrase would otherwise be counted into the centre read next.
    _bubbleBody.SetOffset({});
    const QPointF centre = _bubbleBody.Position();

    const double reach = size.width() / 2 + kScreenMargin;
    // A body 200 wide has a reach of 112, so a centre at x 50 moves right by 62. If both margins
    // cannot be kept, the left one wins, because max is applied last.
    _bubbleBody.SetOffset({std::max(reach, std::min(centre.x(), Stage::Width - reach)) - centre.x(), 0});
    // With the centre at y 120 and a height of 60 the top is at 90, so the whole bubble moves down
    // by 14.
    const double underBar = std::max(0.0, kBarBottom - (centre.y() - size.height() / 2));
    _chatBubble.SetPosition(_chatBubbleTip.Position() + QPointF(0, underBar));
}
