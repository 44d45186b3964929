#pragma once

#include "api/paket-token/model/model_paket_token.h"
#include "api/topup/model/model_topup.h"
#include "presentation/buy_token/controller/paket_kartu.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <chrono>
#include <optional>

namespace velmora {

class MemberSession;

// "/buy-token" and the payment screen over it: the packages, the custom amount, the order and the
// watch of its payment status until it is paid or the purchase screen is left.
class VELMORA_APP_EXPORT BuyTokenController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(QString saldo READ saldo NOTIFY saldoChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(velmora::RecordListModelBase* paket READ paketModel CONSTANT)
    Q_PROPERTY(qint64 customTokens READ customTokens NOTIFY customTokensChanged)
    Q_PROPERTY(QString customHarga READ customHarga NOTIFY customTokensChanged)
    Q_PROPERTY(QString customError READ customError NOTIFY customTokensChanged)
    Q_PROPERTY(bool canChooseMethod READ canChooseMethod NOTIFY customTokensChanged)
    Q_PROPERTY(bool hasTopup READ hasTopup NOTIFY topupChanged)
    Q_PROPERTY(PaymentStatus paymentStatus READ paymentStatus NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString hargaText READ hargaText NOTIFY topupChanged)
    Q_PROPERTY(QString jumlahTokenText READ jumlahTokenText NOTIFY topupChanged)
    Q_PROPERTY(bool isQris READ isQris NOTIFY topupChanged)
    Q_PROPERTY(QString vaHeading READ vaHeading NOTIFY topupChanged)
    Q_PROPERTY(QString vaNumber READ vaNumber NOTIFY topupChanged)
    Q_PROPERTY(bool qrAvailable READ qrAvailable NOTIFY topupChanged)
    Q_PROPERTY(QString qrSource READ qrSource NOTIFY topupChanged)

public:
    // Where the order's payment stands; every status but "PAID" and "PENDING" is a failure.
    enum class PaymentStatus { Pending, Paid, Failed };
    Q_ENUM(PaymentStatus)

    explicit BuyTokenController(QObject* parent = nullptr);
    ~BuyTokenController() override;

    // Time between the answer of one status query and the next; 5 s in the app.
    static void setPollInterval(std::chrono::milliseconds interval);
    static std::chrono::milliseconds pollInterval();

    QCoro::Task<> onInit() override;
    void onClose() override;

    QCoro::Task<> loadPaket();
    QCoro::Task<> submitTopup(PaketToken paket, QString metode, std::optional<QString> bankCode);
    QCoro::Task<> submitCustomTopup(qint64 tokens, QString metode, std::optional<QString> bankCode);
    // Watches one order: one query at a time, `pollInterval` after the previous answer, until
    // it is paid, the controller closes or another order takes its place.
    QCoro::Task<> startPolling(QString id);
    // One status query of the order, the one both the watch and "Cek Status Pembayaran" run;
    // `silent` keeps failures off the screen (the watch's).
    QCoro::Task<> fetchStatus(QString id, bool silent = false);
    void stopPolling();

    // View entry points.
    Q_INVOKABLE void setCustomText(const QString& typed);
    Q_INVOKABLE void choosePackage(int index, const QString& metode, const QString& bankCode);
    Q_INVOKABLE void chooseCustom(const QString& metode, const QString& bankCode);
    // The "Cek Status Pembayaran" button: fetchStatus of the shown order, failures shown.
    Q_INVOKABLE void checkStatus();
    Q_INVOKABLE void copyVaNumber();
    Q_INVOKABLE void finish();

    QString saldo() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<QList<PaketToken>>& paket() const { return m_paket; }
    RecordListModelBase* paketModel() { return &m_paketModel; }
    qint64 customTokens() const { return m_customTokens; }
    std::optional<qint64> customRupiah() const;
    QString customHarga() const;
    QString customError() const;
    bool canChooseMethod() const;
    const std::optional<Topup>& topup() const { return m_topup; }
    bool hasTopup() const { return m_topup.has_value(); }
    // The service's status code of the order, as it came.
    QString status() const { return m_status; }
    PaymentStatus paymentStatus() const;
    // The banner's text for the status.
    QString statusText() const;
    QString hargaText() const;
    QString jumlahTokenText() const;
    bool isQris() const;
    QString vaHeading() const;
    QString vaNumber() const;
    bool qrAvailable() const;
    QString qrSource() const;
    bool isPolling() const { return m_isPolling; }
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    void saldoChanged();
    void isLoadingChanged();
    void customTokensChanged();
    void topupChanged();
    void statusChanged();

private:
    struct Order {
        std::optional<QString> paketTokenId;
        std::optional<qint64> customAmount;
    };
    QCoro::Task<> submit(QString metode, std::optional<QString> bankCode, Order order);
    QCoro::Task<> paid();
    void setLoading(bool on);
    void setStatus(const QString& status);
    static std::optional<QString> bankOf(const QString& bankCode);

    QPointer<MemberSession> m_member;
    std::optional<QList<PaketToken>> m_paket;
    RecordListModel<PaketKartu> m_paketModel;
    bool m_isLoading = true;
    std::optional<Topup> m_topup;
    QString m_status = QStringLiteral("PENDING");
    bool m_isPolling = false;
    // Bumped by every startPolling: a loop whose generation is no longer current stops.
    quint64 m_pollGeneration = 0;
    bool m_closed = false;
    qint64 m_customTokens = 0;
};

} // namespace velmora
