/*
 * Forwards each call to the shared Notifier and drops the returned task, whose coroutine runs on
 * by itself.
 */
#include "utils/notices.h"

#include "utils/notifier.h"

namespace velmora {

void showSnackbarSukses(const QString& message) {
    Notifier::instance()->showSnackbarSukses(message);
}

void showSnackbarGagal(const QString& message, const QString& title) {
    Notifier::instance()->showSnackbarGagal(message, title);
}

void showToast() {
    Notifier::instance()->showToast();
}

} // namespace velmora
