// The version of the <zarn/zarn.h> a program is compiled against. The
// library it runs with tells its own with zarn::Version(); both follow the
// project's version, and a library of another major version is another
// inline namespace (zarn::v1 for 1.x), so that a program built against one
// does not link against the other by mistake.
#pragma once

#define ZARN_VERSION_MAJOR 1
#define ZARN_VERSION_MINOR 0
#define ZARN_VERSION_PATCH 0
#define ZARN_VERSION_STRING "1.0.0"

// The three numbers in one, for comparisons in #if:
// ZARN_VERSION_NUMBER >= 10200 is 1.2.0 or later.
#define ZARN_VERSION_NUMBER (ZARN_VERSION_MAJOR * 10000 + ZARN_VERSION_MINOR * 100 + ZARN_VERSION_PATCH)
