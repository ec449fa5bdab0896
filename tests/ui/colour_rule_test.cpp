// The colour rule keeps every text readable: a font colour too near what is
// behind it (the table colour, or a panel's own fill) is drawn in the nearest
// readable colour while the profile keeps the colour chosen; the dialogs'
// untagged texts and the tip window take text and background from one
// source; the Colors page names the poor pairs.

#include "ui/colour_rule.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <memory>

#include "config/config_rec.h"
#include "main_form_fixture.h"
#include "ui/setup_ext_dlg.h"
#include "ui/text_contrast.h"
#include "ui/tip_form.h"

namespace {

QColor Text(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

class ColourRule : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(ColourRule, PoorFontColoursAreDrawnReadableAndStoredAsChosen) {
  TConfigRec config;
  config.TableColor = 0x00004000;    // dark green
  config.GeneralColor = 0x00800000;  // navy
  config.ScoringColor = 0x00000080;  // maroon
  config.DataColor = 0x00FFFFFF;     // white, readable already
  config.OtherColor = 0x00000000;    // black
  const TConfigRec stored = config;

  QWidget window;
  auto tagged = [&](QWidget* parent, int tag) {
    auto* l = new QLabel(QStringLiteral("Dealer: "), parent);
    SetTag(l, tag);
    return l;
  };
  QLabel* general = tagged(&window, 1);
  QLabel* scoring = tagged(&window, 2);
  QLabel* data = tagged(&window, 3);
  QLabel* other = tagged(&window, 4);
  auto* plain = new QLabel(QStringLiteral("untagged"), &window);
  // A white panel on the table: navy reads well on it as it is.
  auto* panel = new QLabel(&window);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  QLabel* onPanel = tagged(panel, 1);

  ApplyColourRule(&window, config, true);

  const QColor table(0, 0x40, 0);
  EXPECT_EQ(window.palette().color(QPalette::Window), table);
  for (QLabel* l : {general, scoring, data, other, plain}) {
    EXPECT_GE(ContrastRatio(Text(l), table), kReadableContrast) << Text(l).name().toStdString();
  }
  EXPECT_EQ(Text(general).hslHue(), 240);  // still blue, lighter
  EXPECT_EQ(Text(scoring).hslHue(), 0);
  EXPECT_EQ(Text(data), QColor(Qt::white));
  EXPECT_EQ(Text(onPanel), QColor(0, 0, 0x80));
  EXPECT_EQ(BackdropOf(onPanel), QColor(Qt::white));
  EXPECT_EQ(BackdropOf(general), table);
  EXPECT_EQ(config, stored);
}

TEST_F(ColourRule, ReadablePairsKeepTheirColours) {
  TConfigRec config;
  config.TableColor = 0x00FFFFFF;
  config.GeneralColor = 0x00800000;
  config.ScoringColor = 0x00000080;
  QWidget window;
  auto* general = new QLabel(&window);
  SetTag(general, 1);
  auto* scoring = new QLabel(&window);
  SetTag(scoring, 2);
  ApplyColourRule(&window, config, false);
  EXPECT_EQ(Text(general), QColor(0, 0, 0x80));
  EXPECT_EQ(Text(scoring), QColor(0x80, 0, 0));
}

// The tip panel's words under a dark theme, whose window text is white.
TEST_F(ColourRule, TipPanelTakesItsTextWithItsBackground) {
  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
  dark.setColor(QPalette::ToolTipText, Qt::black);
  QApplication::setPalette(dark);
  uint32_t seed = 1;
  for (const QColor& back : {QColor(0xFF, 0xFF, 0xDC), QColor(0x20, 0x20, 0x40)}) {
    TTipForm form(seed, [](uint32_t&) {});
    form.SetTipBackground(back);
    const QColor behind = form.TipText->palette().color(QPalette::Window);
    EXPECT_EQ(behind, back);
    EXPECT_GE(ContrastRatio(Text(form.TipText), behind), kReadableContrast) << back.name().toStdString();
    EXPECT_GE(ContrastRatio(Text(form.TipHelp), behind), kReadableContrast);
  }
  QApplication::setPalette(saved);
}

TEST_F(ColourRule, ColorsPageNamesThePoorPairs) {
  TSetupExtDlg dlg;
  auto click = [](TColorSwatch* s) { s->OnClick(s); };
  // Black table, and every font black as a fresh dialog holds them.
  click(dlg.TableSwatches[1]);
  click(dlg.FontSwatches[0][0]);
  const auto* note = dlg.findChild<QLabel*>(QStringLiteral("LContrastNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isHidden());
  for (const char* row : {"General", "Scoring", "Data", "Other"}) {
    EXPECT_TRUE(note->text().contains(QStringLiteral("%1 on the table: 1.0:1, drawn lighter").arg(row)))
        << note->text().toStdString();
  }
  // White for all but Other, yellow for Other: nothing is poor.
  for (int row = 0; row < 3; ++row) click(dlg.FontSwatches[static_cast<std::size_t>(row)][3]);
  EXPECT_FALSE(note->text().contains(QStringLiteral("General")));
  EXPECT_TRUE(note->text().contains(QStringLiteral("Other on the table")));
  click(dlg.FontSwatches[3][6]);
  EXPECT_TRUE(note->isHidden());
  // Navy General on a green table: 3.1:1.
  click(dlg.TableSwatches[11]);
  click(dlg.FontSwatches[0][2]);
  EXPECT_TRUE(note->text().contains(QStringLiteral("General on the table: 3.1:1, drawn lighter")));
  EXPECT_FALSE(note->isHidden());
  // The sample draws what the table will draw.
  EXPECT_GE(ContrastRatio(Text(dlg.LBidder), QColor(0, 0x80, 0)), kReadableContrast);
}

}  // namespace
