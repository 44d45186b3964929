#pragma once

#include "routes/binding.h"

namespace velmora {

// "/splash": the gate's controller is made and started once and then kept for the process; a
// later entry finds it registered and leaves it alone (its caller runs the decision again).
class SplashBinding : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
