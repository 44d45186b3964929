#pragma once

#include <QObject>

// Deletes a QObject from the event loop: a reply watch may end inside one of its own signals.
struct DeleteLater {
    void operator()(QObject* o) const {
        if (o)
            o->deleteLater();
    }
};
