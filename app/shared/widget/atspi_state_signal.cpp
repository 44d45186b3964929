/*
 * Builds AT-SPI state signals by hand and passes them to a sink or to the connection of Qt's
 * bridge. A send settles the destination first, then looks up the node, and ends quietly if either
 * is missing. The sink is one unlocked value for the whole process. Without the bridge's private
 * header sending does nothing, even with a sink set.
 */
#include "atspi_state_signal.h"

#include <QAccessible>
#include <QObject>

#if defined(Q_OS_LINUX) && __has_include(<QtGui/private/qspiaccessiblebridge_p.h>)
#define VELMORA_ATSPI 1
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#endif

#include <utility>

namespace velmora::atspi {

namespace {

SignalSink& sink() {
    // Built on first call, so it is ready however early a caller comes.
    static SignalSink sink;
    return sink;
}

#ifdef VELMORA_ATSPI
// The bridge's bus connection, when Qt runs its AT-SPI bridge and it is on the bus.
QDBusConnection* bridgeConnection(QDBusConnection& slot) {
    if (!QAccessible::isActive())
        return nullptr;
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    auto* bridge =
        integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    if (!bridge)
        return nullptr;
    // The result points into the caller's slot and is valid only as long as that lives.
    slot = bridge->dBusConnection();
    return slot.isConnected() ? &slot : nullptr;
}

// Packed as the bridge packs its own state changes: the state, its new value, 0, the node as a
// reference (bus name, path), and no properties.
QDBusMessage stateSignal(const QString& path, const QString& service, const QString& state,
                         bool on) {
    QDBusMessage message = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    QDBusArgument reference;
    // The structure makes name and path one argument instead of two.
    reference.beginStructure();
    reference << service << QDBusObjectPath(path);
    reference.endStructure();
    // Order and types form the signal's D-Bus signature: a plain bool would go out as a boolean,
    // not an integer.
    message.setArguments({state, int(on), 0,
                          QVariant::fromValue(QDBusVariant(QVariant::fromValue(reference))),
                          QVariant::fromValue(QVariantMap())});
    return message;
}
#endif

} // namespace

void sendStateChanged(QObject* object, const char* state, bool on) {
#ifdef VELMORA_ATSPI
    // Only storage, declared here so that it outlives the send below.
    QDBusConnection slot(QString{});
    QDBusConnection* connection = sink() ? nullptr : bridgeConnection(slot);
    if (!sink() && !connection)
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface || !iface->isValid())
        return;
    // The path the bridge gives the node.
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(iface));
    // With a sink there is no connection, so the reference carries an empty bus name.
    const QDBusMessage message = stateSignal(
        path, connection ? connection->baseService() : QString(), QLatin1String(state), on);
    if (sink())
        sink()(message);
    else
        connection->send(message);
#else
    Q_UNUSED(object)
    Q_UNUSED(state)
    Q_UNUSED(on)
#endif
}

void setSignalSink(SignalSink sink) {
    // Qualified because the parameter hides the function of the same name.
    atspi::sink() = std::move(sink);
}

} // namespace velmora::atspi
