/*
 * Runs a token purchase from the package list to the paid order. Ordering a package and ordering a
 * custom token count both end in submit, which stores the answered order in m_topup, opens the
 * payment page and starts the watch. The watch and the status button share fetchStatus, which
 * updates m_status and hands a "PAID" to paid. The payment texts are computed from m_topup and
 * m_status at each read. After a wait, members are touched only once whileAlive has given a
 * result, since the controller may be gone by then.
 */
#include "presentation/buy_token/controller/buy_token_controller.h"

#include "api/paket-token/data/get_paket_token.h"
#include "api/topup/data/get_topup_status.h"
#include "api/topup/data/post_topup.h"
#include "api/topup/topup_amount.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/member_session.h"
#include "shared/widget/failure_notice.h"
#include "shared/widget/qr_image.h"
#include "utils/detached_task.h"
#include "utils/money_text.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QClipboard>
#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QGuiApplication>

namespace velmora {

namespace {
// Shared by all controllers and read anew before each sleep, so a change takes effect from the
// watch's next round.
std::chrono::milliseconds g_pollInterval{5000};
const QStringList kBanks{QStringLiteral("BCA"), QStringLiteral("BNI"), QStringLiteral("BRI"),
                         QStringLiteral("MANDIRI"), QStringLiteral("PERMATA")};
} // namespace

BuyTokenController::BuyTokenController(QObject* parent) : Controller(parent), m_paketModel(this) {
    Registry& registry = Registry::global();
    // Without a registered session m_member stays null; saldo then shows "0 token" and paid skips
    // the reload.
    if (registry.isRegistered<MemberSession>()) {
        m_member = &registry.find<MemberSession>();
        connect(m_member, &MemberSession::profileChanged, this, &BuyTokenController::saldoChanged);
    }
}

BuyTokenController::~BuyTokenController() {
    m_closed = true;
}

void BuyTokenController::setPollInterval(std::chrono::milliseconds interval) {
    g_pollInterval = interval;
}

std::chrono::milliseconds BuyTokenController::pollInterval() {
    return g_pollInterval;
}

QCoro::Task<> BuyTokenController::onInit() {
    // Detached, so that entering the page does not wait for the package request.
    startDetached(loadPaket(), "Token package load");
    co_return;
}

void BuyTokenController::onClose() {
    // Never set back to false: answers to an order or a status query that arrive later are
    // dropped, and a watch started later ends before its first query.
    m_closed = true;
    stopPolling();
}

QString BuyTokenController::saldo() const {
    std::optional<QString> text;
    if (m_member && m_member->profile())
        text = tokenBalanceText(m_member->profile()->token);
    return text.value_or(QStringLiteral("0")) + QStringLiteral(" token");
}

QCoro::Task<> BuyTokenController::loadPaket() {
    setLoading(true);
    const auto answered = co_await whileAlive(this, getPaketToken());
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        m_paket = response.data->listPaketToken;
        QList<PaketKartu> cards;
        // The cards keep the order of m_paket, because choosePackage uses the card's index to look
        // up the package there.
        for (const PaketToken& p : *m_paket)
            cards.append({formatTokenCount(p.jumlahToken) + QStringLiteral(" token"),
                          QStringLiteral("Berlaku %1 hari").arg(p.tambahanMasaAktif.value_or(0)),
                          formatRupiah(p.harga)});
        m_paketModel.setRecords(cards);
    } else {
        showFailure(response);
    }
    setLoading(false);
}

void BuyTokenController::setCustomText(const QString& typed) {
    const qint64 tokens = topup_amount::tokensFromTyped(typed);
    setIfChanged(this, m_customTokens, tokens, &BuyTokenController::customTokensChanged);
}

std::optional<qint64> BuyTokenController::customRupiah() const {
    return topup_amount::rupiahForTokens(m_customTokens);
}

QString BuyTokenController::customHarga() const {
    // Price and error both follow customRupiah: when the price does not fit, this reads "-" and
    // customError gives the reason.
    const auto rupiah = customRupiah();
    return rupiah ? formatRupiah(rupiah) : QStringLiteral("-");
}

QString BuyTokenController::customError() const {
    return customRupiah() ? QString() : topup_amount::amountTooLargeMessage();
}

bool BuyTokenController::canChooseMethod() const {
    // Both tests are needed: the initial count of 0 is no order, and a count whose price overflows
    // has no amount to send.
    return m_customTokens >= 1 && customRupiah().has_value();
}

