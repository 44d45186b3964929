#pragma once

#include "velmora_app.h"

#include "shared/reader/reader_services.h"

namespace velmora {

// The services of a reader as the running application has them: the registry's book service,
// capture guard, profile and collection, the process-wide database and the system clock.
VELMORA_APP_EXPORT ReaderServices readerServicesFromRegistry();

} // namespace velmora
