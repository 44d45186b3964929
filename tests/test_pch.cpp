// The object the tests' shared precompiled header is built for; it holds nothing.
