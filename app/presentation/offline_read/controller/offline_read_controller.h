#pragma once

#include "velmora_app.h"

#include "shared/reader/reader_controller_base.h"
#include "sql/model_buku_sql.h"

#include <QVariant>

#include <functional>
#include <optional>

namespace velmora {

// The reader of "/offline-read": a book from this device's encrypted store, with no connection
// at all. The member's local row gives the title, the author and the page count; nothing is
// reported or reviewed and the screen is not kept out of capture. After a row changes the
// offline list is read again.
class VELMORA_APP_EXPORT OfflineReadController : public ReaderControllerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /offline-read")

public:
    // `argument`: the book id as text. `refresh`: reloads the offline list after a row
    // changed. `memberId`: the stored member ("idUser").
    OfflineReadController(QVariant argument, ReaderServices services, Refresh refresh,
                          std::function<QCoro::Task<QString>()> memberId,
                          QObject* parent = nullptr);

    // Reads the row, records the store path, the furthest page, and refreshes the list.
    QCoro::Task<> getBuku();

    const std::optional<ModelBukuSql>& bukuSql() const { return m_bukuSql; }
    QString reviewBookId() const override { return {}; }

protected:
    QCoro::Task<> fetchRecord() override { return getBuku(); }
    QCoro::Task<QByteArray> openBytes(std::function<void(double)> progress) override;
    bool hasFile() const override { return book() && !book()->id.isEmpty(); }
    QString reportBookId() const override { return {}; }
    bool tracksReadingTime() const override { return false; }
    qint64 totalPages() const override { return m_totalPages; }
    // The offline library's list, a save flushed at close included.
    Refresh refreshAfterSave() const override;

private:
    QCoro::Task<> refreshList();

    QString m_bookId;
    QString m_member;
    Refresh m_refreshList;
    std::function<QCoro::Task<QString>()> m_readMember;
    std::optional<ModelBukuSql> m_bukuSql;
    // The row's page count as read when the screen opened.
    qint64 m_totalPages = 1;
};

} // namespace velmora
