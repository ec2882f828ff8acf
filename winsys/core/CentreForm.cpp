/*
 * Centres a form with integer halves: 25 rows, height 10 and up 1 give 15 / 2 - 1 = 6.
 */
#include "winsys/core/CentreForm.h"

#include <cstdint>

#include "winsys/core/Application.h"

namespace winsys {

void CentreForm(Form& form, int height, int width, int up, int leftBy) {
  const int rows = App().ScreenRows();
  const int columns = App().ScreenColumns();
  form.Move(static_cast<int16_t>((rows - height) / 2 - up),
            static_cast<int16_t>((columns - width) / 2 - leftBy));
}

}  // namespace winsys
