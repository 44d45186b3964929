#pragma once

#include "velmora_app.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class QQmlEngine;
class QJSEngine;

namespace velmora {

// The one floating notice of the window. Only one notice is on screen at a time: a new one first
// closes the one shown and waits until it has gone. The view side is NoticeHost.qml, which the
// root view places once; it attaches itself here, slides the notice in and out and reports when
// a notice has left the screen. Without a host (start-up, tests) a close completes at once.
class VELMORA_APP_EXPORT Notifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(Placement placement READ placement NOTIFY noticeChanged)
    Q_PROPERTY(QString title READ title NOTIFY noticeChanged)
    Q_PROPERTY(QString message READ message NOTIFY noticeChanged)
    Q_PROPERTY(QColor background READ background NOTIFY noticeChanged)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY noticeChanged)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY noticeChanged)
    Q_PROPERTY(int serial READ serial NOTIFY noticeChanged)
    Q_PROPERTY(bool hasHost READ hasHost NOTIFY hostChanged)
    // The width along the window's left edge that the navigation rail takes while it shows: the
    // notices stand beside it, in the content area, and leave its logo and destinations in sight.
    Q_PROPERTY(
        double leadingInset READ leadingInset WRITE setLeadingInset NOTIFY leadingInsetChanged)

public:
    enum class Placement { Top, Bottom };
    Q_ENUM(Placement)

    static constexpr int snackbarMs = 5000;
    static constexpr int toastMs = 2000;
    // Colour used while no themed view exists yet.
    static constexpr QRgb noContextColor = 0xFF444444;

    static Notifier* instance();
    static Notifier* create(QQmlEngine*, QJSEngine*);

    bool isShown() const { return m_shown; }
    Placement placement() const { return m_placement; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QColor background() const { return m_background; }
    QColor foreground() const { return m_foreground; }
    int durationMs() const { return m_durationMs; }
    int serial() const { return m_serial; }
    bool hasHost() const { return !m_host.isNull(); }
    double leadingInset() const { return m_leadingInset; }
    void setLeadingInset(double inset);

    // The notice both snack bars use: top of the window, 5 s, optional title above the message.
    QCoro::Task<> showSnackbar(QColor color, QString message, QString title = {});
    QCoro::Task<> showSnackbarSukses(QString message);
    QCoro::Task<> showSnackbarGagal(QString message, QString title = {});
    // The exit hint at the bottom of the window, 2 s.
    QCoro::Task<> showToast();

    // QML entry points: start the notice without waiting for it.
    Q_INVOKABLE void sukses(const QString& message);
    Q_INVOKABLE void gagal(const QString& message, const QString& title = {});
    Q_INVOKABLE void toast();

    // Host side. The host gives the palette colours the notices take.
    Q_INVOKABLE void attachHost(QObject* host);
    Q_INVOKABLE void detachHost(QObject* host);
    // The host reports that the notice it showed has left the screen.
    Q_INVOKABLE void hostClosed();
    // Ends the shown notice before its time (used by tests and by a host that goes away).
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void shownChanged();
    void noticeChanged();
    void hostChanged();
    void leadingInsetChanged();
    void closed();

private:
    explicit Notifier(QObject* parent = nullptr);
    struct Notice {
        Placement placement;
        QString title;
        QString message;
        QColor background;
        QColor foreground;
        int durationMs;
    };
    QCoro::Task<> present(Notice notice);
    QCoro::Task<> closeCurrent();
    QColor hostColor(const char* role) const;
    void setShown(bool shown);

    QPointer<QObject> m_host;
    QTimer m_timer;
    QTimer m_closeLimit;
    bool m_shown = false;
    bool m_closing = false;
    quint64 m_request = 0;
    Placement m_placement = Placement::Top;
    QString m_title;
    QString m_message;
    QColor m_background;
    QColor m_foreground;
    int m_durationMs = 0;
    int m_serial = 0;
    double m_leadingInset = 0;
};

} // namespace velmora
