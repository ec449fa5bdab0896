/*
 * Moves the meld table between the profile and the dialog's text boxes, one box per number. The
 * command fills a fresh set of controls, shows them, and on OK converts the texts back into the
 * profile's own table before passing the change on and writing it. Conversion goes straight into
 * the live profile rather than a copy, so a bad box leaves the earlier ones already stored.
 */
#include "config/dialogs/meld_dialog.h"

#include <string>

#include "config/dialogs/options_dialog.h"
#include "config/integer_text.h"
#include "config/profiles.h"
#include "rules/player_text.h"

namespace {

template <int Hi>
void Fill(TArray<std::string, 1, Hi>& boxes, const TArray<int32_t, 1, Hi>& values) {
  for (int i = 1; i <= Hi; ++i) boxes[i] = std::to_string(values[i]);
}

bool Read(const std::string& text, int32_t& field, TMessageSink& messages) {
  const auto value = ParseIntegerText(text);
  if (!value) {
    ReportNotAnInteger(text, messages);
    return false;
  }
  // Reached only after a successful conversion, so a bad text leaves the field's old value in
  // place.
  field = *value;
  return true;
}

template <int Hi>
bool Read(const TArray<std::string, 1, Hi>& boxes, TArray<int32_t, 1, Hi>& values, TMessageSink& messages) {
  for (int i = 1; i <= Hi; ++i)
    if (!Read(boxes[i], values[i], messages)) return false;
  return true;
}

void Fill(TMeldControls& c, const TMeldTable& t) {
  Fill(c.AcesAround, t.AcesAround);
  Fill(c.TensAround, t.TensAround);
  Fill(c.KingsAround, t.KingsAround);
  Fill(c.QueensAround, t.QueensAround);
  Fill(c.JacksAround, t.JacksAround);
  Fill(c.Runs, t.Runs);
  Fill(c.Pinochles, t.Pinochles);
  Fill(c.FourOfKindTrump, t.FourOfKindTrump);
  Fill(c.FourOfKindOther, t.FourOfKindOther);
  Fill(c.TrumpMarriages, t.TrumpMarriages);
  Fill(c.OtherMarriages, t.OtherMarriages);
  c.MeldMinimum = std::to_string(t.MeldMinimum);
  c.MeldBase = std::to_string(t.MeldBase);
}

}  // namespace

void ApplyMldConfig(const TConfigRec& config, TMeldControls& controls) { Fill(controls, config.MeldTable); }

bool GetSetupMld(const TMeldControls& c, TConfigRec& config, TMessageSink& messages) {
  TMeldTable& t = config.MeldTable;
  // The && chain stops at the first failure, so its order decides which values are kept. If a
  // Kings box is bad, Aces and Tens are already new and everything after them is still old. The
  // order differs from Fill's: Runs come after the four-of-a-kind boxes, and Pinochles after the
  // marriages.
  return Read(c.AcesAround, t.AcesAround, messages) && Read(c.TensAround, t.TensAround, messages) &&
         Read(c.KingsAround, t.KingsAround, messages) && Read(c.QueensAround, t.QueensAround, messages) &&
         Read(c.JacksAround, t.JacksAround, messages) &&
         Read(c.FourOfKindTrump, t.FourOfKindTrump, messages) &&
         Read(c.FourOfKindOther, t.FourOfKindOther, messages) && Read(c.Runs, t.Runs, messages) &&
         Read(c.TrumpMarriages, t.TrumpMarriages, messages) &&
         Read(c.OtherMarriages, t.OtherMarriages, messages) && Read(c.Pinochles, t.Pinochles, messages) &&
         Read(c.MeldMinimum, t.MeldMinimum, messages) && Read(c.MeldBase, t.MeldBase, messages);
}

void RestoreMeld(TMeldControls& controls, TMessageSink& messages) {
  if (messages.ShowMessage(PlayerText("Messages", "Reset all meld values to defaults?"),
                           TMsgKind::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // Changes the boxes alone; the profile takes these values only if the dialog is then accepted.
  Fill(controls, RestoreMeldTable());
}

void SetupMeldTable1Click(TProfiles& profiles, TProfileView& view,
                          const std::function<void()>& loadMeldTable) {
  TMeldControls controls;
  ApplyMldConfig(profiles.Config, controls);
  controls.Page = 0;
  if (!view.ShowMeldDialog(controls)) return;
  // On a bad box the command ends here, so neither the working table nor the file is updated,
  // though the values converted so far stay in profiles.Config.
  if (!GetSetupMld(controls, profiles.Config, view)) return;
  // The callback may be empty, and calling an empty std::function would throw.
  if (loadMeldTable) loadMeldTable();
  profiles.WriteConfig();
}
