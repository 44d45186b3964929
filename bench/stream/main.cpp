// Streams a 100 MiB body from the fake service through APIClient::openStream and through a plain
// QNetworkAccessManager download in the same run, and prints the speed ratio and the peak
// memory of each (the stream must not grow with the body).
#include "api/api_client.h"
#include "fake_service.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 kBody = 100LL * 1024 * 1024;

// Peak resident memory since the last reset, in KiB (Linux).
qint64 peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QCoro::Task<qint64> viaOpenStream(const QString& address) {
    auto response = co_await apiClient().openStream(address);
    if (!response.data)
        co_return -1;
    qint64 total = 0;
    while (auto piece = co_await (*response.data)->next())
        total += piece->size();
    co_return (*response.data)->completed() ? total : -1;
}

qint64 viaPlainDownload(QNetworkAccessManager& nam, const QString& address) {
    QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(address)));
    qint64 total = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] { total += reply->readAll().size(); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    total += reply->readAll().size();
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return ok ? total : -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FakeService service;
    if (!service.listen(0))
        return 1;
    const QByteArray block(64 * 1024, 'v');
    service.route(
        "GET", "/asset/:id",
        [&block](FakeRequest&) {
            return FakeResponse::stream(kBody, [&block](qint64, qint64 max) {
                return max >= block.size() ? block : block.left(max);
            });
        },
        FakeAccess::Open);
    // Signed out, with stores of its own: the bench measures the network road only.
    QTemporaryDir dir;
    velmora::SharedPreferencesManager::useStores(
        std::make_shared<velmora::JsonPreferenceStore>(dir.filePath(QStringLiteral("prefs.json"))),
        std::make_shared<velmora::MemorySecureStore>());
    apiClient().setBaseUrl(service.baseUrl());
    const QString address = service.baseUrl() + QStringLiteral("/asset/bench");
    QNetworkAccessManager nam;

    // Warm up both roads once, then alternate to even out caches and CPU frequency.
    viaPlainDownload(nam, address);
    QCoro::waitFor(viaOpenStream(address));

    double plainSeconds = 0, streamSeconds = 0;
    qint64 plainPeak = 0, streamPeak = 0;
    const int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        resetPeak();
        clock.start();
        if (viaPlainDownload(nam, address) != kBody)
            return 2;
        plainSeconds += clock.nsecsElapsed() / 1e9;
        plainPeak = qMax(plainPeak, peakKiB());

        resetPeak();
        clock.restart();
        if (QCoro::waitFor(viaOpenStream(address)) != kBody)
            return 3;
        streamSeconds += clock.nsecsElapsed() / 1e9;
        streamPeak = qMax(streamPeak, peakKiB());
    }
    const double mib = double(kBody) / (1024 * 1024) * rounds;
    const double plainRate = mib / plainSeconds;
    const double streamRate = mib / streamSeconds;
    std::printf("body: 100 MiB x %d rounds over loopback\n", rounds);
    std::printf("plain QNetworkAccessManager: %8.1f MiB/s, peak RSS %lld KiB\n", plainRate,
                plainPeak);
    std::printf("APIClient::openStream:       %8.1f MiB/s, peak RSS %lld KiB\n", streamRate,
                streamPeak);
    std::printf("ratio openStream / plain: %.2f (target >= 0.50)\n", streamRate / plainRate);
    // Bounded: the whole process stays under one body's size while the body streams through it.
    const qint64 boundKiB = kBody / 1024;
    std::printf("openStream peak RSS %lld KiB (target < %lld KiB, one body)\n", streamPeak,
                boundKiB);
    const bool met = streamRate / plainRate >= 0.5 && streamPeak < boundKiB;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
