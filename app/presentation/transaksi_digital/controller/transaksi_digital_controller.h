#pragma once

#include "api/transaksi/model/model_pinjam.h"
#include "api/transaksi/model/model_sewa.h"
#include "routes/controller.h"
#include "shared/riwayat/riwayat_tab.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmora {

// "Riwayat Pinjam & Sewa": the member's digital borrowings and rentals, one tab each, each with
// its own search and date range applied to the list the service returned.
class VELMORA_APP_EXPORT TransaksiDigitalController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(velmora::RiwayatTab* pinjam READ pinjam CONSTANT)
    Q_PROPERTY(velmora::RiwayatTab* sewa READ sewa CONSTANT)

public:
    explicit TransaksiDigitalController(QObject* parent = nullptr);

    // Both loads at once; completes when both answered.
    QCoro::Task<> onInit() override;
    QCoro::Task<> loadPinjam();
    QCoro::Task<> loadSewa();
    Q_INVOKABLE void refreshPinjam();
    Q_INVOKABLE void refreshSewa();

    RiwayatTab* pinjam() { return &m_pinjam; }
    RiwayatTab* sewa() { return &m_sewa; }
    const std::optional<QList<ModelPinjam>>& pinjamList() const { return m_pinjamList; }
    const std::optional<QList<ModelSewa>>& sewaList() const { return m_sewaList; }

private:
    void saringPinjam();
    void saringSewa();

    std::optional<QList<ModelPinjam>> m_pinjamList;
    std::optional<QList<ModelSewa>> m_sewaList;
    RiwayatTab m_pinjam;
    RiwayatTab m_sewa;
};

} // namespace velmora
