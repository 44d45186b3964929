/*
 * Measures how long the window's thread stalls when a book's detail or its file is answered with
 * nulls or a 503, next to the same answer fetched without the app's screens. One shared Answers
 * object steers the fake service's routes: it is switched on the service's thread, then each run
 * opens a screen, waits for it to settle, notes what it shows, goes back to the shell and repeats
 * the request bare. The detail cases come first, because the file route put in for the reader
 * cases knows no ordinary answer.
 */
#include "hostile_answers.h"

#include "fake_catalogue_data.h"
#include "fake_sample_data.h"
#include "fake_service.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "presentation/book/controller/book_controller.h"
#include "presentation/read/controller/read_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "shared/reader/reader_route.h"
#include "utils/detached_task.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

using namespace velmora;

namespace bench {

namespace {

const QString kBookId = QStringLiteral("buku-1"); // held by the sample member

// Picks the branch of the detail route; only Unavailable uses the error body set beside it.
enum class Detail { Ordinary, Nulls, Unavailable };

// Every value of `json` null, at any depth; the objects stay, so every field is there.
wire::Json nulled(const wire::Json& json) {
    // Anything that is not an object ends the recursion, arrays included: {"a":{"b":1},"c":[2]}
    // becomes {"a":{"b":null},"c":null}.
    if (!json.is_object())
        return nullptr;
    wire::Json out = wire::Json::object();
    for (auto it = json.begin(); it != json.end(); ++it)
        out[it.key()] = nulled(it.value());
    return out;
}

// The stall of the window's thread while a bare network manager on it fetches `path` and
// QJsonDocument reads the body (an error page is read as well: it is what would be shown).
Stalls bareFetch(ServiceThread& service, const QByteArray& path, int limitMs) {
    // Declared before the reply, so the reply is destroyed first, while its manager still exists.
    QNetworkAccessManager network;
    const QUrl url(service.baseUrl() + QString::fromLatin1(path));
    std::unique_ptr<QNetworkReply> reply;
    QString text; // a body that is not JSON, as it would be shown
    bool read = false;
    return measureStalls(
        [&] {
            reply.reset(network.get(QNetworkRequest(url)));
            // finished is emitted for an HTTP error too, so a 503 also sets read and ends the
            // wait.
            QObject::connect(reply.get(), &QNetworkReply::finished, [&] {
                const QByteArray body = reply->readAll();
                if (QJsonDocument::fromJson(body).isNull())
                    text = QString::fromUtf8(body);
                read = true;
            });
        },
        [&] { return read; }, limitMs);
}

// Back to the shell alone, and the closed screen's controller gone.
template <class ScreenController> void backHome() {
    // Both conditions matter to the next run: the open functions take a registered controller as
    // the sign that their screen is up, so one left over from this run could end the next wait at
    // once with old figures.
    Navigator::global().until([](const QString& route) { return route == QLatin1String("/"); });
    HostWindow::waitUntil(
        [] {
            return Navigator::global().routeNames() == QStringList{QStringLiteral("/")} &&
                   !Registry::global().isRegistered<ScreenController>();
        },
        30000);
}

HostileCase openDetail(ServiceThread& service, const model_all_buku_perpustakaan::Payload& item,
                       const QByteArray& name, const QByteArray& path, int limitMs) {
    HostileCase figures;
    figures.name = name;
    figures.path = path;
    service.run([](FakeService& fake) { fake.clearLog(); });
    figures.stalls = measureStalls(
        [&] {
            // The navigation is started but not awaited; the condition below decides when the step
            // is over.
            startDetached(
                Navigator::global().toNamed(QStringLiteral("/book"), QVariant::fromValue(item)),
                "Open the book");
        },
        [] {
            // The registration is tested first because find needs a controller to return. The wait
            // ends on skemaSewa; whether the detail itself loaded is read only afterwards, for the
            // outcome.
            return Registry::global().isRegistered<BookController>() &&
                   Registry::global().find<BookController>().skemaSewa().loaded();
        },
        limitMs);
    // Asked again because the limit may pass before the controller is registered; the outcome then
    // stays empty. It has to be read before backHome, which waits for the controller to go.
    if (Registry::global().isRegistered<BookController>()) {
        const BookController& book = Registry::global().find<BookController>();
        figures.outcome = book.loaded() ? QByteArray("title \"" + book.judul().toUtf8() + '"')
                                        : QByteArray("no detail");
    }
    figures.settled = figures.stalls.ended;
    backHome<BookController>();
    // Fetched after the screen has closed and before the answer is switched, so the bare figure is
    // for the same answer without the screen's own work.
    figures.bare = bareFetch(service, path, limitMs);
    return figures;
}

HostileCase openReader(ServiceThread& service, const QByteArray& name, const QByteArray& path,
                       int limitMs) {
    HostileCase figures;
    figures.name = name;
    figures.path = path;
    figures.stalls = measureStalls(
        [] {
            startDetached(
                Navigator::global().toNamed(QStringLiteral("/read"),
                                            QVariant::fromValue(ReaderRoute{.bookId = kBookId})),
                "Open the reader");
        },
        [] {
            if (!Registry::global().isRegistered<ReadController>())
                return false;
            // The reader is expected to fail here: a book that opened without an error message
            // would keep this false until the limit.
            const ReadController& reader = Registry::global().find<ReadController>();
            return !reader.isLoading() && !reader.errorMessage().isEmpty();
        },
        limitMs);
    if (Registry::global().isRegistered<ReadController>())
        figures.outcome =
            "\"" + Registry::global().find<ReadController>().errorMessage().toUtf8() + '"';
    figures.settled = figures.stalls.ended;
    backHome<ReadController>();
    figures.bare = bareFetch(service, path, limitMs);
    return figures;
}

} // namespace

QList<HostileCase> measureHostileAnswers(ServiceThread& service, int runs,
                                         const QList<ErrorBody>& errorBodies, int limitMs) {
    // What the service answers next; changed only on the service's thread.
    struct Answers {
        Detail detail = Detail::Ordinary;
        ErrorBody error;
    };
    // Shared with the route handlers, which keep a copy and can so outlive this call.
    auto answers = std::make_shared<Answers>();
    model_all_buku_perpustakaan::Payload item;
    QByteArray detailPath;
    QByteArray filePath;
    // The locals filled by reference are used right after, so this relies on run returning only
    // when the function has finished.
    service.run([&](FakeService& fake) {
        auto& catalogue = fake.state<fake_catalogue::CatalogueState>();
        // The result is dereferenced directly, so kBookId must be in the catalogue.
        const fake_catalogue::Book& book = *catalogue.bookById(kBookId);
        item = wire::read<model_all_buku_perpustakaan::Payload>(
            fake_catalogue::itemJson(catalogue, book));
        detailPath = "/buku-perpustakaan/" + book.itemId.toUtf8();
        filePath = "/asset/" + book.assetBukuId().toUtf8();
        // The handler runs long after this function's reference is gone, so it captures a pointer
        // to the service.
        FakeService* self = &fake;
        fake.route(
            "GET", "/buku-perpustakaan/:id",
            [self, answers](FakeRequest& request) {
                auto& state = self->state<fake_catalogue::CatalogueState>();
                const fake_catalogue::Book* b = state.bookByItemId(request.param("id"));
                if (!b)
                    return FakeResponse::error(404, "Buku tidak ditemukan");
                switch (answers->detail) {
                case Detail::Nulls:
                    // Only the payload is nulled; it goes through result() just as the ordinary
                    // detail does.
                    return FakeResponse::result(nulled(fake_catalogue::itemDetailJson(state, *b)));
                case Detail::Unavailable:
                    return FakeResponse::text(503, answers->error.bytes,
                                              answers->error.contentType);
                case Detail::Ordinary:
                    break;
                }
                return FakeResponse::result(fake_catalogue::itemDetailJson(state, *b));
            },
            FakeAccess::Open);
    });
    const auto answer = [&service, answers](Detail detail, const ErrorBody& error) {
        service.run([&](FakeService&) {
            answers->detail = detail;
            answers->error = error;
        });
    };

    // With 3 runs and 2 error bodies this ends up with 18 cases: 3 x (1 + 1 + 2) for the detail
    // and 3 x 2 for the reader.
    QList<HostileCase> cases;
    const auto detailRuns = [&](const QByteArray& name) {
        for (int run = 1; run <= runs; ++run)
            cases << openDetail(service, item, name, detailPath, limitMs);
    };
    answer(Detail::Ordinary, {});
    detailRuns("ordinary detail");
    answer(Detail::Nulls, {});
    detailRuns("detail with nulls");
    for (const ErrorBody& body : errorBodies) {
        answer(Detail::Unavailable, body);
        detailRuns("503 on the detail, " + body.name);
    }
    answer(Detail::Ordinary, {});

    // This route has no ordinary branch: once it is in place, each request it handles gets the 503
    // with the current error body.
    service.run([answers](FakeService& fake) {
        fake.route(
            "GET", "/asset/:id",
            [answers](FakeRequest&) {
                return FakeResponse::text(503, answers->error.bytes, answers->error.contentType);
            },
            FakeAccess::Open);
    });
    for (const ErrorBody& body : errorBodies) {
        // The detail stays ordinary, so only the file's answer differs between these cases.
        answer(Detail::Ordinary, body);
        for (int run = 1; run <= runs; ++run)
            cases << openReader(service, "503 on the book file, " + body.name, filePath, limitMs);
    }
    return cases;
}

} // namespace bench
