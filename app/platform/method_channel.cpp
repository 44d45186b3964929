/*
 * Delivers calls between the App and Host sides of named channels. A MethodChannel files its
 * handler under its own side and sends to the opposite side; the messenger keeps one handler table
 * per side and finds the receiver by channel name once the call's turn on the event loop comes.
 */
#include "platform/method_channel.h"

#include <QCoro/QCoroTimer>

#include <QTimer>

namespace velmora {

namespace {

int index(ChannelMessenger::Side side) {
    return side == ChannelMessenger::Side::App ? 0 : 1;
}

} // namespace

ChannelMessenger& ChannelMessenger::instance() {
    static ChannelMessenger messenger;
    return messenger;
}

void ChannelMessenger::setHandler(Side side, const QString& channel, MethodHandler handler) {
    if (handler)
        m_handlers[index(side)].insert(channel, std::move(handler));
    else
        m_handlers[index(side)].remove(channel);
}

bool ChannelMessenger::hasHandler(Side side, const QString& channel) const {
    return m_handlers[index(side)].contains(channel);
}

QCoro::Task<QVariant> ChannelMessenger::send(Side to, QString channel, QString method,
                                             QVariant arguments) {
    // Delivered from the event loop, as a message to the other side would be.
    QTimer tick;
    tick.setSingleShot(true);
    tick.start(0);
    co_await tick;
    // Looked up after the wait, so a handler set or removed in the meantime counts. The local copy
    // keeps the function object alive while its coroutine runs, even if the channel's entry is
    // replaced.
    const MethodHandler handler = m_handlers[index(to)].value(channel);
    // value() gives an empty function for an unknown channel.
    if (!handler) {
        throw MethodCallError(MethodCallError::Kind::MissingPlugin,
                              QStringLiteral("No implementation found for method %1 on channel %2")
                                  .arg(method, channel));
    }
    co_return co_await handler(method, arguments);
}

// The messenger is held by reference and must outlive the channel.
MethodChannel::MethodChannel(QString name, ChannelMessenger::Side side, ChannelMessenger& messenger)
    : m_name(std::move(name)), m_side(side), m_messenger(messenger) {}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) {
    const auto other = m_side == ChannelMessenger::Side::App ? ChannelMessenger::Side::Host
                                                             : ChannelMessenger::Side::App;
    co_return co_await m_messenger.send(other, m_name, method, arguments);
}

void MethodChannel::setMethodCallHandler(MethodHandler handler) {
    m_messenger.setHandler(m_side, m_name, std::move(handler));
}

} // namespace velmora
