#pragma once

#include "velmora_app.h"

#include "shared/reader/reader_controller_base.h"
#include "shared/reader/reader_route.h"

namespace velmora {

// The online reader of "/read": a book the member holds or a book's free sample, from the
// service, or from the stored copy when the service is unreachable.
class VELMORA_APP_EXPORT ReadController : public ReaderControllerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /read")

public:
    ReadController(ReaderRoute route, ReaderServices services, QObject* parent = nullptr);

    // Reads the arguments, fetches the book and keeps the member's local row.
    QCoro::Task<> getBuku();

protected:
    QCoro::Task<> fetchRecord() override { return getBuku(); }
    QCoro::Task<QByteArray> openBytes(std::function<void(double)> progress) override;

private:
    ReaderRoute m_route;
};

} // namespace velmora
