/*
 * Sends the change to the server and, once it has succeeded, passes it to the player list; the
 * caller gets the answer untouched.
 */
#include "account/social/Relations.h"

#include "account/social/UserListPopup.h"
#include "framework/PopupManager.h"

Pending<WebAnswer> Relations::Change(int64_t userNo, Action action, bool tellsLists) {
    const WebApi::Fields fields{{"uno", userNo}};
    return WebApi::Call(WebApi::Endpoint::User, static_cast<int>(action), fields).Map([=](const WebAnswer& answer) {
        // Looked up when the answer is in, not when the request leaves.
        auto* list =
            tellsLists ? PopupManager::Instance().GetInstantiatePopup<UserListPopup>(PopupType::UserList) : nullptr;
        // Follow and Block drop nobody from the list.
        if (list && answer.Succeeded() && action == Action::Unfollow)
            list->SetUnFollowUser(userNo);
        else if (list && answer.Succeeded() && action == Action::Release)
            list->SetReleaseUser(userNo);
        return answer;
    });
}
