// The source that the precompiled header is built for; libraries.cmake lists the headers.
