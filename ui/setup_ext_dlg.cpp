/*
 * Builds the options dialog as seven tabbed pages and carries their values to and from a
 * TOptionsControls record. Run lends the dialog the record and a view, fills the widgets, shows
 * the dialog and reads the widgets back whichever button closed it. Clicks on the bid style and on
 * sequential dealing go into the record at once, through free functions. The chosen card back is
 * held by the "Selected" card and the colours by tableColor_ and fontColors_, from which the
 * sample and the contrast note are worked out. Once Run returns, the handlers that need the record
 * do nothing.
 */
#include "ui/setup_ext_dlg.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "config/dialogs/options_dialog.h"
#include "ui/card_back_names.h"
#include "ui/card_deck.h"
#include "ui/choice_card.h"
#include "ui/colour_rule.h"
#include "ui/profile_n_dlg.h"
#include "ui/text_contrast.h"

namespace {

constexpr int kSeatNameLength = 12;

// The table-top swatches, two rows of eight; the first is the button face.
constexpr std::array<uint32_t, 16> kTableSwatches = {
    0x8000000F, 0x000000, 0x808080, 0x808000, 0x800080, 0xFFFFFF, 0xFF00FF, 0x800000,
    0x000080,   0x0000FF, 0x008080, 0x008000, 0x00FF00, 0x00FFFF, 0xFFFF00, 0xFF0000,
};
// Each font row, left to right: black, maroon, navy, white, green, purple,
// yellow, red, aqua.
constexpr std::array<uint32_t, 9> kFontSwatches = {
    0x000000, 0x000080, 0x800000, 0xFFFFFF, 0x008000, 0x800080, 0x00FFFF, 0x0000FF, 0xFFFF00,
};
// Both the rows' captions and part of their colour boxes' names.
const char* const kFontRows[] = {
    QT_TRANSLATE_NOOP("TSetupExtDlg", "General"), QT_TRANSLATE_NOOP("TSetupExtDlg", "Scoring"),
    QT_TRANSLATE_NOOP("TSetupExtDlg", "Data"), QT_TRANSLATE_NOOP("TSetupExtDlg", "Other")};

// The colours of the swatches by name, for a screen reader.
QString ColourName(uint32_t colour) {
  // The values hold red in the low byte and blue in the high one, so 0x0000FF is red and 0xFF0000
  // is blue. The cases cover both swatch tables; a colour added to a table needs a case here to be
  // spoken by name.
  switch (colour) {
    case 0x8000000F: return TSetupExtDlg::tr("button face");
    case 0x000000: return TSetupExtDlg::tr("black");
    case 0x808080: return TSetupExtDlg::tr("grey");
    case 0x808000: return TSetupExtDlg::tr("teal");
    case 0x800080: return TSetupExtDlg::tr("purple");
    case 0xFFFFFF: return TSetupExtDlg::tr("white");
    case 0xFF00FF: return TSetupExtDlg::tr("fuchsia");
    case 0x800000: return TSetupExtDlg::tr("navy");
    case 0x000080: return TSetupExtDlg::tr("maroon");
    case 0x0000FF: return TSetupExtDlg::tr("red");
    case 0x008080: return TSetupExtDlg::tr("olive");
    case 0x008000: return TSetupExtDlg::tr("green");
    case 0x00FF00: return TSetupExtDlg::tr("lime");
    case 0x00FFFF: return TSetupExtDlg::tr("yellow");
    case 0xFFFF00: return TSetupExtDlg::tr("aqua");
    case 0xFF0000: return TSetupExtDlg::tr("blue");
    default:
      // The mask drops the alpha bits and the number is padded to six hex digits: an rgb() of
      // 0xFF00000A becomes "#00000a".
      return QStringLiteral("#%1").arg(ColorFromConfig(colour).rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
  }
}

// Rows count as in kFontRows, from 0; whatever is not 0, 1 or 2 is named as the last row.
QString FontRowName(int row) {
  switch (row) {
    case 0: return TSetupExtDlg::tr("General text");
    case 1: return TSetupExtDlg::tr("Scoring text");
    case 2: return TSetupExtDlg::tr("Data text");
    default: return TSetupExtDlg::tr("Other text");
  }
}

// The width fits the longest 32-bit signed number, sign included. The box itself puts no limit on
// what is typed: Fill and Read pass its content as text, so an empty or non-numeric entry reaches
// the record as it stands.
QLineEdit* NumberBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")) + 14);
  return box;
}

// The length limit counts characters, not bytes, and the least width holds twelve of the wide
// letter W. The validator has the box as its parent and is deleted with it.
QLineEdit* NameBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(kSeatNameLength);
  box->setValidator(new TStorableNameValidator(box));
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(kSeatNameLength, QLatin1Char('W'))));
  return box;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& title) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// A radio group: a group box with one button per item, ids 0, 1, ...
QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title,
                      std::initializer_list<const char*> items, QButtonGroup*& group) {
  // The ids follow the order of the items and are the very numbers that Fill selects and Read
  // stores, so reordering or inserting an item changes the meaning of a stored value. In the
  // "Rotate Deal" group, for instance, "180 degrees" is id 2. The button group is handed back
  // through the reference and belongs to the box. The items arrive untranslated, marked with
  // QT_TR_NOOP, and are translated here in the dialog's own context.
  QGroupBox* box = Group(parent, name, title);
  group = new QButtonGroup(box);
  group->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  int id = 0;
  for (const char* item : items) {
    auto* button = new QRadioButton(QCoreApplication::translate("TSetupExtDlg", item), box);
    button->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(id));
    group->addButton(button, id++);
    layout->addWidget(button);
  }
  return box;
}

// An id with no button leaves the choice as it was. If nothing was chosen before, the group stays
// empty, its checkedId() is -1, and Read turns that into 0.
void Select(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

// A label with its number box beside it.
void NumberRow(QGridLayout* grid, int row, QLabel* label, QLineEdit* box) {
  // The buddy link sends a label's shortcut key to the box and gives a screen reader the box's
  // name.
  label->setBuddy(box);
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1);
}

// The row names and the sample show the colours as the table draws them:
// readable on what is behind them.
void SetReadableColour(QWidget* w, uint32_t colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, ReadableOnBackdrop(w, ColorFromConfig(colour)));
  w->setPalette(p);
}

// Both conversions use UTF-8, so a name with accents survives the way to the record and back,
// though it may take more bytes than characters: "é" is one character and two bytes.
QString Text(const std::string& s) { return QString::fromStdString(s); }
std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// ---- swatches -----------------------------------------------------------

namespace {

// The mark, not a toggle of the button's own, is what is chosen: one swatch
// of a row at a time.
class TColorSwatchAccessible : public QAccessibleWidget {
 public:
  explicit TColorSwatchAccessible(TColorSwatch* swatch)
      : QAccessibleWidget(swatch, QAccessible::RadioButton) {}
  TColorSwatch* Swatch() const { return static_cast<TColorSwatch*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    // MarkSwatches gives the chosen swatch a frame of 2 and the others 1, so the frame width is
    // the whole record of the choice. The button's own checked flag is not used.
    s.checked = Swatch()->FrameWidth() > 1;
    return s;
  }
  QStringList actionNames() const override {
    // Press goes first in the list, ahead of the actions the base class offers.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      // click() emits clicked, so a press from a screen reader takes the same path through OnClick
      // as the mouse does.
      if (Swatch()->isEnabled()) Swatch()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

// Qt offers an object to its factories by class name; a null answer passes it on to the next one.
// The name must match the class exactly, because the cast below relies on it: renaming
// TColorSwatch means changing this string too.
QAccessibleInterface* ColorSwatchFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("TColorSwatch") || !object || !object->isWidgetType()) return nullptr;
  return new TColorSwatchAccessible(static_cast<TColorSwatch*>(object));
}

}  // namespace

TColorSwatch::TColorSwatch(QWidget* parent, uint32_t colour, int tag, const QString& name)
    : QAbstractButton(parent), colour_(colour), tag_(tag) {
  // The static's initializer runs once, with the first swatch made, so the factory is installed a
  // single time however many swatches follow.
  static const bool installed = [] {
    QAccessible::installFactory(ColorSwatchFactory);
    return true;
  }();
  (void)installed;
  setFixedSize(sizeHint());
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(name);
  // OnClick is looked up at the moment of the click, which lets BuildColors set it after the
  // swatch is constructed.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
}

