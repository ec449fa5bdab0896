#pragma once
// "Setup Personalities": the computer players' skill levels ("Level of
// Play") and, per seat, aggressiveness, randomness and the tendency to hold
// back aces ("North-South", "East-West"). The seat bars are kept in the
// stored order North, East, West, South: element 1 North, 2 East, 3 West,
// 4 South.
//
// Run() sets the track bars from a TPersonalityControls and reads them back
// when the dialog closes; Restore (after its question) puts a new profile's
// values in through config/personality_dialog.h.

#include "config/profile_view.h"
#include "ui/settings_dialog.h"

class QSlider;
class TMessageSink;

class TPersonalityDlg : public TSettingsDialog {
  Q_OBJECT
 public:
  explicit TPersonalityDlg(QWidget* parent = nullptr);

  bool Run(TPersonalityControls& controls, TMessageSink& messages);
  int HelpContext() const override;

  QSlider* tbBidSkill = nullptr;
  QSlider* tbPlaySkill = nullptr;
  // [1..4] North, East, West, South
  TArray<QSlider*, 1, 4> tbAggr{}, tbRand{}, tbSandbag{};

 protected:
  void RestoreClick() override;

 private:
  void BuildLevelOfPlay();
  QWidget* BuildSeatColumn(QWidget* page, const QString& title, int element, char seat);
  void Fill(const TPersonalityControls& c);
  void Read(TPersonalityControls& c) const;

  TMessageSink* messages_ = nullptr;
};