std::optional<QString> BuyTokenController::bankOf(const QString& bankCode) {
    // The view passes an empty string for "no bank"; it becomes nullopt so that the request
    // carries no bank code instead of an empty one.
    if (bankCode.isEmpty())
        return std::nullopt;
    return bankCode;
}

void BuyTokenController::choosePackage(int index, const QString& metode, const QString& bankCode) {
    // The index comes from the view, so it is checked against the loaded list. The package is then
    // passed by value, and a later loadPaket cannot change an order under way.
    if (!m_paket || index < 0 || index >= m_paket->size())
        return;
    if (!bankCode.isEmpty() && !kBanks.contains(bankCode))
        return;
    startDetached(submitTopup(m_paket->at(index), metode, bankOf(bankCode)), "Token purchase");
}

void BuyTokenController::chooseCustom(const QString& metode, const QString& bankCode) {
    if (!bankCode.isEmpty() && !kBanks.contains(bankCode))
        return;
    startDetached(submitCustomTopup(m_customTokens, metode, bankOf(bankCode)), "Token purchase");
}

QCoro::Task<> BuyTokenController::submitTopup(PaketToken paket, QString metode,
                                              std::optional<QString> bankCode) {
    Order order;
    order.paketTokenId = paket.id.value_or(QString());
    co_await submit(std::move(metode), std::move(bankCode), std::move(order));
}

QCoro::Task<> BuyTokenController::submitCustomTopup(qint64 tokens, QString metode,
                                                    std::optional<QString> bankCode) {
    const auto rupiah = topup_amount::rupiahForTokens(tokens);
    // A price beyond the 64-bit range would wrap: it is refused here and never sent.
    if (!rupiah) {
        showSnackbarGagal(topup_amount::amountTooLargeMessage());
        co_return;
    }
    Order order;
    order.customAmount = *rupiah;
    co_await submit(std::move(metode), std::move(bankCode), std::move(order));
}

QCoro::Task<> BuyTokenController::submit(QString metode, std::optional<QString> bankCode,
                                         Order order) {
    PostTopupArgs args;
    args.metode = metode;
    args.paketTokenId = order.paketTokenId;
    args.customAmount = order.customAmount;
    args.bankCode = bankCode;
    auto request = postTopup(std::move(args));
    const auto answered = co_await whileAlive(this, std::move(request));
    // The controller can be closed and still exist; without the m_closed test a late answer would
    // open the payment page after the member has left.
    if (!answered || m_closed)
        co_return;
    const auto& response = *answered;
    if (!response.data || !response.data->id) {
        showFailure(response);
        co_return;
    }
    // The order is stored before the watch starts, because fetchStatus ignores answers for any id
    // but the one in m_topup. A missing status counts as "PENDING"; an empty one would read as
    // failed.
    m_topup = *response.data;
    Q_EMIT topupChanged();
    setStatus(m_topup->status.value_or(QStringLiteral("PENDING")));
    const QString id = *m_topup->id;
    startDetached(Navigator::global().toNamed(QStringLiteral("/topup-detail")),
                  "Opening /topup-detail");
    startDetached(startPolling(id), "Top-up status polling");
}

QCoro::Task<> BuyTokenController::startPolling(QString id) {
    // Makes any earlier loop stale. If loop 1 is asleep when a second order starts, the counter
    // becomes 2; loop 1 wakes, finds 1 != 2 and ends, although m_isPolling is true again for loop
    // 2.
    const quint64 generation = ++m_pollGeneration;
    m_isPolling = true;
    const auto current = [&] { return !m_closed && m_isPolling && generation == m_pollGeneration; };
    while (current()) {
        // Sleeps first, as submit has just set the status from the order's own answer. The operand
        // order matters: current() reads members, so it may run only after whileAlive has shown
        // that the controller still exists.
        if (!co_await whileAlive(this, QCoro::sleepFor(g_pollInterval)) || !current())
            co_return;
        if (!co_await whileAlive(this, fetchStatus(id, true)))
            co_return;
    }
}

