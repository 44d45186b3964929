#pragma once

#include <QAccessible>
#include <QList>

// Every node a screen reader reaches from `iface` down, `iface` first.
inline QList<QAccessibleInterface*> accessibleNodes(QAccessibleInterface* iface) {
    QList<QAccessibleInterface*> nodes;
    if (!iface)
        return nodes;
    nodes.append(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        nodes += accessibleNodes(iface->child(i));
    return nodes;
}
