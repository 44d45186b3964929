// How long the window's thread stalls while outside input of a hostile size comes in, each step
// measured as the longest gap between ticks of a 16 ms timer (bench/responsiveness/stall_meter.h):
// - a 10 MiB and a 15 MiB catalogue answer received through the real client from the fake
//   service and shown in the category screen (offscreen, 1280 x 800);
// - a 10 MiB photo picked on the profile screen (read, sent, the profile reloaded);
// - the PDF page-tree bomb opened in the app's PDF view (pdf_bomb_case.cpp).
// Targets: no stall above 50 ms; the peak memory of the 15 MiB answer under 4 times its size.
// Usage: velmora_responsiveness_bench

#include "bench_page.h"
#include "bench_stats.h"
#include "catalogue_sample.h"
#include "pdf_bomb_case.h"
#include "stall_meter.h"

#include "fake_sample_data.h"
#include "fake_service_fixture.h"

#include "presentation/category/controller/category_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "shared/image/public_image_provider.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace velmora;

namespace {

constexpr double kStallTargetMs = 50;
constexpr double kMemoryTargetRatio = 4;
constexpr int kLimitMs = 120000;
constexpr qsizetype kMiB = 1024 * 1024;

// A catalogue answer of about `bytes`, and the number of its items.
std::pair<QByteArray, int> catalogueAnswer(qsizetype bytes) {
    // Items grow with their number: measured on a first page, then scaled.
    const int sample = 1000;
    const double perItem = double(bench::cataloguePageText(sample).size()) / sample;
    const int items = int(double(bytes) / perItem);
    return {QByteArray::fromStdString(bench::cataloguePageText(items)), items};
}

struct AnswerFigures {
    bench::Stalls stalls;
    int shown = 0;
    double peakGrowthMiB = 0;
};

// The category screen asks for its first page; the service answers with `body`.
AnswerFigures showCatalogue(FakeService& service, CategoryController& category,
                            const QByteArray& body, int items) {
    service.route(
        "GET", "/buku-perpustakaan/by-id/:id",
        [body](FakeRequest&) {
            return FakeResponse::stream(
                body.size(),
                [body](qint64 offset, qint64 maxBytes) { return body.mid(offset, maxBytes); },
                "application/json");
        },
        FakeAccess::Open);
    category.pager()->reset();
    QCoreApplication::processEvents();
    AnswerFigures figures;
    std::optional<QCoro::Task<>> request;
    const double before = bench::residentMiB();
    bench::resetPeakResident();
    figures.stalls =
        bench::measureStalls([&] { request.emplace(category.pager()->searchNow()); },
                             [&] { return category.pager()->list().count() == items; }, kLimitMs);
    figures.peakGrowthMiB = bench::peakResidentMiB() - before;
    figures.shown = category.pager()->list().count();
    return figures;
}

bool report(const char* what, const bench::Stalls& stalls, const char* outcome) {
    const bool met = stalls.ended && stalls.longestGapMs <= kStallTargetMs;
    std::printf("%-28s longest stall %8.1f ms (target <= %.0f ms), %s after %.0f ms\n", what,
                stalls.longestGapMs, kStallTargetMs, outcome, stalls.totalMs);
    return met;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    bool met = true;

    FakeServiceFixture fake(std::chrono::milliseconds(30000));
    fake.reset();
    fake.signIn();
    Registry::global().put(std::make_unique<LibraryContext>());
    Registry::global().put(std::make_unique<MemberSession>());
    model_perpustakaan::Perpustakaan library;
    library.id = QString::fromLatin1(fake_sample::kLibraryId);
    Registry::global().find<LibraryContext>().setPerpustakaan(library);

    // Catalogue answers shown in the category screen.
    {
        bench::PageStage stage;
        CategoryController& category = bench::registerCategoryScreen();
        QQuickItem* page = bench::loadPage(stage.engine, stage.window, "CategoryPage");
        if (!page)
            return 1;
        for (const qsizetype mib : {10, 15}) {
            QByteArray body;
            int items = 0;
            std::tie(body, items) = catalogueAnswer(mib * kMiB);
            const double bodyMiB = double(body.size()) / kMiB;
            const AnswerFigures figures = showCatalogue(fake.service(), category, body, items);
            const QByteArray what =
                "catalogue answer " + QByteArray::number(bodyMiB, 'f', 1) + " MiB:";
            const QByteArray outcome = QByteArray::number(figures.shown) + " of " +
                                       QByteArray::number(items) + " books shown";
            met = report(what.constData(), figures.stalls, outcome.constData()) && met;
            met = met && figures.shown == items;
            const double ratio = figures.peakGrowthMiB / bodyMiB;
            std::printf("%-28s peak memory +%.1f MiB = %.2fx the answer%s\n", "",
                        figures.peakGrowthMiB, ratio, mib == 15 ? " (target < 4x)" : "");
            if (mib == 15)
                met = met && ratio < kMemoryTargetRatio;
        }
        delete page;
    }

    // A 10 MiB photo picked on the profile screen.
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foto.jpg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray noise(10 * kMiB, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()),
                                              noise.size() / 4);
        file.write(noise);
        file.close();
        ProfileController profile;
        std::optional<QCoro::Task<>> change;
        bool changed = false;
        auto pick = [&]() -> QCoro::Task<> {
            co_await profile.gantiFotoProfil(path);
            changed = true;
        };
        const bench::Stalls stalls = bench::measureStalls([&] { change.emplace(pick()); },
                                                          [&] { return changed; }, kLimitMs);
        const bool uploaded = fake.service().count("PATCH", "/auth/foto-profil") == 1;
        met = report("photo 10.0 MiB:", stalls, uploaded ? "sent" : "NOT sent") && met;
        met = met && uploaded;
    }

    // The page-tree bomb in the PDF view.
    {
        const bench::PdfBombFigures figures = bench::measurePdfTreeBomb(kLimitMs);
        const char* outcome = figures.failed         ? "refused"
                              : figures.stalls.ended ? "opened"
                                                     : "still loading";
        const QByteArray what =
            "PDF tree bomb (" + QByteArray::number(bench::pdfTreeBomb(20).size()) + " bytes):";
        met = report(what.constData(), figures.stalls, outcome) && met;
        std::printf("%-28s %d pages claimed, peak memory +%.1f MiB\n", "", figures.pageCount,
                    figures.peakGrowthMiB);
    }

    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
