/*
 * Drives the book page from the catalogue item its route carries. onInit() fetches the live copy,
 * the collection check and the schemes, and showOptions() then freezes that copy and the token
 * balance for the sheet. chooseOption() arms submit(), whose coroutine pauses, hands the borrowing
 * or rental to the member's account and, on success, opens the reader. Requests are awaited
 * through whileAlive, and an empty result ends the coroutine before it touches a member of a
 * destroyed page.
 */
#include "presentation/book/controller/book_controller.h"

#include "api/buku-perpustakaan/data/buku_perpustakaan_get_one.h"
#include "api/json/wire_fields.h"
#include "api/koleksi/data/check_collection.h"
#include "api/skema-sewa/data/skema_sewa_get_all.h"
#include "api/wishlist/model/model_wishlist_all.h"
#include "presentation/book/controller/keterangan_pinjam.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/token_text.h"
#include "utils/while_alive.h"

#include <QCoro/QCoroTimer>

namespace velmora {

namespace {

const QString kRead = QStringLiteral("/read");

// Only a missing text becomes "-"; one that is present but empty stays empty.
QString orDash(const std::optional<QString>& text) {
    return text ? *text : QStringLiteral("-");
}

} // namespace

BookController::BookController(std::optional<model_all_buku_perpustakaan::Payload> item,
                               QObject* parent)
    : Controller(parent), m_item(std::move(item)) {
    Registry& registry = Registry::global();
    // Without a registered session the pointer stays null, and showOptions() then works with an
    // empty token text.
    if (registry.isRegistered<MemberSession>())
        m_member = &registry.find<MemberSession>();

    // The wishlist button takes the item as the wishlist reads a catalogue item.
    const wire::Json itemJson = m_item ? wire::write(*m_item) : wire::Json(wire::Json::object());
    // The item is converted by writing it to JSON and reading it back as the other type. A missing
    // or unreadable item yields a default record, so the property holds the same type either way.
    m_wishlistBook =
        QVariant::fromValue(wire::tryRead<model_wishlist_all::BukuPerpustakaan>(itemJson).value_or(
            model_wishlist_all::BukuPerpustakaan{}));

    // The account checks the book again after a borrowing or rental: so the page offers "Baca
    // Buku" when the member comes back from the reader.
    if (registry.isRegistered<MemberAccount>())
        connect(&registry.find<MemberAccount>(), &MemberAccount::holdingChecked, this,
                [this](const QString& idBuku, bool held) {
                    // Only a positive check of this very book counts; a negative one does not take
                    // the mark back.
                    if (held && idBuku == bookId())
                        setDiKoleksi();
                });

    // The note's rental hint follows the schemes as they arrive.
    connect(&m_skemaSewa, &RecordListModelBase::loadedChanged, this,
            &BookController::catatanPinjamChanged);
    connect(&m_skemaSewa, &RecordListModelBase::countChanged, this,
            &BookController::catatanPinjamChanged);
}

std::optional<model_all_buku_perpustakaan::Payload>
BookController::itemFrom(const QVariant& argument) {
    using model_all_buku_perpustakaan::Payload;
    // The type is compared exactly because value() would return a default-built item for a foreign
    // type, which could not be told from a real one.
    if (argument.metaType() != QMetaType::fromType<Payload>())
        return std::nullopt;
    return argument.value<Payload>();
}

QString BookController::bookId() const {
    // This is the id of the book itself, used for the collection check, the schemes and rentals.
    // The catalogue item has its own id, which loads and borrows the copy. A gap anywhere in the
    // chain gives an empty text.
    return m_item && m_item->buku ? m_item->buku->id.value_or(QString()) : QString();
}

QCoro::Task<> BookController::onInit() {
    const QString idBukuPerpustakaan = m_item ? m_item->id.value_or(QString()) : QString();
    const QString idBuku = bookId();
    if (idBukuPerpustakaan.isEmpty() || idBuku.isEmpty()) {
        // Every screen hands over a complete item; without one there is nothing to ask for.
        qDebug() << "Book detail opened without a complete catalogue item";
        showSnackbarGagal(QStringLiteral("Terjadi kesalahan"));
        m_skemaSewa.setRecords({});
        co_return;
    }

    // One after another; the copy's answer is used only once the collection check is in.
    const auto copyAnswer = co_await whileAlive(this, getOneBukuPerpustakaan(idBukuPerpustakaan));
    // Empty here means the page is gone. A request that failed still gives an answer, only one
    // without data, and is handled further down.
    if (!copyAnswer)
        co_return;
    const auto& copy = *copyAnswer;
    const auto held = co_await whileAlive(this, checkHeld());
    if (!held)
        co_return;
    // Settled before the copy is published, so the page does not offer borrowing for a held book
    // the moment it counts as loaded. It also stands when the copy itself failed to load.
    if (*held)
        setDiKoleksi();
    if (!copy.data) {
        showSnackbarGagal(QStringLiteral("Terjadi kesalahan"));
    } else {
        // Copy and facts are both in place before the signal, since bindings read them again as
        // soon as it fires.
        m_bukuPerpustakaan = *copy.data;
        m_facts.setRecords(bookFacts(m_bukuPerpustakaan->buku));
        Q_EMIT bukuPerpustakaanChanged();
    }
    // Runs even after the copy failed, as the schemes depend only on the route item's book id.
    co_await loadRentSchemes();
}

QCoro::Task<bool> BookController::checkHeld() {
    const QString idBuku = bookId();
    const auto response = co_await checkCollection(idBuku);
    // Presence of data is the whole test, so a failed request reads as not held.
    co_return response.data.has_value();
}

QCoro::Task<> BookController::loadRentSchemes() {
    const QString idBuku = bookId();
    const auto answered = co_await whileAlive(this, getAllSkemaSewa(idBuku));
    if (!answered)
        co_return;
    const auto& response = *answered;
    // A failed request leaves an empty list, the same outcome as a book without schemes.
    m_skemaSewa.setRecords(response.data ? response.data->listSkemaSewa : QList<SkemaSewa>{});
}

QCoro::Task<> BookController::submitOption() {
    QPointer<BookController> self(this);
    // Set before the first wait: while Loading, submit() starts nothing and chooseOption() leaves
    // the choice alone.
    setSubmitState(ButtonState::Loading);
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(m_submitDelay);
    // This wait is not tied to the page's lifetime, unlike those through whileAlive, so the
    // pointer is tested right after it.
    co_await wait;
    if (!self)
        co_return;
    const std::optional<QString> choice = m_opsiTerpilih;
    // An unset choice never equals the constant and fails the next test too, so nothing is sent.
    // "PINJAM" borrows; other non-empty text, say "7", is taken as a scheme id and becomes
    // rentBook("7").
    if (choice == pinjam)
        co_await borrowBook();
    else if (choice && !choice->isEmpty())
        co_await rentBook(*choice);
    // Enabled again after success and failure alike, so a refused request can be repeated with the
    // same choice.
    if (self)
        setSubmitState(ButtonState::Enable);
}

QCoro::Task<> BookController::borrowBook() {
    const QString idBukuPerpustakaan = m_item ? m_item->id.value_or(QString()) : QString();
    // The account finishes it and refreshes what the member holds, even when this page is gone.
    // Named, not built inside the co_await: GCC 12 destroys such temporaries twice.
    auto borrowing = Registry::global().find<MemberAccount>().borrow(idBukuPerpustakaan, bookId());
    const auto answered = co_await whileAlive(this, std::move(borrowing));
    // With the page gone there is no message and no reader to open; the account carries on by
    // itself.
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        laporGagalKirim(response);
        co_return;
    }
    afterSuccess();
}

