/*
 * Registers the "backend/" calls on the web server and keeps their effects in the accounts of the
 * World. A request passes through Run, which turns a thrown BackendError into an error answer, to
 * a handler that returns only the content of `data`. Calls added with On first resolve the session
 * ticket to an account; those added with OnOpen, here the sign-in calls, need none and hand out a
 * ticket through SignIn. Since a refusal is thrown midway, handlers finish their checks before
 * they add or change an account.
 */
#include "sandbox/web/Backend.h"

#include <QCryptographicHash>

namespace sandbox {
namespace {

constexpr int kShortestUserId = 3;
constexpr int kShortestPassword = 6;

// A refusal goes out with status 200 like a success, so a client tells them apart by the key,
// `error` or `data`. Another kind of exception passes through to the caller.
WebResponse Run(const std::function<QJsonObject()>& call) {
    try {
        return WebResponse::Json({{"data", call()}});
    } catch (const BackendError& error) {
        return WebResponse::Json(error.ToJson());
    }
}

// A missing or unlisted provider throws, so only these five names become keys of an account's
// links. The match is case-sensitive: "Google" is refused.
QString Provider(const QJsonObject& body) {
    static const QStringList providers{"device", "iosDevice", "social", "google", "gameCenter"};
    const QString provider = body["provider"].toString();
    if (!providers.contains(provider))
        throw kInvalidParameters;
    return provider;
}

// The id of the account that the provider's token stands for. A device is known by its own id; the other providers
// answer with an account id of their own, which is no secret, while their tokens are.
QString LinkedId(const QString& provider, const QString& token) {
    if (provider == "device" || provider == "iosDevice")
        return token;
    // The same token gives the same 16 hex digits each time, which is how a later sign-in finds
    // the link again. The prefix keeps the ids of two providers apart.
    return provider + '-' + QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

void CheckEmail(const QString& email) {
    static const QRegularExpression form(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    if (!form.match(email).hasMatch())
        throw kInvalidEmail;
}

// Overwrites all three fields, a missing one with an empty text, so both callers run
// CheckNewCredentials first.
void SetCredentials(Account& account, const QJsonObject& body) {
    account.userId = body["userId"].toString();
    account.email = body["email"].toString();
    account.password = body["password"].toString();
}

// Replaces top-level keys only: stored {a: 1, b: 2} with changes {b: 3} gives {a: 1, b: 3}. A
// nested object is replaced whole, and a null is stored as a value and does not remove the key.
void Merge(QJsonObject& stored, const QJsonValue& changes) {
    if (!changes.isObject())
        throw kInvalidParameters;
    for (const QString& key : changes.toObject().keys())
        stored.insert(key, changes[key]);
}

// Without an id the answer is the whole array; with one it is a single object, empty if no entry
// has that id. JSON types count in the comparison, so the text "7" does not find the number 7.
QJsonValue Promotions(const QJsonArray& all, const QJsonValue& id) {
    if (id.isUndefined())
        return all;
    const auto found = std::find_if(all.begin(), all.end(), [&](const QJsonValue& entry) { return entry["id"] == id; });
    return found == all.end() ? QJsonObject() : found->toObject();
}

} // namespace

// The registered handlers capture `this`, so this object must stay in place for as long as the web
// server can call them.
Backend::Backend(World& world, WebServer& web)
    : _world(world), _web(web), _fixture(world.Fixture("web.json")),
      _newcomer(world.Fixture("accounts.json").value("newcomer").toObject()) {
    AddSignInCalls();
    AddAccountCalls();
    AddDataCalls();
}

void Backend::OnOpen(const QString& call, OpenCall handler) {
    _web.On("backend/" + call,
            [handler](const WebRequest& request) { return Run([&] { return handler(request.fields); }); });
}

void Backend::On(const QString& call, PlayerCall handler) {
    _web.On("backend/" + call, [this, handler](const WebRequest& request) {
        Account* account = _world.accounts.ByTicket(request.ticket);
        // Answered here and not thrown, because Run, which would catch it, has not been entered
        // yet.
        if (!account)
            return WebResponse::Json(kNotSignedIn.ToJson());
        return Run([&] { return handler(*account, request.fields); });
    });
}

// A field of another type, such as the number 5, counts as missing, since toString gives an empty
// text for it.
QString Backend::Required(const QJsonObject& body, const char* key) {
    const QString text = body[key].toString();
    if (text.isEmpty())
        throw kInvalidParameters;
    return text;
}

void Backend::AddSignInCalls() {
    OnOpen("Register", [this](const QJsonObject& body) {
        CheckNewCredentials(body);
        Account& account = NewPlayer();
        SetCredentials(account, body);
        // The user id stands in only if displayName is missing or no text; an empty text is kept.
        account.displayName = body["displayName"].toString(account.userId);
        return SignIn(account, true);
    });
    OnOpen("SignInWithUserId", [this](const QJsonObject& body) {
        return SignInWithPassword(_world.accounts.ByUserId(Required(body, "userId")), body);
    });
    OnOpen("SignInWithEmail",
           [this](const QJsonObject& body) { return SignInWithPassword(ByEmail(Required(body, "email")), body); });
    OnOpen("SignInWithProvider", std::bind_front(&Backend::SignInWithProvider, this));
}

void Backend::AddAccountCalls() {
    On("GetAccount", [](Account& account, const QJsonObject&) {
        return QJsonObject{{"playerId", account.playerId},
                           {"userId", account.userId},
                           {"email", account.email},
                           {"links", account.links}};
    });
    On("Link", [this](Account& account, const QJsonObject& body) {
        // Refuses if an account already holds this very link, or if this account has another one
        // with the same provider. So an id belongs to one account, and an account has at most one
        // link for each provider.
        if (ByLink(body) || account.links.contains(Provider(body)))
            throw kAlreadyLinked;
        account.links.insert(Provider(body), LinkedId(Provider(body), Required(body, "token")));
        return QJsonObject();
    });
    On("Unlink", [](Account& account, const QJsonObject& body) {
        // take removes the link and returns its old value, undefined if there was none, so one
        // step both checks and removes.
        if (account.links.take(Provider(body)).isUndefined())
            throw kNotFound;
        return QJsonObject();
    });
    On("AddCredentials", [this](Account& account, const QJsonObject& body) {
        // A password marks an account that has credentials. CheckNewCredentials lets no empty one
        // through, so this call works once for an account.
        if (!account.password.isEmpty())
            throw kAlreadyLinked;
        CheckNewCredentials(body);
        SetCredentials(account, body);
        return QJsonObject();
    });
    On("GetProfile", [this](Account& account, const QJsonObject&) {
        const QJsonObject location{{"country", account.country}, {"continent", _newcomer["continent"]}};
        return QJsonObject{
            {"playerId", account.playerId},
            {"displayName", account.displayName},
            {"locations", QJsonArray{location}},
            {"contactEmails", account.contactEmail.isEmpty() ? QJsonArray() : QJsonArray{account.contactEmail}}};
    });
    On("SetDisplayName", [](Account& account, const QJsonObject& body) {
        account.displayName = Required(body, "displayName");
        return QJsonObject{{"displayName", account.displayName}};
    });
    On("SetContactEmail", [](Account& account, const QJsonObject& body) {
        CheckEmail(body["email"].toString());
        account.contactEmail = body["email"].toString();
        return QJsonObject();
    });
    On("RemoveContactEmail", [](Account& account, const QJsonObject&) {
        account.contactEmail.clear();
        account.verifiedEmail.clear();
        return QJsonObject();
    });
}

void Backend::AddDataCalls() {
    // Each store yields a pair of calls, such as GetData and UpdateData, with one key for both
    // answer and body. The pointer to member is applied to the account of the request, so one pair
    // of handlers serves all players.
    const auto addStore = [this](const QString& name, const char* key, QJsonObject Account::*store) {
        On("Get" + name, [=](Account& account, const QJsonObject&) { return QJsonObject{{key, account.*store}}; });
        On("Update" + name, [=](Account& account, const QJsonObject& body) {
            Merge(account.*store, body[key]);
            return QJsonObject();
        });
    };
    addStore("Data", "data", &Account::data);
    addStore("Statistics", "statistics", &Account::statistics);

    // These need only be received: the `last` switch can look at them.
    for (const auto& [call, key] : {std::pair{"WriteEvent", "name"}, {"RegisterPushToken", "token"}}) {
        On(call, [key = key](Account&, const QJsonObject& body) {
            Required(body, key);
            return QJsonObject();
        });
    }
    On("GetTitleData", [this](Account&, const QJsonObject&) { return QJsonObject{{"data", _fixture["titleData"]}}; });
    On("RunFunction", std::bind_front(&Backend::RunFunction, this));
}

// The account has neither credentials nor a link yet; the caller adds one of them, or the player
// could not sign in again.
Account& Backend::NewPlayer() {
    Account& account = _world.accounts.Add();
    account.playerId = _world.random.Token();
    account.country = _newcomer["country"].toString();
    return account;
}

QJsonObject Backend::SignIn(Account& account, bool newlyCreated) {
    account.sessionTickets << "ticket-" + _world.random.Token();
    const QString now = _world.scheduler.WallTime().toString(Qt::ISODate);
    // std::exchange stores the present time and answers with the one before it, so `lastLoginTime`
    // is that of the previous sign-in. The new ticket joins the earlier ones and does not replace
    // them.
    return {{"playerId", account.playerId},
            {"sessionTicket", account.sessionTickets.last()},
            {"newlyCreated", newlyCreated},
            {"lastLoginTime", std::exchange(account.lastSignIn, now)}};
}

// Takes a pointer so that the look-ups by user id and by e-mail can pass on their null, which
// becomes kAccountNotFound.
QJsonObject Backend::SignInWithPassword(Account* account, const QJsonObject& body) {
    if (!account)
        throw kAccountNotFound;
    // Required refuses an empty password, so an account made through a provider, whose password is
    // still empty, cannot be entered this way.
    if (account->password != Required(body, "password"))
        throw kWrongPassword;
    return SignIn(*account, false);
}

QJsonObject Backend::SignInWithProvider(const QJsonObject& body) {
    // ByLink also checks the provider and the token. The same checks further down therefore cannot
    // throw after NewPlayer and leave an account without a link.
    if (Account* account = ByLink(body))
        return SignIn(*account, false);
    if (!body["createAccount"].toBool())
        throw kAccountNotFound;
    Account& account = NewPlayer();
    account.links.insert(Provider(body), LinkedId(Provider(body), Required(body, "token")));
    return SignIn(account, true);
}

void Backend::CheckNewCredentials(const QJsonObject& body) {
    const QString userId = body["userId"].toString();
    const QString email = body["email"].toString();
    // One of the two names is enough, but a user id that is given must be long enough even beside
    // an address: "ab" with an address is refused, an empty user id with one passes.
    const bool named = userId.isEmpty() ? !email.isEmpty() : userId.size() >= kShortestUserId;
    if (!named || body["password"].toString().size() < kShortestPassword)
        throw kInvalidParameters;
    if (_world.accounts.ByUserId(userId))
        throw kUserIdTaken;
    if (email.isEmpty())
        return;
    CheckEmail(email);
    if (ByEmail(email))
        throw kEmailTaken;
}

// Ignores case, both for signing in and for finding a taken address. Callers pass no empty text,
// which would match an account without an address.
Account* Backend::ByEmail(const QString& email) {
    return _world.accounts.Find(
        [&](const Account& account) { return account.email.compare(email, Qt::CaseInsensitive) == 0; });
}

// An account without this provider gives an undefined value, which equals no text, so it is passed
// over.
Account* Backend::ByLink(const QJsonObject& body) {
    const QString provider = Provider(body);
    const QString id = LinkedId(provider, Required(body, "token"));
    return _world.accounts.Find([&](const Account& account) { return account.links[provider] == id; });
}

QJsonObject Backend::RunFunction(Account& account, const QJsonObject& body) {
    const QString name = Required(body, "name");
    // If `parameters` or its `promotionId` is missing, the id is undefined and Promotions answers
    // with the whole list.
    if (name == "GetPromotionData" || name == "GetPromotionSollu")
        return {{"result", Promotions(_fixture["promotions"].toArray(), body["parameters"]["promotionId"])}};
    if (name == "TargetSendPush")
        return {{"result", QJsonObject()}};
    if (name != "SendEmailFromTemplate" && name != "SendPasswordRecoveryEmail") {
        _world.Fault("unhandled cloud function " + name);
        throw kNotFound;
    }
    // The call succeeds and the function fails: this `error` lies inside `data`, unlike that of a
    // thrown BackendError.
    if (account.contactEmail.isEmpty())
        return {{"error", "The player has no contact address."}};
    // No mail can leave the sandbox, so its link counts as followed.
    if (name == "SendEmailFromTemplate")
        account.verifiedEmail = account.contactEmail;
    return {{"result", QJsonObject()}};
}

} // namespace sandbox
