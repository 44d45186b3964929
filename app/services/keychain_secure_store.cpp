#include "services/keychain_secure_store.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>

#if defined(Q_OS_LINUX)
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#endif

#include <chrono>
#include <memory>

namespace velmora {

namespace {

struct LaterDelete {
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <class JobT> using JobPtr = std::unique_ptr<JobT, LaterDelete>;

template <class JobT> JobPtr<JobT> makeJob(const QString& service, const QString& key) {
    JobPtr<JobT> job(new JobT(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// A secret service that is on the bus answers at once, and one the bus must start within a
// second. One that has not answered by then is missing (the bus waits 25 s for a service that
// never comes up, once per call): said now, instead of after each of those waits.
constexpr std::chrono::milliseconds kAnswerDeadline{3000};

// Whether the system's secret service answers at all; a bare ping, so a locked keychain that
// asks the member to unlock it is given all the time the member takes.
QCoro::Task<> expectAnswer() {
#if defined(Q_OS_LINUX)
    // On KDE the keychain library talks to KWallet, not to the secret service.
    if (qgetenv("XDG_CURRENT_DESKTOP") == "KDE")
        co_return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return; // the keychain library fails at once and says so
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    QDBusPendingCallWatcher watcher(bus.asyncCall(ping, int(kAnswerDeadline.count())));
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    if (watcher.isError())
        throw SecureStoreError(SecureStoreError::Kind::Unavailable,
                               QStringLiteral("keychain: no secret service answers: %1")
                                   .arg(watcher.error().message())
                                   .toStdString());
#else
    co_return;
#endif
}

QCoro::Task<> run(QKeychain::Job* job) {
    co_await expectAnswer();
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
}

[[noreturn]] void fail(const QKeychain::Job& job, const QString& what) {
    using Kind = SecureStoreError::Kind;
    Kind kind = Kind::Other;
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        kind = Kind::Unavailable;
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        kind = Kind::AccessDenied;
        break;
    default:
        break;
    }
    throw SecureStoreError(
        kind, QStringLiteral("keychain: %1 failed: %2").arg(what, job.errorString()).toStdString());
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(job.get());
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail(*job, QStringLiteral("reading \"%1\"").arg(key));
    co_return job->textData();
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        fail(*job, QStringLiteral("writing \"%1\"").arg(key));
}

QCoro::Task<> KeychainSecureStore::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail(*job, QStringLiteral("removing \"%1\"").arg(key));
}

} // namespace velmora
