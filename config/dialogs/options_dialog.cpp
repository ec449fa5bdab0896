/*
 * Carries the game options between the profile and the options dialog, and applies accepted
 * choices to the window. The command fills controls that live in the profiles object, shows them,
 * and on OK reads them into the live profile, refreshes the window and writes the file. Number
 * boxes are text until read back, and the first bad one ends the command with the earlier fields
 * already stored. Each change of bid style goes through one helper, which decides whether the note
 * appears.
 */
#include "config/dialogs/options_dialog.h"

#include <array>
#include <limits>
#include <string>

#include "config/cp1252.h"
#include "config/effective_values.h"
#include "config/integer_text.h"
#include "config/profile_window.h"
#include "config/profiles.h"
#include "rules/player_text.h"

namespace {

// Reads one number box into field; false (after the message) when its text
// does not convert.
bool ReadNumber(const std::string& text, int32_t& field, TMessageSink& messages) {
  const auto value = ParseIntegerText(text);
  if (!value) {
    ReportNotAnInteger(text, messages);
    return false;
  }
  field = *value;
  return true;
}

// The minimum-bid box: in tens with "Bid by 10's", whatever held value it
// shows (ten times the stored one) reads back as that value.
bool ReadMinimumBid(const std::string& text, bool inTens, int32_t& field, TMessageSink& messages) {
  if (!inTens) return ReadNumber(text, field, messages);
  // The box holds ten times the stored value, which can exceed 32 bits, so the limits are 64-bit.
  // The extra 9 admits a last digit that the division drops: 21474836479 / 10 is 2147483647, which
  // still fits the field.
  constexpr int64_t kLowest = int64_t{std::numeric_limits<int32_t>::min()} * 10 - 9;
  constexpr int64_t kHighest = int64_t{std::numeric_limits<int32_t>::max()} * 10 + 9;
  const auto value = ParseIntegerText(text, kLowest, kHighest);
  if (!value) {
    ReportNotAnInteger(text, messages);
    return false;
  }
  // Integer division drops the last digit toward zero, so "255" is stored as 25 and "-255" as -25.
  field = static_cast<int32_t>(*value / 10);
  return true;
}

// A seat name box into its 12-character field. A name the file could not
// store, or one with a control character, is not stored (the box refuses
// such characters as they are typed).
template <int N>
void ReadName(const std::string& text, TText<N>& field) {
  if (const auto stored = Utf8ToCp1252(text); stored && Cp1252Printable(*stored)) field = *stored;
}

void SetBidStyle(TOptionsControls& c, int item, TProfileView& view) {
  // Selecting the style already held is no change, so no note appears.
  if (c.BidBy == item) return;
  c.BidBy = item;
  view.ShowBidStyleNote();
}

}  // namespace

void ReportNotAnInteger(const std::string& text, TMessageSink& messages) {
  messages.ShowMessage(Filled(PlayerText("Messages", "'%1' is not a valid integer value"), {text}),
                       TMsgKind::Error, TMsgButtons::Ok);
}

