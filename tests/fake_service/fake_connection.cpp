/*
 * Speaks the server side of HTTP/1.1 on one socket. Bytes gather in m_buffer, tryNextRequest cuts
 * out one complete request and dispatches it to the service, and respond writes the answer. m_busy
 * allows one request at a time; later ones wait in the buffer until finishAnswer looks again.
 * Streamed bodies are produced piece by piece in pump, which bytesWritten calls again as the
 * client takes data. answerEnded reports the end of each answer to the service just once.
 */
#include "fake_connection.h"

#include "fake_service.h"

#include <QTimer>

namespace {
constexpr qint64 kPiece = 64 * 1024;
// pump adds no piece while this much is still unsent. The check comes before the write, so with 64
// KiB pieces the queue can reach just under 320 KiB, plus chunk framing.
constexpr qint64 kHighWater = 256 * 1024;
constexpr qsizetype kMaxHead = 64 * 1024;

QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    default:
        return "Status";
    }
}
} // namespace

// The socket is the parent, so deleting it after the disconnect also destroys this object and its
// pending timers' context.
FakeConnection::FakeConnection(QTcpSocket* socket, FakeService& service)
    : QObject(socket), m_socket(socket), m_service(service) {
    connect(socket, &QTcpSocket::readyRead, this, &FakeConnection::onReadyRead);
    // The signal fires for every write, so a negative offset filters out ordinary answers. While a
    // stream is open the count takes in whatever was written, head and chunk framing included.
    connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
        if (m_streamOffset < 0)
            return;
        m_service.lastStream().bytesSent += written;
        pump();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        if (m_streamOffset < 0)
            return;
        // Clearing the offset stops pump from writing to a closed socket. A stream whose last
        // piece was already queued has a negative offset by then and isn't marked as cut.
        m_streamOffset = -1;
        m_service.lastStream().ended = true;
        m_service.lastStream().cutByClient = true;
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

// A connection the client closed while its answer was held still ends that answer.
FakeConnection::~FakeConnection() {
    answerEnded();
}

void FakeConnection::answerEnded() {
    if (!m_busy)
        return;
    m_busy = false;
    m_service.answerEnded();
}

void FakeConnection::onReadyRead() {
    m_buffer += m_socket->readAll();
    tryNextRequest();
}

void FakeConnection::tryNextRequest() {
    if (m_busy)
        return;
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // The limit applies only while the blank line that ends the head is missing; without it, a
        // client that never sends one would grow the buffer endlessly.
        if (m_buffer.size() > kMaxHead)
            m_socket->abort();
        return;
    }
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes off.
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3) {
        m_socket->abort();
        return;
    }
    FakeRequest request;
    request.method = requestLine[0];
    request.target = requestLine[1];
    qint64 length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    // Nothing has been removed from the buffer yet, so the next readyRead parses the same head
    // again. With headEnd at 100 and a length of 20, 124 bytes are needed, 4 of them for the blank
    // line.
    if (m_buffer.size() < headEnd + 4 + length)
        return; // the body is still coming
    request.body = m_buffer.mid(headEnd + 4, length);
    m_buffer.remove(0, headEnd + 4 + length);

    const qsizetype q = request.target.indexOf('?');
    request.rawPath = q < 0 ? request.target : request.target.left(q);
    request.rawQuery = q < 0 ? QByteArray() : request.target.mid(q + 1);
    // A plus sign stays a plus in the path but means a space in the query.
    request.path = fakePercentDecode(request.rawPath, false);
    for (const QByteArray& pair : request.rawQuery.split('&')) {
        if (pair.isEmpty())
            continue;
        // Splits at the first equals sign before decoding, so an encoded one stays inside its key
        // or value. "a=1&b" gives a with "1" and b with an empty value.
        const qsizetype eq = pair.indexOf('=');
        request.query.append({fakePercentDecode(eq < 0 ? pair : pair.left(eq), true),
                              eq < 0 ? QString() : fakePercentDecode(pair.mid(eq + 1), true)});
    }
    m_closeAfter = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    // Must be set before dispatch, so that an answer given during that call finds it set and can
    // end properly.
    m_busy = true;
    m_service.dispatch(std::move(request), this);
}

