// Reads a catalogue page of 1000 items through the wire models and compares the time with
// parsing the same text with nlohmann::ordered_json alone. The model layer should cost at most
// twice the bare parse. Build in Release for meaningful figures.

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "catalogue_sample.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using wire::Json;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 1000;

// The best of several rounds, in seconds per page.
template <class Work> double best(int rounds, int repeats, Work work) {
    double bestSeconds = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < repeats; ++i)
            work();
        const std::chrono::duration<double> spent = Clock::now() - start;
        bestSeconds = std::min(bestSeconds, spent.count() / repeats);
    }
    return bestSeconds;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string text = bench::cataloguePageText(kItems);
    std::size_t sink = 0;

    const double bare = best(5, 10, [&] {
        const Json json = Json::parse(text);
        sink += json.size();
    });
    const double model = best(5, 10, [&] {
        const Json json = Json::parse(text);
        const auto page = wire::read<ModelAllBukuPerpustakaan>(json.at("result"));
        sink += std::size_t(page.payload.size());
    });

    const double ratio = model / bare;
    std::printf("catalogue page: %d items, %.1f KiB of JSON\n", kItems, text.size() / 1024.0);
    std::printf("bare parse (ordered_json):   %8.2f ms/page  %10.0f items/s\n", bare * 1e3,
                kItems / bare);
    std::printf("parse + wire models:         %8.2f ms/page  %10.0f items/s\n", model * 1e3,
                kItems / model);
    std::printf("model layer / bare parse:    %8.2fx  (target <= 2.00x)\n", ratio);
    const bool met = ratio <= 2.0 && sink != 0;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
