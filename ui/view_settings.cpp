/*
 * Keeps view choices in memory and mirrors them to an INI file. The constructor reads two sets,
 * the current choices and those to return to after the classic table; each change to them writes
 * both sets back. The expert switches and score sheets have no copy in memory: they are read from
 * and written to the settings object directly. The free functions define the keys, the pace
 * numbers and what counts as classic.
 */
#include "ui/view_settings.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr int kSlowMs = 600;
constexpr int kNormalMs = 250;
constexpr int kFastMs = 80;

// A player's name as a key: any character may stand in a name.
QString SheetKey(const QString& player) {
  // Hex digits keep a slash in a name from being read as a settings group. "Al" becomes
  // "ScoreSheets/416c".
  return QStringLiteral("ScoreSheets/") + QString::fromLatin1(player.toUtf8().toHex());
}

QString ExpertKey(TExpertSide side) {
  return side == TExpertSide::Partner ? QStringLiteral("Experts/Partner")
                                      : QStringLiteral("Experts/Opponents");
}

// The numbers are the positions in TPace, as Store writes them, so reordering that enum would
// change the meaning of files already saved. A number outside the range, such as 7, gives Normal.
TPace PaceFrom(int value) {
  switch (value) {
    case 0: return TPace::Slow;
    case 2: return TPace::Fast;
    case 3: return TPace::Instant;
    default: return TPace::Normal;
  }
}

// A key missing from the file takes the fallback's value, so a new or older file still gives a
// full set. A new choice needs the same key here and in Store, and a line in ClassicChoices.
TViewChoices Read(const QSettings& s, const QString& group, const TViewChoices& fallback) {
  TViewChoices c;
  c.TurnMarker = s.value(group + QStringLiteral("/TurnMarker"), fallback.TurnMarker).toBool();
  c.AuctionLog = s.value(group + QStringLiteral("/AuctionLog"), fallback.AuctionLog).toBool();
  c.PlayableCards = s.value(group + QStringLiteral("/PlayableCards"), fallback.PlayableCards).toBool();
  c.CloseUp = s.value(group + QStringLiteral("/CloseUp"), fallback.CloseUp).toBool();
  c.Pace = PaceFrom(s.value(group + QStringLiteral("/Pace"), static_cast<int>(fallback.Pace)).toInt());
  c.RefusalReason = s.value(group + QStringLiteral("/RefusalReason"), fallback.RefusalReason).toBool();
  c.EasyUndo = s.value(group + QStringLiteral("/EasyUndo"), fallback.EasyUndo).toBool();
  c.DesktopKeys = s.value(group + QStringLiteral("/DesktopKeys"), fallback.DesktopKeys).toBool();
  c.PassStands = s.value(group + QStringLiteral("/PassStands"), fallback.PassStands).toBool();
  c.ScoreExplained = s.value(group + QStringLiteral("/ScoreExplained"), fallback.ScoreExplained).toBool();
  c.CollectTricks = s.value(group + QStringLiteral("/CollectTricks"), fallback.CollectTricks).toBool();
  c.LiveFacts = s.value(group + QStringLiteral("/LiveFacts"), fallback.LiveFacts).toBool();
  c.BidAdvisor = s.value(group + QStringLiteral("/BidAdvisor"), fallback.BidAdvisor).toBool();
  return c;
}

void Store(QSettings& s, const QString& group, const TViewChoices& c) {
  s.setValue(group + QStringLiteral("/TurnMarker"), c.TurnMarker);
  s.setValue(group + QStringLiteral("/AuctionLog"), c.AuctionLog);
  s.setValue(group + QStringLiteral("/PlayableCards"), c.PlayableCards);
  s.setValue(group + QStringLiteral("/CloseUp"), c.CloseUp);
  s.setValue(group + QStringLiteral("/Pace"), static_cast<int>(c.Pace));
  s.setValue(group + QStringLiteral("/RefusalReason"), c.RefusalReason);
  s.setValue(group + QStringLiteral("/EasyUndo"), c.EasyUndo);
  s.setValue(group + QStringLiteral("/DesktopKeys"), c.DesktopKeys);
  s.setValue(group + QStringLiteral("/PassStands"), c.PassStands);
  s.setValue(group + QStringLiteral("/ScoreExplained"), c.ScoreExplained);
  s.setValue(group + QStringLiteral("/CollectTricks"), c.CollectTricks);
  s.setValue(group + QStringLiteral("/LiveFacts"), c.LiveFacts);
  s.setValue(group + QStringLiteral("/BidAdvisor"), c.BidAdvisor);
}

}  // namespace

