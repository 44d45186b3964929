// The store's start-up sweeps and a reader's opening over any folder of files: the folder is laid
// out from the input (sealed copies whole, changed or cut short, unfinished saves, legacy plain
// copies, names of other files and of no book, folders where files are expected), then the
// unfinished saves are swept, the legacy copies sealed, and every book opened as a reader does.
// Afterwards:
// - no unfinished save of a book is left, and the sweep counted each one it removed;
// - each legacy copy that starts as a PDF is gone, its sealed copy opens to its bytes;
// - a sealed copy that opens gives exactly what was sealed; one that does not is removed and
//   reads as no copy, never as a failure of the store;
// - nothing else in the folder, and nothing beside it, is touched.
//
// Each entry of the input is three bytes (the name, the kind of content, its length) and the
// content. An empty corpus folder is seeded with small layouts of every kind.
#include "seal_small.h"
#include "storage/book_format.h"
#include "storage/book_key_provider.h"
#include "storage/encrypted_book_store.h"
#include "storage/stored_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

const QByteArray kKey(32, '\x2a');

class FixedKey : public BookKeyProvider {
public:
    QCoro::Task<QByteArray> obtainKey() override { co_return kKey; }
};

// Runs a task to its end on a nested event loop and gives its result or throws its failure
// (QCoro::waitFor alone never returns from a task that throws).
template <class T>
QCoro::Task<std::pair<std::optional<T>, std::exception_ptr>> settled(QCoro::Task<T> task) {
    std::exception_ptr failure;
    try {
        T value = co_await task;
        co_return std::make_pair(std::optional<T>(std::move(value)), failure);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return std::make_pair(std::optional<T>(), failure);
}

template <class T> T wait(QCoro::Task<T> task) {
    auto [value, failure] = QCoro::waitFor(settled(std::move(task)));
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*value);
}

// Names the store may own, and some it must never touch.
const QStringList kIds = {QStringLiteral("b1"), QStringLiteral("buku 2"), QStringLiteral("B1")};
const QStringList kSuffixes = {QStringLiteral(".vlb"), QStringLiteral(".vlb.part"),
                               QStringLiteral(".pdf"), QString()};
const QStringList kForeign = {QStringLiteral(".pdf"),       QStringLiteral("..pdf"),
                              QStringLiteral("velmora.db"), QStringLiteral("velmora.db.vlb.part"),
                              QStringLiteral("b1.txt"),     QStringLiteral("b1.PDF")};

enum Content { Sealed, SealedChanged, SealedCut, Pdf, Raw, Folder, Contents };

QByteArray seal(const QByteArray& plain, quint32 chunk) {
    return sealSmall(kKey, plain, chunk);
}

struct Entry {
    QString name;
    Content content = Raw;
    QByteArray bytes;                // what is written
    std::optional<QByteArray> plain; // what a sealed copy opens to
};

// The entries of an input; a later entry of the same name replaces an earlier one.
QMap<QString, Entry> layout(const uint8_t* data, size_t size) {
    QMap<QString, Entry> entries;
    size_t at = 0;
    while (at + 3 <= size) {
        const quint8 nameByte = data[at];
        const auto content = Content(data[at + 1] % Contents);
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        const QByteArray body(reinterpret_cast<const char*>(data) + at + 3, qsizetype(length));
        at += 3 + length;
        Entry entry;
        const int nameSlots = int(kIds.size() * kSuffixes.size());
        entry.name = nameByte % (nameSlots + kForeign.size()) < nameSlots
                         ? kIds[(nameByte % nameSlots) / kSuffixes.size()] +
                               kSuffixes[(nameByte % nameSlots) % kSuffixes.size()]
                         : kForeign[nameByte % (nameSlots + kForeign.size()) - nameSlots];
        entry.content = content;
        const quint32 chunk = 1 + quint32(body.size()) / 4 + (nameByte >> 6);
        switch (content) {
        case Sealed:
            entry.bytes = seal(body, chunk);
            entry.plain = body;
            break;
        case SealedChanged: {
            entry.bytes = seal(body, chunk);
            const qsizetype where = qsizetype(nameByte) % entry.bytes.size();
            entry.bytes[where] = char(entry.bytes[where] ^ (1 + data[at - 1 - length] % 255));
            break;
        }
        case SealedCut:
            entry.bytes = seal(body, chunk);
            entry.bytes.truncate(qsizetype(nameByte) % entry.bytes.size());
            break;
        case Pdf:
            entry.bytes = "%PDF" + body;
            break;
        case Raw:
        case Folder:
        case Contents:
            entry.bytes = body;
            break;
        }
        entries.insert(entry.name, entry);
    }
    return entries;
}

