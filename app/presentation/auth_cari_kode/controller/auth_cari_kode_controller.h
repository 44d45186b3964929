#pragma once

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/controller.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

namespace velmora {

// "/auth-cari-kode": loads the partner libraries once per visit, filters them while the member
// types and hands the tapped library's code back to the library page.
class VELMORA_APP_EXPORT AuthCariKodeController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the university search's binding")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The libraries to show, as maps with "nama" (listed name), "kode" ("-" when none) and
    // "logoUrl" (empty when none).
    Q_PROPERTY(QVariantList hasil READ hasilRows NOTIFY hasilChanged)
    Q_PROPERTY(bool queryKosong READ queryKosong NOTIFY queryChanged)

public:
    explicit AuthCariKodeController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;

    bool isLoading() const { return m_isLoading; }
    bool hasError() const { return m_errorText.has_value(); }
    QString errorText() const { return m_errorText.value_or(QString()); }
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    bool queryKosong() const { return m_query.trimmed().isEmpty(); }
    const QList<model_perpustakaan::Perpustakaan>& daftarPerpustakaan() const {
        return m_daftarPerpustakaan;
    }
    QList<model_perpustakaan::Perpustakaan> hasil() const;
    QVariantList hasilRows() const;

    QCoro::Task<> muat();
    Q_INVOKABLE void muatUlang();
    // Closes the page and hands back the code of the row at `index` of `hasil`.
    Q_INVOKABLE void pilih(int index);
    void pilih(const model_perpustakaan::Perpustakaan& library);

signals:
    void isLoadingChanged();
    void errorTextChanged();
    void queryChanged();
    void hasilChanged();

private:
    void setLoading(bool loading);
    void setErrorText(std::optional<QString> text);

    bool m_isLoading = true;
    std::optional<QString> m_errorText;
    QList<model_perpustakaan::Perpustakaan> m_daftarPerpustakaan;
    QString m_query;
};

} // namespace velmora
