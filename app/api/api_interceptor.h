#pragma once

#include "api/api_auth_hooks.h"
#include "api/api_raw_http.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

class APIClient;

// Puts the member's access token on every request to the API, and on a 401 renews the tokens
// once for all calls that fail meanwhile and replays each failed call once. Only a refused
// renewal or a 401 on the replay ends the session; any other answer of the replay is the call's
// own answer.
class VELMORA_APP_EXPORT APIInterceptor {
public:
    explicit APIInterceptor(APIClient& client) : client(client) {}

    // Puts the bearer on the request. An answer instead when the request must not be sent: a
    // call that needs a member while no token is stored (the member is sent to sign in), or
    // while the stored sign-in cannot be read.
    QCoro::Task<std::optional<RawReply>> onRequest(RawRequest& request);
    // A failed exchange: a 401 is handled here, anything else passes unchanged.
    QCoro::Task<RawReply> onError(RawRequest request, RawReply failure);

    bool isRefreshing() const;

private:
    struct RefreshOutcome {
        enum Kind { Renewed, Superseded, Failed } kind = Failed;
        std::optional<RawReply> failure; // absent: pass on the call's own failure
    };
    class RefreshOp;

    QCoro::Task<std::optional<StoredTokens>> readTokens(); // nullopt: unreadable now
    static RawReply notSignedIn();
    bool isApiOrigin(const RawRequest& request) const;
    QCoro::Task<RawReply> handleUnauthorized(RawRequest request, RawReply failure);
    QCoro::Task<RefreshOutcome> refreshAccessTokenLocked();
    QCoro::Task<RefreshOutcome> doRefresh();
    QCoro::Task<RawReply> sendRenewal(QString refreshToken);
    // The stored refresh token when it is not the one sent (another copy renewed meanwhile).
    QCoro::Task<std::optional<QString>> newerStoredRefresh(QString sent);
    QCoro::Task<RawReply> retryRequest(RawRequest failed);
    // Ends the session the failed request belonged to; a later session is left alone.
    QCoro::Task<> forceLogout(quint64 generation);

    APIClient& client;
    std::shared_ptr<RefreshOp> pendingRefresh;
};