void TColorSwatch::SetFrameWidth(int pixels) {
  // MarkSwatches goes over a whole row at each choice; leaving here when nothing changes keeps
  // repaints and spoken events to the swatches that gain or lose the mark.
  if (pixels == frame_) return;
  frame_ = pixels;
  update();
  if (!QAccessible::isActive()) return;
  // The flag says which state changed, not its new value. A reader then asks state(), which looks
  // at the frame width, so frame_ has to be set before the event goes out.
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void TColorSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // The whole button is black first, and the colour is laid over it frame_ pixels in from each
  // edge; the black left showing is the frame.
  const QRect inside = rect().adjusted(frame_, frame_, -frame_, -frame_);
  p.fillRect(inside, ColorFromConfig(colour_));
  // A thin light line inside the heavier frame, so the mark shows on dark
  // swatches too.
  if (frame_ > 1) {
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so both are cut by one to keep the line inside.
    p.drawRect(inside.adjusted(0, 0, -1, -1));
  }
  if (hasFocus()) {
    // The dotted line runs along the outermost pixels, which are black for any frame of at least
    // 1, so the white dots show whatever the swatch's colour.
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---- the dialog ---------------------------------------------------------

TSetupExtDlg::TSetupExtDlg(QWidget* parent)
    : TSettingsDialog(parent, "SetupExtDlg", tr("Velmoran Options"),
                      {tr("OK"), tr("Cancel"), tr("&Restore"), tr("&Help")}, false) {
  // The order of these calls is the order of the tabs, and the index matters: HelpContext adds it
  // to the help base, and Run keeps it in the record's Page. General is 0, Card Backs 5 and Colors
  // 6, so moving or inserting a page shifts both the help shown and the page that a kept record
  // opens.
  BuildGeneral();
  BuildDealing();
  BuildBidding();
  BuildPlaying();
  BuildScoring();
  BuildCardBacks();
  BuildColors();
  // Fill writes to widgets of all seven pages, so it has to follow the last of the build calls.
  // The default values stand until Run brings a record.
  Fill(TOptionsControls{});
  FinishLayout();
}

QWidget* TSetupExtDlg::BuildGeneral() {
  QWidget* page = AddPage(tr("General"));
  QGroupBox* names = Group(page, "GBNames", tr("Player Names"));
  auto* grid = new QGridLayout(names);
  ebNameS = NameBox(names, "ebNameS");
  ebNameN = NameBox(names, "ebNameN");
  ebNameE = NameBox(names, "ebNameE");
  ebNameW = NameBox(names, "ebNameW");
  const std::pair<const char*, QLineEdit*> rows[] = {{QT_TR_NOOP("&South:"), ebNameS},
                                                     {QT_TR_NOOP("&North:"), ebNameN},
                                                     {QT_TR_NOOP("&East:"), ebNameE},
                                                     {QT_TR_NOOP("&West:"), ebNameW}};
  int row = 0;
  for (const auto& [caption, box] : rows) {
    // The "&" in a caption makes a shortcut key, which works only through the buddy: Alt+S goes to
    // the South box.
    auto* label = new QLabel(tr(caption), names);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    ++row;
  }
  // Column 2 holds nothing and takes the spare width, which keeps the boxes next to their labels.
  grid->setColumnStretch(2, 1);

  cbNewAtStart = CheckBox(page, "cbNewAtStart", tr("Begin new game at start-up (if none is stored)"));
  ebScoreToWin = NumberBox(page, "ebScoreToWin");
  auto* scoreGrid = new QGridLayout;
  NumberRow(scoreGrid, 0, new QLabel(tr("Score Needed to Win"), page), ebScoreToWin);
  scoreGrid->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(names);
  layout->addSpacing(6);
  layout->addWidget(cbNewAtStart);
  layout->addSpacing(6);
  layout->addLayout(scoreGrid);
  layout->addStretch();
  return page;
}

QWidget* TSetupExtDlg::BuildDealing() {
  QWidget* page = AddPage(tr("Dealing"));
  QGroupBox* method = RadioGroup(
      page, "rgDealMethod", tr("Dealing Method"),
      {QT_TR_NOOP("Use Ver 4.0 Dealing Method"), QT_TR_NOOP("Use Ver 2.1 Dealing Method")}, rgDealMethod);
  QGroupBox* rotate = RadioGroup(
      page, "rgRotateDeal", tr("Rotate Deal"),
      {QT_TR_NOOP("None"), QT_TR_NOOP("90 degrees"), QT_TR_NOOP("180 degrees"), QT_TR_NOOP("270 degrees")},
      rgRotateDeal);
  auto* groups = new QHBoxLayout;
  groups->addWidget(method, 3);
  groups->addWidget(rotate, 2);

  cbDealSequential = CheckBox(page, "cbDealSequential", tr("Deal Game Numbers Sequentially"));
  lDealNum = new QLabel(tr("Current Game"), page);
  lDealNum->setObjectName(QStringLiteral("lDealNum"));
  ebDealNum = NumberBox(page, "ebDealNum");
  lDealNum->setBuddy(ebDealNum);
  auto* sequence = new QHBoxLayout;
  sequence->addWidget(cbDealSequential);
  sequence->addSpacing(16);
  sequence->addWidget(lDealNum);
  sequence->addWidget(ebDealNum);
  sequence->addStretch();

  cbLimitGame = CheckBox(page, "cbLimitGame", tr("Limit Game Numbers to 999,999"));
  cbBestToSouth = CheckBox(page, "cbBestToSouth", tr("Swap Best Hand to South"));
  cbShowBeginBid = CheckBox(page, "cbShowBeginBid", tr("Show \"Begin Bid\" Button Before Bidding"));
  cbReverse = CheckBox(page, "cbReverse", tr("Display Cards from Right to Left (reverse order)"));

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(groups);
  layout->addSpacing(4);
  layout->addLayout(sequence);
  for (QCheckBox* b : {cbLimitGame, cbBestToSouth, cbShowBeginBid, cbReverse}) layout->addWidget(b);
  layout->addStretch();

  // clicked comes from the user alone, while toggled would also come from setChecked. Fill and the
  // handler itself both call setChecked on this box, so with toggled they would run the handler
  // again.
  connect(cbDealSequential, &QCheckBox::clicked, this, [this] { cbDealSequentialClick(); });
  return page;
}

QWidget* TSetupExtDlg::BuildBidding() {
  QWidget* page = AddPage(tr("Bidding"));
  QGroupBox* style = RadioGroup(page, "rgBidBy", tr("Bid Style"),
                                {QT_TR_NOOP("Bid by 1's"), QT_TR_NOOP("Bid by 10's")}, rgBidBy);
  QGroupBox* start = Group(page, "GBStartBid", tr("Start Bid"));
  auto* startGrid = new QGridLayout(start);
  ebMinimumBid = NumberBox(start, "ebMinimumBid");
  NumberRow(startGrid, 0, new QLabel(tr("Minimum Opening Bid"), start), ebMinimumBid);
  startGrid->setRowStretch(1, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(style);
  top->addWidget(start, 1);

  QGroupBox* marriages = Group(page, "GBMarriages", tr("Marriages"));
  cbMarrToWinBid =
      CheckBox(marriages, "cbMarrToWinBid", tr("Require a marriage to take the bid and choose trumps"));
  cbMarrForAnyBid = CheckBox(marriages, "cbMarrForAnyBid", tr("Require a marriage to make any bid"));
  auto* marriagesLayout = new QVBoxLayout(marriages);
  marriagesLayout->addWidget(cbMarrToWinBid);
  marriagesLayout->addWidget(cbMarrForAnyBid);

  QGroupBox* confirm = Group(page, "GBConfirm", tr("Bid Confirmation"));
  cbConfirmPass = CheckBox(confirm, "cbConfirmPass", tr("Confirm first \"pass\" when bidding"));
  (new QVBoxLayout(confirm))->addWidget(cbConfirmPass);

  QGroupBox* determination = Group(page, "GBDetermination", tr("Determination"));
  cbScaleBid = CheckBox(determination, "cbScaleBid", tr("Bid more aggressively if behind; less if ahead"));
  (new QVBoxLayout(determination))->addWidget(cbScaleBid);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addWidget(marriages);
  layout->addWidget(confirm);
  layout->addWidget(determination);
  layout->addStretch();

  // A change of choice toggles two buttons: going from "Bid by 1's" to "Bid by 10's" reports id 0
  // as unchecked and id 1 as checked. The test lets just the newly chosen id through. Unlike
  // clicked, this signal also comes when code changes the choice, which is why Fill blocks it.
  connect(rgBidBy, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) rgBidByClick(id);
  });
  return page;
}

QWidget* TSetupExtDlg::BuildPlaying() {
  QWidget* page = AddPage(tr("Playing"));
  cbPass4 = CheckBox(page, "cbPass4", tr("Bidders Pass 4 Cards Before Meld"));
  QGroupBox* select = RadioGroup(
      page, "rgCardSelect", tr("Card Selection"),
      {QT_TR_NOOP("Single Click to Play Cards"), QT_TR_NOOP("Double Click to Play Cards")}, rgCardSelect);
  QGroupBox* trump = RadioGroup(
      page, "rgTrumpPlay", tr("Trump Play"),
      {QT_TR_NOOP("Must Always Follow Trumps"), QT_TR_NOOP("Allow Ruff Against Higher Trump")}, rgTrumpPlay);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(cbPass4);
  layout->addSpacing(6);
  layout->addWidget(select);
  layout->addWidget(trump);
  layout->addStretch();
  return page;
}

QWidget* TSetupExtDlg::BuildScoring() {
  QWidget* page = AddPage(tr("Scoring"));
  QGroupBox* points = Group(page, "GBPoints", tr("Points and Saving"));
  auto* grid = new QGridLayout(points);
  ebCountersToSave = NumberBox(points, "ebCountersToSave");
  ebCountersForMeld = NumberBox(points, "ebCountersForMeld");
  ebLastTrickPoints = NumberBox(points, "ebLastTrickPoints");
  ebPointsForSave = NumberBox(points, "ebPointsForSave");
  const std::pair<const char*, QLineEdit*> rows[] = {
      {QT_TR_NOOP("Counters Required for Bidders"), ebCountersToSave},
      {QT_TR_NOOP("Counters for Non-Bidders"), ebCountersForMeld},
      {QT_TR_NOOP("Points for Last Trick"), ebLastTrickPoints},
      {QT_TR_NOOP("Points added if Bidder Saves"), ebPointsForSave},
  };
  int row = 0;
  // The box in each pair receives its number under the caption beside it, so the two must be kept
  // together when rows are moved.
  for (const auto& [caption, box] : rows) NumberRow(grid, row++, new QLabel(tr(caption), points), box);
  grid->setColumnStretch(2, 1);

  cbScoreClick = CheckBox(page, "cbScoreClick", tr("Allow a click anywhere to advance to scoring screen"));
  QGroupBox* required = RadioGroup(
      page, "rgRequiredToWin", tr("Requirement to Win"),
      {QT_TR_NOOP("Greater Score Wins"), QT_TR_NOOP("If Both Teams Exceed Winning Score, Bidder Wins"),
       QT_TR_NOOP("Only the Bidding Team May Win")},
      rgRequiredToWin);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(points);
  layout->addWidget(cbScoreClick);
  layout->addWidget(required);
  layout->addStretch();
  return page;
}

QWidget* TSetupExtDlg::BuildCardBacks() {
  QWidget* page = AddPage(tr("Card Backs"));
  // The images stand in the order of the backs they show, six to a row.
  std::array<int, 12> images{};
  for (int i = 0; i < 12; ++i) images[static_cast<std::size_t>(i)] = i + 1;
  // Images are numbered from 1 to 12, and CardBackOfImage gives the back each one shows. Sorting
  // by that back sets the places on the page without changing the image numbers that the click
  // handler and object names use.
  std::sort(images.begin(), images.end(),
            [](int a, int b) { return CardBackOfImage(a) < CardBackOfImage(b); });
  auto* grid = new QGridLayout;
  grid->setSpacing(8);
  int place = 0;
  for (int image : images) {
    auto* card = new TChoiceCard(page);
    card->setObjectName(QStringLiteral("MhCardDeck%1").arg(image));
    card->setFixedSize(TMhCardDeck::kWidth, TMhCardDeck::kHeight);
    card->SetCardBack(CardBackOfImage(image));
    card->SetSpokenRole(QAccessible::RadioButton);
    // The place is captured by value because the counter moves on with each card. The spoken
    // number is the place counted from 1, not the image number: the card at place 7 is "Card back
    // 8".
    card->SetSpokenName([place, image] {
      return TSetupExtDlg::tr("Card back %1: %2").arg(place + 1).arg(CardBackName(CardBackOfImage(image)));
    });
    card->setCursor(Qt::PointingHandCursor);
    connect(card, &TMhCardDeck::clicked, this, [this, image] { MhCardDeckClick(image); });
    // The array is indexed by image, not by place: image 3 is in element 2 wherever it stands on
    // the page.
    MhCardDeck[static_cast<std::size_t>(image - 1)] = card;
    // Six cards to a row: place 7 falls in row 1, column 1, counting from 0.
    grid->addWidget(card, place / 6, place % 6);
    ++place;
  }

  auto* selectedLabel = new QLabel(tr("Selected"), page);
  selectedLabel->setObjectName(QStringLiteral("LSelected"));
  selectedLabel->setAlignment(Qt::AlignHCenter);
  // More than a picture: Read takes the chosen back from this card, so it must hold the choice at
  // all times.
  MhCardSelected = new TMhCardDeck(page);
  MhCardSelected->setObjectName(QStringLiteral("MhCardSelected"));
  MhCardSelected->setFixedSize(TMhCardDeck::kWidth, TMhCardDeck::kHeight);
  MhCardSelected->SetSpokenRole(QAccessible::Graphic);
  MhCardSelected->SetSpokenName(
      [this] { return tr("Selected: %1").arg(CardBackName(MhCardSelected->CardBack())); });
  auto* selected = new QVBoxLayout;
  selected->addStretch();
  selected->addWidget(selectedLabel, 0, Qt::AlignHCenter);
  selected->addWidget(MhCardSelected, 0, Qt::AlignHCenter);
  selected->addStretch();

  auto* hint = new QLabel(tr("Click a card to choose the back of the cards."), page);
  auto* row = new QHBoxLayout;
  row->addLayout(grid);
  row->addSpacing(18);
  row->addLayout(selected);
  row->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(hint);
  layout->addLayout(row);
  layout->addStretch();
  return page;
}

QWidget* TSetupExtDlg::BuildColors() {
  QWidget* page = AddPage(tr("Colors"));

  QGroupBox* table = Group(page, "GBTableTop", tr("Table Top Color"));
  auto* tableGrid = new QGridLayout;
  tableGrid->setSpacing(4);
  for (int i = 0; i < 16; ++i) {
    const uint32_t colour = kTableSwatches[static_cast<std::size_t>(i)];
    // The tag says what a swatch colours: 1 is the table top, and 2 to 5 are the font rows 0 to 3.
    // SwatchClick and MarkSwatches both rely on this numbering.
    auto* swatch = new TColorSwatch(table, colour, 1, tr("Table top: %1").arg(ColourName(colour)));
    swatch->setObjectName(QStringLiteral("BackClr%1").arg(i + 1));
    swatch->OnClick = [this](TColorSwatch* s) { SwatchClick(s); };
    TableSwatches[static_cast<std::size_t>(i)] = swatch;
    tableGrid->addWidget(swatch, i / 8, i % 8);
  }
  Button1 = new QPushButton(tr("Other ..."), table);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Push buttons in a dialog become its default button on gaining focus unless this is off; Enter
  // would then open the colour chooser.
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { OtherColorClick(); });
  auto* tableLayout = new QHBoxLayout(table);
  tableLayout->addLayout(tableGrid);
  tableLayout->addSpacing(10);
  tableLayout->addWidget(Button1, 0, Qt::AlignVCenter);
  tableLayout->addStretch();

  QGroupBox* fonts = Group(page, "GBFontColors", tr("Font Colors"));
  auto* fontGrid = new QGridLayout(fonts);
  fontGrid->setHorizontalSpacing(4);
  for (int row = 0; row < 4; ++row) {
    auto* label = new QLabel(tr(kFontRows[row]), fonts);
    // Object names are made from the untranslated caption, giving "LGeneral" here and
    // "FontGeneralClr1" for the row's first swatch. They stay the same in every language, but
    // change if the caption in kFontRows does.
    label->setObjectName(QStringLiteral("L%1").arg(QString::fromLatin1(kFontRows[row])));
    RowLabels[static_cast<std::size_t>(row)] = label;
    fontGrid->addWidget(label, row, 0);
    fontGrid->setColumnMinimumWidth(1, 6);
    for (int i = 0; i < 9; ++i) {
      const uint32_t colour = kFontSwatches[static_cast<std::size_t>(i)];
      auto* swatch =
          new TColorSwatch(fonts, colour, row + 2, tr("%1: %2").arg(FontRowName(row), ColourName(colour)));
      swatch->setObjectName(
          QStringLiteral("Font%1Clr%2").arg(QString::fromLatin1(kFontRows[row])).arg(i + 1));
      swatch->OnClick = [this](TColorSwatch* s) { SwatchClick(s); };
      FontSwatches[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] = swatch;
      // Column 0 holds the row's label and column 1 a gap of 6 pixels, so the nine swatches fill
      // columns 2 to 10. Column 11 takes the spare width.
      fontGrid->addWidget(swatch, row, i + 2);
    }
  }
  fontGrid->setColumnStretch(11, 1);

  QGroupBox* sample = Group(page, "GBSample", tr("Screen Sample"));
  sScreenBack = new QFrame(sample);
  sScreenBack->setObjectName(QStringLiteral("sScreenBack"));
  sScreenBack->setFrameShape(QFrame::Box);
  // Without this the frame would not paint the Window colour of its own palette, which is how
  // ShowColours shows the table colour.
  sScreenBack->setAutoFillBackground(true);
  QFont bold = sScreenBack->font();
  bold.setBold(true);
  auto sampleLabel = [&](const char* name, const QString& text) {
    auto* l = new QLabel(text, sScreenBack);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(bold);
    return l;
  };
  LBidder = sampleLabel("LSampleBidder", tr("Bidder:"));
  LNone = sampleLabel("LSampleNone", tr("(none)"));
  LCounters = sampleLabel("LSampleCounters", tr("Counters:"));
  LFifteen = sampleLabel("LSampleFifteen", QStringLiteral("15"));
  LLeads = sampleLabel("LSampleLeads", tr("*Leads*"));
  SampleCard = new TMhCardDeck(sScreenBack);
  SampleCard->setObjectName(QStringLiteral("SampleCard"));
  SampleCard->setFixedSize(TMhCardDeck::kWidth, TMhCardDeck::kHeight);
  SampleCard->SetSuit(3);
  SampleCard->SetValue(12);
  auto* sampleGrid = new QGridLayout(sScreenBack);
  sampleGrid->setContentsMargins(12, 10, 12, 10);
  sampleGrid->setHorizontalSpacing(10);
  sampleGrid->addWidget(LBidder, 0, 0);
  sampleGrid->addWidget(LNone, 0, 1);
  sampleGrid->addWidget(LCounters, 1, 0);
  sampleGrid->addWidget(LFifteen, 1, 1);
  sampleGrid->setRowMinimumHeight(2, 10);
  sampleGrid->addWidget(LLeads, 3, 0, 1, 2, Qt::AlignHCenter);
  sampleGrid->addWidget(SampleCard, 4, 0, 1, 2, Qt::AlignHCenter);
  LContrastNote = new QLabel(sample);
  LContrastNote->setObjectName(QStringLiteral("LContrastNote"));
  LContrastNote->setWordWrap(true);
  LContrastNote->hide();
  auto* sampleLayout = new QVBoxLayout(sample);
  sampleLayout->addWidget(sScreenBack);
  sampleLayout->addWidget(LContrastNote);
  sampleLayout->addStretch();

  auto* left = new QVBoxLayout;
  left->addWidget(table);
  left->addWidget(fonts);
  left->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addWidget(sample);
  return page;
}

