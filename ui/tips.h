#pragma once
// The tip-of-the-day component: holds the tips and the texts of the tip
// window, and runs that window. Each run builds a fresh TTipForm, shows it
// modally, reads back whether the player left "show at start" ticked and
// frees it.
//
// The window picks its tips with the program's random generator, reseeded
// from the clock when it opens. The game's deals also draw from that
// generator, so the run puts the game's state back when the window closes:
// looking at tips never changes the hands a game goes on to deal.

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

class TTips : public QObject {
  Q_OBJECT
 public:
  enum TLanguage { laEnglish, laGerman };
  Q_ENUM(TLanguage)

 private:
  Q_PROPERTY(QString AppName READ AppName WRITE SetAppName)
  Q_PROPERTY(TLanguage Language READ Language WRITE SetLanguage)
  Q_PROPERTY(QColor TipBackground READ TipBackground WRITE SetTipBackground)
  Q_PROPERTY(QString Header READ Header WRITE SetHeader)
  Q_PROPERTY(QString Title READ Title WRITE SetTitle)
  Q_PROPERTY(QString TipHelp READ TipHelp WRITE SetTipHelp)
  Q_PROPERTY(bool ShowAtStart READ ShowAtStart WRITE SetShowAtStart)
  Q_PROPERTY(QStringList Tips READ Tips WRITE SetTips)
  Q_PROPERTY(quint16 TipsCount READ TipsCount)

 public:
  using TReseed = std::function<void(uint32_t&)>;

  explicit TTips(QObject* owner = nullptr);

  QString AppName() const { return appName_; }
  void SetAppName(const QString& v) { appName_ = v; }
  TLanguage Language() const { return language_; }
  void SetLanguage(TLanguage v) { language_ = v; }
  QColor TipBackground() const { return tipBackground_; }
  void SetTipBackground(const QColor& v) { tipBackground_ = v; }
  QString Header() const { return header_; }
  void SetHeader(const QString& v) { header_ = v; }
  QString Title() const { return title_; }
  void SetTitle(const QString& v) { title_ = v; }
  QString TipHelp() const { return tipHelp_; }
  void SetTipHelp(const QString& v) { tipHelp_ = v; }
  bool ShowAtStart() const { return showAtStart_; }
  void SetShowAtStart(bool v) { showAtStart_ = v; }
  QStringList Tips() const { return tips_; }
  void SetTips(const QStringList& v) { tips_ = v; }
  quint16 TipsCount() const { return static_cast<quint16>(tips_.size()); }

  // The generator the window draws from (the game's Seed). Without one the
  // component draws from a state of its own.
  void SetGenerator(uint32_t* seed) { seed_ = seed; }
  // How the window reseeds the generator when it opens; the clock by default.
  void SetReseed(TReseed reseed) { reseed_ = std::move(reseed); }

  // Shows the tip window modally and waits until it is closed. True when it
  // closed with a result (the close button or the close box); ShowAtStart
  // then holds the check box's state.
  bool Execute(QWidget* parent = nullptr);

 private:
  QString appName_;
  TLanguage language_ = laEnglish;
  QColor tipBackground_;
  QString header_ = "Tips";
  QString title_ = "Tip of the Day";
  QString tipHelp_ = "Did you know ... ?";
  bool showAtStart_ = true;
  QStringList tips_;
  uint32_t ownSeed_ = 0;
  uint32_t* seed_ = nullptr;
  TReseed reseed_;
};

// The main window's component: captions for Velmoran and its 48 tips.
void SetUpVelmoranTips(TTips& tips);

// Start-up, when the profile's ShowTips is set: shows a tip and returns the
// check box's state, which becomes ShowTips.
bool ShowTipAtStart(TTips& tips, QWidget* parent = nullptr);
// "&Show Tips ...": the component starts from ShowTips, and ShowTips takes
// the check box's state when the window closes. The profile keeps it until
// its next write.
void ShowTipsCommand(TTips& tips, bool& showTips, QWidget* parent = nullptr);
