/*
 * Serves the secure-window channel for one window: a "secure" call stores the flag in m_secure and
 * applies it, and "isSecure" reads the stored flag back.
 */
#include "secure_window_host.h"

#include "capture_exclusion.h"
#include "platform/screen_guard.h"

#include <QVariantMap>

namespace velmora {

SecureWindowHost::SecureWindowHost(QWindow& window, ChannelMessenger& messenger)
    : m_window(&window),
      m_channel(ScreenGuard::channelName(), ChannelMessenger::Side::Host, messenger) {
    m_channel.setMethodCallHandler([this](QString method, QVariant arguments) {
        return handle(std::move(method), std::move(arguments));
    });
}

SecureWindowHost::~SecureWindowHost() {
    // The handler captures this, so it must leave the channel before the object dies.
    m_channel.setMethodCallHandler({});
}

QCoro::Task<QVariant> SecureWindowHost::handle(QString method, QVariant arguments) {
    if (!m_window)
        co_return QVariant();
    if (method == QLatin1String("secure")) {
        const QVariant flag = arguments.toMap().value(QStringLiteral("isSecure"));
        // toBool() would also turn 1 or "true" into true, hence the check for a real bool.
        m_secure = arguments.metaType().id() == QMetaType::QVariantMap &&
                   flag.metaType().id() == QMetaType::Bool && flag.toBool();
        applyCaptureExclusion(*m_window, m_secure);
        co_return QVariant();
    }
    if (method == QLatin1String("isSecure"))
        co_return QVariant(m_secure);
    throw MethodCallError::notImplemented();
}

} // namespace velmora
