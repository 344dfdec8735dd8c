#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/lists/PagedList.h"

#include <set>

// A notice of the inbox, as the list gives it; its text is fetched when it is opened.
struct InBoxMessage {
    int32_t number = 0;
    int32_t notificationID = 0; // the kind of a numbered event, 0 for a plain notice
    QString nickname;           // the sender, empty for the house
    int32_t isNew = 0;
    QString title;
    QString date; // UTC
};

// The notices tab: 40 notices a page, each opened in a popup of its own, and a button that deletes the read ones.
class InboxPanel_Message final : public Behaviour {
public:
    // Loads the first page the first time it is shown.
    void SetVisible(bool visible);
    void DeleteShowMessage(int32_t number);
    // The notice has been opened.
    void MarkRead(int32_t number);

    static constexpr int kPageRows = 40;

private:
    void Awake() override;
    Node OnFillRow(int index);
    void UpdateView();
    void Reload();
    Routine DoLoadPage(PageAsk ask);
    Routine DoDeleteRead();

    UI_FIELD(ListView, _scroll);
    UI_FIELD(Node, _goNoMessage);
    UI_FIELD(Button, _btnAllDelete);
    UI_FIELD(Node, _goNoticeBar);

    // A notice deleted moves the server's later pages up by one: asking the page after the last one held would skip
    // a notice, so the list pages on from the first notice it does not hold.
    PagedList<InBoxMessage> _listNotification{
        kPageRows, PageEnd::ShortPage, [this](PageAsk ask) { StartRoutine(DoLoadPage(ask)); }, AfterRemoval::GoesOn};
    std::set<int32_t> _opened; // notices read since their page came
    bool _isLoad = false;
    bool _isFirstPage = false; // the page awaited starts the list again, and the view at its top
    bool _isClick = false;     // the delete button is locked
    RoutineHandle _unlock;
};
