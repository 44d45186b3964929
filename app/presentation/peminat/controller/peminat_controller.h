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
    Q_PROPERTY(QString nama READ nama WRITE setNama NOTIFY textsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY textsChanged)
    Q_PROPERTY(QString noWhatsapp READ noWhatsapp WRITE setNoWhatsapp NOTIFY textsChanged)
    Q_PROPERTY(QString asalKampus READ asalKampus WRITE setAsalKampus NOTIFY textsChanged)
    Q_PROPERTY(QString prodi MEMBER m_prodi NOTIFY textsChanged)
    Q_PROPERTY(ButtonStates::Value kirimState READ kirimState NOTIFY kirimStateChanged)

public:
    using Controller::Controller;

    QString nama() const { return m_nama; }
    QString email() const { return m_email; }
    QString noWhatsapp() const { return m_noWhatsapp; }
    QString asalKampus() const { return m_asalKampus; }
    // Each derives the button's state, so the page writes one property per edit.
    void setNama(const QString& text) { setText(m_nama, text); }
    void setEmail(const QString& text) { setText(m_email, text); }
    void setNoWhatsapp(const QString& text) { setText(m_noWhatsapp, text); }
    void setAsalKampus(const QString& text) { setText(m_asalKampus, text); }
    ButtonState kirimState() const { return m_kirimState; }
    // For code that fills the form without the view.
    void isi(const QString& nama, const QString& email, const QString& noWhatsapp,
             const QString& asalKampus, const QString& prodi);

    QCoro::Task<> kirim();
    Q_INVOKABLE void kirimSekarang();

Q_SIGNALS:
    void textsChanged();
    void kirimStateChanged();

private:
    void setText(QString& field, const QString& text);
    void periksaIsian();
    void setKirimState(ButtonState state);

    QString m_nama;
    QString m_email;
    QString m_noWhatsapp;
    QString m_asalKampus;
    QString m_prodi;
    ButtonState m_kirimState = ButtonState::Disable;
};

} // namespace velmora
