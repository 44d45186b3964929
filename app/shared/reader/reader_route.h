#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What a reader route opens: the book (for "/read-collection" the member's copy) and whether
// the whole book or its free sample. Handed to the navigator as QVariant::fromValue(route).
class VELMORA_APP_EXPORT ReaderRoute {
    Q_GADGET
    QML_VALUE_TYPE(readerRoute)
    Q_PROPERTY(QString bookId MEMBER bookId)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString catalogueId MEMBER catalogueId)

public:
    enum class Kind { Read, Sample };
    Q_ENUM(Kind)

    QString bookId{};
    Kind kind = Kind::Read;
    // The catalogue book behind a member's copy; empty when the route opens a catalogue book.
    QString catalogueId{};

    bool isSample() const { return kind == Kind::Sample; }
    friend bool operator==(const ReaderRoute&, const ReaderRoute&) = default;

    // The route carried by a navigator argument; an empty route for anything else.
    static ReaderRoute from(const QVariant& argument) { return argument.value<ReaderRoute>(); }
};

} // namespace velmora
