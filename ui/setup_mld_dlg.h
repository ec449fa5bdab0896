#pragma once
// "Setup Meld Table": the value of every meld on three pages — "Arounds"
// (one card of a rank in every suit, 1 to 4 sets), "Runs && Marriages" and
// "Miscellaneous" (pinochles, four of a kind, the minimum meld and the base
// added to a successful meld): 48 number boxes in all.
//
// Run() shows the boxes of a TMeldControls and reads them back when the
// dialog closes; Restore asks its question and puts the defaults in through
// config/meld_dialog.h. Converting the texts is the caller's business.

#include "config/profile_view.h"
#include "ui/settings_dialog.h"

class QLineEdit;
class TMessageSink;

class TSetupMldDlg : public TSettingsDialog {
  Q_OBJECT
 public:
  explicit TSetupMldDlg(QWidget* parent = nullptr);

  // True on OK; the boxes are read back on OK and Cancel alike.
  bool Run(TMeldControls& controls, TMessageSink& messages);
  int HelpContext() const override;

  // Boxes by field: [1..4] sets, or A, 10, K, Q, J for four of a kind.
  TArray<QLineEdit*, 1, 4> ebMeldAces{}, ebMeld10s{}, ebMeldKs{}, ebMeldQs{}, ebMeldJs{};
  TArray<QLineEdit*, 1, 4> ebMeldRuns{}, ebTMarr{}, ebMarr{}, ebMeldPinochles{};
  TArray<QLineEdit*, 1, 5> eb4T{}, eb4N{};
  QLineEdit* ebMeldMin = nullptr;
  QLineEdit* ebMeldBase = nullptr;

 protected:
  void RestoreClick() override;

 private:
  void BuildArounds();
  void BuildRunsAndMarriages();
  void BuildMiscellaneous();
  void Fill(const TMeldControls& c);
  void Read(TMeldControls& c) const;

  TMessageSink* messages_ = nullptr;
};
