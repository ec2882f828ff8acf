// The outcome of a computation or check as a value; the library's own type.
#pragma once

#include <zarn/outcome.h>
