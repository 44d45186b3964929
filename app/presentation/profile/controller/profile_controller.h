#pragma once

#include "api/auth/model/model_auth_profile.h"
#include "routes/controller.h"
#include "session/member_session.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace velmora {

// The profile tab: what it shows of the member's profile (held by MemberSession), the photo
// change and the sign-out.
class VELMORA_APP_EXPORT ProfileController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered at start as a shared controller")
    Q_PROPERTY(ButtonStates::Value logoutState READ logoutState NOTIFY logoutStateChanged)
    Q_PROPERTY(bool isPhotoBusy READ isPhotoBusy NOTIFY isPhotoBusyChanged)
    // What the profile tab shows; every text has its stand-in while no profile is loaded.
    Q_PROPERTY(QString nama READ namaTampil NOTIFY profileChanged)
    Q_PROPERTY(QString nomorKeanggotaan READ nomorKeanggotaan NOTIFY profileChanged)
    Q_PROPERTY(QString fotoId READ fotoId NOTIFY profileChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY profileChanged)
    Q_PROPERTY(bool perempuan READ perempuan NOTIFY profileChanged)
    Q_PROPERTY(bool isPending READ isPending NOTIFY profileChanged)
    Q_PROPERTY(int totalBukuFisikDipinjam READ totalBukuFisikDipinjam NOTIFY profileChanged)
    // The details rows, label and value at the same index; rows without a value are left out.
    Q_PROPERTY(QStringList detailLabels READ detailLabels NOTIFY profileChanged)
    Q_PROPERTY(QStringList detailValues READ detailValues NOTIFY profileChanged)

public:
    explicit ProfileController(QObject* parent = nullptr);

    // Loads the profile again.
    QCoro::Task<> onInit() override;

    const std::optional<AuthProfile>& profile() const;
    // The loaded profile's name; empty before the first load.
    QString namaProfil() const;
    ButtonState logoutState() const { return m_logoutState; }
    bool isPhotoBusy() const { return m_isPhotoBusy; }

    QString namaTampil() const;
    QString nomorKeanggotaan() const;
    QString fotoId() const;
    bool hasPhoto() const { return !fotoId().isEmpty(); }
    bool perempuan() const;
    bool isPending() const;
    int totalBukuFisikDipinjam() const;
    QStringList detailLabels() const;
    QStringList detailValues() const;

    QCoro::Task<> muatProfil();
    QCoro::Task<> logout();
    Q_INVOKABLE void keluar();

    // Photo change: the tab asks for the picker (nothing while a photo operation runs); the
    // picker's accept hands the chosen file to gantiFotoProfil.
    Q_INVOKABLE void pilihFoto();
    QCoro::Task<> gantiFotoProfil(QString filePath);
    Q_INVOKABLE void fotoDipilih(const QUrl& file);
    QCoro::Task<> hapusFotoProfil();
    Q_INVOKABLE void hapusFoto();
    // The logout sheet; the tab opens it.
    Q_INVOKABLE void showLogoutDialog() { Q_EMIT logoutDialogRequested(); }

Q_SIGNALS:
    void profileChanged();
    void logoutStateChanged();
    void isPhotoBusyChanged();
    void pickerRequested();
    void logoutDialogRequested();

private:
    void setLogoutState(ButtonState state);
    void setPhotoBusy(bool busy);
    QList<QPair<QString, QString>> detailRows() const;

    QPointer<MemberSession> m_session;
    ButtonState m_logoutState = ButtonState::Enable;
    bool m_isPhotoBusy = false;
};

} // namespace velmora
