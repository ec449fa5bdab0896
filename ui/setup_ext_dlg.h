#pragma once
// "Velmoran Options": the player's options on seven pages — General,
// Dealing, Bidding, Playing, Scoring, Card Backs, Colors.
//
// The dialog holds no rules of its own: Run() shows the controls of a
// TOptionsControls, and the Bid Style click, the "Deal Game Numbers
// Sequentially" click, the card images and Restore go through the functions
// of config/options_dialog.h. The controls are read back into the struct
// when the dialog closes, by OK or by Cancel, since the struct is what
// remembers the Bid Style between openings.
//
// Colours are 0x00BBGGRR values; 0x8000000F is the system button face.

#include <QAbstractButton>
#include <array>
#include <cstdint>
#include <functional>

#include "config/profile_view.h"
#include "ui/choice_card.h"
#include "ui/settings_dialog.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TMhCardDeck;

// One colour swatch: a small filled rectangle with a frame of 1 or 2 pixels
// (2 marks the chosen colour). A left click, or Space once Tab has reached
// it, calls the click handler. A screen reader hears it as a radio button
// named by what it colours and its colour ("Table top: green"), checked
// while marked, whose press action clicks it.
class TColorSwatch : public QAbstractButton {
  Q_OBJECT
 public:
  TColorSwatch(QWidget* parent, uint32_t colour, int tag, const QString& name);
  uint32_t Colour() const { return colour_; }
  // 1 table top, 2 General, 3 Scoring, 4 Data, 5 Other.
  int Tag() const { return tag_; }
  int FrameWidth() const { return frame_; }
  void SetFrameWidth(int pixels);
  std::function<void(TColorSwatch*)> OnClick;
  QSize sizeHint() const override { return {22, 18}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  uint32_t colour_;
  int tag_;
  int frame_ = 1;
};

class TSetupExtDlg : public TSettingsDialog {
  Q_OBJECT
 public:
  enum TPage { General, Dealing, Bidding, Playing, Scoring, CardBacks, Colors };

  explicit TSetupExtDlg(QWidget* parent = nullptr);

  // Shows the controls, runs the dialog modally and reads the controls back
  // (also on Cancel); true on OK. The view answers Restore's question and
  // shows the Bid Style note.
  bool Run(TOptionsControls& controls, TProfileView& view);
  int HelpContext() const override;

  // General
  QLineEdit *ebNameS, *ebNameN, *ebNameE, *ebNameW;
  QCheckBox* cbNewAtStart;
  QLineEdit* ebScoreToWin;
  // Dealing
  QButtonGroup* rgDealMethod;
  QButtonGroup* rgRotateDeal;
  QCheckBox* cbDealSequential;
  QLabel* lDealNum;
  QLineEdit* ebDealNum;
  QCheckBox *cbLimitGame, *cbBestToSouth, *cbShowBeginBid, *cbReverse;
  // Bidding
  QButtonGroup* rgBidBy;
  QLineEdit* ebMinimumBid;
  QCheckBox *cbMarrToWinBid, *cbMarrForAnyBid, *cbConfirmPass, *cbScaleBid;
  // Playing
  QCheckBox* cbPass4;
  QButtonGroup* rgCardSelect;
  QButtonGroup* rgTrumpPlay;
  // Scoring
  QLineEdit *ebCountersToSave, *ebCountersForMeld, *ebLastTrickPoints, *ebPointsForSave;
  QCheckBox* cbScoreClick;
  QButtonGroup* rgRequiredToWin;
  // Card Backs: MhCardDeck1..12 at [0..11]; a screen reader hears them as
  // radio buttons "Card back 3: blue lattice", the chosen one checked.
  std::array<TChoiceCard*, 12> MhCardDeck{};
  TMhCardDeck* MhCardSelected;
  // Colors
  std::array<TColorSwatch*, 16> TableSwatches{};
  std::array<std::array<TColorSwatch*, 9>, 4> FontSwatches{};  // General, Scoring, Data, Other
  QPushButton* Button1;                                        // "Other ..."
  QFrame* sScreenBack;
  std::array<QLabel*, 4> RowLabels{};  // "General", "Scoring", "Data", "Other"
  QLabel *LBidder, *LCounters, *LNone, *LFifteen, *LLeads;
  // Names each font colour too near the table colour chosen to read
  // well, with its contrast; hidden when every pair reads well.
  QLabel* LContrastNote = nullptr;
  TMhCardDeck* SampleCard;

  // The colours on show: the sample's and the four rows'.
  uint32_t TableColor() const { return tableColor_; }
  uint32_t FontColor(int row) const { return fontColors_[static_cast<std::size_t>(row)]; }

 protected:
  void showEvent(QShowEvent* e) override;
  void RestoreClick() override;

 private:
  QWidget* BuildGeneral();
  QWidget* BuildDealing();
  QWidget* BuildBidding();
  QWidget* BuildPlaying();
  QWidget* BuildScoring();
  QWidget* BuildCardBacks();
  QWidget* BuildColors();

  void Fill(const TOptionsControls& c);
  // Every control but the Bid Style and the sequential dealing, which the
  // struct follows click by click.
  void Read(TOptionsControls& c) const;
  void ShowColours();
  void ShowContrastNote();
  void MarkSwatches(int tag, uint32_t colour);
  void SwatchClick(TColorSwatch* swatch);
  void OtherColorClick();
  void rgBidByClick(int item);
  void cbDealSequentialClick();
  void MhCardDeckClick(int image);
  void ShowSelectedBack(int back);

  TOptionsControls* controls_ = nullptr;
  TProfileView* view_ = nullptr;
  uint32_t tableColor_ = 0;
  std::array<uint32_t, 4> fontColors_{};
};
