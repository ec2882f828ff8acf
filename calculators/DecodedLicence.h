// What a licence number tells when it is read back: the codes and the names,
// dates and letters they stand for, or why the number cannot be read. The
// decoders give the library's own result type.
#pragma once

#include <zarn/licence.h>