// The id is taken by value so that the coroutine owns it, then moved on to the account. The task
// is a named local for the reason given in borrowBook().
QCoro::Task<> BookController::rentBook(QString idSkemaSewa) {
    auto rental = Registry::global().find<MemberAccount>().rent(bookId(), std::move(idSkemaSewa));
    const auto answered = co_await whileAlive(this, std::move(rental));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        laporGagalKirim(response);
        co_return;
    }
    afterSuccess();
}

// A template so that the borrowing and the rental answer can share it, whatever their types.
template <class Response> void BookController::laporGagalKirim(const Response& response) {
    // A request that got no answer carries no message of the service.
    if (response.isConnectionError())
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
    else
        showSnackbarGagal(response.message());
}

void BookController::afterSuccess() {
    showSnackbarSukses(QStringLiteral("Buku berhasil ditambahkan ke Koleksi!"));

    // The reader takes the place of the top-most route: the sheet when it is open (the page
    // stays beneath the reader), the page itself when the sheet was closed already.
    Navigator& navigator = Navigator::global();
    // With a reader already on top, no second one is opened.
    if (navigator.currentRoute() != kRead) {
        const QVariant route = QVariant::fromValue(readerRoute(ReaderRoute::Kind::Read));
        if (m_optionsOpen) {
            // The flag drops before navigating, so the sheet is already marked closed when the
            // member returns to the page.
            setOptionsOpen(false);
            startDetached(navigator.toNamed(kRead, route), "Reader");
        } else {
            navigator.offNamed(kRead, route);
        }
    }
}

