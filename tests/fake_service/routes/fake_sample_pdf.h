#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace fake {

// A small, valid PDF of `pages` pages, each showing `title` and its page number. Built byte by
// byte with a correct cross-reference table so that real PDF readers accept it.
QByteArray makeSamplePdf(const QString& title, int pages);

// A PDF of the given objects (numbered from 1, the first the catalogue) with its
// cross-reference table and trailer.
QByteArray pdfFromObjects(const QList<QByteArray>& objects);

} // namespace fake
