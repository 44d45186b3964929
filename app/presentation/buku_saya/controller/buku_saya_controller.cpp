/*
 * Fills four book shelves for a member: three from network requests, one from the local reading
 * database. load waits a limited time for the profile and the library, sends the three requests
 * together, builds a cover map from two of the shelves, and reads the local rows last because
 * their covers need that map. The setters replace a shelf and signal it. The Covers methods give
 * one row per entry in shelf order, so the buka methods can take a row's index. An absent list
 * means not loaded or failed, an empty one loaded without books.
 */
#include "presentation/buku_saya/controller/buku_saya_controller.h"

#include "api/api_path.h"
#include "api/buku-perpustakaan/data/get_baru_dibaca.h"
#include "api/json/wire_fields.h"
#include "api/koleksi/data/get_koleksi.h"
#include "api/wishlist/data/wishlist_get_all.h"
#include "routes/navigator.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "shared/paging/open_book.h"
#include "shared/reader/reader_route.h"
#include "sql/buku_sqlite.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QCoro/QCoroTimer>

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace velmora {

namespace {

// Waits until `filled` holds for `source`, looking again at each `changed`, for at most `limit`.
// False when the time ran out or the source went away first.
template <class Source, class Signal>
QCoro::Task<bool> tungguTerisi(QPointer<Source> source, Signal changed,
                               std::function<bool(const Source&)> filled,
                               std::chrono::milliseconds limit) {
    if (!source)
        co_return false;
    if (filled(*source))
        co_return true;
    // One timer serves both ends of the wait: it runs for the full limit, and a restart with 0
    // ends the wait on the next turn of the event loop.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(limit);
    QObject watch; // ends both connections with the wait
    // The lambdas capture locals of this coroutine by reference. watch is declared after timer and
    // so destroyed before it, which cuts the connections while the timer still exists. A change
    // that does not fill the source leaves the limit running.
    QObject::connect(source.data(), changed, &watch, [&] {
        if (source && filled(*source))
            timer.start(0);
    });
    QObject::connect(source.data(), &QObject::destroyed, &watch, [&] { timer.start(0); });
    co_await timer;
    // Asked again, because the source may have gone or been emptied between the signal and this
    // turn.
    co_return source&& filled(*source);
}

// Makes absent and empty text the same, so callers need a single isEmpty() test.
QString nonEmpty(const std::optional<QString>& text) {
    return text.value_or(QString());
}

ShelfCover cover(const QString& coverId, const QString& localPath, const QString& judul,
                 bool tappable) {
    return {coverId,
            // A cover file that is gone goes straight to the network cover.
            localPath.isEmpty() || !QFileInfo::exists(localPath)
                ? QString()
                : QUrl::fromLocalFile(localPath).toString(),
            judul, tappable};
}

void bukaPembaca(const QString& bookId) {
    const ReaderRoute route{.bookId = bookId};
    startDetached(Navigator::global().toNamed(QStringLiteral("/read"), QVariant::fromValue(route)),
                  "Opening the reader");
}

} // namespace

BukuSayaController::BukuSayaController(QObject* parent) : Controller(parent) {}

QCoro::Task<> BukuSayaController::onInit() {
    co_await Controller::onInit();
    // Detached, so that onInit returns without sitting through the waits and requests of the load.
    startDetached(load(), "Shelves load");
}

void BukuSayaController::tabSelected() {
    // While the flag is set, a full load is already fetching these shelves and another would
    // repeat its requests.
    if (m_isLoading)
        return;
    startDetached(load(true), "Shelves quiet reload");
}

QCoro::Task<> BukuSayaController::load(bool diam) {
    // The controller can be destroyed during a co_await, so self is checked after a wait before
    // members are used again.
    QPointer<BukuSayaController> self(this);
    if (!diam)
        setLoading(true);
    // Cleared however the load ends, a thrown failure included.
    struct Selesai {
        // A guarded pointer, because this destructor may run after the controller has gone.
        QPointer<BukuSayaController> controller;
        ~Selesai() {
            if (controller)
                controller->setLoading(false);
        }
    } selesai{self};

    QPointer<MemberSession> profil = memberSession();
    // Spelled out as std::function because the template deduces Source from this argument too, and
    // a bare lambda would fail that deduction.
    std::function<bool(const MemberSession&)> adaProfil = [](const MemberSession& p) {
        return p.profile().has_value();
    };
    // The result is ignored on purpose: after a timeout the load goes on and handles the missing
    // profile below. The waits run one after the other, so together they can take up to twice
    // m_tunggu.
    co_await tungguTerisi(profil, &MemberSession::profileChanged, adaProfil, m_tunggu);
    if (!self)
        co_return;
    QPointer<LibraryContext> library = libraryContext();
    std::function<bool(const LibraryContext&)> adaPerpustakaan = [](const LibraryContext& l) {
        return l.hasPerpustakaan();
    };
    co_await tungguTerisi(library, &LibraryContext::perpustakaanChanged, adaPerpustakaan, m_tunggu);
    if (!self)
        co_return;

    std::optional<AuthProfile> profile = profil ? profil->profile() : std::nullopt;
    if (profile)
        setProfil(profile->nama, nonEmpty(profile->assetFotoProfilId));
    const QString memberId = profile ? nonEmpty(profile->id) : QString();
    const QString perpustakaanId =
        library && library->perpustakaan() ? nonEmpty(library->perpustakaan()->id) : QString();
    // Without a profile the earlier name and photo are dropped, so they do not outlast it.
    if (!profile) {
        m_nama.reset();
        m_fotoUrl.reset();
        m_fotoId.clear();
        Q_EMIT namaChanged();
        Q_EMIT fotoUrlChanged();
    }

    // The library id is needed for the three requests and the member id for the local rows. A
    // profile without an id also ends here, after its name and photo were set.
    if (memberId.isEmpty() || perpustakaanId.isEmpty()) {
        // Nothing to ask: shelves never loaded show as empty, the others keep their books.
        if (!m_baruDibaca)
            setBaruDibaca(QList<Item>{});
        if (!m_lanjutkanBaca)
            setLanjutkanBaca(QList<ModelBukuSql>{});
        if (!m_lemariBuku)
            setLemariBuku(QList<Koleksi>{});
        if (!m_wishlist)
            setWishlist(QList<Wishlist>{});
        co_return;
    }

    // Sent together; each fills its shelf as it answers.
    QCoro::Task<> baru = muatBaruDibaca(perpustakaanId);
    QCoro::Task<> lemari = muatLemariBuku(perpustakaanId);
    QCoro::Task<> wish = muatWishlist(perpustakaanId);
    // QCoro tasks start when they are called, so all three are already running. Awaiting them in
    // turn only joins them, and the whole wait is about as long as the slowest request.
    co_await std::move(baru);
    co_await std::move(lemari);
    co_await std::move(wish);
    if (!self)
        co_return;
    // Must follow the joins, which fill both lists, and precede muatLokal: its signal makes views
    // read lanjutkanBacaCovers, which looks covers up in this map.
    m_sampulById = petaSampul(m_lemariBuku, m_baruDibaca);
    co_await muatLokal(memberId);
}

QCoro::QmlTask BukuSayaController::refresh() {
    return load(false);
}

// The id is taken by value, because the coroutine still needs it after the caller's argument may
// be gone. The other loaders do the same.
QCoro::Task<> BukuSayaController::muatBaruDibaca(QString perpustakaanId) {
    const auto answered = co_await whileAlive(this, getBaruDibaca(perpustakaanId));
    if (!answered)
        co_return;
    const auto& response = *answered;
    // A failed answer sets the shelf to absent, even if it held books before.
    if (response.data)
        setBaruDibaca(response.data->listData);
    else
        setBaruDibaca(std::nullopt);
}

QCoro::Task<> BukuSayaController::muatLemariBuku(QString perpustakaanId) {
    const auto answered = co_await whileAlive(this, getCollections(perpustakaanId));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data)
        setLemariBuku(response.data->payload);
    else
        setLemariBuku(std::nullopt);
}

