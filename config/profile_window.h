#pragma once
// What the profile operations ask of the main window: the steps of loading
// a profile that change the table itself (caption, place, colours, seat
// labels, card backs) and the tip of the day. The window implements it from
// its controls; tests record the calls.

#include <string>

struct TConfigRec;

struct TWindowBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TProfileWindow {
 public:
  virtual ~TProfileWindow() = default;

  virtual void LetPendingEventsRun() = 0;
  // The normal mouse cursor again, after the start-up's hourglass.
  virtual void RestoreCursor() = 0;
  // The caption from the game number, the hands dealt and the player's name.
  virtual void RefreshCaption() = 0;
  virtual void SetBounds(const TWindowBounds& bounds) = 0;
  virtual TWindowBounds Bounds() const = 0;
  // The colour rule: table colour and the four font-colour classes.
  virtual void ApplyColours(const TConfigRec& config) = 0;
  // Seat labels, UTF-8; `shown` also makes them visible (loading a profile
  // shows them; a change of names in the options only renames them).
  virtual void ShowSeatLabels(const std::string& south, const std::string& north, const std::string& east,
                              const std::string& west, bool shown) = 0;
  // The compact table layout or the normal one, as the profile holds it.
  virtual void SetCompactLayout(bool compact) = 0;
  // Gives the back to the four seat cards and the twenty hand cards of the
  // table and the five cards of the trump dialog; showHandCards also makes
  // the hand cards visible.
  virtual void ShowCardBacks(int back, bool showHandCards) = 0;
  // Shows a tip of the day; returns the tip window's choice whether to show
  // tips at start-up.
  virtual bool ShowTip() = 0;
};
