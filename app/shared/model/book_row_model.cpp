/*
 * Presents a flat list of books as rows of m_columns books. Signals from the source are turned
 * into row changes by regroup() and rowsChangedFrom(), while data() builds a row's cards on demand
 * by reading the source through the role numbers found by resolveRoles(). m_count is this model's
 * own record of the source's size, so that rowCount() changes only between the begin and end calls
 * that announce it.
 */
#include "shared/model/book_row_model.h"

#include <algorithm>

namespace velmora {

namespace {

// Rounds up, so a partly filled row counts: 7 books in 3 columns give 9 / 3 = 3 rows, and 0 books
// give 2 / 3 = 0. Needs at least one column.
int rowsFor(int count, int columns) {
    return (count + columns - 1) / columns;
}

// The source's roles a card shows, in the order of m_roles.
enum Field : size_t { BookId, CoverId, Title, Author, PriceTokens, ReadyCopies, Promo };
// The order must match Field, since a name's position here is its index in m_roles.
constexpr std::array<const char*, 7> kRoleNames{"bookId",      "coverId",     "title", "author",
                                                "priceTokens", "readyCopies", "promo"};

} // namespace

BookRowModel::BookRowModel(QObject* parent) : QAbstractListModel(parent) {
    // 0 is a real role, Qt::DisplayRole, so -1 marks a role not found.
    m_roles.fill(-1);
}

void BookRowModel::setSource(QAbstractItemModel* source) {
    if (source == m_source)
        return;
    beginResetModel();
    if (m_source)
        m_source->disconnect(this);
    m_source = source;
    m_count = source ? source->rowCount() : 0;
    resolveRoles();
    if (source) {
        // The source's reset is passed on in two halves: this one opens it, and the modelReset
        // handler closes it after reading the count and the roles anew.
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                &BookRowModel::beginResetModel);
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            m_count = m_source->rowCount();
            resolveRoles();
            endResetModel();
        });
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int) {
                    if (!parent.isValid())
                        regroup(first, m_source->rowCount(), m_columns);
                });
        connect(source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex& parent, int first, int) {
                    if (!parent.isValid())
                        regroup(first, m_source->rowCount(), m_columns);
                });
        connect(source, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                    // A move shifts the books from the lower of the two positions on: from 7 to 2
                    // with 3 columns, rows from 0 on are announced. The count stays the same.
                    rowsChangedFrom(std::min(first, to) / m_columns);
                });
        connect(source, &QAbstractItemModel::layoutChanged, this, [this] { rowsChangedFrom(0); });
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    // Book positions become row numbers, held to the rows this model has announced
                    // so far.
                    const int last = std::min(bottomRight.row() / m_columns, rowCount() - 1);
                    if (topLeft.isValid() && topLeft.row() / m_columns <= last)
                        Q_EMIT dataChanged(index(topLeft.row() / m_columns), index(last));
                });
        // The pointer is already null here.
        connect(source, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_count = 0;
            resolveRoles();
            endResetModel();
            Q_EMIT sourceChanged();
        });
    }
    endResetModel();
    Q_EMIT sourceChanged();
}

void BookRowModel::setColumns(int columns) {
    // At least 1, because the row arithmetic divides by it.
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    regroup(0, m_count, columns);
    Q_EMIT columnsChanged();
}

// With 3 columns, growing from 7 to 12 books inserts row 3 and then reports row 2, which held one
// book and now holds three. Shrinking from 7 to 4 removes row 2 and reports row 1.
void BookRowModel::regroup(int fromBook, int count, int columns) {
    const int before = rowCount();
    const int after = rowsFor(count, columns);
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    // rowCount() is computed from these two, so they change only after the begin call, which must
    // still see the old rows.
    m_count = count;
    m_columns = columns;
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    // Rows past the old ones are new; the ones before them from `fromBook` on show other books.
    const int last = std::min(before, after) - 1;
    // Nothing is reported when the old rows were full: from 6 to 9 books in 3 columns, book 6
    // starts row 2, past the last old row 1.
    if (fromBook / columns <= last)
        Q_EMIT dataChanged(index(fromBook / columns), index(last));
}

void BookRowModel::rowsChangedFrom(int firstRow) {
    if (firstRow < rowCount())
        Q_EMIT dataChanged(index(firstRow), index(rowCount() - 1));
}

void BookRowModel::resolveRoles() {
    m_roles.fill(-1);
    if (!m_source)
        return;
    const QHash<int, QByteArray> names = m_source->roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const auto* at = std::find(kRoleNames.begin(), kRoleNames.end(), it.value());
        if (at != kRoleNames.end())
            m_roles[size_t(at - kRoleNames.begin())] = it.key();
    }
}

// Needs a source and a valid position; booksOf() checks both before calling.
GridBook BookRowModel::bookAt(int book) const {
    const QModelIndex at = m_source->index(book, 0);
    const auto text = [&](size_t field) {
        return m_roles[field] < 0 ? QString() : at.data(m_roles[field]).toString();
    };
    GridBook out;
    // The position in the whole source, not within the row.
    out.index = book;
    out.bookId = text(BookId);
    out.coverId = text(CoverId);
    out.title = text(Title);
    out.author = text(Author);
    out.priceTokens = text(PriceTokens);
    out.readyCopies = text(ReadyCopies);
    out.promo = m_roles[Promo] >= 0 && at.data(m_roles[Promo]).toBool();
    return out;
}

QList<GridBook> BookRowModel::booksOf(int row) const {
    QList<GridBook> out;
    if (!m_source || row < 0 || row >= rowCount())
        return out;
    // The source may have changed already while this model is told of it.
    const int end = std::min({(row + 1) * m_columns, m_count, m_source->rowCount()});
    for (int book = row * m_columns; book < end; ++book)
        out.append(bookAt(book));
    return out;
}

int BookRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowsFor(m_count, m_columns);
}

QVariant BookRowModel::data(const QModelIndex& index, int role) const {
    if (role != BooksRole || !index.isValid() || index.parent().isValid())
        return {};
    // A list of gadgets: QML reads each as a gridBook.
    QVariantList out;
    for (const GridBook& book : booksOf(index.row()))
        out.append(QVariant::fromValue(book));
    return out;
}

QHash<int, QByteArray> BookRowModel::roleNames() const {
    return {{BooksRole, QByteArrayLiteral("books")}};
}

} // namespace velmora
