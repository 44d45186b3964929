#pragma once

#include "velmora_app.h"

#include "platform/method_channel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The application's side of the secure-window channel: asks the host to keep the window out of
// screenshots and screen recordings while a reader is open, and reports the capture events that
// a host may send. Registered once at start; found by type.
class VELMORA_APP_EXPORT ScreenGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")

public:
    enum CaptureEvent { RecordingStarted, RecordingStopped, ScreenshotTaken };
    Q_ENUM(CaptureEvent)

    static QString channelName() { return QStringLiteral("com.halvern.velmora/aman"); }

    explicit ScreenGuard(ChannelMessenger& messenger = ChannelMessenger::instance(),
                         QObject* parent = nullptr);
    ~ScreenGuard() override;

    // Every host of this application answers the channel.
    static bool isSupported() { return true; }

    // A host without a handler for the channel is ignored; other failures reach the caller.
    QCoro::Task<> enable();
    QCoro::Task<> disable();

Q_SIGNALS:
    // Reaches only the receivers connected when the event arrives.
    void events(velmora::ScreenGuard::CaptureEvent event);

private:
    QCoro::Task<> setel(bool secure);
    QCoro::Task<QVariant> dariNative(QString method, QVariant arguments);

    MethodChannel m_channel;
};

} // namespace velmora
