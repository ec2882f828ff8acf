// Placing a form in the middle of the 25 x 80 screen.
#include "winsys/core/CentreForm.h"

#include <gtest/gtest.h>

#include "tests/WinsysFixture.h"

namespace winsys::testing {
namespace {

class CentreFormTest : public WinsysTest {};

TEST_F(CentreFormTest, TopAndLeftAreTheHalvedRoomLessTheOffsets) {
  struct Case {
    int height, width, up, leftBy;
    int top, left;
  } cases[] = {
      {13, 40, 2, 1, 4, 19},   // even room on both axes
      {12, 41, 2, 1, 4, 18},   // odd room: the half is rounded down
      {13, 40, 2, 2, 4, 18},   // one column further left
      {25, 80, 2, 1, -2, -1},  // as large as the screen
      {28, 85, 2, 1, -3, -3},  // larger: the half is rounded toward zero
  };
  Form& form = MakeForm("Box", [](Form&) {});
  for (const Case& c : cases) {
    CentreForm(form, c.height, c.width, c.up, c.leftBy);
    EXPECT_EQ(form.Top(), c.top) << c.height << "x" << c.width;
    EXPECT_EQ(form.Left(), c.left) << c.height << "x" << c.width;
  }
}

}  // namespace
}  // namespace winsys::testing