QCoro::Task<> BukuSayaController::muatWishlist(QString perpustakaanId) {
    const auto answered = co_await whileAlive(this, getAllWishlist(perpustakaanId));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        setWishlist(std::nullopt);
        co_return;
    }
    QList<Wishlist> visible;
    for (const Wishlist& entry : response.data->listWishlist) {
        // An entry whose visibility is not given counts as hidden. Indexes passed to bukaWishlist
        // refer to this filtered list.
        if (entry.bukuPerpustakaan && entry.bukuPerpustakaan->isVisible.value_or(false))
            visible.append(entry);
    }
    setWishlist(std::move(visible));
}

QCoro::Task<> BukuSayaController::muatLokal(QString memberId) {
    auto request = getBukuSQLite(memberId, m_database ? *m_database : sqlHelper());
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered)
        co_return;
    const QList<ModelBukuSql>& rows = *answered;
    setLanjutkanBaca(pilihLanjutkanBaca(rows));
}

QList<ModelBukuSql> BukuSayaController::pilihLanjutkanBaca(const QList<ModelBukuSql>& rows) {
    QList<ModelBukuSql> out;
    for (const ModelBukuSql& row : rows) {
        // Keeps books that are begun but not finished. Of 200 pages, a last page of 1 or 200 is
        // left out, while 2 and 199 are kept. A row with a total of 0 never passes.
        if (row.lastPageSeen > 1 && row.lastPageSeen < row.totalPages)
            out.append(row);
    }
    return out;
}