bool ownedName(const QString& name) {
    static const QSet<QString> owned = [] {
        QSet<QString> names;
        for (const QString& id : kIds) {
            for (const QString& suffix : kSuffixes)
                names.insert(id + suffix);
        }
        return names;
    }();
    return owned.contains(name);
}

// The harness's own files go through plain system calls: through QFile they cost more than the
// store's work on them.
void writeFile(const QString& path, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        __builtin_trap();
    ::close(fd);
}

void makeFolder(const QString& path) {
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0)
        __builtin_trap();
}

QByteArray readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray("?");
    QByteArray bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fd);
    return n < 0 ? QByteArray("?") : bytes;
}

// Every file and folder under `dir` with its bytes ("/" for a folder). The bytes of files the
// store owns are not compared, so they are not read either. Walked with std::filesystem: Qt's
// iterator made this the larger part of an input's time.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    QMap<QString, QByteArray> out;
    const std::string base = QFile::encodeName(dir).toStdString();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
        const QString name = QString::fromStdString(entry.path().native().substr(base.size() + 1));
        if (entry.is_directory()) {
            out.insert(name, QByteArray("/"));
        } else if (name.startsWith(QStringLiteral("books/")) && ownedName(name.mid(6))) {
            out.insert(name, QByteArray("owned"));
        } else {
            out.insert(name, readFile(entry.path().native()));
        }
    }
    return out;
}

// One folder for the whole run, emptied after each input: a fresh temporary folder per input
// cost more than the store's work on it.
const QTemporaryDir& sharedRoot() {
    static QTemporaryDir root;
    if (!root.isValid())
        __builtin_trap();
    return root;
}

// Removes what a walk of `root` found, each folder after what it holds (a path sorts before
// the paths under it).
void empty(const QString& root, const QMap<QString, QByteArray>& walked) {
    for (auto it = walked.constEnd(); it != walked.constBegin();) {
        --it;
        if (std::remove(QFile::encodeName(root + QLatin1Char('/') + it.key()).constData()) != 0)
            __builtin_trap();
    }
}