// ---- filling and reading ------------------------------------------------

void TSetupExtDlg::Fill(const TOptionsControls& c) {
  // Choosing a bid style by code would otherwise fire idToggled and run rgBidByClick as if the
  // user had clicked, because Run sets the record before it fills. The block ends when Fill
  // returns. The other groups have no handler and need none.
  const QSignalBlocker blockBidBy(rgBidBy);
  ebNameS->setText(Text(c.NameS));
  ebNameN->setText(Text(c.NameN));
  ebNameE->setText(Text(c.NameE));
  ebNameW->setText(Text(c.NameW));
  cbNewAtStart->setChecked(c.NewAtStart);
  ebScoreToWin->setText(Text(c.ScoreToWin));
  Select(rgDealMethod, c.DealMethod);
  Select(rgRotateDeal, c.RotateDeal);
  cbDealSequential->setChecked(c.DealSequential);
  ebDealNum->setText(Text(c.DealNum));
  lDealNum->setEnabled(c.DealNumEnabled);
  ebDealNum->setEnabled(c.DealNumEnabled);
  cbLimitGame->setChecked(c.LimitGame);
  cbBestToSouth->setChecked(c.BestToSouth);
  cbShowBeginBid->setChecked(c.ShowBeginBid);
  cbReverse->setChecked(c.Reverse);
  Select(rgBidBy, c.BidBy);
  ebMinimumBid->setText(Text(c.MinimumBid));
  cbMarrToWinBid->setChecked(c.MarrToWinBid);
  cbMarrForAnyBid->setChecked(c.MarrForAnyBid);
  cbConfirmPass->setChecked(c.ConfirmPass);
  cbScaleBid->setChecked(c.ScaleBid);
  cbPass4->setChecked(c.Pass4);
  Select(rgCardSelect, c.CardSelect);
  Select(rgTrumpPlay, c.TrumpPlay);
  ebCountersToSave->setText(Text(c.CountersToSave));
  ebCountersForMeld->setText(Text(c.CountersForMeld));
  ebLastTrickPoints->setText(Text(c.LastTrickPoints));
  ebPointsForSave->setText(Text(c.PointsForSave));
  cbScoreClick->setChecked(c.ScoreClick);
  Select(rgRequiredToWin, c.RequiredToWin);
  ShowSelectedBack(c.SelectedBack);
  // The colours must be stored before ShowColours, which takes them from these members and not
  // from the record. The order General, Scoring, Data, Other is that of kFontRows, and of the tags
  // less 2.
  tableColor_ = c.TableColor;
  fontColors_ = {c.GeneralColor, c.ScoringColor, c.DataColor, c.OtherColor};
  ShowColours();
}

