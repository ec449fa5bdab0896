#pragma once
// The score box ("Velmoran"): previous scores, meld and counters of the hand
// and the new totals of both sides, the set message and the closing message.
// At the end of a hand the engine writes every text; on demand the box shows
// what the last scoring left in it, or the current scores when that is not
// a hand of this game.
//
// A screen reader hears each number with its row and side: "Meld in Hand,
// Your Team: 250".
//
// "&Review ..." closes the box and asks for the review of the hand it
// scored, when the window has one to show.

#include "engine/view.h"
#include "ui/dialog_parts.h"

class TShowScoreDlg : public TPlayDialog {
  Q_OBJECT
 public:
  explicit TShowScoreDlg(QWidget* parent = nullptr);

  void Fill(const TScoreBoxIn& in);
  // "Show Score Box ...": the box as the last scoring left it, or the current
  // scores when it holds no hand of this game.
  void PrepareOnDemand(int scoreNS, int scoreEW);

  static constexpr QSize kBoxSize{322, 262};
  static constexpr int kMessageTop = 202;
  static constexpr int kButtonsTop = 224;

  QLabel *LPrevNS, *LPrevEW, *LMeldNS, *LMeldEW, *LCtrsNS, *LCtrsEW, *LTotNS, *LTotEW;
  QLabel* LSetMessage = nullptr;
  QLabel* LMessage = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* ReviewBtn = nullptr;

  // The lines that say why the hand scored so, under the totals (none: the
  // box as it has always been).
  void ShowExplanation(const QStringList& lines);
  QLabel* LExplain = nullptr;

  // Whether "&Review ..." is offered for this showing.
  void OfferReview(bool offered);
  // "&Review ..." closed the box.
  bool ReviewAsked() const { return reviewAsked_; }

 private:
  void NameNumbers();
  bool reviewAsked_ = false;
};
