// Only the carrier of the tests' shared precompiled header.