QCoro::Task<> BuyTokenController::fetchStatus(QString id, bool silent) {
    const auto answered = co_await whileAlive(this, getTopupStatus(id));
    if (!answered || m_closed)
        co_return;
    const auto& response = *answered;
    // An answer about an order that is no longer the shown one changes nothing.
    if (!m_topup || m_topup->id.value_or(QString()) != id)
        co_return;
    // An answer without a status leaves the last known one on screen, and the watch simply asks
    // again after the next interval.
    if (!response.data || !response.data->status) {
        if (!silent)
            showFailure(response);
        co_return;
    }
    // A "PAID" of another order must not credit this one. An answer that names no order is
    // about the one asked for: some services leave the id out of the status answer.
    if (response.data->id && *response.data->id != id) {
        qDebug() << "Top-up status answer names another order";
        if (!silent)
            showFailure(APIError(readFailureBody()), response.statusCode);
        co_return;
    }
    const QString status = *response.data->status;
    // Set before the branches, so the banner already shows the new status while paid waits for the
    // profile.
    setStatus(status);
    if (status == QLatin1String("PAID")) {
        co_await paid();
    } else if (status == QLatin1String("EXPIRED") || status == QLatin1String("FAILED")) {
        if (!silent)
            showSnackbarGagal(QStringLiteral("Pembayaran ") + status);
    }
}

QCoro::Task<> BuyTokenController::paid() {
    // When the button's query brought the "PAID", the watch may still be asleep; with the flag
    // cleared it ends on waking instead of asking again.
    stopPolling();
    showSnackbarSukses(QStringLiteral("Pembayaran berhasil! Token telah ditambahkan."));
    QPointer<MemberSession> profile = m_member;
    if (profile)
        co_await profile->reload();
    // This controller may be gone by now; the way back does not need it.
    Navigator::global().until(
        [](const QString& route) { return route == QLatin1String("/token"); });
}

void BuyTokenController::stopPolling() {
    m_isPolling = false;
}

void BuyTokenController::checkStatus() {
    if (!m_topup)
        return;
    // The id is present here, since submit stores no order without one.
    startDetached(fetchStatus(m_topup->id.value_or(QString()), false), "Top-up status check");
}

void BuyTokenController::copyVaNumber() {
    if (!m_topup || !m_topup->vaNumber)
        return;
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(*m_topup->vaNumber);
    showSnackbarSukses(QStringLiteral("Nomor VA disalin"));
}

void BuyTokenController::finish() {
    // Does not end the watch itself; that takes onClose, paid or a newer order.
    Navigator::global().back();
}

BuyTokenController::PaymentStatus BuyTokenController::paymentStatus() const {
    if (m_status == QLatin1String("PAID"))
        return PaymentStatus::Paid;
    if (m_status == QLatin1String("PENDING"))
        return PaymentStatus::Pending;
    return PaymentStatus::Failed;
}

QString BuyTokenController::statusText() const {
    switch (paymentStatus()) {
    case PaymentStatus::Paid:
        return QStringLiteral("Pembayaran Berhasil");
    case PaymentStatus::Pending:
        return QStringLiteral("Menunggu Pembayaran");
    case PaymentStatus::Failed:
        break;
    }
    // Names the raw status code: "EXPIRED" gives "Pembayaran EXPIRED".
    return QStringLiteral("Pembayaran ") + m_status;
}

QString BuyTokenController::hargaText() const {
    return formatRupiah(m_topup ? m_topup->harga : std::nullopt);
}

QString BuyTokenController::jumlahTokenText() const {
    return formatTokenCount(m_topup ? m_topup->jumlahToken : std::nullopt) +
           QStringLiteral(" token");
}

bool BuyTokenController::isQris() const {
    return m_topup && m_topup->metode.value_or(QString()) == QLatin1String("QRIS");
}

QString BuyTokenController::vaHeading() const {
    const QString bank = m_topup ? m_topup->bankCode.value_or(QString()) : QString();
    // Trimming drops the trailing space when the bank is unknown, leaving "Virtual Account".
    return QString(QStringLiteral("Virtual Account ") + bank).trimmed();
}

QString BuyTokenController::vaNumber() const {
    return m_topup && m_topup->vaNumber ? *m_topup->vaNumber : QStringLiteral("-");
}

bool BuyTokenController::qrAvailable() const {
    // The checks run left to right, so the text is dereferenced only when present; qrSource relies
    // on this before it reads the same field.
    return m_topup && m_topup->qrString && !m_topup->qrString->isEmpty() &&
           qr::canEncode(*m_topup->qrString);
}

QString BuyTokenController::qrSource() const {
    return qrAvailable() ? qr::imageSource(*m_topup->qrString) : QString();
}

void BuyTokenController::setLoading(bool on) {
    setIfChanged(this, m_isLoading, on, &BuyTokenController::isLoadingChanged);
}

void BuyTokenController::setStatus(const QString& status) {
    // The watch often brings the same status again; statusChanged is then not emitted.
    setIfChanged(this, m_status, status, &BuyTokenController::statusChanged);
}

} // namespace velmora
