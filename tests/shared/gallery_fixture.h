#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Loads a QML file of the widget tests into an offscreen window and collects every QML warning
// raised while it lives.
class QmlFixture {
public:
    QmlFixture();
    ~QmlFixture();

    // Loads `file` (relative to the tests' QML folder) into a window of the given size.
    // Returns the root item, or nullptr with the errors in warnings().
    QQuickItem* load(const QString& file, QSize size, const QVariantMap& properties = {});
    QQuickWindow* window() const { return m_window.get(); }
    // Resizes the window and the loaded item, as a member dragging the window's edge does, and
    // waits for the frame drawn at the new size.
    bool resize(QSize size);
    QQmlEngine& engine() { return m_engine; }
    const QStringList& warnings() const { return m_warnings; }
    // Waits until the window has drawn a frame of what it shows now; false when none comes.
    bool waitForFrame();
    // Saves a picture of the window when VELMORA_GALLERY_PNG names a folder.
    void maybeSave(const QString& name);

private:
    QTemporaryDir m_prefsDir;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_root = nullptr;
    QStringList m_warnings;
};

QString testQmlDir();
