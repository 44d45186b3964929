#pragma once

#include "velmora_app.h"

#include <QObject>

#include <memory>

// Shared state of a cancel token; requests watch its signal.
class VELMORA_APP_EXPORT CancelState : public QObject {
    Q_OBJECT
public:
    bool cancelled = false;
Q_SIGNALS:
    void cancelRequested();
};

// Cancels the requests it was handed to; a cancelled request ends as a connection error.
// Copies share one state.
class VELMORA_APP_EXPORT CancelToken {
public:
    CancelToken() : m_state(std::make_shared<CancelState>()) {}

    void cancel() {
        if (m_state->cancelled)
            return;
        m_state->cancelled = true;
        Q_EMIT m_state->cancelRequested();
    }
    bool isCancelled() const { return m_state->cancelled; }
    std::shared_ptr<CancelState> state() const { return m_state; }

private:
    std::shared_ptr<CancelState> m_state;
};
