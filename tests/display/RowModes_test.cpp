// The program in each text mode of 25, 43 and 50 rows: the screen frame and
// every window placed by the centring formulas, Top = (rows - height) \ 2 - 2
// and Left = (80 - width) \ 2 - 1, counted from the main window's client
// area (screen row Top + 2, column Left + 1).
#include <gtest/gtest.h>

#include "display/ControlPanel.h"
#include "screens/SelectionList.h"
#include "tests/ProgramFixture.h"

namespace zarn::testing {
namespace {

class RowModeTest : public ProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  int Rows() const override { return GetParam(); }
};

TEST_P(RowModeTest, TheFrameAndEveryCentredWindowFitTheMode) {
  const int rows = Rows();
  // The start-up notice, 13 rows high: its maker line is row 4 of the box.
  Check([this, rows] {
    const int top = (rows - 13) / 2 - 2;
    EXPECT_EQ(winsys::Forms().Get("About").Top(), top);
    EXPECT_NE(backend_->RowText(top + 2 + 4).find("Bramble Hill Software"), std::string::npos) << Screen();
    EXPECT_EQ(backend_->At(rows - 1, 0).ch, 0xC0) << "bottom-left corner of the frame on the last row";
    EXPECT_EQ(backend_->At(rows - 1, 79).ch, 0xD9);
  });
  Run();
  // The selection list, 12 rows by 39 columns.
  const int listTop = (rows - 12) / 2 - 2;
  EXPECT_EQ(Selist().Top(), listTop);
  EXPECT_EQ(Selist().Left(), 19);
  EXPECT_EQ(backend_->RowText(listTop + 2).substr(20, 8), " Alabama") << Screen();
  // The quit question, a message box of 7 rows: its text on row 2 of the box.
  Key(winsys::keys::Esc);
  Check([this, rows] {
    EXPECT_NE(backend_->RowText((rows - 7) / 2 + 2).find("QUIT?"), std::string::npos) << Screen();
  });
  Key(winsys::keys::Enter);  // No
  // The Control Panel, a client area of 17 rows by 60 columns.
  Alt('m');
  Type("o");
  Check([this, rows] {
    const int top = (rows - 17) / 2 - 2;
    EXPECT_EQ(ControlPanel().Top(), top);
    EXPECT_EQ(ControlPanel().Left(), 9);
    EXPECT_NE(backend_->RowText(top + 2).find("Control Panel"), std::string::npos) << Screen();
    EXPECT_NE(backend_->RowText(top + 3 + 14).find("Window Shadow"), std::string::npos) << Screen();
  });
  Key(winsys::keys::Esc);
  Run();
  EXPECT_TRUE(Selist().Visible());
}

INSTANTIATE_TEST_SUITE_P(TextModes, RowModeTest, ::testing::Values(25, 43, 50));

}  // namespace
}  // namespace zarn::testing
