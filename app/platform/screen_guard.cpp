/*
 * Turns enable() and disable() into one "secure" call to the host, and turns the host's capture
 * calls into the events signal. The constructor routes incoming calls to dariNative() and the
 * destructor ends that.
 */
#include "platform/screen_guard.h"

#include <QDebug>
#include <QVariantMap>

namespace velmora {

ScreenGuard::ScreenGuard(ChannelMessenger& messenger, QObject* parent)
    : QObject(parent), m_channel(channelName(), ChannelMessenger::Side::App, messenger) {
    m_channel.setMethodCallHandler([this](QString method, QVariant arguments) {
        return dariNative(std::move(method), std::move(arguments));
    });
}

ScreenGuard::~ScreenGuard() {
    // The handler captures this, so it must not stay registered after the object is gone.
    m_channel.setMethodCallHandler({});
}

QCoro::Task<> ScreenGuard::enable() {
    return setel(true);
}

QCoro::Task<> ScreenGuard::disable() {
    return setel(false);
}

QCoro::Task<> ScreenGuard::setel(bool secure) {
    if (!isSupported())
        co_return;
    QVariantMap arguments;
    arguments.insert(QStringLiteral("isSecure"), secure);
    const QString method = QStringLiteral("secure");
    try {
        co_await m_channel.invokeMethod(method, arguments);
    } catch (const MethodCallError& e) {
        // Only a missing handler is swallowed; NotImplemented and Platform errors go on to whoever
        // awaits the task.
        if (e.kind() != MethodCallError::Kind::MissingPlugin)
            throw;
        qDebug() << "ScreenGuard: the host does not answer" << channelName();
    }
}

QCoro::Task<QVariant> ScreenGuard::dariNative(QString method, QVariant arguments) {
    if (method == QLatin1String("onScreenRecordingChanged")) {
        // Only a true boolean counts as started; an integer 1 or an empty argument reports
        // RecordingStopped.
        const bool recording = arguments.metaType().id() == QMetaType::Bool && arguments.toBool();
        Q_EMIT events(recording ? RecordingStarted : RecordingStopped);
        co_return QVariant();
    }
    if (method == QLatin1String("onScreenshotTaken")) {
        Q_EMIT events(ScreenshotTaken);
        co_return QVariant();
    }
    throw MethodCallError::notImplemented();
}

} // namespace velmora
