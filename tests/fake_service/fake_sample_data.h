#pragma once

// Sample data shared by the fake service's route files, so that libraries, members and books
// agree across resources. The standalone program serves the same data.
namespace fake_sample {

inline constexpr char kLibraryId[] = "perpus-velmora-1";
inline constexpr char kLibraryCode[] = "VLM01";
inline constexpr char kLibraryName[] = "Perpustakaan Universitas Velmora";

inline constexpr char kMemberId[] = "anggota-1";
inline constexpr char kMemberUsername[] = "anggota";
inline constexpr char kMemberPassword[] = "rahasia123"; // the client sends its SHA-256 hex
inline constexpr char kMemberName[] = "Anggota Contoh";
inline constexpr char kMemberEmail[] = "anggota@velmora.test";

} // namespace fake_sample
