#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/buku-perpustakaan/model/model_one_buku_perpustakaan.h"
#include "api/skema-sewa/model/model_skema_sewa.h"
#include "presentation/book/controller/book_facts.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "shared/reader/reader_route.h"
#include "shared/widget/widget_enums.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace velmora {

class MemberSession;

// The book detail of "/book" and its borrow-or-rent sheet: loads the library copy, whether the
// member already holds the book and the rental schemes, one after another; then borrows or rents
// and takes the member into the reader.
class VELMORA_APP_EXPORT BookController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")

    // The page: everything comes from the loaded library copy ("-" while there is none).
    Q_PROPERTY(bool loaded READ loaded NOTIFY bukuPerpustakaanChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY bukuPerpustakaanChanged)
    Q_PROPERTY(QString judul READ judul NOTIFY bukuPerpustakaanChanged)
    Q_PROPERTY(QString tahunTerbit READ tahunTerbit NOTIFY bukuPerpustakaanChanged)
    Q_PROPERTY(QString penulis READ penulis NOTIFY bukuPerpustakaanChanged)
    Q_PROPERTY(QString sinopsis READ sinopsis NOTIFY bukuPerpustakaanChanged)
    Q_PROPERTY(QString sampulId READ sampulId NOTIFY bukuPerpustakaanChanged)
    Q_PROPERTY(velmora::RecordListModelBase* facts READ factsModel CONSTANT)
    Q_PROPERTY(bool diKoleksi READ diKoleksi NOTIFY diKoleksiChanged)
    // The wishlist button's record, made from the route's catalogue item.
    Q_PROPERTY(QVariant wishlistBook READ wishlistBook CONSTANT)

    // The sheet: the choice, the schemes (not loaded = none yet) and "Kirim" are live ...
    Q_PROPERTY(QVariant opsiTerpilih READ opsiTerpilihVariant NOTIFY opsiTerpilihChanged)
    Q_PROPERTY(velmora::RecordListModelBase* skemaSewa READ skemaSewaModel CONSTANT)
    Q_PROPERTY(ButtonStates::Value submitState READ submitState NOTIFY submitStateChanged)
    Q_PROPERTY(bool optionsOpen READ optionsOpen NOTIFY optionsOpenChanged)
    // ... while the copy and the token balance are those of the moment the sheet opened.
    Q_PROPERTY(QString opsiJudul READ opsiJudul NOTIFY optionsSnapshotChanged)
    Q_PROPERTY(QString opsiPenerbit READ opsiPenerbit NOTIFY optionsSnapshotChanged)
    Q_PROPERTY(QString opsiTahun READ opsiTahun NOTIFY optionsSnapshotChanged)
    Q_PROPERTY(QString opsiSampulId READ opsiSampulId NOTIFY optionsSnapshotChanged)
    Q_PROPERTY(bool pinjamEnabled READ pinjamEnabled NOTIFY optionsSnapshotChanged)
    Q_PROPERTY(QString pinjamSideNote READ pinjamSideNote NOTIFY optionsSnapshotChanged)
    Q_PROPERTY(QString sisaToken READ sisaToken NOTIFY optionsSnapshotChanged)
    // Empty when there is no note.
    Q_PROPERTY(QString catatanPinjam READ catatanPinjam NOTIFY catatanPinjamChanged)

