#pragma once

#include "velmora_app.h"

// Named method channels between the application and its host program, in one process.
// Each side sets a handler per channel name; invokeMethod() on one side reaches the handler of
// the other side, always later on the event loop (calls keep their order), and gives its reply.
// Arguments and replies are QVariants of the standard kinds: null, bool, int, double, text,
// bytes, lists and maps of these.

#include <QCoro/QCoroTask>

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace velmora {

class VELMORA_APP_EXPORT MethodCallError : public std::runtime_error {
public:
    enum class Kind {
        MissingPlugin,  // nobody handles the channel on the other side
        NotImplemented, // the handler does not know the method
        Platform,       // the handler failed
    };

    MethodCallError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), m_kind(kind) {}
    Kind kind() const { return m_kind; }

    static MethodCallError notImplemented() {
        return {Kind::NotImplemented, QStringLiteral("notImplemented")};
    }

private:
    Kind m_kind;
};

// Answers one call; throws MethodCallError for a method it does not know or a failure.
using MethodHandler = std::function<QCoro::Task<QVariant>(QString method, QVariant arguments)>;

class VELMORA_APP_EXPORT ChannelMessenger {
public:
    enum class Side { App, Host };

    static ChannelMessenger& instance();

    // An empty handler removes the one in place.
    void setHandler(Side side, const QString& channel, MethodHandler handler);
    bool hasHandler(Side side, const QString& channel) const;

    QCoro::Task<QVariant> send(Side to, QString channel, QString method, QVariant arguments);

private:
    QHash<QString, MethodHandler> m_handlers[2];
};

// One side's end of a named channel.
class VELMORA_APP_EXPORT MethodChannel {
public:
    MethodChannel(QString name, ChannelMessenger::Side side,
                  ChannelMessenger& messenger = ChannelMessenger::instance());

    const QString& name() const { return m_name; }

    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {});
    void setMethodCallHandler(MethodHandler handler);

private:
    QString m_name;
    ChannelMessenger::Side m_side;
    ChannelMessenger& m_messenger;
};

} // namespace velmora
