#pragma once

#include "velmora_app.h"

#include "api/koleksi/model/model_koleksi.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "sql/model_buku_sql.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class SQLHelper;

namespace velmora {

class MemberSession;

// Application-wide controller of the member's collection; found by type in the registry. It
// mirrors the collection of the active library into the member's local book rows, so every
// book he holds has a row (expiry, kind, title, author, a cached cover) before he opens it.
//
// Synchronisations never overlap: a run that starts while another is writing waits for it and
// then looks the rows up afresh, so a book is never inserted twice.
class VELMORA_APP_EXPORT CollectionController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    // Not loaded while a first load runs or after it failed; the view asks it for more pages.
    Q_PROPERTY(velmora::RecordListModelBase* koleksi READ koleksiModel CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)

public:
    static inline const QString semuaKoleksi = QStringLiteral("Semua Koleksi");

    // Where rows and covers go; by default the process-wide database and the cache directory.
    struct Storage {
        SQLHelper* database = nullptr;
        std::function<QString()> coverDirectory;
    };

    explicit CollectionController(QObject* parent = nullptr);

    // For tests and the benchmark.
    void setStorage(Storage storage);

    // Reloads the first page and brings the local rows in line with it.
    QCoro::Task<> onInit() override;
    QCoro::Task<> loadCollections(std::optional<QString> tipe);
    // The next page (the view asks through the list's fetchMore when scrolled to its end).
    QCoro::Task<> loadMore();
    QCoro::Task<> synchronizeData(QList<model_koleksi::Payload> entries);

    RecordListModelBase* koleksiModel() { return &m_koleksi; }
    const RecordListModel<model_koleksi::Payload>& koleksi() const { return m_koleksi; }
    const std::optional<QList<ModelBukuSql>>& bukuLokal() const { return m_bukuLokal; }
    int page() const { return m_page; }
    QString filterTipe() const { return m_filterTipe; }
    bool isLoadingMore() const { return m_isLoadingMore; }

    // The cover file of a member's copy: "<cache directory>/<copy id>.png"; throws
    // InvalidBookIdError for an id that could name another file.
    QString coverPath(const QString& copyId) const;

Q_SIGNALS:
    void pageChanged();
    void isLoadingMoreChanged();
    void syncFinished();

private:
    QCoro::Task<> synchronizeRows(QList<model_koleksi::Payload> entries);
    QString memberId() const;
    SQLHelper& database() const;
    void setPage(int page);
    void setLoadingMore(bool on);

    QPointer<MemberSession> m_member;
    RecordListModel<model_koleksi::Payload> m_koleksi;
    std::optional<QList<ModelBukuSql>> m_bukuLokal;
    int m_page = 1;
    QString m_filterTipe = semuaKoleksi;
    bool m_isLoadingMore = false;
    bool m_syncing = false;
    Storage m_storage;
};

} // namespace velmora
