/*
 * Looks up and changes a request's headers, matching names without regard to case.
 */
#include "api/api_raw_http.h"

QByteArray RawRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // A header that is missing and one with an empty value look the same to the caller.
    return {};
}

void RawRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    // Removing first keeps one entry per name, even when the case differs.
    removeHeader(name);
    headers.append({name, value});
}

void RawRequest::removeHeader(const QByteArray& name) {
    headers.removeIf(
        [&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
}
