#pragma once

// The service's side of the sign-in journeys, installed as test routes over the route files.

#include "fake_service.h"

namespace journey {

// Library L of the journeys.
inline constexpr char kLibraryId[] = "lib-1";
inline constexpr char kLibraryCode[] = "AB12";
inline constexpr char kLibraryName[] = "Perpustakaan Pusat";
inline constexpr char kMemberId[] = "u-1";
inline constexpr char kMemberUsername[] = "budi";
inline constexpr char kMemberPassword[] = "Rahasia1!";

wire::Json libraryL();

// POST /auth/validate (no bearer or a valid one; an expired one gets 401) answered with the given
// macOS version code.
void installValidate(FakeService& service, int macosVersionCode = 1);
// GET /perpustakaan/:kode: L for its code, 404 "Kode tidak ditemukan" otherwise.
void installLibraryLookup(FakeService& service);
// POST /auth/login: "budi" with the right hash signs in; "admin" is no member; "tanpa-token"
// gets a member's answer without tokens; anything else 400 "Username atau password salah".
void installLogin(FakeService& service);
// GET /asset/public/:id: a small square PNG for any id (library logos, covers).
void installPublicAssets(FakeService& service);
// GET /auth/profile and the other calls the shell makes on its first screen.
void installShellBasics(FakeService& service);

} // namespace journey
