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
        handlers_[index(side)].insert(channel, std::move(handler));
    else
        handlers_[index(side)].remove(channel);
}

bool ChannelMessenger::hasHandler(Side side, const QString& channel) const {
    return handlers_[index(side)].contains(channel);
}

QCoro::Task<QVariant> ChannelMessenger::send(Side to, QString channel, QString method,
                                             QVariant arguments) {
    // Delivered from the event loop, as a message to the other side would be.
    QTimer tick;
    tick.setSingleShot(true);
    tick.start(0);
    co_await tick;
    const MethodHandler handler = handlers_[index(to)].value(channel);
    if (!handler) {
        throw MethodCallError(MethodCallError::Kind::MissingPlugin,
                              QStringLiteral("No implementation found for method %1 on channel %2")
                                  .arg(method, channel));
    }
    co_return co_await handler(method, arguments);
}

MethodChannel::MethodChannel(QString name, ChannelMessenger::Side side, ChannelMessenger& messenger)
    : name_(std::move(name)), side_(side), messenger_(messenger) {}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) {
    const auto other = side_ == ChannelMessenger::Side::App ? ChannelMessenger::Side::Host
                                                            : ChannelMessenger::Side::App;
    co_return co_await messenger_.send(other, name_, method, arguments);
}

void MethodChannel::setMethodCallHandler(MethodHandler handler) {
    messenger_.setHandler(side_, name_, std::move(handler));
}

} // namespace velmora
