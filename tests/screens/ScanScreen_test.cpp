// The scan screen through the real program: a payload that arrives as a
// scanner's burst of keys, or as a bracketed paste, is read as one payload,
// checked, shown and echoed; the same keys typed at a person's pace are not;
// Esc and F1 keep their meanings.
#include "screens/ScanScreen.h"

#include <gtest/gtest.h>

#include "engine/Report.h"
#include "screens/ScreenGlobals.h"
#include "tests/ScreenScript.h"
#include "tests/validators/PayloadFixtures.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/TextBox.h"

namespace zarn::testing {
namespace {

using winsys::keys::Enter;
using winsys::keys::Esc;
using winsys::keys::F1;

// A Florida card of JOHN Q SMITH, born 1960-07-15, male, whose number the
// Florida calculator makes from him.
std::string FloridaCard(const std::string& number = "S530475602550", const std::string& birth = "07151960") {
  return MakePayload("ANSI ", "636010", 8, 1,
                     {{"DL",
                       {"DAQ" + number, "DCSSMITH", "DDEN", "DACJOHN", "DDFN", "DADQ", "DDGN", "DBD01022015",
                        "DBB" + birth, "DBA07152023", "DBC1", "DAJFL", "DCGUSA"}}});
}

class ScanScreenTest : public ScreenTest {
 protected:
  // Opens the scan screen from the menu: Alt+M, then S.
  void OpenScanScreen() {
    PassStartupNotice();
    Alt('m');
    Type("s");
  }

  // Time passes without a key: the scan screen's burst timer may fire.
  void Pause(int ms) {
    backend_->PushAction([this, ms] { static_cast<winsys::ManualClock&>(app_->GetClock()).Advance(ms); });
    backend_->PushEvent(winsys::Event{});
  }

  // The payload as a scanner types it: every byte a key, all at once.
  void Burst(const std::string& payload) { Type(payload); }

  void Paste(const std::string& text) {
    winsys::Event e;
    e.type = winsys::EventType::Paste;
    e.text = text;
    backend_->PushEvent(e);
  }

