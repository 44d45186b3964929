#pragma once

#include "api/api_auth_hooks.h"
#include "api/api_raw_http.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <memory>

class APIClient;

// Puts the member's access token on every request to the API, and on a 401 renews the tokens
// once for all calls that fail meanwhile, replays each failed call once, or signs the member out.
class VELMORA_APP_EXPORT APIInterceptor {
public:
    explicit APIInterceptor(APIClient& client) : client(client) {}

    QCoro::Task<> onRequest(RawRequest& request);
    // A failed exchange: a 401 is handled here, anything else passes unchanged.
    QCoro::Task<RawReply> onError(RawRequest request, RawReply failure);

    bool isRefreshing() const;

    // The screens on which a forced sign-out does not navigate.
    static const QStringList signInRoutes;

private:
    struct RefreshOutcome {
        bool ok = false;
        std::optional<RawReply> failure; // absent: pass on the call's own failure
    };
    class RefreshOp;

    QCoro::Task<StoredTokens> readTokens();
    bool isApiOrigin(const RawRequest& request) const;
    QCoro::Task<RawReply> _handleUnauthorized(RawRequest request, RawReply failure);
    QCoro::Task<RefreshOutcome> _refreshAccessTokenLocked();
    QCoro::Task<RefreshOutcome> _doRefresh();
    QCoro::Task<RawReply> _retryRequest(RawRequest failed);
    QCoro::Task<> _forceLogout();

    APIClient& client;
    std::shared_ptr<RefreshOp> pendingRefresh;
};
