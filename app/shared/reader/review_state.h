#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace velmora {

// The review dialog's state: the member's earlier review, then whether he read enough of the
// book (strictly more than 80 %) to write one. Each opening of the dialog starts it afresh;
// answers asked for by an earlier opening are dropped.
class VELMORA_APP_EXPORT ReviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY changed)
    Q_PROPERTY(bool isEligible READ isEligible NOTIFY changed)
    Q_PROPERTY(double readPercentage READ readPercentage NOTIFY changed)
    Q_PROPERTY(QString notYetText READ notYetText NOTIFY changed)

public:
    static constexpr double eligibleAbove = 80.0;

    explicit ReviewState(QObject* parent = nullptr);

    bool isChecking() const { return m_isChecking; }
    bool isEligible() const { return m_isEligible; }
    double readPercentage() const { return m_readPercentage; }
    QString notYetText() const;

    // Back to checking, not eligible, 0 %; then loads the earlier review (reviewLoaded, empty
    // when none or on failure), then the status.
    Q_INVOKABLE void start(const QString& bukuId);
    QCoro::Task<> load(QString bukuId);
    // The dialog closed: answers still on their way change nothing.
    Q_INVOKABLE void stop() { ++m_opening; }
    // Sends the text unchanged; nobody waits for the answer.
    Q_INVOKABLE void send(const QString& bukuId, const QString& text);

    // The shortest text that reads back as the same number, with ".0" for a whole number.
    static QString percentText(double value);

Q_SIGNALS:
    void changed();
    void reviewLoaded(const QString& text);

private:
    bool m_isChecking = true;
    bool m_isEligible = false;
    double m_readPercentage = 0.0;
    quint64 m_opening = 0;
};

} // namespace velmora
