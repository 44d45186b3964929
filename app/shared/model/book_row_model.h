#pragma once

#include "velmora_app.h"

#include "shared/model/grid_book.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace velmora {

// A list of books (a BookListModel, or any model with its view roles) grouped into rows of
// `columns` books, for a grid built as a list of rows: a list view reuses its delegates, a grid
// view in Qt 6.4 does not. One role, "books", gives each row's cards as a list of gridBook.
// The source's changes reach the view as changes of rows, never as a reset but for the source's
// own: a page appended at the end fills the last row and adds rows after it, so the view keeps
// its position and its delegates.
class VELMORA_APP_EXPORT BookRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    // At least 1.
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    explicit BookRowModel(QObject* parent = nullptr);

    enum Role { BooksRole = Qt::UserRole + 1 };

    QAbstractItemModel* source() const { return m_source; }
    void setSource(QAbstractItemModel* source);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    // The books of a row, at most `columns`; none outside the rows.
    QList<GridBook> booksOf(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void columnsChanged();

private:
    // The rows after the source's count or the columns changed, from the row of `fromBook` on.
    void regroup(int fromBook, int count, int columns);
    void rowsChangedFrom(int firstRow);
    void resolveRoles();
    GridBook bookAt(int book) const;

    QPointer<QAbstractItemModel> m_source;
    int m_columns = 1;
    // The source's rows as this model last heard of them.
    int m_count = 0;
    // The source's roles of bookId, coverId, title, author, priceTokens, readyCopies and promo;
    // -1 for one it lacks.
    std::array<int, 7> m_roles{};
};

} // namespace velmora
