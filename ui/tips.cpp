/*
 * Runs the tip window for its callers and carries the check box's state back to them. Execute
 * fills a new form from the component's stored texts, blocks until it closes, then restores the
 * generator. The start-up and menu functions both go through it and read ShowAtStart afterwards.
 */
#include "ui/tips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>

#include "rules/random.h"
#include "ui/tip_form.h"
#include "ui/tips_text.h"

TTips::TTips(QObject* owner)
    : QObject(owner),
      tipBackground_(QApplication::palette().color(QPalette::ToolTipBase)),
      reseed_(ReseedFromClock) {}

bool TTips::Execute(QWidget* parent) {
  uint32_t& seed = seed_ ? *seed_ : ownSeed_;
  const uint32_t gameSeed = seed;

  TTipForm form(seed, reseed_, parent);
  form.setWindowTitle(title_);
  form.Header->setText(header_);
  form.SetCaptions(appName_, language_ == laGerman);
  form.TipHelp->setText(tipHelp_);
  form.SetTipBackground(tipBackground_);
  form.TipText->clear();
  // Must precede exec(), whose show event draws from this list.
  form.SetTips(tips_);

  const int result = form.exec();
  showAtStart_ = form.ShowAtStart->isChecked();
  // The form draws only while it is open, so restoring here undoes the reseeding and every draw.
  seed = gameSeed;
  return result != TTipForm::kResultNone;
}

void SetUpVelmoranTips(TTips& tips) {
  tips.SetAppName("Velmoran");
  tips.SetLanguage(TTips::laEnglish);
  tips.SetTipBackground(QApplication::palette().color(QPalette::ToolTipBase));
  tips.SetHeader(QCoreApplication::translate("Tips", "Velmoran Tips"));
  tips.SetTitle(QCoreApplication::translate("Tips", "Welcome to Velmoran"));
  tips.SetTipHelp(QCoreApplication::translate("Tips", "Did you know ... ?"));
  tips.SetShowAtStart(true);
  QStringList list;
  // The tips are kept in English and shown in the player's language.
  for (const std::string& tip : VelmoranTips()) list << QCoreApplication::translate("Tips", tip.c_str());
  tips.SetTips(list);
}

// Execute's result is not needed: the box is read back even after Esc.
bool ShowTipAtStart(TTips& tips, QWidget* parent) {
  tips.Execute(parent);
  return tips.ShowAtStart();
}

void ShowTipsCommand(TTips& tips, bool& showTips, QWidget* parent) {
  tips.SetShowAtStart(showTips);
  tips.Execute(parent);
  showTips = tips.ShowAtStart();
}
