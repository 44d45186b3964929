#include "presentation/read/controller/read_controller.h"

#include "api/buku/data/buku_get_one.h"
#include "sql/buku_sqlite.h"
#include "storage/book_file_service.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

constexpr qint64 newRowLifetimeSeconds = 604800; // 7 days

ReaderBook fromRecord(const ModelBuku& record) {
    ReaderBook book;
    book.id = record.id.value_or(QString());
    book.assetBukuId = record.assetBukuId.value_or(QString());
    book.judul = record.judul.value_or(QString());
    book.penulis = record.penulis.value_or(QString());
    if (record.penerbit && record.penerbit->nama && !record.penerbit->nama->trimmed().isEmpty())
        book.penerbit = *record.penerbit->nama;
    else
        book.penerbit = record.namaPenerbitReal.value_or(QString());
    book.tahunTerbit = record.tahunTerbit.value_or(QString());
    book.jumlahHalaman = record.jumlahHalaman;
    if (record.bahasa)
        book.bahasa = record.bahasa->bahasaResmi.value_or(QString());
    book.isbn = record.isbn.value_or(QString());
    return book;
}

} // namespace

ReadController::ReadController(QVariant arguments, ReaderServices services, QObject* parent)
    : ReaderControllerBase(std::move(services), parent), m_arguments(std::move(arguments)) {}

QCoro::Task<> ReadController::getBuku() {
    QPointer<ReadController> self(this);
    const QString member = memberId();
    const QVariantMap arguments = m_arguments.toMap();
    setSample(arguments.value(QStringLiteral("type")).toString() == QLatin1String("sample"));
    const QString askedId = arguments.value(QStringLiteral("asset")).toString();

    const APIResponse<ModelBuku> response = co_await getOneBuku(askedId);
    if (!self)
        co_return;
    if (!response.data) {
        if (!isSample() && response.isConnectionError()) {
            co_await offlineFallback(askedId);
        } else if (m_services.showFailure) {
            m_services.showFailure(QStringLiteral("Terjadi kesalahan"));
        }
        co_return;
    }

    setBook(fromRecord(*response.data));
    const QString id = bookId();
    const QString path = co_await resolveStorePath(id);
    if (!self)
        co_return;
    if (!isSample()) {
        const std::optional<ModelBukuSql> row =
            co_await getOneBukuSQLite(id, member, *m_services.db);
        if (!self)
            co_return;
        if (!row) {
            ModelBukuSql fresh;
            fresh.idBuku = id;
            fresh.idUser = member;
            fresh.lastPageSeen = 1;
            fresh.totalPages = response.data->jumlahHalaman.value_or(1);
            fresh.expired = wire::WireDateTime::fromQDateTime(
                QDateTime::currentDateTime().addSecs(newRowLifetimeSeconds));
            fresh.status = QStringLiteral("Belum Dibaca");
            // The cover's place beside the stored copies (nothing is written there).
            fresh.assetSampulPath = path.isEmpty() ? QString() : QFileInfo(path).dir().filePath(id);
            fresh.assetBukuPath = path;
            fresh.judul = response.data->judul.value_or(QStringLiteral("-"));
            fresh.penulis = response.data->penulis.value_or(QStringLiteral("-"));
            fresh.tipe = QString();
            co_await insertBukuSQLite(fresh, *m_services.db);
        } else {
            QVariantMap values;
            values.insert(QStringLiteral("asset_buku_path"), path);
            co_await updateBukuSQLite(id, member, values, *m_services.db);
        }
        if (!self)
            co_return;
    }
    const int last = co_await getLastPageSeen(id);
    if (!self)
        co_return;
    setLastPageSeen(last);
    if (m_services.refreshCollection)
        co_await m_services.refreshCollection();
}

QCoro::Task<QByteArray> ReadController::openBytes(std::function<void(double)> progress) {
    const ReaderBook record = *book();
    if (isSample())
        co_return co_await m_services.books->openSample(record.id, progress);
    co_return co_await m_services.books->openOnline(record.assetBukuId, record.id, progress);
}

} // namespace velmora
