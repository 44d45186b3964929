#pragma once

#include "velmora_app.h"

#include "presentation/offline/controller/offline_book_row.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "sql/model_buku_sql.h"

#include <QDateTime>
#include <QTimer>

#include <functional>

class SQLHelper;

namespace velmora {

// "/offline", "Koleksi Saya": the books of the stored member that have a file on this device,
// from the local database only, with a debounced case-sensitive title search. It answers the
// offline reader's OfflineListRefresh after the reader changed a row.
class VELMORA_APP_EXPORT OfflinePageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /offline")
    Q_PROPERTY(velmora::RecordListModelBase* items READ items CONSTANT)
    Q_PROPERTY(bool isSearchOpen READ isSearchOpen NOTIFY isSearchOpenChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)

public:
    static constexpr int searchDelayMs = 250;

    struct Services {
        SQLHelper* db = nullptr;
        // The stored member's id ("idUser"); the empty text when there is none.
        std::function<QCoro::Task<QString>()> memberId;
        std::function<QDateTime()> now;
    };

    explicit OfflinePageController(QObject* parent = nullptr);
    explicit OfflinePageController(Services services, QObject* parent = nullptr);

    // Loads the member's stored books.
    QCoro::Task<> onInit() override;

    RecordListModelBase* items() { return &m_buku; }
    const QList<ModelBukuSql>& buku() const { return m_rows; }
    bool isSearchOpen() const { return m_isSearchOpen; }
    QString searchText() const { return m_searchText; }
    bool searchPending() const { return m_searchDebounce.isActive(); }

    // The search field changed: searched 250 ms after the last change, at once when empty.
    Q_INVOKABLE void search(const QString& text);
    // Shows or hides the search field.
    Q_INVOKABLE void onSearch();
    // The field's close button: clears a text, or closes an empty field.
    Q_INVOKABLE void closeSearchField();
    // The row's book id, for the read dialog's "Baca".
    Q_INVOKABLE QString bookIdAt(int index) const;
    // "Baca" in the read dialog: the offline reader for the book the dialog shows. By id, not
    // by row: a search may have changed the rows since the card was tapped.
    Q_INVOKABLE void openBook(const QString& idBuku);
    // Back: every route replaced by the start-up screen, whose decision runs once more.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void isSearchOpenChanged();
    void searchTextChanged();

private:
    QCoro::Task<> load(QString text);

    Services m_services;
    RecordListModel<OfflineBookRow> m_buku;
    QList<ModelBukuSql> m_rows;
    QTimer m_searchDebounce;
    QString m_searchText;
    bool m_isSearchOpen = false;
};

} // namespace velmora