public:
    static inline const QString pinjam = QStringLiteral("PINJAM");

    // `item`: the catalogue item of the route; none when the route came without one.
    explicit BookController(std::optional<model_all_buku_perpustakaan::Payload> item,
                            QObject* parent = nullptr);

    // The catalogue item a route argument carries; none for anything but the typed item.
    static std::optional<model_all_buku_perpustakaan::Payload> itemFrom(const QVariant& argument);

    QCoro::Task<> onInit() override;
    QCoro::Task<> loadRentSchemes();
    QCoro::Task<> submitOption();
    QCoro::Task<> borrowBook();
    QCoro::Task<> rentBook(QString idSkemaSewa);

    // The sheet's wait before it sends; tests shorten it.
    void setSubmitDelay(std::chrono::milliseconds delay) { m_submitDelay = delay; }

    const std::optional<model_all_buku_perpustakaan::Payload>& item() const { return m_item; }
    const std::optional<model_one_buku_perpustakaan::BukuPerpustakaan>& bukuPerpustakaan() const {
        return m_bukuPerpustakaan;
    }
    const std::optional<QString>& opsiTerpilih() const { return m_opsiTerpilih; }
    const RecordListModel<SkemaSewa>& skemaSewa() const { return m_skemaSewa; }

    bool loaded() const { return m_bukuPerpustakaan.has_value(); }
    QString heading() const;
    QString judul() const;
    QString tahunTerbit() const;
    QString penulis() const;
    QString sinopsis() const;
    QString sampulId() const;
    RecordListModelBase* factsModel() { return &m_facts; }
    const RecordListModel<BookFact>& facts() const { return m_facts; }
    bool diKoleksi() const { return m_diKoleksi; }
    QVariant wishlistBook() const { return m_wishlistBook; }
    QVariant opsiTerpilihVariant() const;
    RecordListModelBase* skemaSewaModel() { return &m_skemaSewa; }
    ButtonState submitState() const { return m_submitState; }
    bool optionsOpen() const { return m_optionsOpen; }
    QString opsiJudul() const;
    QString opsiPenerbit() const;
    QString opsiTahun() const;
    QString opsiSampulId() const;
    bool pinjamEnabled() const;
    QString pinjamSideNote() const;
    QString sisaToken() const { return m_sisaToken; }
    QString catatanPinjam() const;

    // The main button without the book in the collection: opens the sheet over the page with
    // the copy as it is now (none when not loaded yet).
    Q_INVOKABLE void showOptions();
    // The sheet went away ("Tutup", Esc or a tap beside it); the choice stays.
    Q_INVOKABLE void closeOptions();
    // A tap on an option card; ignored when the card is disabled or a submission runs.
    Q_INVOKABLE void chooseOption(const QString& optionValue, bool enabled = true);
    // "Kirim".
    Q_INVOKABLE void submit();
    // "Baca Buku" and "Baca Sampel": the reader on top of the page.
    Q_INVOKABLE void readBook();
    Q_INVOKABLE void readSample();

    // The reader's route for the loaded copy's book (an empty id before it is loaded).
    ReaderRoute readerRoute(ReaderRoute::Kind kind) const;

Q_SIGNALS:
    void bukuPerpustakaanChanged();
    void diKoleksiChanged();
    void opsiTerpilihChanged();
    void submitStateChanged();
    void optionsOpenChanged();
    void optionsSnapshotChanged();
    void catatanPinjamChanged();

private:
    void afterSuccess();
    QCoro::Task<bool> checkHeld();
    template <class Response> void laporGagalKirim(const Response& response);
    QString bookId() const;
    void setSubmitState(ButtonState state);
    void setDiKoleksi();
    void setOptionsOpen(bool open);

    QPointer<MemberSession> m_member;
    std::optional<model_all_buku_perpustakaan::Payload> m_item;
    std::optional<model_one_buku_perpustakaan::BukuPerpustakaan> m_bukuPerpustakaan;
    bool m_diKoleksi = false;
    std::optional<QString> m_opsiTerpilih;
    RecordListModel<SkemaSewa> m_skemaSewa;
    ButtonState m_submitState = ButtonState::Disable;
    RecordListModel<BookFact> m_facts;
    QVariant m_wishlistBook;
    bool m_optionsOpen = false;
    std::optional<model_one_buku_perpustakaan::BukuPerpustakaan> m_opsiCopy;
    QString m_sisaToken = QStringLiteral("0");
    std::chrono::milliseconds m_submitDelay{1000};
};

} // namespace velmora