int PaceMs(TPace pace) {
  switch (pace) {
    case TPace::Slow: return kSlowMs;
    case TPace::Fast: return kFastMs;
    case TPace::Instant: return 0;
    // Normal leaves the switch, so the last return serves it and also a value outside the enum.
    case TPace::Normal: break;
  }
  return kNormalMs;
}

TViewChoices ClassicChoices() {
  // Each member is named because one left out would take its default from the struct, which for
  // several aids is true.
  return {.TurnMarker = false,
          .AuctionLog = false,
          .PlayableCards = false,
          .CloseUp = false,
          .Pace = TPace::Normal,
          .RefusalReason = false,
          .EasyUndo = false,
          .DesktopKeys = false,
          .PassStands = false,
          .ScoreExplained = false,
          .CollectTricks = false,
          .LiveFacts = false,
          .BidAdvisor = false};
}

// The pace counts as well: with every aid off but the pace Fast, this is false.
bool IsClassic(const TViewChoices& choices) { return choices == ClassicChoices(); }

TViewSettings::TViewSettings(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {
  choices_ = Read(*settings_, QStringLiteral("View"), TViewChoices{});
  beforeClassic_ = Read(*settings_, QStringLiteral("BeforeClassic"), TViewChoices{});
}

QString TViewSettings::DefaultFile() {
  // Beside the game's data folder's name: $XDG_CONFIG_HOME/velmoran.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/velmoran/view.ini");
}

bool TViewSettings::Expert(TExpertSide side) const {
  // Off when the file has no entry, while ExpertsInEveryDecision starts as on.
  return settings_->value(ExpertKey(side), false).toBool();
}

void TViewSettings::SetExpert(TExpertSide side, bool on) {
  settings_->setValue(ExpertKey(side), on);
  // Writes the file now; without it, QSettings would save at a later moment of its own.
  settings_->sync();
}

bool TViewSettings::ExpertsInEveryDecision() const {
  return settings_->value(QStringLiteral("Experts/EveryDecision"), true).toBool();
}

void TViewSettings::SetExpertsInEveryDecision(bool on) {
  settings_->setValue(QStringLiteral("Experts/EveryDecision"), on);
  settings_->sync();
}

QString TViewSettings::FileName() const { return settings_->fileName(); }

void TViewSettings::SetChoices(const TViewChoices& choices) {
  // beforeClassic_ is left alone here; only SetClassic changes it after construction.
  choices_ = choices;
  Write();
}

void TViewSettings::SetClassic(bool classic) {
  // Without this return, switching classic on twice would overwrite the remembered choices with
  // the classic ones, and switching it off could not bring them back.
  if (classic == Classic()) return;
  if (classic) {
    beforeClassic_ = choices_;
    choices_ = ClassicChoices();
  } else {
    // A remembered set that is itself classic would leave the table classic after switching off,
    // so the defaults are used instead.
    choices_ = IsClassic(beforeClassic_) ? TViewChoices{} : beforeClassic_;
  }
  Write();
}

QString TViewSettings::ScoreSheet(const QString& player) const {
  return settings_->value(SheetKey(player)).toString();
}

void TViewSettings::SetScoreSheet(const QString& player, const QString& sheet) {
  // A player without an entry reads as empty, so storing an empty sheet for one writes nothing.
  if (ScoreSheet(player) == sheet) return;
  settings_->setValue(SheetKey(player), sheet);
  // The sheet is what a restored game takes back: on disk at once.
  settings_->sync();
}

void TViewSettings::Write() {
  // Both sets are saved together, so switching classic off still restores the earlier choices
  // after a restart.
  Store(*settings_, QStringLiteral("View"), choices_);
  Store(*settings_, QStringLiteral("BeforeClassic"), beforeClassic_);
  settings_->sync();
}
