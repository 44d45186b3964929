#pragma once

#include "platform/method_channel.h"

#include <QPointer>
#include <QWindow>

namespace velmora {

// The host's side of the secure-window channel "com.halvern.velmora/aman":
// - "secure" {"isSecure": true} excludes the window from capture; anything else (false, no map,
//   no key, not a bool) makes it capturable; the reply is null.
// - "isSecure" replies whether the window was last asked to be excluded. Where the platform
//   cannot exclude a window (Linux), the request is kept and answered all the same.
// - Any other method: not implemented. Once the window is gone every call gets a null reply.
class SecureWindowHost {
public:
    explicit SecureWindowHost(QWindow& window,
                              ChannelMessenger& messenger = ChannelMessenger::instance());
    ~SecureWindowHost();
    SecureWindowHost(const SecureWindowHost&) = delete;
    SecureWindowHost& operator=(const SecureWindowHost&) = delete;

    bool isSecure() const { return m_secure; }

private:
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);

    QPointer<QWindow> m_window;
    MethodChannel m_channel;
    bool m_secure = false;
};

} // namespace velmora
