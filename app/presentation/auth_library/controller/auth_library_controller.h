#pragma once

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/controller.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmora {

// "/auth-library": the member types his library's code (or finds it with the university search);
// a code the service knows opens that library's sign-in page.
class VELMORA_APP_EXPORT AuthLibraryController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the sign-in routes' binding")
    Q_PROPERTY(QString kode READ kode WRITE setKode NOTIFY kodeChanged)
    Q_PROPERTY(ButtonStates::Value submitState READ submitState NOTIFY submitStateChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)

public:
    explicit AuthLibraryController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;

    QString kode() const { return m_kode; }
    // The view writes only this: a changed code re-derives "Lanjut" (not while a lookup runs).
    void setKode(const QString& kode);
    ButtonState submitState() const { return m_submitState; }
    bool isError() const { return m_isError; }
    QString errorText() const { return m_errorText.value_or(QString()); }
    const std::optional<model_perpustakaan::Perpustakaan>& perpustakaan() const {
        return m_perpustakaan;
    }

    Q_INVOKABLE void onKodeChanged(const QString& text);
    QCoro::Task<> onSubmit();
    QCoro::Task<> cariKode();
    // QML entry points: start the operation without waiting.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cari();

Q_SIGNALS:
    void kodeChanged();
    void submitStateChanged();
    void errorChanged();
    // The view drops the code field's focus (before the search opens).
    void lepasFokus();

private:
    void setSubmitState(ButtonState state);
    // "Lanjut" follows the code: a setter re-derives it, clearing a shown error first.
    void deriveSubmitState();
    void setError(bool isError, std::optional<QString> text);

    QString m_kode;
    ButtonState m_submitState = ButtonState::Disable;
    bool m_isError = false;
    std::optional<QString> m_errorText;
    std::optional<model_perpustakaan::Perpustakaan> m_perpustakaan;
};

} // namespace velmora
