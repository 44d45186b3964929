#pragma once

#include "velmora_app.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One row of a book's details: "Penulis" and the author's name, say.
class VELMORA_APP_EXPORT BookDetail {
    Q_GADGET
    QML_VALUE_TYPE(bookDetail)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;

    friend bool operator==(const BookDetail&, const BookDetail&) = default;
};

} // namespace velmora