ReaderRoute BookController::readerRoute(ReaderRoute::Kind kind) const {
    ReaderRoute route;
    // The id comes from the loaded copy, not from the route's item as in bookId().
    if (m_bukuPerpustakaan && m_bukuPerpustakaan->buku)
        route.bookId = m_bukuPerpustakaan->buku->id.value_or(QString());
    route.kind = kind;
    return route;
}

void BookController::showOptions() {
    // A copy, not a reference: the sheet keeps showing these values even if the page's copy
    // changes while it is open.
    m_opsiCopy = m_bukuPerpustakaan;
    const QString token = m_member && m_member->profile()
                              ? m_member->profile()->token.value_or(QString())
                              : QString();
    m_sisaToken = teksSaldoToken(token);
    // Both signals precede the opening so that the sheet first appears with fresh values. The note
    // has its own signal because it also depends on the schemes, which may arrive later.
    Q_EMIT optionsSnapshotChanged();
    Q_EMIT catatanPinjamChanged();
    setOptionsOpen(true);
}

void BookController::closeOptions() {
    setOptionsOpen(false);
}

void BookController::chooseOption(const QString& optionValue, bool enabled) {
    if (!enabled || m_submitState == ButtonState::Loading)
        return;
    setIfChanged(this, m_opsiTerpilih, optionValue, &BookController::opsiTerpilihChanged);
    // Runs even when the same card is tapped again. The state starts as Disable, so the first
    // accepted tap is what makes sending possible.
    setSubmitState(ButtonState::Enable);
}

void BookController::submit() {
    // Refuses both before a first choice and during a running submission, so a double tap sends
    // once.
    if (m_submitState != ButtonState::Enable)
        return;
    startDetached(submitOption(), "Borrow or rent");
}

void BookController::readBook() {
    startDetached(Navigator::global().toNamed(
                      kRead, QVariant::fromValue(readerRoute(ReaderRoute::Kind::Read))),
                  "Reader");
}

void BookController::readSample() {
    startDetached(Navigator::global().toNamed(
                      kRead, QVariant::fromValue(readerRoute(ReaderRoute::Kind::Sample))),
                  "Sample reader");
}

QString BookController::heading() const {
    if (!m_bukuPerpustakaan || !m_bukuPerpustakaan->buku || !m_bukuPerpustakaan->buku->kategori)
        return {};
    // Unlike the fields below, a missing category gives an empty text instead of "-"; a name such
    // as "Fiksi" becomes "FIKSI".
    return m_bukuPerpustakaan->buku->kategori->nama.value_or(QString()).toUpper();
}

QString BookController::judul() const {
    return orDash(m_bukuPerpustakaan && m_bukuPerpustakaan->buku ? m_bukuPerpustakaan->buku->judul
                                                                 : std::nullopt);
}

