/*
 * Shows one notice at a time through a small state machine shared by timers, coroutines and the
 * QML host. present() waits in closeCurrent() until the old notice has gone, fills the notice
 * fields, raises m_shown and starts the display timer. A close sets m_closing and lowers m_shown;
 * hostClosed() ends it and emits closed(), which resumes the waiting coroutines.
 */
#include "utils/notifier.h"

#include "utils/set_if_changed.h"

#include <QQmlEngine>
#include <QVariant>

#include <chrono>

#include "utils/signal_awaiter.h"

namespace velmora {

namespace {
// Started only when a new notice waits for a close; a close with nobody waiting has no limit.
constexpr std::chrono::milliseconds hostCloseLimit{1000};
} // namespace

Notifier::Notifier(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_closeLimit.setSingleShot(true);
    connect(&m_closeLimit, &QTimer::timeout, this, &Notifier::hostClosed);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Set before setShown(false), because a host may answer shownChanged with hostClosed() at
        // once, and that call is ignored unless a close is under way.
        m_closing = true;
        setShown(false);
        if (!hasHost())
            hostClosed();
    });
}

Notifier* Notifier::instance() {
    static Notifier* notifier = new Notifier;
    return notifier;
}

Notifier* Notifier::create(QQmlEngine*, QJSEngine*) {
    Notifier* notifier = instance();
    // The object is shared with C++ callers through instance(), so the QML engine must not delete
    // it.
    QQmlEngine::setObjectOwnership(notifier, QQmlEngine::CppOwnership);
    return notifier;
}

void Notifier::setShown(bool shown) {
    setIfChanged(this, m_shown, shown, &Notifier::shownChanged);
}

// Reads the named property from the host at the moment of the call. Without a host, or when the
// property is absent or no valid colour, the fallback is used.
QColor Notifier::hostColor(const char* role) const {
    if (m_host) {
        const QVariant value = m_host->property(role);
        if (value.canConvert<QColor>()) {
            const QColor color = value.value<QColor>();
            if (color.isValid())
                return color;
        }
    }
    return QColor::fromRgba(noContextColor);
}

QCoro::Task<> Notifier::closeCurrent() {
    if (m_shown) {
        m_timer.stop();
        m_closing = true;
        setShown(false);
        if (!hasHost()) {
            hostClosed();
            co_return;
        }
    }
    // False when nothing was on screen, or when the host already reported back during
    // setShown(false); waiting then would miss the closed() that has passed.
    if (m_closing) {
        // A host that never reports the end of its slide-out must not hold notices back.
        if (!m_closeLimit.isActive())
            m_closeLimit.start(hostCloseLimit);
        co_await nextSignal(this, &Notifier::closed);
    }
}

QCoro::Task<> Notifier::present(Notice notice) {
    // With notice 1 on screen, requests 2 and 3 both wait for closed(). On resuming, 2 no longer
    // equals m_request (3) and returns, so 3 is shown.
    const quint64 request = ++m_request;
    co_await closeCurrent();
    // A notice asked for while this one waited takes its place: only the latest is shown.
    if (request != m_request)
        co_return;
    m_placement = notice.placement;
    m_title = notice.title;
    m_message = notice.message;
    m_background = notice.background;
    m_foreground = notice.foreground;
    m_durationMs = notice.durationMs;
    // Changes even when two notices in a row have the same text and colours, so a view can tell
    // them apart.
    ++m_serial;
    // Emitted before setShown(true), so the view has the new content when it starts to show it.
    Q_EMIT noticeChanged();
    setShown(true);
    m_timer.start(notice.durationMs);
}

// GCC 12 destroys braced temporaries inside a co_await expression twice: each notice is built in
// a variable first.
QCoro::Task<> Notifier::showSnackbar(QColor color, QString message, QString title) {
    Notice notice{Placement::Top, title, message, color, hostColor("onNoticeColor"), snackbarMs};
    co_await present(std::move(notice));
}

QCoro::Task<> Notifier::showSnackbarSukses(QString message) {
    co_await showSnackbar(hostColor("successColor"), message);
}

QCoro::Task<> Notifier::showSnackbarGagal(QString message, QString title) {
    co_await showSnackbar(hostColor("dangerColor"), message, title);
}

QCoro::Task<> Notifier::showToast() {
    // The toast inverts the palette: background-coloured text on a text-coloured pill.
    Notice notice{Placement::Bottom,
                  {},
                  QStringLiteral("Tekan sekali lagi untuk keluar"),
                  hostColor("toastColor"),
                  hostColor("toastTextColor"),
                  toastMs};
    co_await present(std::move(notice));
}

void Notifier::setLeadingInset(double inset) {
    setIfChanged(this, m_leadingInset, inset, &Notifier::leadingInsetChanged);
}

void Notifier::sukses(const QString& message) {
    showSnackbarSukses(message);
}

void Notifier::gagal(const QString& message, const QString& title) {
    showSnackbarGagal(message, title);
}

void Notifier::toast() {
    showToast();
}

void Notifier::attachHost(QObject* host) {
    setIfChanged(this, m_host, host, &Notifier::hostChanged);
}

void Notifier::detachHost(QObject* host) {
    if (m_host != host)
        return;
    m_host = nullptr;
    Q_EMIT hostChanged();
    // The departing host can no longer report the end of its slide-out, so the close is completed
    // for it.
    if (m_closing)
        hostClosed();
}

void Notifier::hostClosed() {
    if (!m_closing)
        return;
    m_closeLimit.stop();
    // Cleared before closed() is emitted, since the emission resumes a waiting present() directly
    // and that shows its notice inside this call.
    m_closing = false;
    Q_EMIT closed();
}

void Notifier::dismiss() {
    if (!m_shown)
        return;
    m_timer.stop();
    m_closing = true;
    setShown(false);
    if (!hasHost())
        hostClosed();
}

} // namespace velmora
