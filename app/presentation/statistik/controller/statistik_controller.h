#pragma once

#include "api/laporan-literasi/model/model_ringkasan_anggota.h"
#include "api/laporan-literasi/model/model_statistik_durasi.h"
#include "api/laporan-literasi/model/model_statistik_kategori.h"
#include "presentation/statistik/controller/statistik_rules.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "velmora_app.h"

#include <QCoro/QCoroQmlTask>
#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>

namespace velmora {

// "/statistik": the member's reading summary, his categories and his reading time of the last
// seven days, as the service's literacy reports give them. Failures are silent.
class VELMORA_APP_EXPORT StatistikController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(qint64 totalBukuDibaca READ totalBukuDibaca NOTIFY ringkasanChanged)
    Q_PROPERTY(QString totalWaktuBaca READ totalWaktuBaca NOTIFY ringkasanChanged)
    Q_PROPERTY(velmora::RecordListModelBase* kategori READ kategori CONSTANT)
    Q_PROPERTY(velmora::RecordListModelBase* durasi READ durasi CONSTANT)
    Q_PROPERTY(double batasAtas READ batasAtas NOTIFY durasiChanged)
    // Left axis labels from the bottom: 0, a third, two thirds and the top.
    Q_PROPERTY(QStringList labelSumbu READ labelSumbu NOTIFY durasiChanged)

public:
    explicit StatistikController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;
    // The three reports at once; completes when all have answered.
    QCoro::Task<> load();
    // Pull-to-refresh: the view waits on the returned task.
    Q_INVOKABLE QCoro::QmlTask reload();

    bool isLoading() const { return m_isLoading; }
    const std::optional<RingkasanAnggota>& ringkasan() const { return m_ringkasan; }
    const std::optional<StatistikKategori>& statistikKategori() const { return m_kategoriData; }
    const std::optional<StatistikDurasi>& statistikDurasi() const { return m_durasiData; }
    qint64 totalBukuDibaca() const { return m_ringkasan ? m_ringkasan->totalBukuDibaca : 0; }
    QString totalWaktuBaca() const;
    RecordListModelBase* kategori() { return &m_kategori; }
    RecordListModelBase* durasi() { return &m_durasi; }
    double batasAtas() const { return m_batasAtas; }
    QStringList labelSumbu() const;

Q_SIGNALS:
    void isLoadingChanged();
    void ringkasanChanged();
    void kategoriChanged();
    void durasiChanged();

private:
    QCoro::Task<> loadRingkasan();
    QCoro::Task<> loadKategori();
    QCoro::Task<> loadDurasi();
    void setLoading(bool on);

    std::optional<RingkasanAnggota> m_ringkasan;
    std::optional<StatistikKategori> m_kategoriData;
    std::optional<StatistikDurasi> m_durasiData;
    bool m_isLoading = true;
    RecordListModel<IrisanKategori> m_kategori;
    RecordListModel<BatangDurasi> m_durasi;
    double m_batasAtas = 30;
};

} // namespace velmora
