#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace velmora {

// Where a screen reader's member lands when a screen or sheet opens. Orca speaks the node that
// takes the focus and nothing else: a screen or sheet whose focus stays on an unnamed container
// (or on nothing) opens silently. The first meaningful node of a scope is the first one in the
// reader's tree order that is shown, named and of a role that says something (a heading, a text,
// a control). QML: FirstNode.focus(scope).
class VELMORA_APP_EXPORT FirstNode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static FirstNode* create(QQmlEngine*, QJSEngine*);

    // Gives the focus to the first meaningful node in `scope` (an item, or a popup), unless the
    // focus already rests on a meaningful node inside it (a field that asked for it); false
    // when the scope has none.
    Q_INVOKABLE static bool focus(QObject* scope);
    // The first meaningful node in `scope`, or none.
    static QQuickItem* find(QQuickItem* scope);
    // Whether a screen reader speaks something of `item` when it takes the focus.
    Q_INVOKABLE static bool isMeaningful(QQuickItem* item);

private:
    FirstNode() = default;
};

} // namespace velmora
