#pragma once

#include "fake_auth.h"
#include "fake_http.h"

#include <QList>
#include <QObject>
#include <QTcpServer>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

class FakeConnection;

// What the latest streamed answer put on the wire (head and framing included) and how it ended:
// the whole of it sent, or the connection closed by the client first.
struct FakeStreamReport {
    qint64 bytesSent = 0;
    bool ended = false;
    bool cutByClient = false;
};

// What may be on its way past the point where a client refused a streamed answer: the loopback
// socket buffers of both ends (autotuned to several MiB each), a read buffer or two, and what a
// loaded machine lets through before the abort lands (about 21 MiB past the cap was seen with every
// core busy). A client that reads ahead of its own checks goes hundreds of MiB past it.
constexpr qint64 kFakeSocketSlack = 32 * 1024 * 1024;

// Who may call a route.
enum class FakeAccess {
    Member, // a valid bearer token, else 401
    Open,   // anyone; the member is known when a valid bearer came
};

// Switches that make the service misbehave. A non-empty pathFilter limits them to that path.
struct FakeFaults {
    QString pathFilter;
    int delayMs = 0;              // before every answer
    int dropNext = 0;             // close the connection without answering, this many times
    int unauthorizedNext = 0;     // answer 401 to this many member requests, token or not
    int htmlNext = 0;             // answer 200 with an HTML page, this many times
    bool noContentLength = false; // bodies end when the connection closes
    bool chunked = false;         // bodies sent in chunks, without a length
    // Rewrites JSON answers (wrong field kinds and the like).
    std::function<void(wire::Json& body)> rewriteJson;
    bool refuseRefresh = false; // "/auth/refresh" answers 401
    bool refreshOmitsRefreshToken = false;
    int refreshDelayMs = 0;
    int streamPieceDelayMs = 0; // pause between pieces of a streamed body
};

// A loopback HTTP/1.1 service that speaks the API's paths, envelope, statuses and token renewal,
// records every request and can be told to fail.
//
// Routes come from route files (see fake_routes.h) and from tests: service.route(...). A later
// route for the same method and pattern replaces the earlier one.
class FakeService : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<FakeResponse(FakeRequest& request)>;

    explicit FakeService(QObject* parent = nullptr);
    ~FakeService() override;

    bool listen(quint16 port = 0);
    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // Pattern: "/buku/:id/sample" (":name" captures one segment, decoded).
    void route(const QByteArray& method, const QString& pattern, Handler handler,
               FakeAccess access = FakeAccess::Member);

    QList<FakeRequest> requests() const { return m_log; }
    QList<FakeRequest> requests(const QByteArray& method, const QString& path) const;
    int count(const QByteArray& method, const QString& path) const;
    void clearLog() { m_log.clear(); }
    // Requests received and not answered yet (held by a delay, or a body still being written).
    // A test that checks that nothing more is asked waits for none first.
    int inFlight() const { return m_inFlight; }

    FakeFaults& faults() { return m_faults; }
    FakeStreamReport& lastStream() { return m_lastStream; }
    FakeAuth& auth() { return *m_auth; }

    // Per-resource sample data of this service: made (default-constructed) on first use and
    // dropped by reset(), so every test starts from the sample data.
    template <class T> T& state() {
        auto& slot = m_states[std::type_index(typeid(T))];
        if (!slot.has_value())
            slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

    // Back to the sample data: log, faults, states, sessions and test routes cleared.
    void reset();

    // For the connections: a request comes in, and its answer has gone (or never will).
    void dispatch(FakeRequest request, FakeConnection* connection);
    void answerEnded() { --m_inFlight; }

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        std::shared_ptr<Handler> handler; // shared: a handler may replace routes while it runs
        FakeAccess access;
    };
    void registerRouteFiles();
    FakeResponse answer(FakeRequest& request);
    bool faultApplies(const FakeRequest& request) const;

    int m_inFlight = 0; // before the server: its connections report to it as they go
    QTcpServer m_server;
    QList<Route> m_routes;
    QList<FakeRequest> m_log;
    FakeFaults m_faults;
    FakeStreamReport m_lastStream;
    std::unique_ptr<FakeAuth> m_auth;
    std::map<std::type_index, std::any> m_states;
};
