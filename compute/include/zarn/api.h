// What the library exports: the functions and types of its headers, each
// marked ZARN_API, and nothing else of it. Every declaration of the
// interface stands in the version namespace these headers open.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define ZARN_API __attribute__((visibility("default")))
#else
#define ZARN_API
#endif
