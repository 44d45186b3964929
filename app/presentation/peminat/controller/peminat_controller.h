#pragma once

#include "routes/controller.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

namespace velmora {

// The WhatsApp rule of the interest form: 8 to 15 digits once everything else is set aside.
VELMORA_APP_EXPORT bool nomorMasukAkal(const QString& entry);

// "/peminat": a visitor whose campus is not yet a partner leaves his details, then continues in a
// prefilled support chat.
class VELMORA_APP_EXPORT PeminatController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(QString nama MEMBER m_nama NOTIFY textsChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY textsChanged)
    Q_PROPERTY(QString noWhatsapp MEMBER m_noWhatsapp NOTIFY textsChanged)
    Q_PROPERTY(QString asalKampus MEMBER m_asalKampus NOTIFY textsChanged)
    Q_PROPERTY(QString prodi MEMBER m_prodi NOTIFY textsChanged)
    Q_PROPERTY(ButtonStates::Value kirimState READ kirimState NOTIFY kirimStateChanged)

public:
    using Controller::Controller;

    ButtonState kirimState() const { return m_kirimState; }
    // For code that fills the form without the view.
    void isi(const QString& nama, const QString& email, const QString& noWhatsapp,
             const QString& asalKampus, const QString& prodi);

    Q_INVOKABLE void periksaIsian();
    QCoro::Task<> kirim();
    Q_INVOKABLE void kirimSekarang();

signals:
    void textsChanged();
    void kirimStateChanged();

private:
    void setKirimState(ButtonState state);

    QString m_nama;
    QString m_email;
    QString m_noWhatsapp;
    QString m_asalKampus;
    QString m_prodi;
    ButtonState m_kirimState = ButtonState::Disable;
};

} // namespace velmora