  static std::string Verdict() { return ScanForm().Get<winsys::Label>("LABEL3").Caption(); }
  static std::string Report() { return ScanForm().Get<winsys::TextBox>("TEXT1").Text(); }
  const std::vector<std::string>& Lines() { return program_->Scan().ReportLines(); }
};

TEST_F(ScanScreenTest, TheMenuItemOpensTheScreenAndEscClosesIt) {
  OpenScanScreen();
  Check([this] {
    EXPECT_TRUE(ScanForm().Visible());
    EXPECT_TRUE(OnScreen("Scan Licence")) << Screen();
    EXPECT_TRUE(OnScreen("Waiting for a scan.")) << Screen();
    EXPECT_EQ(Help().HelpFileName(), "SCAN.HLP");
  });
  Key(Esc);
  EXPECT_EQ(Run(), -1);
  EXPECT_FALSE(ScanForm().Loaded());
  EXPECT_TRUE(Selist().Visible());
  EXPECT_EQ(Help().HelpFileName(), "ZARN.HLP");
  EXPECT_FALSE(OnScreen("Waiting for a scan.")) << Screen();
  // The list has the keys again.
  Key(winsys::keys::Down);
  Run();
  EXPECT_EQ(SelectedListText(), "Alaska");
}

TEST_F(ScanScreenTest, ABurstOfKeysIsOnePayloadAndItsCarriageReturnsAreNoEnter) {
  OpenScanScreen();
  Burst(FloridaCard());
  EXPECT_EQ(Run(), -1);
  ASSERT_TRUE(ScanForm().Visible()) << "a CR or LF of the payload acted as a key";
  EXPECT_EQ(Verdict(), "Verdict: consistent") << Report();
  EXPECT_TRUE(OnScreen("Verdict: consistent")) << Screen();
  EXPECT_TRUE(OnScreen("Jurisdiction:   Florida (FL), IIN 636010")) << Screen();
  EXPECT_TRUE(OnScreen("Last name:      SMITH")) << Screen();
  EXPECT_TRUE(OnScreen("Number:         S530475602550")) << Screen();
  EXPECT_TRUE(OnScreen("holder: consistent")) << Screen();
  EXPECT_EQ(backend_->Bells(), 0);
  // Every separator arrived: the payload reader found nothing to warn of.
  EXPECT_EQ(std::count(Lines().begin(), Lines().end(), "Warnings:"), 0) << Report();
  // The report on screen is the report's lines.
  std::string joined;
  for (const std::string& line : Lines()) joined += (joined.empty() ? "" : "\r\n") + line;
  EXPECT_EQ(Report(), joined);
}

TEST_F(ScanScreenTest, TheSameKeysTypedAtAPersonsPaceAreNoPayload) {
  OpenScanScreen();
  for (char c : FloridaCard()) {
    Pause(150);
    backend_->PushKey(static_cast<unsigned char>(c));
  }
  Pause(150);
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(ScanForm().Visible());
  EXPECT_EQ(Verdict(), "Waiting for a scan.");
  EXPECT_EQ(Report(), "");
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ScanScreenTest, AChangedNumberOrBirthDateIsInconsistentAndNamesThePart) {
  struct Case {
    const char* what;
    std::string payload;
    const char* part;
  };
  const Case cases[] = {
      {"number changed by one character", FloridaCard("S530475602560"), "holder: inconsistent"},
      {"birth date changed", FloridaCard("S530475602550", "07151961"), "holder: inconsistent"},
  };
  OpenScanScreen();
  for (const Case& c : cases) {
    Burst(c.payload);
    Pause(100);
    Check([this, c] {
      EXPECT_EQ(Verdict().rfind("Verdict: inconsistent", 0), 0u) << c.what << "\n" << Report();
      EXPECT_TRUE(OnScreen(c.part)) << c.what << "\n" << Screen();
    });
  }
  EXPECT_EQ(Run(), -1);
}

TEST_F(ScanScreenTest, ABracketedPasteIsOnePayload) {
  OpenScanScreen();
  // A terminal pastes line ends as CR.
  std::string pasted = FloridaCard();
  std::replace(pasted.begin(), pasted.end(), '\n', '\r');
  Paste(pasted);
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(ScanForm().Visible());
  EXPECT_EQ(Verdict(), "Verdict: consistent") << Report();
}

TEST_F(ScanScreenTest, ATextThatIsNoPayloadSaysWhyAndAControlKeyInItEndsNothing) {
  OpenScanScreen();
  Burst("HELLO \x18\x04 WORLD, NO CARD HERE");  // Ctrl+X and Ctrl+D inside the burst
  EXPECT_EQ(Run(), -1) << "the program ended";
  EXPECT_TRUE(ScanForm().Visible());
  EXPECT_FALSE(OnScreen("File Output")) << Screen();
  EXPECT_EQ(Verdict().rfind("Verdict: cannot tell", 0), 0u) << Report();
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines()[0].rfind("Payload:", 0), 0u) << Lines()[0];
}

TEST_F(ScanScreenTest, F1ShowsItsHelpAndEscAfterAScanStillCloses) {
  OpenScanScreen();
  Burst(FloridaCard());
  Pause(100);
  Key(F1);
  Pause(100);
  Check([this] {
    EXPECT_TRUE(OnScreen("SCAN LICENCE HELP")) << Screen();
    EXPECT_EQ(HelpActive, 1);
  });
  Key(Esc);  // closes the help
  Pause(100);
  Check([this] {
    EXPECT_EQ(HelpActive, 0);
    EXPECT_TRUE(ScanForm().Visible());
    EXPECT_TRUE(OnScreen("Verdict: consistent")) << Screen();
  });
  Key(Esc);  // closes the screen
  EXPECT_EQ(Run(), -1);
  EXPECT_FALSE(ScanForm().Loaded());
  EXPECT_TRUE(Selist().Visible());
}

TEST_F(ScanScreenTest, EachScanIsEchoedToTheOutputFileAndThePrinterAsAReportBlock) {
  const fs::path out = dir_ / "scans.txt";
  Output().OutputFile = out.string();
  Output().FileOutputOn = 1;
  PassStartupNotice();
  TogglePrinter();
  Alt('m');
  Type("s");
  Burst(FloridaCard());
  Pause(100);
  Burst(FloridaCard("S530475602560"));
  EXPECT_EQ(Run(), -1);
  ASSERT_FALSE(Lines().empty());
  const std::string second = BuildReportBlock("Scan Licence", Lines()) + "\r\n";
  const std::string file = Slurp(out);
  ASSERT_GT(file.size(), second.size());
  EXPECT_EQ(file.substr(file.size() - second.size()), second);
  EXPECT_EQ(file.rfind("\n\rScan Licence\n", 0), 0u);
  EXPECT_EQ(std::count(file.begin(), file.end(), '='), 2 * 66);
  EXPECT_NE(
      file.find("\n\rVerdict:        consistent\n\n\rEND Scan Licence\r" + std::string(66, '=') + "\r\n"),
      std::string::npos);
  const std::string printed = Printed();
  EXPECT_EQ(printed.substr(printed.size() - second.size() - 1), second + "\f");
}

// A data file of the check that cannot be read: the "File Error" box, then a
// report that says which file, and the screen goes on.
TEST_F(ScanScreenTest, AMissingIssuerTableGivesTheFileErrorBoxAndAReportThatSaysSo) {
  fs::remove("IIN.DAT");
  OpenScanScreen();
  Burst(FloridaCard());
  Pause(100);
  Check([this] {
    EXPECT_TRUE(OnScreen("File Error")) << Screen();
    EXPECT_TRUE(OnScreen("IIN.DAT")) << Screen();
  });
  Key(Enter);
  EXPECT_EQ(Run(), -1);
  EXPECT_FALSE(OnScreen("File Error")) << Screen();
  EXPECT_TRUE(ScanForm().Visible());
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines()[0].rfind("Data file:", 0), 0u) << Lines()[0];
  EXPECT_EQ(Verdict().rfind("Verdict: cannot tell", 0), 0u) << Verdict();
}

// Opened over a calculator, the screen hides the entry form's menu items and
// gives them back; the calculator waits on.
TEST_F(ScanScreenTest, OverACalculatorTheEntryFormsItemsAreHiddenAndComeBack) {
  PassStartupNotice();
  Type("F");
  Key(Enter);
  Alt('m');
  Type("s");
  Check([] {
    EXPECT_FALSE(winsys::Menus().Item("MoreMnu").Visible());
    EXPECT_FALSE(winsys::Menus().Item("RapidPrnMnu").Visible());
  });
  Key(Esc);
  EXPECT_EQ(Run(), -1);
  EXPECT_FALSE(ScanForm().Loaded());
  EXPECT_TRUE(winsys::Menus().Item("MoreMnu").Visible());
  EXPECT_TRUE(winsys::Menus().Item("RapidPrnMnu").Visible());
  EXPECT_TRUE(Reader().Visible());
  EXPECT_EQ(Help().HelpFileName(), "FL.HLP");
}

}  // namespace
}  // namespace zarn::testing
