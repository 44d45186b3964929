#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What one card of a book grid shows, with the book's index in its list.
class VELMORA_APP_EXPORT GridBook {
    Q_GADGET
    QML_VALUE_TYPE(gridBook)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString bookId MEMBER bookId)
    Q_PROPERTY(QString coverId MEMBER coverId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString author MEMBER author)
    Q_PROPERTY(QString priceTokens MEMBER priceTokens)
    Q_PROPERTY(QString readyCopies MEMBER readyCopies)
    Q_PROPERTY(bool promo MEMBER promo)

public:
    int index = -1;
    QString bookId;
    QString coverId;
    QString title;
    QString author;
    QString priceTokens;
    QString readyCopies;
    bool promo = false;

    friend bool operator==(const GridBook&, const GridBook&) = default;
};

} // namespace velmora
