#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class RecordListModelBase;

// Opens the book page ("/book") with the catalogue item as its argument, without waiting.
VELMORA_APP_EXPORT void openBookPage(const model_all_buku_perpustakaan::Payload& item);

// The same for QML: a row of a list of catalogue items.
class VELMORA_APP_EXPORT BookRoutes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The list must hold catalogue items; anything else, or a row outside it, is ignored.
    Q_INVOKABLE static void openBook(velmora::RecordListModelBase* list, int row);
};

} // namespace velmora