// Maps book ids to cover ids, with the collection taking precedence over the recently read books.
// If the collection gives A the cover c1 and the recent list gives A c9 and B c2, the result is A
// with c1 and B with c2. Within the collection a later entry replaces an earlier one, as insert
// overwrites.
QHash<QString, QString>
BukuSayaController::petaSampul(const std::optional<QList<Koleksi>>& koleksi,
                               const std::optional<QList<Item>>& baruDibaca) {
    QHash<QString, QString> peta;
    if (koleksi) {
        for (const Koleksi& entry : *koleksi) {
            const QString sampul =
                entry.bukuAnggota ? nonEmpty(entry.bukuAnggota->assetSampulId) : QString();
            if (sampul.isEmpty())
                continue;
            // bukuAnggota is certain to exist here, since sampul is empty without it. The cover is
            // stored under the copy's id and under bukuId, so a local row finds it by either.
            if (const QString id = nonEmpty(entry.bukuAnggota->id); !id.isEmpty())
                peta.insert(id, sampul);
            if (const QString id = nonEmpty(entry.bukuId); !id.isEmpty())
                peta.insert(id, sampul);
        }
    }
    if (baruDibaca) {
        for (const Item& item : *baruDibaca) {
            if (!item.buku)
                continue;
            const QString id = nonEmpty(item.buku->id);
            const QString sampul = nonEmpty(item.buku->assetSampulId);
            if (!id.isEmpty() && !sampul.isEmpty() && !peta.contains(id))
                peta.insert(id, sampul);
        }
    }
    return peta;
}

void BukuSayaController::bukaBaruDibaca(int index) {
    // The index comes from outside and the shelf may have been replaced by a shorter one since, so
    // it is checked against the current list.
    if (m_baruDibaca && index >= 0 && index < m_baruDibaca->size())
        openBookPage(m_baruDibaca->at(index));
}

void BukuSayaController::bukaLanjutkanBaca(int index) {
    if (!m_lanjutkanBaca || index < 0 || index >= m_lanjutkanBaca->size())
        return;
    const QString id = m_lanjutkanBaca->at(index).idBuku;
    // Rows without an id do nothing, which matches the tappable flag that lanjutkanBacaCovers
    // gives them.
    if (!id.isEmpty())
        bukaPembaca(id);
}

void BukuSayaController::bukaLemariBuku(int index) {
    if (!m_lemariBuku || index < 0 || index >= m_lemariBuku->size())
        return;
    // Opens by the entry's own bukuId, not the id inside bukuAnggota; lemariBukuCovers tests the
    // same field for tappable.
    const QString id = nonEmpty(m_lemariBuku->at(index).bukuId);
    if (!id.isEmpty())
        bukaPembaca(id);
}

void BukuSayaController::bukaWishlist(int index) {
    if (!m_wishlist || index < 0 || index >= m_wishlist->size())
        return;
    const Wishlist& entry = m_wishlist->at(index);
    if (!entry.bukuPerpustakaan)
        return;
    // The book page takes the catalogue item that the copy's own JSON reads as.
    openBookPage(wire::tryRead<Item>(wire::write(*entry.bukuPerpustakaan)).value_or(Item{}));
}

void BukuSayaController::setLoading(bool on) {
    setIfChanged(this, m_isLoading, on, &BukuSayaController::isLoadingChanged);
}

