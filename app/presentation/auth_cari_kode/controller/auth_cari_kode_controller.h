#pragma once

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

namespace velmora {

// One row of the search result as the page shows it; the library it stands for rides along.
struct BarisPerguruanTinggi {
    std::optional<QString> nama{};
    std::optional<QString> kode{};    // "-" when the library has none
    std::optional<QString> logoUrl{}; // empty when it has no logo
    model_perpustakaan::Perpustakaan perpustakaan{};

    static auto wireFields() {
        return wire::fields(wire::field("nama", &BarisPerguruanTinggi::nama),
                            wire::field("kode", &BarisPerguruanTinggi::kode),
                            wire::field("logoUrl", &BarisPerguruanTinggi::logoUrl));
    }
};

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
    // The libraries to show: roles "nama" (listed name), "kode" and "logoUrl".
    Q_PROPERTY(velmora::RecordListModelBase* hasil READ hasilModel CONSTANT)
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
    RecordListModelBase* hasilModel() { return &m_hasil; }

    QCoro::Task<> muat();
    Q_INVOKABLE void muatUlang();
    // Closes the page and hands back the code of the row at `index` of `hasil`.
    Q_INVOKABLE void pilih(int index);
    void pilih(const model_perpustakaan::Perpustakaan& library);

Q_SIGNALS:
    void isLoadingChanged();
    void errorTextChanged();
    void queryChanged();

private:
    void setLoading(bool loading);
    void setErrorText(std::optional<QString> text);
    void tampilkanHasil();

    bool m_isLoading = true;
    std::optional<QString> m_errorText;
    QList<model_perpustakaan::Perpustakaan> m_daftarPerpustakaan;
    QString m_query;
    bool m_muatSelesai = false; // the list arrived once: until then the result is "none"
    RecordListModel<BarisPerguruanTinggi> m_hasil;
};

} // namespace velmora
