#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The selected tab of a tab view, shared by every layout that shows the same tabs; listeners
// hear of every change.
class VELMORA_APP_EXPORT TabController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a controller")
    Q_PROPERTY(int index READ index WRITE jumpTo NOTIFY indexChanged)
    Q_PROPERTY(int length READ length CONSTANT)

public:
    explicit TabController(int length, QObject* parent = nullptr)
        : QObject(parent), m_length(length) {}

    int index() const { return m_index; }
    int length() const { return m_length; }

    // Selects the tab; an index outside the tabs is ignored.
    Q_INVOKABLE void jumpTo(int index) {
        if (index < 0 || index >= m_length || index == m_index)
            return;
        m_index = index;
        Q_EMIT indexChanged();
    }

Q_SIGNALS:
    void indexChanged();

private:
    int m_length;
    int m_index = 0;
};

} // namespace velmora
