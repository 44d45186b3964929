#pragma once

#include "fake_sample_data.h"
#include "fake_service.h"

#include <functional>
#include <vector>

// Route files register themselves; every FakeService runs all of them when it is made and again
// on reset(). A route file tests/fake_service/routes/<resource>.cpp looks like:
//
//   #include "fake_routes.h"
//   namespace {
//   struct WishlistData { wire::Json items = wire::Json::array(); }; // sample data
//   }
//   FAKE_SERVICE_ROUTES(wishlist) {
//       service.route("GET", "/wishlist/:perpustakaanId", [&service](FakeRequest& request) {
//           auto& data = service.state<WishlistData>();
//           return FakeResponse::result({{"listWishlist", data.items}});
//       });
//   }
//
// The files are compiled into every test that links fake_service and into the
// standalone program, so adding a file needs no other edit.
using FakeRouteFile = void (*)(FakeService& service);

std::vector<FakeRouteFile>& fakeRouteFiles();

struct FakeRouteFileRegistrar {
    explicit FakeRouteFileRegistrar(FakeRouteFile file) { fakeRouteFiles().push_back(file); }
};

#define FAKE_SERVICE_ROUTES(resource)                                                              \
    static void fakeServiceRoutes_##resource(FakeService& service);                                \
    static const FakeRouteFileRegistrar fakeServiceRegistrar_##resource(                           \
        &fakeServiceRoutes_##resource);                                                            \
    static void fakeServiceRoutes_##resource([[maybe_unused]] FakeService& service)