void runInput(const uint8_t* data, size_t size) {
    const QMap<QString, Entry> entries = layout(data, size);
    const QTemporaryDir& root = sharedRoot();
    const QString dir = root.filePath(QStringLiteral("books"));
    makeFolder(dir);
    const QByteArray besideBytes("%PDF beside the store");
    writeFile(root.filePath(QStringLiteral("b1.pdf")), besideBytes);
    // What is laid out, as snapshot() would read it back (reading it costs as much again).
    QMap<QString, QByteArray> before{{QStringLiteral("books"), QByteArray("/")},
                                     {QStringLiteral("b1.pdf"), besideBytes}};
    for (const Entry& entry : entries) {
        const QString path = dir + QLatin1Char('/') + entry.name;
        const QString name = QStringLiteral("books/") + entry.name;
        if (entry.content == Folder) {
            makeFolder(path);
            before.insert(name, QByteArray("/"));
            continue;
        }
        writeFile(path, entry.bytes);
        before.insert(name, ownedName(entry.name) ? QByteArray("owned") : entry.bytes);
    }

    // In place: an input that waited on worker threads ran at a fraction of the rate; the store
    // takes the same steps either way.
    EncryptedBookStore store(
        std::make_shared<FixedKey>(), [dir]() -> QCoro::Task<QString> { co_return dir; },
        EncryptedBookStore::DiskWork::InPlaceUnsynced);
    const auto is = [&](const QString& name, auto test) {
        const auto it = entries.constFind(name);
        return it != entries.constEnd() && test(*it);
    };
    const auto folder = [](const Entry& e) { return e.content == Folder; };
    const auto file = [](const Entry& e) { return e.content != Folder; };
    const auto pdf = [](const Entry& e) {
        return e.content != Folder && e.bytes.startsWith("%PDF");
    };

    const int swept = wait(store.sweepStaleParts());
    int parts = 0;
    for (const QString& id : kIds) {
        const QString part = id + QStringLiteral(".vlb.part");
        parts += is(part, file) ? 1 : 0;
        if (is(part, file) && QFileInfo::exists(dir + QLatin1Char('/') + part))
            __builtin_trap(); // an unfinished save left behind
    }
    if (swept != parts)
        __builtin_trap();
    try {
        wait(store.migrateAllLegacy());
    } catch (const std::exception&) {
        // One legacy copy that cannot be sealed stops the sweep; opening seals the others.
    }

    for (const QString& id : kIds) {
        // A folder where a copy or an unfinished save belongs: opening may fail, never crash.
        const bool odd =
            is(id + QStringLiteral(".vlb"), folder) || is(id + QStringLiteral(".vlb.part"), folder);
        std::optional<QByteArray> book;
        try {
            book = wait(readStoredCopy(store, BookId::from(id)));
        } catch (...) {
            if (!odd)
                __builtin_trap(); // nothing else here is a failure of the store
            continue;
        }
        const auto legacy = entries.constFind(id + QStringLiteral(".pdf"));
        const auto sealed = entries.constFind(id + QStringLiteral(".vlb"));
        std::optional<QByteArray> want;
        if (is(id + QStringLiteral(".pdf"), pdf))
            want = legacy->bytes;
        else if (sealed != entries.constEnd() && sealed->plain)
            want = sealed->plain;
        if (want != book)
            __builtin_trap(); // a good copy not opened, opened to other bytes, or a bad one opened
        if (odd)
            continue;
        if (is(id + QStringLiteral(".pdf"), pdf) &&
            QFileInfo::exists(dir + QLatin1Char('/') + id + QStringLiteral(".pdf")))
            __builtin_trap(); // a legacy copy left unsealed
        if (!want && QFileInfo::exists(dir + QLatin1Char('/') + id + QStringLiteral(".vlb")))
            __builtin_trap(); // a copy that does not open was kept
    }

    // Nothing the store does not own was touched.
    const QMap<QString, QByteArray> after = snapshot(root.path());
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QString name = it.key();
        const bool inStore = name.startsWith(QStringLiteral("books/"));
        if (inStore && ownedName(name.mid(6)) && it.value() != "/")
            continue;
        if (after.value(name, QByteArray("gone")) != it.value() && name != QStringLiteral("books"))
            __builtin_trap();
    }
    empty(root.path(), after);
}

void writeSeed(const QString& dir, int n, const QByteArray& bytes) {
    QFile file(dir + QStringLiteral("/seed-%1").arg(n));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray entryBytes(int nameSlot, Content content, const QByteArray& body) {
    return QByteArray(1, char(nameSlot)) + char(content) + char(body.size()) + body;
}

void seedCorpus(const QString& dir) {
    if (!QDir(dir).exists() || !QDir(dir).isEmpty())
        return;
    const int nameSlots = int(kIds.size() * kSuffixes.size());
    int n = 0;
    for (int slot = 0; slot < nameSlots + int(kForeign.size()); ++slot) {
        for (int content = 0; content < Contents; ++content)
            writeSeed(dir, n++, entryBytes(slot, Content(content), "halaman satu"));
    }
    // A legacy copy beside a sealed one, an unfinished save and a damaged copy.
    writeSeed(dir, n++,
              entryBytes(2, Pdf, "lama") + entryBytes(0, Sealed, "baru") +
                  entryBytes(1, Raw, "sisa") + entryBytes(4, SealedChanged, "rusak"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The store's notes of removed copies would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int args = 1;
    static char name[] = "fuzz_store_sweep";
    static char* values[] = {name, nullptr};
    static QCoreApplication app(args, values);
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-')
            seedCorpus(QString::fromLocal8Bit((*argv)[i]));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runInput(data, size);
    return 0;
}
