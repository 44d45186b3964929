#pragma once

#include "api/voucher-info/model/model_voucher_info_all.h"
#include "presentation/token/controller/sumber_voucher.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

namespace velmora {

class MemberSession;

// "/token": the member's token balance, voucher redemption and the places where vouchers can be
// obtained (his own library first).
class VELMORA_APP_EXPORT TokenController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    // The balance number, empty while the profile or its balance is absent.
    Q_PROPERTY(QString saldo READ saldo NOTIFY saldoChanged)
    Q_PROPERTY(QString voucherText READ voucherText NOTIFY voucherTextChanged)
    Q_PROPERTY(ButtonStates::Value redeemState READ redeemState NOTIFY redeemStateChanged)
    Q_PROPERTY(velmora::RecordListModelBase* sumberVoucher READ sumberVoucher CONSTANT)

public:
    explicit TokenController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> redeem();

    QString saldo() const;
    QString voucherText() const { return m_voucherText; }
    ButtonState redeemState() const { return m_redeemState; }
    RecordListModelBase* sumberVoucher() { return &m_sumber; }
    const std::optional<QList<GetVoucher>>& voucherSources() const { return m_voucherSources; }
    const RecordListModel<SumberVoucher>& sumber() const { return m_sumber; }

    // Every change of the code field.
    Q_INVOKABLE void onChanged(const QString& text);
    // The field's Enter: redeems a non-empty text whatever the button's state.
    Q_INVOKABLE void submit(const QString& text);
    // The "Redeem Voucher" button.
    Q_INVOKABLE void redeemNow();
    // Opens an entry's link; only web addresses are opened.
    Q_INVOKABLE void bukaSumber(int index);
    Q_INVOKABLE void bukaPembelian();

    // The library's own entry: its name, its click-to-chat link and the active library's logo.
    static SumberVoucher entriPerpustakaan(const std::optional<QString>& nama,
                                           const std::optional<QString>& noTelepon,
                                           const QString& logoId);
    static bool bolehDibuka(const QString& link);

Q_SIGNALS:
    void saldoChanged();
    void voucherTextChanged();
    void redeemStateChanged();

private:
    void setRedeemState(ButtonState state);
    void susunSumber();

    std::optional<QList<GetVoucher>> m_voucherSources;
    QString m_voucherText;
    ButtonState m_redeemState = ButtonState::Disable;
    QPointer<MemberSession> m_member;
    RecordListModel<SumberVoucher> m_sumber;
};

} // namespace velmora
