#pragma once

#include "api/json/wire_result.h"
#include "api/multipart_form.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <variant>

// A request body: none, a JSON value (sent as JSON), a JSON text, or a multipart form.
using RequestBody = std::variant<std::monostate, wire::Json, QString, MultipartForm>;

// The parser of a result type: its field table for a wire model, the map itself for wire::Json.
template <class T> std::function<T(const wire::Json&)> defaultFromJson() {
    if constexpr (std::is_same_v<T, wire::Json>)
        return [](const wire::Json& result) { return result; };
    else if constexpr (wire::Record<T>)
        return wire::ReadRecord<T>{};
    else
        return {};
}

// What an endpoint routine hands to the client:
//   APIParam<AuthLogin>{.path = "/auth/login", .data = wire::Json{{"username", u}, ...}}
template <class T> struct APIParam {
    QString path{}; // relative, or a full address
    std::function<T(const wire::Json&)> fromJson = defaultFromJson<T>(); // parses "result"
    RequestBody data{};
    wire::Json queryParameters = wire::Json::object(); // values: texts, numbers, booleans
    bool publicCall = false;                           // made whether or not a member is signed in
};
