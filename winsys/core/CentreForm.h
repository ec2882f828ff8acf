// Placing a form in the middle of the screen. The form's place is worked out
// from a size that the caller names (the whole form or only its client
// area), and it then stands `up` rows higher and `leftBy` columns further
// left than the exact middle: Top = (rows - height) \ 2 - up,
// Left = (columns - width) \ 2 - leftBy, in 16-bit integers.
#pragma once

#include "winsys/core/Form.h"

namespace winsys {

void CentreForm(Form& form, int height, int width, int up, int leftBy);

}  // namespace winsys
