#pragma once

#include "routes/binding.h"

namespace velmora {

// "/auth-cari-kode": a fresh search controller for each visit.
class AuthCariKodeBinding : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