void ApplyExtConfig(const TConfigRec& config, TOptionsControls& c, TProfileView& view) {
  // Seats are numbered 1 West, 2 North, 3 East, 4 South, here and in the seat labels below.
  c.NameN = SeatName(config, 2);
  c.NameS = SeatName(config, 4);
  c.NameE = SeatName(config, 3);
  c.NameW = SeatName(config, 1);
  c.NewAtStart = config.NewAtStart;
  c.DealSequential = config.DealSequential;
  // The box must start out enabled exactly when the tick is set, because cbDealSequentialClick
  // flips the two separately and relies on their being in step.
  c.DealNumEnabled = config.DealSequential;
  c.LimitGame = config.LimitGameNumbers;
  c.BestToSouth = config.BestToSouth;
  c.ShowBeginBid = config.ShowBeginBid;
  c.Reverse = config.ReverseOrder;
  c.MarrToWinBid = config.MarrToWinBid;
  c.MarrForAnyBid = config.MarrForAnyBid;
  c.ConfirmPass = config.ConfirmPass;
  c.ScaleBid = config.ScaleBid;
  c.Pass4 = config.PassFour;
  c.ScoreClick = config.ScoreClick;
  c.DealMethod = config.OldDealMethod ? 1 : 0;
  c.RotateDeal = EffectiveRotateDeal(config);
  c.CardSelect = config.DoubleClickPlay ? 1 : 0;
  c.TrumpPlay = config.AllowRuff ? 1 : 0;
  // OnlyBidderWins is tested first, so it decides the choice if a record has both flags set.
  c.RequiredToWin = config.OnlyBidderWins ? 2 : config.BidderWinsIfBoth ? 1 : 0;
  c.ScoreToWin = std::to_string(config.ScoreToWin);
  c.DealNum = std::to_string(config.LastGameNumber);
  c.CountersToSave = std::to_string(config.CountersToSave);
  c.CountersForMeld = std::to_string(config.CountersForMeld);
  c.LastTrickPoints = std::to_string(config.LastTrickPoints);
  c.PointsForSave = std::to_string(config.PointsForSave);
  // Widened before the multiplication so that ten times a large bid cannot overflow. A stored 25
  // is shown as 250 with BidByTens and as 25 without it.
  c.MinimumBid = std::to_string(int64_t{config.MinimumBid} * (config.BidByTens ? 10 : 1));
  c.SelectedBack = EffectiveCardBack(config);
  c.TableColor = EffectiveTableColor(config);
  c.GeneralColor = EffectiveGeneralColor(config);
  c.ScoringColor = EffectiveScoringColor(config);
  c.DataColor = EffectiveDataColor(config);
  c.OtherColor = EffectiveOtherColor(config);
  // The group remembers its selection: filling it with the other style
  // counts as a change and brings up the note.
  SetBidStyle(c, config.BidByTens ? 1 : 0, view);
}

bool GetSetupExt(const TOptionsControls& c, TConfigRec& config, TMessageSink& messages) {
  config.NewAtStart = c.NewAtStart;
  ReadName(c.NameN, config.NameNorth);
  ReadName(c.NameS, config.NameSouth);
  ReadName(c.NameE, config.NameEast);
  ReadName(c.NameW, config.NameWest);
  // A failure here or at a later number box leaves the fields above it changed and those below it
  // untouched.
  if (!ReadNumber(c.ScoreToWin, config.ScoreToWin, messages)) return false;
  config.PassFour = c.Pass4;
  config.OldDealMethod = c.DealMethod == 1;
  config.DealSequential = c.DealSequential;
  // The game number is read only with sequential dealing. Otherwise LastGameNumber is kept, and a
  // bad text in that box raises no error.
  if (c.DealSequential && !ReadNumber(c.DealNum, config.LastGameNumber, messages)) return false;
  config.RotateDeal = static_cast<int16_t>(c.RotateDeal);
  config.BestToSouth = c.BestToSouth;
  config.ShowBeginBid = c.ShowBeginBid;
  config.ConfirmPass = c.ConfirmPass;
  config.LimitGameNumbers = c.LimitGame;
  config.ReverseOrder = c.Reverse;
  // Must be stored before the next line, which uses it to choose between plain units and tens for
  // the minimum bid.
  config.BidByTens = c.BidBy == 1;
  if (!ReadMinimumBid(c.MinimumBid, config.BidByTens, config.MinimumBid, messages)) return false;
  config.MarrForAnyBid = c.MarrForAnyBid;
  config.MarrToWinBid = c.MarrToWinBid;
  config.ScoreClick = c.ScoreClick;
  config.ScaleBid = c.ScaleBid;
  if (!ReadNumber(c.CountersToSave, config.CountersToSave, messages)) return false;
  if (!ReadNumber(c.CountersForMeld, config.CountersForMeld, messages)) return false;
  if (!ReadNumber(c.LastTrickPoints, config.LastTrickPoints, messages)) return false;
  if (!ReadNumber(c.PointsForSave, config.PointsForSave, messages)) return false;
  // One choice becomes two flags: 2 sets this one, 1 sets the next, and 0 clears both, so they are
  // never both true after reading.
  config.OnlyBidderWins = c.RequiredToWin == 2;
  config.BidderWinsIfBoth = c.RequiredToWin == 1;
  config.CardBack = static_cast<int16_t>(c.SelectedBack);
  config.DoubleClickPlay = c.CardSelect == 1;
  config.AllowRuff = c.TrumpPlay == 1;
  config.TableColor = c.TableColor;
  config.GeneralColor = c.GeneralColor;
  config.DataColor = c.DataColor;
  config.ScoringColor = c.ScoringColor;
  config.OtherColor = c.OtherColor;
  return true;
}