// Copies the widgets into the record except for BidBy, DealSequential and DealNumEnabled, which
// keep the values they have there. The click handlers pass the record to the free functions for
// those choices, so a record that did not go through Run would not receive them from here.
void TSetupExtDlg::Read(TOptionsControls& c) const {
  c.NameS = Text(ebNameS);
  c.NameN = Text(ebNameN);
  c.NameE = Text(ebNameE);
  c.NameW = Text(ebNameW);
  c.NewAtStart = cbNewAtStart->isChecked();
  c.ScoreToWin = Text(ebScoreToWin);
  // checkedId() is -1 when no button is chosen; the record then gets 0, the first item. The other
  // groups below do the same.
  c.DealMethod = std::max(0, rgDealMethod->checkedId());
  c.RotateDeal = std::max(0, rgRotateDeal->checkedId());
  c.DealNum = Text(ebDealNum);
  c.LimitGame = cbLimitGame->isChecked();
  c.BestToSouth = cbBestToSouth->isChecked();
  c.ShowBeginBid = cbShowBeginBid->isChecked();
  c.Reverse = cbReverse->isChecked();
  c.MinimumBid = Text(ebMinimumBid);
  c.MarrToWinBid = cbMarrToWinBid->isChecked();
  c.MarrForAnyBid = cbMarrForAnyBid->isChecked();
  c.ConfirmPass = cbConfirmPass->isChecked();
  c.ScaleBid = cbScaleBid->isChecked();
  c.Pass4 = cbPass4->isChecked();
  c.CardSelect = std::max(0, rgCardSelect->checkedId());
  c.TrumpPlay = std::max(0, rgTrumpPlay->checkedId());
  c.CountersToSave = Text(ebCountersToSave);
  c.CountersForMeld = Text(ebCountersForMeld);
  c.LastTrickPoints = Text(ebLastTrickPoints);
  c.PointsForSave = Text(ebPointsForSave);
  c.ScoreClick = cbScoreClick->isChecked();
  c.RequiredToWin = std::max(0, rgRequiredToWin->checkedId());
  c.SelectedBack = MhCardSelected->CardBack();
  c.TableColor = tableColor_;
  c.GeneralColor = fontColors_[0];
  c.ScoringColor = fontColors_[1];
  c.DataColor = fontColors_[2];
  c.OtherColor = fontColors_[3];
}

