#pragma once

// Runs a Repeater over `model` whose delegate is `delegate` (QML, an Item that may add texts to
// `root.seen`) and gives what the delegates added, in order; nothing, with a warning, when the
// QML does not load.

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <memory>
#include <optional>

inline std::optional<QStringList> seenByDelegates(QAbstractItemModel& model,
                                                  const QByteArray& delegate) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Item {\n"
                      "    id: root\n"
                      "    required property var rows\n"
                      "    property var seen: []\n"
                      "    Repeater {\n"
                      "        model: root.rows\n"
                      "        delegate: " +
                          delegate + "\n    }\n}\n",
                      QUrl());
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{"rows", QVariant::fromValue<QObject*>(&model)}}));
    if (!root) {
        qWarning("%s", qPrintable(component.errorString()));
        return std::nullopt;
    }
    return root->property("seen").toStringList();
}
