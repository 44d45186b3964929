#pragma once

#include "routes/controller.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

namespace velmora {

// "/hapus-akun": deletes the member's account on the service, then ends the sign-in locally.
class VELMORA_APP_EXPORT HapusAkunController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(ButtonStates::Value hapusState READ hapusState NOTIFY hapusStateChanged)

public:
    using Controller::Controller;

    ButtonState hapusState() const { return m_hapusState; }

    QCoro::Task<> hapus();
    Q_INVOKABLE void hapusSekarang();

Q_SIGNALS:
    void hapusStateChanged();

private:
    void setHapusState(ButtonState state);

    ButtonState m_hapusState = ButtonState::Enable;
};

} // namespace velmora
