#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/koleksi/model/model_koleksi.h"
#include "api/wishlist/model/model_wishlist_all.h"
#include "presentation/buku_saya/controller/shelf_cover.h"
#include "routes/controller.h"
#include "sql/model_buku_sql.h"

#include <QCoro/QCoroQmlTask>

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

class SQLHelper;

namespace velmora {

// The "Buku Saya" tab: the member's name and photo over four shelves of covers (recently read,
// books to go on with, his collection and his wishlist). `load` gathers them from three requests,
// sent together, and the local rows of the books he opened; `load(true)` is the quiet refresh
// that leaves the shelves on screen, which the book page and the readers start after a change.
//
// Loads are not serialised: each writes its shelves as its own answers come (the last answer
// wins), and the first to end clears `isLoading`. Nothing on this screen shows a message.
class VELMORA_APP_EXPORT BukuSayaController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    // Each shelf's covers; empty until loaded.
    Q_PROPERTY(QList<velmora::ShelfCover> baruDibaca READ baruDibacaCovers NOTIFY baruDibacaChanged)
    Q_PROPERTY(QList<velmora::ShelfCover> lanjutkanBaca READ lanjutkanBacaCovers NOTIFY
                   lanjutkanBacaChanged)
    Q_PROPERTY(QList<velmora::ShelfCover> lemariBuku READ lemariBukuCovers NOTIFY lemariBukuChanged)
    Q_PROPERTY(QList<velmora::ShelfCover> wishlist READ wishlistCovers NOTIFY wishlistChanged)
    // Null while no profile is known.
    Q_PROPERTY(QVariant nama READ namaVariant NOTIFY namaChanged)
    Q_PROPERTY(QVariant fotoUrl READ fotoUrlVariant NOTIFY fotoUrlChanged)
    // The photo's asset id for the shared image road; empty without one.
    Q_PROPERTY(QString fotoId READ fotoId NOTIFY fotoUrlChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    using Item = model_all_buku_perpustakaan::Payload;
    using Koleksi = model_koleksi::Payload;

    // How long a load waits for the profile, and then for the active library.
    static constexpr std::chrono::milliseconds kTunggu{10000};

    explicit BukuSayaController(QObject* parent = nullptr);

    // Starts the first load without waiting.
    QCoro::Task<> onInit() override;
    // The shell selected the tab: a quiet reload, unless the first load still shows its spinner.
    Q_INVOKABLE void tabSelected();

    // Reloads every shelf; with `diam` the shelves stay on screen meanwhile. Never shows a
    // message; a failure of the local read reaches the caller after `isLoading` is cleared.
    QCoro::Task<> load(bool diam = false);
    // The pull-to-refresh: a load that is not quiet, for QML to wait on.
    Q_INVOKABLE QCoro::QmlTask refresh();

    // Taps on a cover, by shelf position.
    Q_INVOKABLE void bukaBaruDibaca(int index);
    Q_INVOKABLE void bukaLanjutkanBaca(int index);
    Q_INVOKABLE void bukaLemariBuku(int index);
    Q_INVOKABLE void bukaWishlist(int index);

    const std::optional<QList<Item>>& baruDibaca() const { return m_baruDibaca; }
    const std::optional<QList<ModelBukuSql>>& lanjutkanBaca() const { return m_lanjutkanBaca; }
    const std::optional<QList<Koleksi>>& lemariBuku() const { return m_lemariBuku; }
    const std::optional<QList<Wishlist>>& wishlist() const { return m_wishlist; }
    const QHash<QString, QString>& sampulById() const { return m_sampulById; }
    const std::optional<QString>& nama() const { return m_nama; }
    const std::optional<QString>& fotoUrl() const { return m_fotoUrl; }
    QString fotoId() const { return m_fotoId; }
    bool isLoading() const { return m_isLoading; }

    // Tests: another database and shorter waits.
    void setDatabase(SQLHelper* database) { m_database = database; }
    void setTunggu(std::chrono::milliseconds limit) { m_tunggu = limit; }

    // The rows a member has read past their first page and not finished, in their order.
    static QList<ModelBukuSql> pilihLanjutkanBaca(const QList<ModelBukuSql>& rows);
    // Book id to cover id: the collection's covers (by copy id and by book id), then the
    // recently read items' for ids still missing.
    static QHash<QString, QString> petaSampul(const std::optional<QList<Koleksi>>& koleksi,
                                              const std::optional<QList<Item>>& baruDibaca);

Q_SIGNALS:
    void baruDibacaChanged();
    void lanjutkanBacaChanged();
    void lemariBukuChanged();
    void wishlistChanged();
    void namaChanged();
    void fotoUrlChanged();
    void isLoadingChanged();

private:
    QCoro::Task<> muatBaruDibaca(QString perpustakaanId);
    QCoro::Task<> muatLemariBuku(QString perpustakaanId);
    QCoro::Task<> muatWishlist(QString perpustakaanId);
    QCoro::Task<> muatLokal(QString memberId);
    void setLoading(bool on);
    void setProfil(const std::optional<QString>& nama, const QString& fotoId);
    void setBaruDibaca(std::optional<QList<Item>> list);
    void setLemariBuku(std::optional<QList<Koleksi>> list);
    void setWishlist(std::optional<QList<Wishlist>> list);
    void setLanjutkanBaca(std::optional<QList<ModelBukuSql>> list);

    QList<ShelfCover> baruDibacaCovers() const;
    QList<ShelfCover> lanjutkanBacaCovers() const;
    QList<ShelfCover> lemariBukuCovers() const;
    QList<ShelfCover> wishlistCovers() const;
    QVariant namaVariant() const;
    QVariant fotoUrlVariant() const;

    std::optional<QList<Item>> m_baruDibaca;
    std::optional<QList<ModelBukuSql>> m_lanjutkanBaca;
    std::optional<QList<Koleksi>> m_lemariBuku;
    std::optional<QList<Wishlist>> m_wishlist;
    QHash<QString, QString> m_sampulById;
    std::optional<QString> m_nama;
    std::optional<QString> m_fotoUrl;
    QString m_fotoId;
    bool m_isLoading = true;
    SQLHelper* m_database = nullptr;
    std::chrono::milliseconds m_tunggu = kTunggu;
};

} // namespace velmora