void FakeConnection::respond(FakeResponse response) {
    if (response.delayMs > 0) {
        const int delay = response.delayMs;
        // Without clearing the delay, the repeated call would schedule itself forever. The timer
        // is tied to this object and does not fire once the connection is gone.
        response.delayMs = 0;
        QTimer::singleShot(delay, this, [this, response] { respond(response); });
        return;
    }
    if (response.dropConnection) {
        answerEnded();
        m_socket->abort();
        return;
    }
    writeAnswer(response);
}

void FakeConnection::writeAnswer(const FakeResponse& response) {
    const bool streamed = response.streamSize >= 0;
    const qint64 size = streamed ? response.streamSize : response.body.size();
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.chunked) {
        head += "Transfer-Encoding: chunked\r\n";
    } else if (response.omitContentLength) {
        head += "Connection: close\r\n";
        // With no length and no chunks, only the closing of the connection tells the client where
        // the body ends.
        m_closeAfter = true;
    } else {
        head += "Content-Length: " + QByteArray::number(size) + "\r\n";
    }
    head += "\r\n";
    m_socket->write(head);
    if (!streamed) {
        writeBody(response.chunked, response.body);
        if (response.chunked)
            m_socket->write("0\r\n\r\n");
        finishAnswer();
        return;
    }
    // Keeps a copy because pump needs the producer long after this call returns. The zero offset
    // opens the stream, and the report starts afresh so counts from an earlier one don't mix in.
    m_streaming = response;
    m_streamOffset = 0;
    m_service.lastStream() = FakeStreamReport();
    pump();
}

// A chunk starts with its size in hexadecimal: 65536 bytes are announced as 10000. Empty input
// writes nothing, since a chunk of size zero would end the body.
void FakeConnection::writeBody(bool chunked, const QByteArray& bytes) {
    if (!chunked) {
        m_socket->write(bytes);
    } else if (!bytes.isEmpty()) {
        m_socket->write(QByteArray::number(bytes.size(), 16) + "\r\n");
        m_socket->write(bytes);
        m_socket->write("\r\n");
    }
}

void FakeConnection::pump() {
    // While a pause is running, bytesWritten still calls this method; returning here keeps the
    // next piece from going out early.
    if (m_pumpScheduled)
        return;
    const int pause = m_service.faults().streamPieceDelayMs;
    while (m_streamOffset >= 0 && m_streamOffset < m_streaming.streamSize &&
           m_socket->bytesToWrite() < kHighWater) {
        const qint64 want = qMin(kPiece, m_streaming.streamSize - m_streamOffset);
        const QByteArray piece = m_streaming.producer(m_streamOffset, want);
        if (piece.isEmpty()) { // the producer gave up: break the transfer
            answerEnded();
            m_socket->abort();
            m_streamOffset = -1;
            return;
        }
        writeBody(m_streaming.chunked, piece);
        m_streamOffset += piece.size();
        if (pause > 0) {
            m_pumpScheduled = true;
            QTimer::singleShot(pause, this, [this] {
                m_pumpScheduled = false;
                pump();
            });
            return;
        }
    }
    if (m_streamOffset >= m_streaming.streamSize) {
        if (m_streaming.chunked)
            m_socket->write("0\r\n\r\n");
        // The stream is closed before finishAnswer, which may start the next request at once. A
        // stream of size zero comes straight here.
        m_streamOffset = -1;
        m_service.lastStream().ended = true;
        m_streaming = FakeResponse();
        finishAnswer();
    }
}

void FakeConnection::finishAnswer() {
    // Comes first because it clears m_busy; otherwise tryNextRequest would return without doing
    // anything.
    answerEnded();
    if (m_closeAfter) {
        m_socket->disconnectFromHost();
        return;
    }
    // Requests already in the buffer raise no new readyRead, so they have to be picked up here.
    if (!m_buffer.isEmpty())
        tryNextRequest();
}
