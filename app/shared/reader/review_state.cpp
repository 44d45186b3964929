/*
 * Runs the two requests behind the review dialog one after the other and publishes their results
 * through signals. Every load takes a new number from m_opening, and a result is used only while
 * that number is still current. Sending a review is detached and leaves this state untouched.
 */
#include "shared/reader/review_state.h"

#include "api/poin-membaca/data/check_status_poin_membaca.h"
#include "api/poin-membaca/data/get_resensi_poin_membaca.h"
#include "api/poin-membaca/data/post_resensi_poin_membaca.h"
#include "utils/detached_task.h"
#include "utils/while_alive.h"

#include <QLocale>

namespace velmora {

ReviewState::ReviewState(QObject* parent) : QObject(parent) {}

QString ReviewState::percentText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 80 gives "80" and becomes "80.0", while 79.5 stays as it is. The letters catch exponents,
    // "nan" and "inf", which must not get a suffix.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) &&
        !text.contains(QLatin1Char('n')) && !text.contains(QLatin1Char('i')))
        text += QStringLiteral(".0");
    return text;
}

QString ReviewState::notYetText() const {
    return QStringLiteral("Anda belum dapat memberi resensi, karena Anda belum menyelesaikan buku "
                          "ini (") +
           percentText(m_readPercentage) + QStringLiteral("%).");
}

void ReviewState::start(const QString& bukuId) {
    startDetached(load(bukuId), "Review dialog");
}

QCoro::Task<> ReviewState::load(QString bukuId) {
    const quint64 opening = ++m_opening;
    m_isChecking = true;
    m_isEligible = false;
    m_readPercentage = 0.0;
    Q_EMIT changed();
    const auto answered = co_await whileAlive(this, getResensi(bukuId));
    // Another load or a stop during the wait has raised m_opening, so this answer is dropped.
    if (!answered || opening != m_opening)
        co_return;
    const auto& review = *answered;
    QString earlier;
    if (review.data && review.data->resensi.is_string())
        earlier = QString::fromStdString(review.data->resensi.get<std::string>());
    Q_EMIT reviewLoaded(earlier);
    const auto checked = co_await whileAlive(this, checkStatusPoinMembaca(bukuId));
    if (!checked || opening != m_opening)
        co_return;
    const auto& status = *checked;
    // Without data the percentage stays 0 and the member not eligible, yet checking still ends
    // below.
    if (status.data) {
        m_readPercentage = status.data->persentaseBacaBuku.value_or(0.0);
        // Strictly above the limit: 80.0 is refused, 80.5 is accepted.
        m_isEligible = m_readPercentage > eligibleAbove;
    }
    m_isChecking = false;
    Q_EMIT changed();
}

void ReviewState::send(const QString& bukuId, const QString& text) {
    // The lambda captures nothing and takes its texts by value, so the detached coroutine owns
    // them after send returns.
    auto post = [](QString id, QString text) -> QCoro::Task<> {
        const auto answer = co_await postResensi(id, text);
        if (!answer.data)
            qDebug() << "Review not taken by the service";
    };
    startDetached(post(bukuId, text), "Review");
}

} // namespace velmora
