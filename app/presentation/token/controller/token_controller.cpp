/*
 * Backs the token screen: it shows the member's balance, redeems a typed voucher code and lists
 * where vouchers can be obtained. The code text and the button state move together through
 * onChanged, and redeem reads the stored text, so a new code has to be stored before it starts.
 * The source list is rebuilt whole by susunSumber from three inputs that arrive independently: the
 * member's profile, the active library's logo and the fetched sheet.
 */
#include "presentation/token/controller/token_controller.h"

#include "api/api_path.h"
#include "api/voucher-info/data/get_voucher_info_all.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "shared/widget/failure_notice.h"
#include "utils/app_info.h"
#include "utils/detached_task.h"
#include "utils/launch_url.h"
#include "utils/money_text.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QUrl>

namespace velmora {

TokenController::TokenController(QObject* parent) : Controller(parent), m_sumber(this) {
    Registry& registry = Registry::global();
    // Without a registered session m_member stays null; the balance then reads as empty and the
    // library's own entry shows a dash.
    if (registry.isRegistered<MemberSession>()) {
        m_member = &registry.find<MemberSession>();
        connect(m_member, &MemberSession::profileChanged, this, [this] {
            // Balance, library name and telephone are all read from the profile, so one profile
            // signal refreshes both the balance and the list.
            Q_EMIT saldoChanged();
            susunSumber();
        });
    }
    // The library's logo comes from the active library, once it has loaded.
    if (LibraryContext* library = libraryContext())
        connect(library, &LibraryContext::perpustakaanChanged, this, &TokenController::susunSumber);
    // Shows the library's own entry at once, before the sheet is fetched and even if that fetch
    // fails.
    susunSumber();
}

QCoro::Task<> TokenController::onInit() {
    const auto answered = co_await whileAlive(this, getVoucherInfoAll());
    // An empty result means this controller is gone, so no member may be touched after it.
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        m_voucherSources = response.data->listGetVoucher;
        susunSumber();
    } else {
        showFailure(response);
    }
}

QString TokenController::saldo() const {
    if (!m_member || !m_member->profile())
        return {};
    return tokenBalanceText(m_member->profile()->token).value_or(QString());
}

void TokenController::onChanged(const QString& text) {
    setIfChanged(this, m_voucherText, text, &TokenController::voucherTextChanged);
    // Only emptiness counts: a single space enables the button, and clearing the field disables
    // it.
    setRedeemState(text.isEmpty() ? ButtonState::Disable : ButtonState::Enable);
}

void TokenController::submit(const QString& text) {
    if (text.isEmpty())
        return;
    // Stored first because redeem takes no argument and reads m_voucherText.
    onChanged(text);
    startDetached(redeem(), "Voucher redemption");
}

void TokenController::redeemNow() {
    // Disable and Loading both stop here, so a press while the button shows Loading starts no
    // second request.
    if (m_redeemState != ButtonState::Enable)
        return;
    startDetached(redeem(), "Voucher redemption");
}

QCoro::Task<> TokenController::redeem() {
    setRedeemState(ButtonState::Loading);
    // Sent exactly as typed, blanks included.
    const QString kode = m_voucherText;
    // The account finishes the redemption and reloads the balance even when this screen is gone.
    auto request = Registry::global().find<MemberAccount>().redeemVoucher(kode);
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        // Clears the used code through onChanged, so the field is notified and the same text is
        // not left ready to send again.
        onChanged(QString());
        setRedeemState(ButtonState::Disable);
        showSnackbarSukses(QStringLiteral("Voucher berhasil digunakan!"));
        co_return;
    }
    showFailure(response);
    // The code stays in the field after a failure, so the member can correct it or retry it as it
    // is.
    setRedeemState(ButtonState::Enable);
}

// Works from its arguments alone; a missing part leaves its field unset. For example, the
// telephone " +62812 " is trimmed and encoded, so the link ends in "?phone=%2B62812"; an unencoded
// plus could be read as a space.
SumberVoucher TokenController::entriPerpustakaan(const std::optional<QString>& nama,
                                                 const std::optional<QString>& noTelepon,
                                                 const QString& logoId) {
    SumberVoucher entry;
    entry.judul = nama && !nama->isEmpty() ? *nama : QStringLiteral("-");
    // Without a telephone number there is nobody to write to: the entry links nowhere.
    if (noTelepon && !noTelepon->trimmed().isEmpty())
        entry.link = AppInfo::chatUrl() + QStringLiteral("?phone=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(noTelepon->trimmed()));
    if (!logoId.isEmpty())
        entry.ikonUrl = APIPath::publicAsset(logoId);
    return entry;
}

// Replaces all rows: the library's own entry first, then the fetched sources in their order.
// Before the sheet arrives there is one row; with three sources there are four.
void TokenController::susunSumber() {
    std::optional<QString> nama;
    std::optional<QString> telepon;
    if (m_member && m_member->profile() && m_member->profile()->perpustakaan) {
        nama = m_member->profile()->perpustakaan->nama;
        telepon = m_member->profile()->perpustakaan->noTelepon;
    }
    const LibraryContext* library = libraryContext();
    const QString logoId = library ? library->logoId() : QString();
    QList<SumberVoucher> rows{entriPerpustakaan(nama, telepon, logoId)};
    for (const GetVoucher& source : m_voucherSources.value_or(QList<GetVoucher>())) {
        SumberVoucher row;
        row.judul = source.judul.value_or(QStringLiteral("-"));
        row.link = source.link;
        // Each level of the icon can be absent, and an empty id counts as absent too, so ikonUrl
        // is set only from a real id.
        if (source.icon && source.icon->id && !source.icon->id->isEmpty())
            row.ikonUrl = APIPath::publicAsset(*source.icon->id);
        rows.append(row);
    }
    m_sumber.setRecords(rows);
}

bool TokenController::bolehDibuka(const QString& link) {
    // Strict parsing makes a malformed link an invalid URL, where Qt's default tolerant mode would
    // try to repair it.
    return isWebAddress(QUrl(link, QUrl::StrictMode));
}

void TokenController::bukaSumber(int index) {
    // The index comes from the view, and the rows may have been replaced since; an index outside
    // the list does nothing.
    if (index < 0 || index >= m_sumber.count())
        return;
    const QString link = m_sumber.at(index).link.value_or(QString());
    // Links come from the service: only web addresses are handed to the system.
    if (!bolehDibuka(link)) {
        qDebug().noquote() << "Voucher source link ignored: not a web address";
        return;
    }
    startDetached(launchUrl(link), "Opening a voucher source");
}

void TokenController::bukaPembelian() {
    startDetached(Navigator::global().toNamed(QStringLiteral("/buy-token")), "Opening /buy-token");
}

// Later changes of m_redeemState all pass through here, which keeps the property and its signal in
// step.
void TokenController::setRedeemState(ButtonState state) {
    setIfChanged(this, m_redeemState, state, &TokenController::redeemStateChanged);
}

} // namespace velmora