void rgBidByClick(TOptionsControls& c, int item, TProfileView& view) { SetBidStyle(c, item, view); }

void cbDealSequentialClick(TOptionsControls& c) {
  c.DealSequential = !c.DealSequential;
  c.DealNumEnabled = !c.DealNumEnabled;
}

void RestoreOptions(TOptionsControls& c, TProfileView& view) {
  if (view.ShowMessage(PlayerText("Messages", "Reset all options to defaults?"), TMsgKind::Confirmation,
                       TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // Supplies the colours only; the other values are written out below. They are not all a new
  // record's values: ShowBeginBid is ticked here, while TConfigRec starts with it false. Controls
  // not assigned here, such as ConfirmPass and CountersForMeld, keep what they show.
  const TConfigRec defaults;
  c.DealMethod = 0;
  c.RotateDeal = 0;
  c.ShowBeginBid = true;
  c.BestToSouth = false;
  c.NameS = "South";
  c.NameN = "North";
  c.NameE = "East";
  c.NameW = "West";
  c.NewAtStart = false;
  // May bring up the note, if the style was tens. The "50" set below is therefore in plain units.
  SetBidStyle(c, 0, view);
  c.MarrForAnyBid = false;
  c.MarrToWinBid = true;
  c.Pass4 = false;
  c.MinimumBid = "50";
  c.ScaleBid = false;
  c.RequiredToWin = 0;
  c.CountersToSave = "20";
  c.LastTrickPoints = "2";
  c.PointsForSave = "0";
  c.SelectedBack = 0;
  c.ScoreToWin = "350";
  c.CardSelect = 0;
  c.TrumpPlay = 0;
  c.TableColor = defaults.TableColor;
  c.GeneralColor = defaults.GeneralColor;
  c.ScoringColor = defaults.ScoringColor;
  c.DataColor = defaults.DataColor;
  c.OtherColor = defaults.OtherColor;
}

int CardBackOfImage(int image) {
  // MhCardDeck1..12 in order; back 9 has no image.
  static constexpr std::array<int, 12> kBacks = {0, 1, 11, 12, 4, 5, 3, 6, 7, 8, 10, 2};
  return image >= 1 && image <= 12 ? kBacks[static_cast<std::size_t>(image - 1)] : 0;
}

void PickCardBack(TOptionsControls& c, int image) {
  // The range is checked here too, because CardBackOfImage would turn a bad number into back 0 and
  // change the selection.
  if (image >= 1 && image <= 12) c.SelectedBack = CardBackOfImage(image);
}

void Setupextended1Click(TProfiles& profiles, TProfileView& view, TProfileWindow& window) {
  // A reference to controls that outlast the command, so the bid style from last time is still
  // there for ApplyExtConfig to compare with.
  TOptionsControls& c = profiles.OptionsDialog;
  ApplyExtConfig(profiles.Config, c, view);
  c.Page = 0;
  if (!view.ShowOptionsDialog(c)) return;
  TConfigRec& config = profiles.Config;
  // The back is stored and shown before the boxes are read, so the new back appears even if a bad
  // number then ends the command.
  config.CardBack = static_cast<int16_t>(c.SelectedBack);
  window.ShowCardBacks(EffectiveCardBack(config), false);
  window.LetPendingEventsRun();
  // After a bad number the labels and colours are not refreshed and this command does not write
  // the profile.
  if (!GetSetupExt(c, config, view)) return;
  window.ShowSeatLabels(ShownSeatName(config, 4), ShownSeatName(config, 2), ShownSeatName(config, 3),
                        ShownSeatName(config, 1), false);
  window.ApplyColours(config);
  profiles.WriteConfig();
}