// The record and the view are borrowed for the length of the call. The handlers work on them
// through the two pointers while exec() runs, and the pointers are cleared at the end so that none
// is left to an object the caller may destroy.
bool TSetupExtDlg::Run(TOptionsControls& c, TProfileView& view) {
  controls_ = &c;
  view_ = &view;
  Fill(c);
  // A page number out of range opens the nearest page: with seven pages, 9 opens page 6 and -1
  // opens page 0.
  PageControl1->setCurrentIndex(std::clamp(c.Page, 0, PageControl1->count() - 1));
  const bool ok = exec() == QDialog::Accepted;
  // The record takes the edits after Cancel as well, and the handlers may have changed it earlier
  // still. The result of Run is what tells the caller whether to keep it, so it must be looked at
  // before the record is used.
  Read(c);
  c.Page = PageControl1->currentIndex();
  controls_ = nullptr;
  view_ = nullptr;
  return ok;
}

// The number follows the tab on show: Bidding, at index 2, gives the base plus 2.
int TSetupExtDlg::HelpContext() const { return kOptionsHelpContext + PageControl1->currentIndex(); }

// ---- the dialog's events ------------------------------------------------

void TSetupExtDlg::rgBidByClick(int item) {
  // The leading "::" picks the free function; the member of the same name would hide it.
  if (controls_ && view_) ::rgBidByClick(*controls_, item, *view_);
}

