/*
 * Reads text preferences and turns a failed read into an absent value, so callers need no error
 * handling of their own.
 */
#include "session/stored_text.h"

#include "services/shared_preferences_manager.h"

#include <QDebug>

#include <exception>

namespace velmora {

QCoro::Task<std::optional<QString>> storedText(QString key) {
    try {
        // Awaiting inside the try is what brings a failure of the read to the catch below.
        co_return co_await SharedPreferencesManager::readPref<QString>(key);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Preference" << key << "unreadable:" << e.what();
    }
    co_return std::nullopt;
}

QCoro::Task<QString> storedMemberId() {
    const std::optional<QString> id = co_await storedText(QStringLiteral("idUser"));
    co_return id.value_or(QString());
}

} // namespace velmora
