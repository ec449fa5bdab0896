/*
 * Copies the skills and the per-seat personality values between the profile and the dialog's
 * controls. The command works on its own set of controls, so cancelling leaves the profile as it
 * was; on OK every value is copied back and the record is written. There is no text to convert, so
 * reading back cannot fail.
 */
#include "config/dialogs/personality_dialog.h"

#include "config/profiles.h"
#include "rules/player_text.h"

void ApplyPersConfig(const TConfigRec& config, TPersonalityControls& c) {
  const TPersonality& p = config.Personality;
  c.PlaySkill = p.PlaySkill;
  c.BidSkill = p.BidSkill;
  for (int i = 1; i <= 4; ++i) {
    c.Aggressiveness[i] = p.Aggressiveness[i];
    c.Randomness[i] = p.Randomness[i];
    c.Sandbag[i] = p.Sandbag[i];
  }
}

void GetPersConfig(const TPersonalityControls& c, TConfigRec& config) {
  TPersonality& p = config.Personality;
  p.PlaySkill = c.PlaySkill;
  p.BidSkill = c.BidSkill;
  for (int i = 1; i <= 4; ++i) {
    // The profile keeps these as 16-bit values, so the control positions must fit that range.
    p.Aggressiveness[i] = static_cast<int16_t>(c.Aggressiveness[i]);
    p.Randomness[i] = static_cast<int16_t>(c.Randomness[i]);
    p.Sandbag[i] = static_cast<int16_t>(c.Sandbag[i]);
  }
}

void RestorePersonalities(TPersonalityControls& controls, TMessageSink& messages) {
  if (messages.ShowMessage(PlayerText("Messages", "Reset all personalities to defaults?"),
                           TMsgKind::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  // A temporary new record supplies the values, and the current profile is not touched.
  ApplyPersConfig(TConfigRec(), controls);
}

void SetupPersonalities1Click(TProfiles& profiles, TProfileView& view) {
  TPersonalityControls controls;
  ApplyPersConfig(profiles.Config, controls);
  controls.Page = 0;
  if (!view.ShowPersonalityDialog(controls)) return;
  GetPersConfig(controls, profiles.Config);
  profiles.WriteConfig();
}
