#pragma once

#include <QByteArray>
#include <QString>

namespace fake {

// A small, valid PDF of `pages` pages, each showing `title` and its page number. Built byte by
// byte with a correct cross-reference table so that real PDF readers accept it.
QByteArray makeSamplePdf(const QString& title, int pages);

} // namespace fake