void TSetupExtDlg::cbDealSequentialClick() {
  if (!controls_) return;
  ::cbDealSequentialClick(*controls_);
  // The box has already toggled itself by the time clicked arrives. The free function decides the
  // outcome in the record, and the box and the game number field are then set from that, so the
  // screen agrees with the record even if the function did not follow the click.
  cbDealSequential->setChecked(controls_->DealSequential);
  lDealNum->setEnabled(controls_->DealNumEnabled);
  ebDealNum->setEnabled(controls_->DealNumEnabled);
}

void TSetupExtDlg::MhCardDeckClick(int image) { ShowSelectedBack(CardBackOfImage(image)); }

// Cards are compared by the back they show, not by image number. A back that none of the twelve
// shows leaves no card marked, yet the "Selected" card still holds it and Read returns it
// unchanged.
void TSetupExtDlg::ShowSelectedBack(int back) {
  MhCardSelected->SetCardBack(back);
  for (TChoiceCard* card : MhCardDeck) card->SetChosen(card->CardBack() == back);
}

void TSetupExtDlg::RestoreClick() {
  if (!controls_ || !view_) return;
  // The edits go into the record first. Fill rewrites the widgets from the record, so anything
  // typed that RestoreOptions leaves alone would otherwise be replaced by an older value.
  Read(*controls_);
  RestoreOptions(*controls_, *view_);
  Fill(*controls_);
}

