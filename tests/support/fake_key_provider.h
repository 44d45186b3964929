#pragma once

#include "storage/book_key_provider.h"
#include "storage/storage_errors.h"

// A book key provider for store tests: a fixed key, or a failure while `failing` is set.
class FakeKeyProvider : public BookKeyProvider {
public:
    QByteArray key = QByteArray(32, 'K');
    bool failing = false;
    int calls = 0;

    QCoro::Task<QByteArray> obtainKey() override {
        ++calls;
        if (failing)
            throw BookKeyUnavailableError("keychain locked");
        co_return QByteArray(key); // a copy: QCoro would move from a named member
    }
};
