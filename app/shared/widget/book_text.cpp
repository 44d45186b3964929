/*
 * Makes short display texts from a price and a category name, with a fixed text for input that
 * yields nothing.
 */
#include "shared/widget/book_text.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace velmora {

QString hargaTeks(const QString& priceTokens) {
    bool ok = false;
    const qlonglong tokens = priceTokens.toLongLong(&ok);
    // "12" gives " 12"; "0", "-3" and "1.5" all give " Gratis".
    if (ok && tokens > 0)
        return u' ' + QString::number(tokens);
    return QStringLiteral(" Gratis");
}

namespace {
QString firstGrapheme(const QString& word) {
    // Whole graphemes keep a combining accent with its letter, where left(1) could split them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? word.left(end) : word;
}
} // namespace

QString kategoriInisial(const QString& name) {
    static const QRegularExpression space(QStringLiteral("\\s+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const QStringList parts = name.trimmed().split(space, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("-");
    QString initials = firstGrapheme(parts.at(0));
    if (parts.size() > 1)
        initials += firstGrapheme(parts.at(1));
    // "fiksi ilmiah anak" gives "FI"; the third word is ignored.
    return initials.toUpper();
}

} // namespace velmora
