#pragma once

// The whole application, offscreen, against the fake service: the journeys drive it through its
// controllers and its QML items and read back what the service received.

#include "fake_sample_data.h"
#include "fake_service.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>

#include "shared/widget/widget_enums.h"

// A button state as text, for readable comparisons.
inline QString stateName(velmora::ButtonState state) {
    switch (state) {
    case velmora::ButtonState::Enable:
        return QStringLiteral("enable");
    case velmora::ButtonState::Disable:
        return QStringLiteral("disable");
    case velmora::ButtonState::Loading:
        return QStringLiteral("loading");
    }
    return {};
}

class JourneyApp {
public:
    // Fresh stores and the fake service; the gate waits `gateTimeout` for its validation.
    explicit JourneyApp(std::chrono::milliseconds gateTimeout = std::chrono::milliseconds(12000));
    ~JourneyApp();

    FakeService& service() { return m_service; }

    // Stored state before the start, as a previous run would have left it.
    void storePrefs(const QList<QPair<QString, QVariant>>& entries);
    QVariant pref(const QString& key);
    QString prefsFilePath() const { return m_dir.filePath(QStringLiteral("prefs.json")); }

    // Makes the window and runs the application's entry routine (the gate starts at once).
    bool start(QSize size = QSize(1280, 1600));
    // Starts over what is stored and waits until the shell ("/") is the only route: the start of a
    // member who was signed in.
    bool startOnHome(QSize size = QSize(1280, 1600));
    QQuickWindow& window() { return *m_window; }
    // Waits until the window has drawn a frame of what it shows now; false when none comes.
    bool waitForFrame();

    QString route() const;
    QStringList stack() const;

    // The first item (or popup) with this object name that is on screen, or nullptr.
    QObject* find(const QString& objectName) const;
    QQuickItem* item(const QString& objectName) const;
    // A mouse click in the middle of the named item once it rests on screen, uncovered by any
    // popup (scrolled into view first, as a member would); false when it cannot be clicked.
    bool click(const QString& objectName);
    // Turns the mouse wheel over the middle of the item, as the member scrolls a list (a notch
    // scrolls down one step).
    void wheel(QQuickItem* item, int notches);
    // Whether the named item lies wholly inside the window and inside its scrolled view.
    bool inView(const QString& objectName) const;
    // Replaces the named text field's text as the member would: scrolls it into view, clicks
    // into its visible input (false when that does not give it the focus), selects all, types.
    bool type(const QString& objectName, const QString& text);
    // The named field's text, or "<missing>" when it is not on screen.
    QString fieldText(const QString& objectName) const;
    // Picks `entry` from the named drop-down as a member does: clicks the box, then the entry in
    // its list; false when the box does not offer it (yet) or the pick did not take.
    bool choose(const QString& objectName, const QString& entry);
    // Types into whatever has the keyboard focus now (after Tab, or on a page that opened).
    void typeHere(const QString& text);
    // Enter in the named field (clicked into first unless it has the focus already).
    bool pressEnter(const QString& objectName);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Object name of the control that holds the keyboard focus (a field's own name, not its
    // inner input's), or empty.
    QString focusedName() const;
    // Texts of every visible Text item on screen, for "is shown" checks.
    QStringList visibleTexts() const;
    bool shows(const QString& text) const { return visibleTexts().contains(text); }

    // The sign-in screens as a member goes through them. On "/auth-library": the code typed into
    // its field and Enter, until "/auth-user" is current.
    bool enterLibraryCode(const QString& code = QString::fromLatin1(fake_sample::kLibraryCode));
    // On "/auth-user": the name and password typed into their fields and "Masuk" pressed; what
    // follows is the journey's to check.
    bool submitSignIn(const QString& username = QString::fromLatin1(fake_sample::kMemberUsername),
                      const QString& password = QString::fromLatin1(fake_sample::kMemberPassword));

    // "METHOD /path" of every API request the service received, in order (images left out).
    QStringList apiRequests() const;

    void grab(const QString& fileName);

private:
    // The item's centre in the window once it has stood still there for two frames, uncovered by
    // any popup (scrolled into view first); none when it is gone, hidden or still covered.
    std::optional<QPointF> centreAtRest(QQuickItem* item);

    QTemporaryDir m_dir;
    FakeService m_service;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
