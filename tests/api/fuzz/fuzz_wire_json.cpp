// Any answer body must either read as wire JSON or be refused, never crash: what is accepted is
// then copied, compared, walked for its "result" and written back, as the client and the models
// do. Bodies nested deeper than the bound are refused before a document is built.
//
// An empty corpus folder is seeded first with small valid answers and deeply nested ones.
#include "api/json/wire_json.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

void seedCorpus(const QString& dir) {
    if (!QDir(dir).exists() || !QDir(dir).isEmpty())
        return;
    const auto nested = [](int depth, const QByteArray& inner = {}) {
        return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
    };
    const QList<QByteArray> seeds = {
        R"({"result":{"jumlah":3}})",
        R"({"result":null})",
        R"({"statusCode":404,"message":["a salah","b salah"]})",
        R"({"result":{"listWishlist":[{"id":"w1","bukuPerpustakaan":null}],"t":"2024-06-01T10:00:00.123456Z"}})",
        R"({"result":{"token":{"accessToken":"a","refreshToken":"r"}}})",
        R"({"result":{"x":"\\\"[[[[{{{{"}})",
        "{\"result\":{\"x\":" + nested(250, "1") + "}}",
        nested(257),
        nested(4000),
        "{\"result\":" + QByteArray(2000, '{').replace("{", "{\"a\":") + "1" +
            QByteArray(2000, '}') + "}",
    };
    int n = 0;
    for (const QByteArray& seed : seeds) {
        QFile file(dir + QStringLiteral("/seed-%1").arg(n++));
        if (file.open(QIODevice::WriteOnly))
            file.write(seed);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-')
            seedCorpus(QString::fromLocal8Bit((*argv)[i]));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    wire::Json parsed = wire::parseOrDiscarded(text);
    if (parsed.is_discarded())
        return 0;
    if (wire::nestsDeeperThan(text, wire::kMaxDepth))
        __builtin_trap(); // accepted past the bound
    const wire::Json copy = parsed;
    if (copy != parsed)
        __builtin_trap();
    if (parsed.is_object()) {
        const auto it = parsed.find("result");
        if (it != parsed.end() && it->is_object()) {
            wire::Json result = std::move(*it);
            (void)result.dump();
        }
    }
    (void)copy.dump(-1, ' ', false, wire::Json::error_handler_t::replace);
    return 0;
}
