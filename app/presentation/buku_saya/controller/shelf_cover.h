#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One cover on a "Buku Saya" shelf: the cover's asset id, its file on this computer as a URL
// (empty when there is none), the title the screen reader says and whether a tap opens it.
class VELMORA_APP_EXPORT ShelfCover {
    Q_GADGET
    QML_VALUE_TYPE(shelfCover)
    Q_PROPERTY(QString coverId MEMBER coverId)
    Q_PROPERTY(QString localPath MEMBER localPath)
    Q_PROPERTY(QString judul MEMBER judul)
    Q_PROPERTY(bool tappable MEMBER tappable)

public:
    QString coverId;
    QString localPath;
    QString judul;
    bool tappable = false;

    friend bool operator==(const ShelfCover&, const ShelfCover&) = default;
};

} // namespace velmora
