#pragma once

#include "api/auth/model/model_auth_profile.h"
#include "routes/controller.h"
#include "shared/profil_akademik/profil_akademik_input.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmora {

// "/edit-profile": the member's name, telephone, gender and academic profile, saved in one call.
class VELMORA_APP_EXPORT EditProfileController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(QString nama READ nama WRITE setNama NOTIFY namaChanged)
    Q_PROPERTY(QString noTelepon READ noTelepon WRITE setNoTelepon NOTIFY noTeleponChanged)
    // 0 "Tidak ingin menyebutkan", 1 "Laki-laki", 2 "Perempuan", -1 a stored value of another kind.
    Q_PROPERTY(int jenisKelaminIndex READ jenisKelaminIndex NOTIFY jenisKelaminChanged)
    Q_PROPERTY(ProfilAkademikInput* akademik READ akademik CONSTANT)
    Q_PROPERTY(ButtonStates::Value simpanState READ simpanState NOTIFY simpanStateChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)

public:
    explicit EditProfileController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;

    QString nama() const { return m_nama; }
    void setNama(const QString& nama);
    QString noTelepon() const { return m_noTelepon; }
    void setNoTelepon(const QString& noTelepon);
    const std::optional<QString>& jenisKelamin() const { return m_jenisKelamin; }
    int jenisKelaminIndex() const;
    Q_INVOKABLE void pilihJenisKelamin(int index);
    ProfilAkademikInput* akademik() { return &m_akademik; }
    ButtonState simpanState() const { return m_simpanState; }
    bool isError() const { return m_isError; }
    QString errorText() const { return m_errorText; }

    QCoro::Task<> simpan();
    Q_INVOKABLE void simpanSekarang();

Q_SIGNALS:
    void namaChanged();
    void noTeleponChanged();
    void jenisKelaminChanged();
    void simpanStateChanged();
    void errorChanged();

private:
    // Each edit derives the button's state, so the page writes one property per edit.
    void onFormChange();
    // Fills the fields the member has not edited from the session's profile.
    void fillUntouched(const AuthProfile& profile);
    void profileArrived();
    bool formLengkap() const;
    void setSimpanState(ButtonState state);
    void setError(bool isError, const QString& text);

    QString m_nama;
    QString m_noTelepon;
    std::optional<QString> m_jenisKelamin;
    ProfilAkademikInput m_akademik;
    ButtonState m_simpanState = ButtonState::Disable;
    bool m_isError = false;
    QString m_errorText;
    // The screen opened before the profile had come: the first profile fills it then.
    bool m_awaitingProfile = false;
    bool m_filling = false;
    bool m_edited = false;
    bool m_namaEdited = false;
    bool m_noTeleponEdited = false;
    bool m_jenisKelaminEdited = false;
    bool m_akademikEdited = false;
};

} // namespace velmora