QString BookController::tahunTerbit() const {
    return orDash(m_bukuPerpustakaan && m_bukuPerpustakaan->buku
                      ? m_bukuPerpustakaan->buku->tahunTerbit
                      : std::nullopt);
}

QString BookController::penulis() const {
    return orDash(m_bukuPerpustakaan && m_bukuPerpustakaan->buku ? m_bukuPerpustakaan->buku->penulis
                                                                 : std::nullopt);
}

QString BookController::sinopsis() const {
    return orDash(m_bukuPerpustakaan && m_bukuPerpustakaan->buku
                      ? m_bukuPerpustakaan->buku->sinopsis
                      : std::nullopt);
}

QString BookController::sampulId() const {
    return m_bukuPerpustakaan && m_bukuPerpustakaan->buku
               ? m_bukuPerpustakaan->buku->assetSampulId.value_or(QString())
               : QString();
}

QVariant BookController::opsiTerpilihVariant() const {
    // No choice becomes an invalid variant, which QML sees as undefined, distinct from an empty
    // text.
    return m_opsiTerpilih ? QVariant(*m_opsiTerpilih) : QVariant();
}

QString BookController::opsiJudul() const {
    return orDash(m_opsiCopy && m_opsiCopy->buku ? m_opsiCopy->buku->judul : std::nullopt);
}

QString BookController::opsiPenerbit() const {
    return orDash(m_opsiCopy && m_opsiCopy->buku && m_opsiCopy->buku->penerbit
                      ? m_opsiCopy->buku->penerbit->nama
                      : std::nullopt);
}

QString BookController::opsiTahun() const {
    return orDash(m_opsiCopy && m_opsiCopy->buku ? m_opsiCopy->buku->tahunTerbit : std::nullopt);
}

QString BookController::opsiSampulId() const {
    return m_opsiCopy && m_opsiCopy->buku ? m_opsiCopy->buku->assetSampulId.value_or(QString())
                                          : QString();
}

bool BookController::pinjamEnabled() const {
    // No snapshot or no count is treated as zero copies ready, which disables borrowing.
    return m_opsiCopy && m_opsiCopy->jumlahSiapPinjam.value_or(0) > 0;
}

QString BookController::pinjamSideNote() const {
    if (!pinjamEnabled())
        return {};
    // The check above has proved that both the snapshot and its count exist, so they can be
    // dereferenced; a count of 3 gives "Tersedia: 3".
    return QStringLiteral("Tersedia: ") + QString::number(*m_opsiCopy->jumlahSiapPinjam);
}

QString BookController::catatanPinjam() const {
    const bool adaSkema = m_skemaSewa.loaded() && m_skemaSewa.count() > 0;
    std::optional<QDateTime> kembali;
    // A missing or invalid return date leaves this unset, so the note is composed without a date.
    if (m_opsiCopy && m_opsiCopy->pinjamTersediaLagi && m_opsiCopy->pinjamTersediaLagi->isValid())
        kembali = m_opsiCopy->pinjamTersediaLagi->toQDateTime();
    // Counts come from the sheet's snapshot while the schemes are live, so the note can change
    // under an open sheet.
    return keteranganPinjam(adaSkema, m_opsiCopy ? m_opsiCopy->jumlahSiapPinjam.value_or(0) : 0,
                            m_opsiCopy ? m_opsiCopy->jumlahSoftCopy.value_or(0) : 0, kembali)
        .value_or(QString());
}

void BookController::setSubmitState(ButtonState state) {
    setIfChanged(this, m_submitState, state, &BookController::submitStateChanged);
}

void BookController::setDiKoleksi() {
    // The mark only ever goes from false to true, and its signal fires once even when onInit() and
    // the account both report the book.
    if (m_diKoleksi)
        return;
    m_diKoleksi = true;
    Q_EMIT diKoleksiChanged();
}

void BookController::setOptionsOpen(bool open) {
    setIfChanged(this, m_optionsOpen, open, &BookController::optionsOpenChanged);
}

} // namespace velmora
