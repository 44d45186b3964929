// The fake service on its own, with its sample data, for trying the app by hand:
//   velmora_fake_service --port 8080
#include "fake_sample_data.h"
#include "fake_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora fake service on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0: any free port)."),
                                        QStringLiteral("N"), QStringLiteral("8080"));
    parser.addOption(portOption);
    // Prints and exits by itself for --help and for unknown options.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // The range is checked before the cast to quint16, which would turn 65536 into 0 and so
    // quietly pick any free port. Negative numbers and other text leave `ok` false.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "--port needs a number from 0 to 65535\n");
        return 2;
    }
    FakeService service;
    if (!service.listen(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Prints the port in use, which matters for "--port 0".
    std::printf("Fake service on %s\n", qPrintable(service.baseUrl()));
    std::printf("Library code %s, member %s / %s\n", fake_sample::kLibraryCode,
                fake_sample::kMemberUsername, fake_sample::kMemberPassword);
    // Output to a pipe is buffered, and exec() below does not return while the service runs, so a
    // script waiting for the address needs this flush.
    std::fflush(stdout);
    return app.exec();
}