void BukuSayaController::setProfil(const std::optional<QString>& nama, const QString& fotoId) {
    const std::optional<QString> url =
        fotoId.isEmpty() ? std::nullopt : std::optional(APIPath::publicAsset(fotoId));
    // A profile without a name, or with an empty one, reads "Literatur -".
    const std::optional<QString> shown = nama && !nama->isEmpty() ? nama : std::nullopt;
    setIfChanged(this, m_nama, shown, &BukuSayaController::namaChanged);
    // The id and its address change together under one signal, and a quiet reload with the same
    // photo emits nothing.
    if (m_fotoId != fotoId || m_fotoUrl != url) {
        m_fotoId = fotoId;
        m_fotoUrl = url;
        Q_EMIT fotoUrlChanged();
    }
}

// Emits without comparing, like the other list setters, so a reload makes views read the shelf
// again even when its books are the same.
void BukuSayaController::setBaruDibaca(std::optional<QList<Item>> list) {
    m_baruDibaca = std::move(list);
    Q_EMIT baruDibacaChanged();
}

void BukuSayaController::setLemariBuku(std::optional<QList<Koleksi>> list) {
    m_lemariBuku = std::move(list);
    Q_EMIT lemariBukuChanged();
}

void BukuSayaController::setWishlist(std::optional<QList<Wishlist>> list) {
    m_wishlist = std::move(list);
    Q_EMIT wishlistChanged();
}

void BukuSayaController::setLanjutkanBaca(std::optional<QList<ModelBukuSql>> list) {
    m_lanjutkanBaca = std::move(list);
    Q_EMIT lanjutkanBacaChanged();
}

QList<ShelfCover> BukuSayaController::baruDibacaCovers() const {
    QList<ShelfCover> out;
    if (!m_baruDibaca)
        return out;
    // An item without a book still gets a row with empty texts; skipping it would shift the later
    // indexes used by bukaBaruDibaca.
    for (const Item& item : *m_baruDibaca)
        out.append(cover(item.buku ? nonEmpty(item.buku->assetSampulId) : QString(), {},
                         item.buku ? nonEmpty(item.buku->judul) : QString(), true));
    return out;
}

QList<ShelfCover> BukuSayaController::lanjutkanBacaCovers() const {
    QList<ShelfCover> out;
    if (!m_lanjutkanBaca)
        return out;
    // The lookup gives an empty cover id for a book missing from the map, and the row then has
    // only its local file, if that exists.
    for (const ModelBukuSql& row : *m_lanjutkanBaca)
        out.append(cover(m_sampulById.value(row.idBuku), nonEmpty(row.assetSampulPath), row.judul,
                         !row.idBuku.isEmpty()));
    return out;
}

QList<ShelfCover> BukuSayaController::lemariBukuCovers() const {
    QList<ShelfCover> out;
    if (!m_lemariBuku)
        return out;
    for (const Koleksi& entry : *m_lemariBuku)
        out.append(cover(entry.bukuAnggota ? nonEmpty(entry.bukuAnggota->assetSampulId) : QString(),
                         {}, entry.bukuAnggota ? nonEmpty(entry.bukuAnggota->judul) : QString(),
                         !nonEmpty(entry.bukuId).isEmpty()));
    return out;
}

QList<ShelfCover> BukuSayaController::wishlistCovers() const {
    QList<ShelfCover> out;
    if (!m_wishlist)
        return out;
    for (const Wishlist& entry : *m_wishlist) {
        // The conditional yields a temporary optional, and the const reference keeps it alive to
        // the end of the loop body.
        const auto& buku = entry.bukuPerpustakaan ? entry.bukuPerpustakaan->buku : std::nullopt;
        out.append(cover(buku ? nonEmpty(buku->assetSampulId) : QString(), {},
                         buku ? nonEmpty(buku->judul) : QString(), true));
    }
    return out;
}

// An invalid QVariant reaches QML as undefined, which lets a page tell a missing name from a text.
QVariant BukuSayaController::namaVariant() const {
    return m_nama ? QVariant(*m_nama) : QVariant();
}

QVariant BukuSayaController::fotoUrlVariant() const {
    return m_fotoUrl ? QVariant(*m_fotoUrl) : QVariant();
}

} // namespace velmora
