/*
 * Question-and-answer entries and the list that wraps them; each struct's field table drives both
 * its reading from JSON and its writing.
 */
#pragma once

// Frequently asked questions of the help centre.

#include "api/json/wire_fields.h"

namespace model_faq {

struct FAQ {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> pertanyaan;
    std::optional<QString> jawaban;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(FAQ, id, createdAt, updatedAt, pertanyaan, jawaban));
    }
    friend bool operator==(const FAQ&, const FAQ&) = default;
};

struct ModelFaq {
    // A missing or null key gives an empty list, but one null element refuses the whole answer.
    QList<FAQ> listFAQ;

    static auto wireFields() { return wire::fields(WIRE_KEYS(ModelFaq, listFAQ)); }
    friend bool operator==(const ModelFaq&, const ModelFaq&) = default;
};

} // namespace model_faq

using model_faq::FAQ;
using model_faq::ModelFaq;
