/*
 * Loads three independent literacy reports side by side and turns them into totals, donut slices
 * and bars with an axis. Each loader stores its answer, refills its model where it has one and
 * then signals, so one section can appear before the others. The loading flag spans all three.
 */
#include "presentation/statistik/controller/statistik_controller.h"

#include "api/laporan-literasi/data/get_ringkasan_anggota.h"
#include "api/laporan-literasi/data/get_statistik_durasi.h"
#include "api/laporan-literasi/data/get_statistik_kategori.h"
#include "utils/set_if_changed.h"
#include "utils/skala_durasi.h"
#include "utils/while_alive.h"

#include <QPointer>

namespace velmora {

StatistikController::StatistikController(QObject* parent)
    : Controller(parent), m_kategori(this), m_durasi(this) {}

QCoro::Task<> StatistikController::onInit() {
    co_await load();
}

QCoro::Task<> StatistikController::load() {
    QPointer<StatistikController> self(this);
    setLoading(true);
    // The flag clears whatever happens; an exception then goes on to the caller.
    struct ClearLoading {
        // A guarded pointer, since the controller may be destroyed while load() is suspended and
        // this destructor still runs.
        QPointer<StatistikController> owner;
        ~ClearLoading() {
            if (owner)
                owner->setLoading(false);
        }
    } clear{self};
    // QCoro tasks start when called, so all three requests are under way before the first await;
    // awaiting each call directly would run them in turn.
    auto ringkasanTask = loadRingkasan();
    auto kategoriTask = loadKategori();
    auto durasiTask = loadDurasi();
    co_await std::move(ringkasanTask);
    co_await std::move(kategoriTask);
    co_await std::move(durasiTask);
}

QCoro::QmlTask StatistikController::reload() {
    return load();
}

QCoro::Task<> StatistikController::loadRingkasan() {
    const auto answered = co_await whileAlive(this, getRingkasanAnggota());
    if (!answered)
        co_return;
    const auto& response = *answered;
    // Assigned even when the answer has no data, so a failed reload replaces the earlier totals
    // with zero.
    m_ringkasan = response.data;
    Q_EMIT ringkasanChanged();
}

QCoro::Task<> StatistikController::loadKategori() {
    const auto answered = co_await whileAlive(this, getStatistikKategori());
    if (!answered)
        co_return;
    const auto& response = *answered;
    m_kategoriData = response.data;
    m_kategori.setRecords(
        statistik::irisan(m_kategoriData ? m_kategoriData->listData : QList<KategoriStat>()));
    Q_EMIT kategoriChanged();
}

QCoro::Task<> StatistikController::loadDurasi() {
    const auto answered = co_await whileAlive(this, getStatistikDurasi());
    if (!answered)
        co_return;
    const auto& response = *answered;
    m_durasiData = response.data;
    const QList<BatangDurasi> bars =
        statistik::batang(m_durasiData ? m_durasiData->listData : QList<DurasiHarian>());
    // Set before the records are replaced, so that code reacting to the model already reads the
    // matching scale.
    m_batasAtas = statistik::batasAtas(bars);
    m_durasi.setRecords(bars);
    Q_EMIT durasiChanged();
}

QString StatistikController::totalWaktuBaca() const {
    return statistik::fmtDuration(m_ringkasan ? m_ringkasan->totalDurasiMembaca : 0);
}

QStringList StatistikController::labelSumbu() const {
    QStringList labels;
    // The initial top of 30 gives labels for 0, 10, 20 and 30; dividing by 3.0 keeps fractions for
    // other tops.
    for (int i = 0; i <= 3; ++i)
        labels.append(SkalaDurasi::label(m_batasAtas * i / 3.0));
    return labels;
}

void StatistikController::setLoading(bool on) {
    setIfChanged(this, m_isLoading, on, &StatistikController::isLoadingChanged);
}

} // namespace velmora
