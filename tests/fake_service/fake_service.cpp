/*
 * Accepts loopback connections and turns each request into an answer. Every accepted socket gets a
 * FakeConnection, and requests come back through dispatch(), which calls answer(), logs the
 * request and hands the response to the connection. answer() works in a fixed order: drop and HTML
 * faults, route matching, the token check, the handler, then the faults that alter a finished
 * response. Route files fill the route table on construction and again on reset(), so they must be
 * able to run more than once on the same service.
 */
#include "fake_service.h"

#include "fake_connection.h"
#include "fake_routes.h"

#include <QTcpSocket>

// The list is a local static because the registrars are static objects in other source files,
// whose construction order is not fixed; it comes into being at the first push_back.
std::vector<FakeRouteFile>& fakeRouteFiles() {
    static std::vector<FakeRouteFile> files;
    return files;
}

FakeService::FakeService(QObject* parent) : QObject(parent), m_auth(std::make_unique<FakeAuth>()) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            new FakeConnection(socket, *this);
    });
    // m_auth has to exist by now, since a route file may add members while it registers.
    registerRouteFiles();
}

FakeService::~FakeService() = default;

bool FakeService::listen(quint16 port) {
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 FakeService::port() const {
    return m_server.serverPort();
}

QString FakeService::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void FakeService::registerRouteFiles() {
    for (FakeRouteFile file : fakeRouteFiles())
        file(*this);
}

// The new FakeAuth and the emptied states come before the route files run, because those files may
// write into them. m_inFlight keeps its value: answers still pending are counted down later by
// answerEnded().
void FakeService::reset() {
    m_log.clear();
    m_faults = FakeFaults();
    m_lastStream = FakeStreamReport();
    m_states.clear();
    m_auth = std::make_unique<FakeAuth>();
    m_routes.clear();
    registerRouteFiles();
}

void FakeService::route(const QByteArray& method, const QString& pattern, Handler handler,
                        FakeAccess access) {
    const QStringList segments = pattern.split(QLatin1Char('/'));
    // Patterns are compared segment by segment, capture names included, so "/buku/:id" does not
    // replace "/buku/:kode"; both stay in the list.
    m_routes.removeIf([&](const Route& r) { return r.method == method && r.segments == segments; });
    m_routes.append({method, segments, std::make_shared<Handler>(std::move(handler)), access});
}

QList<FakeRequest> FakeService::requests(const QByteArray& method, const QString& path) const {
    QList<FakeRequest> out;
    for (const FakeRequest& r : m_log) {
        if (r.method == method && r.path == path)
            out.append(r);
    }
    return out;
}

int FakeService::count(const QByteArray& method, const QString& path) const {
    return int(requests(method, path).size());
}

bool FakeService::faultApplies(const FakeRequest& request) const {
    return m_faults.pathFilter.isEmpty() || m_faults.pathFilter == request.path;
}

void FakeService::dispatch(FakeRequest request, FakeConnection* connection) {
    ++m_inFlight;
    FakeResponse response = answer(request);
    // Logged after answer(), so the entry holds the captures and member id filled in there.
    // Dropped and refused requests are logged too, but a handler does not find its own request in
    // the log.
    m_log.append(request);
    if (faultApplies(request) && m_faults.delayMs > 0)
        response.delayMs += m_faults.delayMs;
    connection->respond(std::move(response));
}

FakeResponse FakeService::answer(FakeRequest& request) {
    const bool faulty = faultApplies(request);
    // Drops are used up before HTML pages: with both counts at 1, the first matching request is
    // dropped and the second gets the page.
    if (faulty && m_faults.dropNext > 0) {
        --m_faults.dropNext;
        return FakeResponse::drop();
    }
    if (faulty && m_faults.htmlNext > 0) {
        --m_faults.htmlNext;
        return FakeResponse::text(200, "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1>"
                                       "</body></html>");
    }

    // The most literal route wins: "/perpustakaan/publik" before "/perpustakaan/:kode".
    const QStringList segments = QString::fromUtf8(request.rawPath).split(QLatin1Char('/'));
    // Segments are compared while still encoded, so "%2F" inside an id does not split it in two.
    const Route* best = nullptr;
    int bestLiterals = -1;
    bool pathKnown = false;
    for (const Route& route : m_routes) {
        if (route.segments.size() != segments.size())
            continue;
        int literals = 0;
        bool match = true;
        for (qsizetype i = 0; i < segments.size() && match; ++i) {
            if (route.segments[i].startsWith(QLatin1Char(':')))
                continue;
            match = route.segments[i] == segments[i];
            ++literals;
        }
        if (!match)
            continue;
        pathKnown = true;
        // The empty piece before the leading slash counts as a literal, so for
        // "/perpustakaan/publik" the literal route scores 3 and "/perpustakaan/:kode" scores 2.
        // With >=, a tie goes to the route added last.
        if (route.method == request.method && literals >= bestLiterals) {
            best = &route;
            bestLiterals = literals;
        }
    }
    if (!best) {
        return FakeResponse::error(
            pathKnown ? 405 : 404,
            QStringLiteral("Cannot %1 %2").arg(QString::fromUtf8(request.method), request.path));
    }
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (best->segments[i].startsWith(QLatin1Char(':')))
            request.params.insert(best->segments[i].mid(1),
                                  fakePercentDecode(segments[i].toUtf8(), false));
    }

    request.memberId = m_auth->memberForAccess(request.bearer());
    if (best->access == FakeAccess::Member) {
        // Only member routes use up this count, and they do so before the token is looked at.
        if (faulty && m_faults.unauthorizedNext > 0) {
            --m_faults.unauthorizedNext;
            return FakeResponse::error(401, QStringLiteral("Unauthorized"));
        }
        if (!request.memberId)
            return FakeResponse::error(401, QStringLiteral("Unauthorized"));
    }

    // This copy keeps the handler alive if it calls route() or reset() while running; `best` may
    // then point at a removed route and must not be used after this line.
    const std::shared_ptr<Handler> handler = best->handler;
    FakeResponse response = (*handler)(request);
    // Streamed answers have an empty body here and bodies that are not JSON parse as discarded, so
    // both pass unchanged.
    if (faulty && m_faults.rewriteJson && !response.body.isEmpty()) {
        wire::Json body = wire::parseOrDiscarded(response.body.toStdString());
        if (!body.is_discarded()) {
            m_faults.rewriteJson(body);
            response.body = QByteArray::fromStdString(body.dump());
        }
    }
    if (faulty && m_faults.noContentLength)
        response.omitContentLength = true;
    if (faulty && m_faults.chunked)
        response.chunked = true;
    return response;
}