void TSetupExtDlg::ShowColours() {
  // The table colour is set before the label colours because the sample labels lie on this frame,
  // and SetReadableColour adjusts a colour to what is behind its widget. In the other order they
  // would be fitted to the previous table colour.
  QPalette p = sScreenBack->palette();
  p.setColor(QPalette::Window, ColorFromConfig(tableColor_));
  sScreenBack->setPalette(p);
  for (int row = 0; row < 4; ++row)
    SetReadableColour(RowLabels[static_cast<std::size_t>(row)], fontColors_[static_cast<std::size_t>(row)]);
  // The sample shows each font colour in use: "Bidder:" and "Counters:" are General, "15" is
  // Scoring, "(none)" is Data and "*Leads*" is Other. The row labels above use the same colours
  // but lie on the page, so the shade drawn there may differ.
  SetReadableColour(LBidder, fontColors_[0]);
  SetReadableColour(LCounters, fontColors_[0]);
  SetReadableColour(LFifteen, fontColors_[1]);
  SetReadableColour(LNone, fontColors_[2]);
  SetReadableColour(LLeads, fontColors_[3]);
  ShowContrastNote();
}

void TSetupExtDlg::ShowContrastNote() {
  const QColor table = ColorFromConfig(tableColor_);
  QStringList poor;
  for (int row = 0; row < 4; ++row) {
    const QColor font = ColorFromConfig(fontColors_[static_cast<std::size_t>(row)]);
    // The ratio is taken from the colours as chosen, before any adjustment; a row whose ratio just
    // equals the limit counts as readable.
    const double ratio = ContrastRatio(font, table);
    if (ratio >= kReadableContrast) continue;
    // The colour really drawn is compared with the chosen one to say which way it moved. White
    // text on a white table has a ratio of 1, and nothing is lighter than white, so its line ends
    // in "1.0:1, drawn darker".
    const bool lighter = RelativeLuminance(ReadableOn(font, table)) > RelativeLuminance(font);
    poor << tr("%1 on the table: %2:1, drawn %3")
                .arg(tr(kFontRows[row]))
                .arg(ratio, 0, 'f', 1)
                .arg(lighter ? tr("lighter") : tr("darker"));
  }
  // The limit in this text is written out and does not follow kReadableContrast, so the two have
  // to be changed together. The text is set even when no row is poor, but the label is then
  // hidden.
  LContrastNote->setText(tr("Hard to read (below 4.5:1):\n") + poor.join(QLatin1Char('\n')));
  LContrastNote->setVisible(!poor.isEmpty());
}

// Marks the swatch of the given colour in one row and clears the rest of that row. The stored
// values are compared, not the colours seen, so a value equal to no swatch clears the whole row.
// The tag must be from 1 to 5: tag 3, for instance, is FontSwatches[1], the Scoring row.
void TSetupExtDlg::MarkSwatches(int tag, uint32_t colour) {
  auto mark = [colour](TColorSwatch* s) { s->SetFrameWidth(s->Colour() == colour ? 2 : 1); };
  if (tag == 1) {
    for (TColorSwatch* s : TableSwatches) mark(s);
  } else {
    for (TColorSwatch* s : FontSwatches[static_cast<std::size_t>(tag - 2)]) mark(s);
  }
}

void TSetupExtDlg::SwatchClick(TColorSwatch* swatch) {
  if (swatch->Tag() == 1) {
    tableColor_ = swatch->Colour();
  } else {
    // Tags 2 to 5 become indexes 0 to 3. The choice stays in the dialog's members until Read
    // copies it to the record.
    fontColors_[static_cast<std::size_t>(swatch->Tag() - 2)] = swatch->Colour();
  }
  ShowColours();
  MarkSwatches(swatch->Tag(), swatch->Colour());
}

void TSetupExtDlg::OtherColorClick() {
  QColorDialog chooser(ColorFromConfig(tableColor_), this);
  chooser.setObjectName(QStringLiteral("ColorDialog1"));
  chooser.setOption(QColorDialog::DontUseNativeDialog);
  // Leaving the chooser without accepting keeps the table colour and its mark as they were.
  if (chooser.exec() != QDialog::Accepted) return;
  tableColor_ = ConfigFromColor(chooser.selectedColor());
  ShowColours();
  // A colour of no swatch leaves none marked.
  MarkSwatches(1, tableColor_);
}

void TSetupExtDlg::showEvent(QShowEvent* e) {
  // The swatches of the colours in use are marked as the dialog opens.
  MarkSwatches(1, tableColor_);
  // Fill sets the colours but not the marks, and Run fills before it shows the dialog, so the
  // marks made here match the record just loaded.
  for (int tag = 2; tag <= 5; ++tag) MarkSwatches(tag, fontColors_[static_cast<std::size_t>(tag - 2)]);
  TSettingsDialog::showEvent(e);
}
