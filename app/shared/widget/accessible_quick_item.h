#pragma once

#include "velmora_app.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QStringList>

namespace velmora {

// What Qt Quick's own accessible items and windows get wrong, mended around them: a disabled item
// reports itself enabled and focusable, an action that both the item and a QML handler answer is
// listed twice, and hidden items (a page under the top one, a closed answer) stay in the tree.
// Everything else is Qt Quick's. Installed for every item and window at start-up.
class VELMORA_APP_EXPORT AccessibleQuickItem : public QAccessibleInterface,
                                               public QAccessibleActionInterface {
public:
    explicit AccessibleQuickItem(QAccessibleInterface* quick);
    ~AccessibleQuickItem() override;
    AccessibleQuickItem(const AccessibleQuickItem&) = delete;
    AccessibleQuickItem& operator=(const AccessibleQuickItem&) = delete;

    // Puts the wrapper between Qt Quick and every accessibility client; more calls do nothing.
    static void install();

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAccessibleActionInterface* quickActions() const;
    // Qt Quick's children that are on screen.
    QList<QAccessibleInterface*> shownChildren() const;

    QAccessibleInterface* m_quick;
    QAccessible::Id m_quickId;
    // Held apart: at exit Qt empties its cache in no set order, and asks this wrapper for its
    // object after Qt Quick's interface is gone.
    QPointer<QObject> m_object;
};

} // namespace velmora
