/*
 * Tests the options dialog without a window, using a plain structure of control values and a
 * scripted view. ApplyExtConfig carries the profile into the controls and GetSetupExt reads the
 * controls back into the profile; some tests call these directly. RunDialog takes the whole path
 * through Setupextended1Click instead, with a script standing in for the user's edits and for OK
 * or Cancel. The profile in memory and the file can differ afterwards, so Stored reads the file
 * separately. The first test covers ParseIntegerText, the rule for the number boxes.
 */
#include "config/dialogs/options_dialog.h"

#include <gtest/gtest.h>

#include "config/integer_text.h"
#include "config/profiles.h"
#include "profile_fixture.h"

namespace {

TEST(IntegerText, ConvertsLikeTheNumberBoxes) {
  struct Case {
    const char* Text;
    // Empty when the text must be refused. Leading spaces are allowed but trailing ones are not,
    // and the sign comes before the $ of a hexadecimal number. $80000000 is refused as too large;
    // it does not wrap to a negative number.
    std::optional<int32_t> Value;
  } cases[] = {
      {"350", 350},
      {"  42", 42},
      {"-7", -7},
      {"+7", 7},
      {"0", 0},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$7FFFFFFF", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"abc", std::nullopt},
      {"12x", std::nullopt},
      {"12 ", std::nullopt},
      {"- 5", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"$G", std::nullopt},
      {"\t5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIntegerText(c.Text), c.Value) << "'" << c.Text << "'";
}

class OptionsDialog : public ::testing::Test {
 protected:
  // The order matters: profiles is built from dir and view, so both must be declared before it,
  // and the two references below it bind to its members.
  TTempDir dir;
  TScriptedView view;
  TProfiles profiles{view, dir.Path()};
  TOptionsControls& controls = profiles.OptionsDialog;
  TConfigRec& config = profiles.Config;

  void SetUp() override {
    profiles.LoadConfigFile();
    profiles.LoadLastPlayer();
  }
  // Runs the menu command with the user's edits.
  void RunDialog(std::function<void(TOptionsControls&)> edit, bool ok = true) {
    // The script stays in view after RunDialog returns, so it copies edit and ok instead of
    // referring to them.
    view.OptionsScript = [=](TOptionsControls& c) {
      edit(c);
      return ok;
    };
    Setupextended1Click(profiles, view, view);
  }
  // Reads the profile through a second TProfiles, so the result shows what reached the file and
  // not what config holds in memory.
  TConfigRec Stored() {
    TScriptedView v;
    TProfiles p(v, dir.Path());
    EXPECT_TRUE(p.GetConfigFor(config.PlayerName.Str(), false));
    return p.Config;
  }
};

TEST_F(OptionsDialog, FillsEveryControlFromTheProfile) {
  config.PlayerName = "Ann";
  config.OnlyBidderWins = true;
  config.BidderWinsIfBoth = true;
  config.DealSequential = true;
  config.LastGameNumber = 1234;
  config.CardBack = 9;
  config.DoubleClickPlay = true;
  config.RotateDeal = 2;
  ApplyExtConfig(config, controls, view);
  // The south box shows PlayerName; NameSouth was not set to Ann here.
  EXPECT_EQ(controls.NameS, "Ann");
  EXPECT_EQ(controls.NameW, "West");
  // With both flags set, OnlyBidderWins takes precedence and selects item 2.
  EXPECT_EQ(controls.RequiredToWin, 2);
  EXPECT_TRUE(controls.DealNumEnabled);
  EXPECT_EQ(controls.DealNum, "1234");
  EXPECT_EQ(controls.SelectedBack, 9);
  EXPECT_EQ(controls.CardSelect, 1);
  EXPECT_EQ(controls.RotateDeal, 2);
  EXPECT_EQ(controls.ScoreToWin, "350");
  EXPECT_EQ(controls.TableColor, 0x8000000Fu);
  EXPECT_EQ(view.BidStyleNotes, 0);
}

TEST_F(OptionsDialog, OutOfRangeStoredValuesShowTheirFallback) {
  config.CardBack = 40;
  config.RotateDeal = 7;
  config.TableColor = 0x80000050;
  ApplyExtConfig(config, controls, view);
  EXPECT_EQ(controls.SelectedBack, 0);
  EXPECT_EQ(controls.RotateDeal, 3);
  EXPECT_EQ(controls.TableColor, 0x8000000Fu);
  // Filling the dialog replaces the bad value only on screen; the record still holds 40.
  EXPECT_EQ(config.CardBack, 40);
}

TEST_F(OptionsDialog, BidByTensShowsAndStoresInTens) {
  RunDialog([](TOptionsControls& c) {
    c.BidBy = 1;
    c.MinimumBid = "55";
  });
  // The box shows points but the field counts tens: 55 / 10 is cut to 5, which the dialog later
  // shows as 50.
  EXPECT_EQ(config.MinimumBid, 5);
  EXPECT_TRUE(config.BidByTens);
  EXPECT_EQ(Stored().MinimumBid, 5);
  ApplyExtConfig(config, controls, view);
  EXPECT_EQ(controls.MinimumBid, "50");
}

TEST_F(OptionsDialog, AStoredMinimumInTensShowsWhatTheBoxTakesBack) {
  for (const int32_t stored : {300'000'000, INT32_MAX, INT32_MIN, -5, 5}) {
    SCOPED_TRACE(stored);
    config.BidByTens = true;
    config.MinimumBid = stored;
    ApplyExtConfig(config, controls, view);
    // Needs 64 bits: 300,000,000 tens are 3,000,000,000, more than an int32_t holds.
    EXPECT_EQ(controls.MinimumBid, std::to_string(int64_t{stored} * 10));
    // Cleared first, so that the value checked below must have come from the box.
    config.MinimumBid = 0;
    EXPECT_TRUE(GetSetupExt(controls, config, view));
    EXPECT_EQ(config.MinimumBid, stored);
  }
  EXPECT_TRUE(view.Messages.empty());
  // Typed in tens, what does not fit the stored field is refused.
  controls.MinimumBid = "21474836480";
  EXPECT_FALSE(GetSetupExt(controls, config, view));
  EXPECT_EQ(view.Texts(), std::vector<std::string>{"'21474836480' is not a valid integer value"});
}

TEST_F(OptionsDialog, TheBidStyleNoteComesWithEachChange) {
  rgBidByClick(controls, 1, view);
  EXPECT_EQ(view.BidStyleNotes, 1);
  // Choosing the item that is already selected is no change and brings no note.
  rgBidByClick(controls, 1, view);
  EXPECT_EQ(view.BidStyleNotes, 1);
  // Reopening after the cancelled change sets the stored style back.
  ApplyExtConfig(config, controls, view);
  EXPECT_EQ(view.BidStyleNotes, 2);
  EXPECT_EQ(controls.BidBy, 0);
  // A profile with "Bid by 10's" brings it up while the dialog is filled.
  config.BidByTens = true;
  ApplyExtConfig(config, controls, view);
  EXPECT_EQ(view.BidStyleNotes, 3);
  view.Answers = {TMsgResult::Yes};
  RestoreOptions(controls, view);
  EXPECT_EQ(view.BidStyleNotes, 4);
}

TEST_F(OptionsDialog, SwitchingToTensWithoutEditingTheBoxStoresFive) {
  RunDialog([&](TOptionsControls& c) { rgBidByClick(c, 1, view); });
  EXPECT_EQ(view.BidStyleNotes, 1);
  // The box still reads 50 from the default, and in tens that is stored as 5.
  EXPECT_EQ(config.MinimumBid, 5);
}

TEST_F(OptionsDialog, ALongPlayerNameIsCutToTwelveForTheSouthSeat) {
  config.PlayerName = "Maximilianus X";  // 14 characters
  RunDialog([](TOptionsControls&) {});
  EXPECT_EQ(config.NameSouth.Str(), "Maximilianus");
  // Seat 4 is South, so the table shows the cut name too.
  EXPECT_EQ(profiles.SeatName(4), "Maximilianus");
  EXPECT_EQ(view.WindowCalls.back(), "colours");
}

TEST_F(OptionsDialog, NamesCountBytesOfTheFileCodePage) {
  RunDialog([](TOptionsControls& c) {
    c.NameN =
        "\xC3\x89milie-Andr\xC3\xA9"
        "e";                    // Émilie-Andrée: 13 characters
    c.NameE = "\xC5\x81ukasz";  // Ł cannot be stored
  });
  // The name takes 15 bytes in UTF-8 but 13 in the code page, so only its final e is lost to the
  // limit of 12.
  EXPECT_EQ(config.NameNorth.Str(), "\xC9milie-Andr\xE9");
  EXPECT_EQ(profiles.SeatName(2), "\xC3\x89milie-Andr\xC3\xA9");
  // A name that cannot be stored leaves the old one in place and does not stop the other boxes
  // from being read.
  EXPECT_EQ(config.NameEast.Str(), "East");
}

// The boxes are read in a fixed order into config, without undoing anything on failure. NewAtStart
// and NameN come before the bad score and stay changed in memory; Pass4 and CountersToSave come
// after it and are not reached.
TEST_F(OptionsDialog, ABadNumberStopsTheReadingAtThatBox) {
  RunDialog([](TOptionsControls& c) {
    c.NewAtStart = true;
    c.NameN = "Partner";
    c.ScoreToWin = "abc";
    c.Pass4 = true;
    c.CountersToSave = "30";
    c.SelectedBack = 4;
  });
  EXPECT_EQ(
      view.Messages,
      (std::vector<TShownMessage>{{"'abc' is not a valid integer value", TMsgKind::Error, TMsgButtons::Ok}}));
  EXPECT_TRUE(config.NewAtStart);
  EXPECT_EQ(config.NameNorth.Str(), "Partner");
  EXPECT_EQ(config.ScoreToWin, 350);
  EXPECT_FALSE(config.PassFour);
  EXPECT_EQ(config.CountersToSave, 20);
  EXPECT_EQ(config.CardBack, 4);  // taken before the boxes are read
  // Nothing written, the table's labels not refreshed.
  EXPECT_FALSE(Stored().NewAtStart);
  EXPECT_EQ(std::count(view.WindowCalls.begin(), view.WindowCalls.end(), "colours"), 0);
}

TEST_F(OptionsDialog, CurrentGameIsReadOnlyWhileSequential) {
  RunDialog([](TOptionsControls& c) { c.DealNum = "777"; });
  // DealSequential is off, so the 777 typed into the box is ignored.
  EXPECT_EQ(config.LastGameNumber, 1);
  RunDialog([](TOptionsControls& c) {
    cbDealSequentialClick(c);
    EXPECT_TRUE(c.DealNumEnabled);
    c.DealNum = "777";
  });
  EXPECT_TRUE(config.DealSequential);
  EXPECT_EQ(config.LastGameNumber, 777);
  // With the box unticked, even a bad number is not looked at.
  RunDialog([](TOptionsControls& c) {
    cbDealSequentialClick(c);
    EXPECT_FALSE(c.DealNumEnabled);
    c.DealNum = "x";
  });
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_EQ(config.LastGameNumber, 777);
}

TEST_F(OptionsDialog, RequirementToWin) {
  // Each round starts from the flags left by the last one, so item 2 also shows that the flag set
  // by item 1 is cleared.
  for (int item : {0, 1, 2}) {
    RunDialog([=](TOptionsControls& c) { c.RequiredToWin = item; });
    EXPECT_EQ(config.BidderWinsIfBoth, item == 1);
    EXPECT_EQ(config.OnlyBidderWins, item == 2);
  }
}

TEST_F(OptionsDialog, RestoreLeavesSevenControlsAloneAndNeedsOk) {
  config.CountersForMeld = 25;
  config.ConfirmPass = false;
  config.ScoreClick = false;
  config.LimitGameNumbers = true;
  config.ReverseOrder = true;
  config.ScoreToWin = 500;
  config.ShowBeginBid = false;
  view.Answers = {TMsgResult::Yes};
  // The restore runs inside the script, after the controls were filled and before OK reads them
  // back. The settings changed above therefore show which controls it resets, the score and
  // ShowBeginBid, and which it leaves as the profile had them.
  RunDialog([&](TOptionsControls& c) { RestoreOptions(c, view); });
  EXPECT_EQ(view.Messages.at(0),
            (TShownMessage{"Reset all options to defaults?", TMsgKind::Confirmation, TMsgButtons::YesNo}));
  EXPECT_EQ(config.CountersForMeld, 25);
  EXPECT_FALSE(config.ConfirmPass);
  EXPECT_FALSE(config.ScoreClick);
  EXPECT_TRUE(config.LimitGameNumbers);
  EXPECT_TRUE(config.ReverseOrder);
  EXPECT_EQ(config.ScoreToWin, 350);
  EXPECT_TRUE(config.ShowBeginBid);

  config.ScoreToWin = 500;
  view.Answers = {TMsgResult::Yes};
  RunDialog([&](TOptionsControls& c) { RestoreOptions(c, view); }, /*ok=*/false);
  // Restoring touches only the controls, so after Cancel the profile keeps its 500.
  EXPECT_EQ(config.ScoreToWin, 500);
  view.Answers = {TMsgResult::No};
  RunDialog([&](TOptionsControls& c) { RestoreOptions(c, view); });
  EXPECT_EQ(config.ScoreToWin, 500);
}

TEST_F(OptionsDialog, CardImagesPickTheirBacks) {
  // Indexed by image - 1, so image 3 gives back 11. The mapping is not in order, and no image
  // leads to back 9.
  const int expected[] = {0, 1, 11, 12, 4, 5, 3, 6, 7, 8, 10, 2};
  for (int image = 1; image <= 12; ++image) {
    PickCardBack(controls, image);
    EXPECT_EQ(controls.SelectedBack, expected[image - 1]) << image;
  }
}

}  // namespace
