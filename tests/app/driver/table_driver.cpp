// A Qt plugin the session tests load into the real velmoran program (with
// QT_QPA_GENERIC_PLUGINS, on the offscreen platform, where nothing else can
// press a button): it plays the player's part as far as the test needs and
// then says where the table stands.
//
// VELMORAN_DRIVE names the part:
//   new   OK in the player dialog, Close in the tip window, "New Game";
//   load  the same, with "Load Game" for a saved game instead of a new one;
//   exit  as new, then "Exit", leaving its save-or-forfeit question open.
// Once the hand's bidding is on the table (and, for exit, the question is
// open), the window's caption and the two scores go, one a line, into the
// file VELMORAN_DRIVE_REPORT, which appears whole.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

class TTableDriver : public QObject {
 public:
  TTableDriver() {
    connect(&timer_, &QTimer::timeout, this, &TTableDriver::Step);
    timer_.start(50);
  }

 private:
  static QWidget* Find(QWidget* in, const char* name) {
    return in ? in->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
  }
  static bool Click(QWidget* in, const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(Find(in, name));
    if (button) button->click();
    return button != nullptr;
  }
  static QMainWindow* Table() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("MainForm")) return qobject_cast<QMainWindow*>(w);
    return nullptr;
  }
  // Queued: a command may wait in a loop of its own (the computers' paced
  // calls, a question), and this timer does not fire again inside its slot.
  static void Trigger(QMainWindow* table, const char* action) {
    if (auto* a = table->findChild<QAction*>(QString::fromLatin1(action)))
      QTimer::singleShot(0, a, &QAction::trigger);
  }

  void Step() {
    if (reported_) return;
    QMainWindow* table = Table();
    if (!table) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      const QString name = modal->objectName();
      if (name == QLatin1String("ProfileDlg")) {
        answeredPlayer_ = Click(modal, "OKBtn");
      } else if (name == QLatin1String("TipForm")) {
        Click(modal, "CloseBtn");
      } else if (name == QLatin1String("LoadGameDlg")) {
        Click(modal, script_ == "load" ? "OKBtn" : "CancelBtn");
      } else if (name == QLatin1String("ForfExitDlg") && askedExit_) {
        Report(table);
      }
      return;
    }
    if (!answeredPlayer_) return;
    // The caption names the game and hand once one is in progress.
    const bool inGame = table->windowTitle().contains(QLatin1Char(':'));
    if (!inGame) {
      if (script_ != "load" && !askedNew_) {
        askedNew_ = true;
        Trigger(table, "New1");
      }
      return;
    }
    const QWidget* begin = Find(table, "BBeginBid");
    const QWidget* bid = Find(table, "GBDoBid");
    if (!(begin && begin->isVisible()) && !(bid && bid->isVisible())) return;
    if (script_ == "exit") {
      if (!askedExit_) {
        askedExit_ = true;
        Trigger(table, "Exit1");
      }
      return;
    }
    Report(table);
  }

  void Report(QMainWindow* table) {
    reported_ = true;
    const auto text = [table](const char* name) {
      auto* label = qobject_cast<QLabel*>(Find(table, name));
      return label ? label->text() : QString();
    };
    const QString path = qEnvironmentVariable("VELMORAN_DRIVE_REPORT");
    QFile out(path + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write((table->windowTitle() + QLatin1Char('\n') + text("LShowScoreNS") + QLatin1Char('\n') +
               text("LShowScoreEW") + QLatin1Char('\n'))
                  .toUtf8());
    out.close();
    QFile::rename(path + QStringLiteral(".part"), path);
  }

  QTimer timer_;
  const QString script_ = qEnvironmentVariable("VELMORAN_DRIVE");
  bool answeredPlayer_ = false;
  bool askedNew_ = false;
  bool askedExit_ = false;
  bool reported_ = false;
};

}  // namespace

class TTableDriverPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "table_driver.json")
 public:
  QObject* create(const QString&, const QString&) override { return new TTableDriver; }
};

#include "table_driver.moc"
