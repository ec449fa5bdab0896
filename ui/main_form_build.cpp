// Creation of the main window's controls, menus and status bar: names,
// kinds, colour classes, first texts and visibility, design positions.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/auto_play.h"
#include "engine/trick_play.h"
#include "engine/undo.h"
#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/hand_list.h"
#include "ui/help_window.h"
#include "ui/main_form.h"
#include "ui/menu_bar_keys.h"
#include "ui/table_controls.h"
#include "ui/table_layout.h"

namespace {

// Pixel size of the table's base font, and also the design font height given to the layout for
// most buttons, boxes and captions.
constexpr int kFormFontHeight = 14;

// The size is set in pixels, not points, so that it is in the same unit as the design positions
// and does not vary with the screen's resolution setting. The style hint lets Qt pick another sans
// serif face where the named one is not installed.
QFont TableFont() {
  QFont f(QStringLiteral("Nimbus Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  f.setPixelSize(kFormFontHeight);
  return f;
}

}  // namespace

// Makes one table text and enters it in the layout and the control register. The position is
// relative to the parent, so rows inside a group box use small coordinates. The label is left
// visible; callers that want it hidden at first chain hide() on the returned pointer.
QLabel* TMainForm::AddLabel(QWidget* parent, const char* name, const QString& text, QPoint pos, int tag,
                            int fontHeight, bool rightAligned, bool clickAnywhere, int rightLimit) {
  auto* label = new TTableLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setText(text);
  // Qt would otherwise guess the format from the content, and a text that looks like markup would
  // be rendered instead of shown as written.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  SetTag(label, tag);
  layout_->AddLabel(label, pos, fontHeight, rightAligned, rightLimit);
  // A label covers part of its parent, so it has to pass its clicks on itself if a click there is
  // to count as one on the bare table, whose clicked signal goes to the same slot.
  if (clickAnywhere) connect(label, &TTableLabel::clicked, this, &TMainForm::FormClick);
  // Later steps fetch controls from controls_ by object name, and Register gets nothing but the
  // widget, so the name has to be set before this call.
  Register(label);
  return label;
}

// Makes a hidden button directly on the table, so table_ and layout_ must exist already. The
// caller connects the returned button. An ampersand in the text marks the Alt key letter.
QPushButton* TMainForm::AddButton(const char* name, const QString& text, QRect rect) {
  auto* button = new QPushButton(text, table_);
  button->setObjectName(QString::fromLatin1(name));
  // Tab still reaches the button, but clicking it does not take the keyboard focus away from where
  // it was.
  button->setFocusPolicy(Qt::TabFocus);
  button->hide();
  layout_->Add(button, rect, kFormFontHeight);
  Register(button);
  return button;
}

// Makes a hidden card of 71 by 95 design units. The font height of 0 is what this code passes for
// cards and bare containers, which are placed without a text size.
TMhCardDeck* TMainForm::AddCard(const char* name, QPoint pos) {
  auto* card = new TMhCardDeck(table_);
  card->setObjectName(QString::fromLatin1(name));
  card->hide();
  layout_->Add(card, QRect(pos, QSize(71, 95)), 0);
  Register(card);
  return card;
}

// Builds the playing area and everything on it. The order matters twice: the helpers need table_
// and layout_, and among sibling widgets a later one is stacked above an earlier one. Controls
// that are looked up by name must also have been registered by an earlier step.
void TMainForm::BuildTable() {
  table_ = new TTableArea(this);
  table_->setObjectName(QStringLiteral("Table"));
  table_->setFont(TableFont());
  table_->setAutoFillBackground(true);
  // Group box captions sit on the box's top line, as on the classic table.
  table_->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.55em; "
                     "font-weight: bold; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: "
                     "7px; padding: 0 2px; }"));
  // The main window takes ownership of the table here, and the controls on it are deleted along
  // with it as its children.
  setCentralWidget(table_);
  Register(table_);
  layout_ = std::make_unique<TTableLayout>(table_);
  connect(table_, &TTableArea::clicked, this, &TMainForm::FormClick);
  // Connected after layout_ is created, so a resize cannot call Apply through an empty pointer.
  // From then on, each resize signal has the layout applied again.
  connect(table_, &TTableArea::resized, this, [this] { layout_->Apply(); });

  // The seat markers include LYourHand and LWhoseMeld, which the spread row set up further down
  // looks up by name, so this call cannot move below it.
  BuildSeatMarkers();
  BuildInformationPanels();
  BuildKeyboardBox();
  // The hand after the labels it overlaps, each card above the one before.
  for (int i = 1; i <= 20; ++i) {
    const QByteArray name = QByteArray("MhCardDeck") + QByteArray::number(i);
    // Cards step 29 units to the right while being 71 wide, so all but the last show only a strip
    // when the whole row is visible. Card 1 starts at 65 and card 20 at 65 + 29 * 19 = 616, ending
    // at 687.
    TMhCardDeck* card = AddCard(name.constData(), QPoint(65 + 29 * (i - 1), 329));
    // For a hand card the tag is its slot number, counted from 1, the same number its click
    // handlers receive. The array hand_ counts from 0, hence the i - 1 in the next step.
    card->setProperty(kTagProperty, i);
    hand_[static_cast<std::size_t>(i - 1)] = card;
    // The slot number is captured by value, because the loop variable is gone by the time a click
    // arrives.
    connect(card, &TMhCardDeck::clicked, this, [this, i] { MhCardDeck1Click(i); });
    connect(card, &TMhCardDeck::doubleClicked, this, [this, i] { MhCardDeck1DblClick(i); });
    card->SetSpokenRole(QAccessible::ListItem);
    card->SetPressAction([this, i] { PressHandCard(i); });
  }
  // Created after the loop, when the twenty slots of hand_ have been filled.
  handList_ = new THandList(table_, hand_);
  // The row may spread into empty width (View menu); the captions before
  // and over it keep their place at its left end.
  QWidget* yours = controls_.value(QStringLiteral("LYourHand"));
  // The row's measures are read back from the layout's design rectangles, not repeated as numbers,
  // so the first card and the caption must have been added to the layout before this call.
  layout_->SetSpreadRow(
      QList<QWidget*>(hand_.begin(), hand_.end()), {yours, controls_.value(QStringLiteral("LWhoseMeld"))},
      HandRowDesign(layout_->DesignRect(hand_[0]).width(), layout_->DesignRect(yours).left()));
  // The rows are indexed by seat - 1 below, so they must stay in seat order: West, North, East,
  // South.
  const struct {
    const char* name;
    QPoint pos;
  } trick[] = {
      {"MHWest", {40, 136}}, {"MHNorth", {354, 10}}, {"MHEast", {630, 136}}, {"MHSouth", {354, 218}}};
  for (int seat = kWest; seat <= kSouth; ++seat) {
    const auto& t = trick[seat - 1];
    TMhCardDeck* card = AddCard(t.name, t.pos);
    card->setProperty(kTagProperty, 0);
    // A card in the trick is not a choice to play, so clicking it counts as a click on the table,
    // unlike the hand cards with their slot handlers.
    connect(card, &TMhCardDeck::clicked, this, &TMainForm::FormClick);
    card->SetSpokenRole(QAccessible::Graphic);
    // The name is supplied as a function and not as a fixed text, since the card lying at this
    // seat changes during play.
    card->SetSpokenName([this, seat] { return TrickCardSpokenName(seat); });
  }
  BuildHandCycleControls();
}

// Creates the texts around the trick: seat names, bids, lead and win marks, then three single
// captions. They all start hidden and pass clicks to the table.
void TMainForm::BuildSeatMarkers() {
  struct TLabelSpec {
    const char* name;
    const char* text;
    QPoint pos;
    bool right;
    // Left at 0 by labels that ask for no limit. The bids that need one stop 4 units before their
    // card: 350 for North and South, whose cards start at 354, and 626 for East, whose card starts
    // at 630.
    int rightLimit = 0;
  };
  // The labels of one call share tag and font height. QT_TR_NOOP only marks the texts for the
  // translation tools; the translation itself is fetched by tr() here, when the label is made.
  auto addAll = [this](const std::initializer_list<TLabelSpec>& specs, int tag, int fontHeight) {
    for (const TLabelSpec& s : specs) {
      AddLabel(table_, s.name, tr(s.text), s.pos, tag, fontHeight, s.right, true, s.rightLimit)->hide();
    }
  };
  addAll({{"LWest", QT_TR_NOOP("West"), {39, 116}, false},
          {"LNorth", QT_TR_NOOP("North"), {308, 10}, true},
          {"LEast", QT_TR_NOOP("East"), {667, 116}, true},
          {"LSouth", QT_TR_NOOP("South"), {306, 297}, true}},
         1, kFormFontHeight);
  // The bid labels beside a trick card end a little short of the card,
  // however wide the table's font sets their first text.
  addAll({{"LWestBid", QT_TR_NOOP("Pass"), {120, 155}, false},
          {"LNorthBid", QT_TR_NOOP("Pass"), {307, 31}, true, 350},
          {"LEastBid", QT_TR_NOOP("Pass"), {580, 155}, true, 626},
          {"LSouthBid", QT_TR_NOOP("Pass"), {307, 272}, true, 350}},
         2, 20);
  // At West and East these marks lie almost on the bid labels, at the same height of 155 (left 118
  // against 120 for West), so a bid and a lead mark shown together there would overlap. The win
  // marks of those seats sit 20 units lower and leave room for the lead mark.
  addAll({{"LWestLead", QT_TR_NOOP("*Leads*"), {118, 155}, false},
          {"LNorthLead", QT_TR_NOOP("*Leads*"), {362, 119}, false},
          {"LEastLead", QT_TR_NOOP("*Leads*"), {569, 155}, true},
          {"LSouthLead", QT_TR_NOOP("*Leads*"), {362, 200}, false}},
         4, 15);
  addAll({{"LWestWin", QT_TR_NOOP("*Wins*"), {118, 175}, false},
          {"LNorthWin", QT_TR_NOOP("*Wins*"), {432, 83}, false},
          {"LSouthWin", QT_TR_NOOP("*Wins*"), {432, 217}, false},
          {"LEastWin", QT_TR_NOOP("*Wins*"), {569, 175}, true}},
         3, 17);
  // Each seat's call and marks are read with the seat's name.
  const char* seats[] = {"West", "North", "East", "South"};
  // The names are composed, for example LWest with LWestBid, LWestLead and LWestWin. They must
  // match the lists above exactly: a name that was not registered gives a null pointer, which
  // would then be used. For the same reason this loop has to follow the lists.
  for (const char* seat : seats) {
    auto* name = static_cast<QLabel*>(controls_.value(QStringLiteral("L%1").arg(QLatin1String(seat))));
    for (const char* kind : {"Bid", "Lead", "Win"}) {
      const QString label = QStringLiteral("L%1%2").arg(QLatin1String(seat), QLatin1String(kind));
      static_cast<TTableLabel*>(controls_.value(label))->SetSeatLabel(name);
    }
  }
  AddLabel(table_, "LDealer", tr("Dealer: "), {39, 261}, 1, 17, false, true)->hide();
  AddLabel(table_, "LYourHand", tr("Yours:"), {6, 344}, 1, kFormFontHeight, false, true)->hide();
  AddLabel(table_, "LWhoseMeld", tr("Meld for South:"), {65, 305}, 2, 17, false, true)->hide();
}

// Builds the controls for the successive stages of a hand, all hidden at first because they share
// space. BPickTrump and BPlay have the same rectangle, and BBeginBid and BScore also end at 706
// (557 + 149 and 75 + 631), so code that shows one has to hide those it would cover.
void TMainForm::BuildHandCycleControls() {
  connect(AddButton("BBeginBid", tr("Begin Bidding ..."), {557, 446, 149, 31}), &QPushButton::clicked, this,
          [this] { BBeginBidClick(); });

  auto* bidBox = new QGroupBox(tr("Your Bid"), table_);
  bidBox->setObjectName(QStringLiteral("GBDoBid"));
  SetTag(bidBox, 1);
  // Hiding the box also hides the panel, arrows and OK button inside it. They are not hidden one
  // by one, so showing the box brings them all back together.
  bidBox->hide();
  layout_->Add(bidBox, {496, 250, 188, 70}, kFormFontHeight);
  Register(bidBox);
  auto* bidPanel = new QFrame(bidBox);
  bidPanel->setObjectName(QStringLiteral("Panel2"));
  bidPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A plain child widget lets its parent's background show through. Filling is needed for the
  // white set below to appear, and LBid, which does not fill, then shows that white behind its
  // text.
  bidPanel->setAutoFillBackground(true);
  QPalette white = bidPanel->palette();
  white.setColor(QPalette::Window, Qt::white);
  bidPanel->setPalette(white);
  layout_->Add(bidPanel, {12, 20, 68, 44}, 0);
  Register(bidPanel);
  auto* bid = new QLabel(tr("Pass"), bidPanel);
  bid->setObjectName(QStringLiteral("LBid"));
  bid->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout_->Add(bid, {2, 2, 62, 40}, 17);
  Register(bid);
  auto* spin = new QWidget(bidBox);
  spin->setObjectName(QStringLiteral("SBBid"));
  // Two halves, each with an arrow drawn as text so it scales with the table.
  auto* up = new QToolButton(spin);
  up->setObjectName(QStringLiteral("SBBidUp"));
  up->setText(QStringLiteral("\u25B2"));
  auto* down = new QToolButton(spin);
  down->setObjectName(QStringLiteral("SBBidDown"));
  down->setText(QStringLiteral("\u25BC"));
  // The holder is placed inside the box, while the two arrows are placed inside the holder: each
  // is 22 high, which together fills its height of 44.
  layout_->Add(spin, {79, 20, 31, 44}, 0);
  layout_->Add(up, {0, 0, 31, 22}, 9);
  layout_->Add(down, {0, 22, 31, 22}, 9);
  Register(spin);
  Register(up);
  Register(down);
  connect(up, &QToolButton::clicked, this, [this] { SBBidUpClick(); });
  connect(down, &QToolButton::clicked, this, [this] { SBBidDownClick(); });
  auto* ok = new QPushButton(tr("OK"), bidBox);
  ok->setObjectName(QStringLiteral("BBidOK"));
  layout_->Add(ok, {126, 20, 52, 40}, kFormFontHeight);
  Register(ok);
  connect(ok, &QPushButton::clicked, this, [this] { BBidOKClick(); });

  connect(AddButton("BPickTrump", tr("Continue ..."), {597, 446, 109, 31}), &QPushButton::clicked, this,
          [this] { BPickTrumpClick(); });
  // The buttons run South, North, West, East from left to right, which is not seat order, so each
  // row carries its seat number. They are 109 wide at steps of 128; the last ends at 578 and so
  // leaves room for a button starting at 597.
  const struct {
    const char* name;
    const char* text;
    int left;
    int seat;
  } meld[] = {{"BMeldSouth", QT_TR_NOOP("Meld &South"), 85, 4},
              {"BMeldNorth", QT_TR_NOOP("Meld &North"), 213, 2},
              {"BMeldWest", QT_TR_NOOP("Meld &West"), 341, 1},
              {"BMeldEast", QT_TR_NOOP("Meld &East"), 469, 3}};
  for (const auto& m : meld) {
    QPushButton* b = AddButton(m.name, tr(m.text), {m.left, 446, 109, 31});
    b->setProperty(kTagProperty, m.seat);
    // Copied so that the handler holds the number itself, since the array behind m no longer
    // exists when the button is clicked.
    const int seat = m.seat;
    connect(b, &QPushButton::clicked, this, [this, seat] { MeldButtonClick(seat); });
  }
  connect(AddButton("BPlay", tr("&Play ..."), {597, 446, 109, 31}), &QPushButton::clicked, this,
          [this] { BPlayClick(); });

  // A wide strip that acts as a button but is made as a label, so it is connected to its own
  // handler instead of FormClick and is announced as a button. It spans 433 to 483 in height and
  // so covers the row of buttons at 446 while it is shown.
  auto* next = new TTableLabel(table_);
  next->setObjectName(QStringLiteral("PNextTrick"));
  next->setText(tr("Click anywhere for next trick"));
  next->setAlignment(Qt::AlignCenter);
  next->setAutoFillBackground(true);
  QPalette window = next->palette();
  // The fill colour comes from the application's palette, not from the table's, so the strip can
  // stand out from the table around it.
  window.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
  next->setPalette(window);
  SetTag(next, 1);
  next->hide();
  layout_->Add(next, {65, 433, 651, 50}, kFormFontHeight);
  Register(next);
  connect(next, &TTableLabel::clicked, this, [this] { BNextTrickClick(); });
  next->SetSpokenAsButton(true);

  connect(AddButton("BScore", tr("Score ..."), {75, 436, 631, 41}), &QPushButton::clicked, this,
          [this] { BScoreClick(); });
}

// Builds the bid, score and meld summaries. The bid and score boxes are not hidden here, unlike
// most other controls on the table; the meld box is.
void TMainForm::BuildInformationPanels() {
  struct TRow {
    const char* caption;
    const char* captionText;
    const char* value;
    int top;
    int valueTag;
  };
  auto box = [this](const char* name, const QString& title, QRect rect, int fontHeight, bool clickAnywhere) {
    auto* gb = new TTableGroupBox(table_);
    gb->setObjectName(QString::fromLatin1(name));
    gb->setTitle(title);
    SetTag(gb, 1);
    layout_->Add(gb, rect, fontHeight);
    Register(gb);
    if (clickAnywhere) connect(gb, &TTableGroupBox::clicked, this, &TMainForm::FormClick);
    return gb;
  };
  // Adds a caption and a value label for each row, both as children of the box. The valueRight
  // flag decides two things at once: right alignment and a first text of "(0)", or left alignment
  // and "(none)".
  auto rows = [this](QWidget* gb, const std::initializer_list<TRow>& list, int captionLeft, int valueLeft,
                     bool valueRight, bool clickAnywhere, int fontHeight) {
    for (const TRow& r : list) {
      AddLabel(gb, r.caption, tr(r.captionText), {captionLeft, r.top}, 1, fontHeight, false, clickAnywhere);
      AddLabel(gb, r.value, valueRight ? QStringLiteral("(0)") : tr("(none)"), {valueLeft, r.top}, r.valueTag,
               fontHeight, valueRight, clickAnywhere);
    }
  };

  QWidget* bidInfo = box("GBBid", tr("Bid Information"), {20, 6, 227, 100}, 15, true);
  rows(bidInfo,
       {{"LWhoBid", QT_TR_NOOP("Bidder: "), "LShowBidder", 20, 3},
        {"LTrump", QT_TR_NOOP("Trump suit:"), "LShowTrump", 39, 3},
        {"Label2", QT_TR_NOOP("Bid Amount:"), "LShowBidAmount", 59, 3},
        {"LCountersNeeded", QT_TR_NOOP("Counters to go:"), "LShowCountersNeeded", 79, 2}},
       10, 138, false, true, 15);
  // The bid box uses left-aligned values, so its rows all started as "(none)". These two hold
  // numbers and are given the zero text afterwards.
  static_cast<QLabel*>(controls_.value(QStringLiteral("LShowBidAmount")))->setText(QStringLiteral("(0)"));
  static_cast<QLabel*>(controls_.value(QStringLiteral("LShowCountersNeeded")))
      ->setText(QStringLiteral("(0)"));

  QWidget* score = box("GBScore", tr("Score"), {519, 6, 198, 99}, kFormFontHeight, true);
  rows(score,
       {{"LScoreNS", QT_TR_NOOP("Score N-S:"), "LShowScoreNS", 20, 3},
        {"LScoreEW", QT_TR_NOOP("Score E-W:"), "LShowScoreEW", 39, 3},
        {"Label4", QT_TR_NOOP("Counters N-S:"), "LShowCountersNS", 59, 2},
        {"LCounters", QT_TR_NOOP("Counters E-W:"), "LShowCountersEW", 79, 2}},
       7, 166, true, true, kFormFontHeight);

  // This box covers nearly the same area as GBDoBid: 515 to 713 across and 240 to 320 down,
  // against 496 to 684 and 250 to 320. The two are therefore not meant to be visible together.
  // Clicks on it are not passed to the table.
  QWidget* meld = box("GBMeld", tr("Meld Summary"), {515, 240, 198, 80}, kFormFontHeight, false);
  meld->hide();
  rows(meld,
       {{"Label1", QT_TR_NOOP("North - South:"), "LMeldNS", 25, 3},
        {"Label3", QT_TR_NOOP("East - West:"), "LMeldEW", 44, 3}},
       7, 159, true, false, kFormFontHeight);
}

// Builds the small box for choosing a card by keyboard, read as rank "of" suit. It covers the
// place of LWhoseMeld (64 to 261 across, 284 to 325 down) and, being created later, lies above
// that label when shown.
void TMainForm::BuildKeyboardBox() {
  auto* gb = new QGroupBox(table_);
  gb->setObjectName(QStringLiteral("gbKbdPlay"));
  gb->hide();
  layout_->Add(gb, {64, 284, 197, 41}, kFormFontHeight);
  Register(gb);
  AddLabel(gb, "LKbdRank", tr("(none)"), {8, 16}, 3, 13, false, false);
  AddLabel(gb, "Label6", QStringLiteral("of"), {60, 16}, 1, kFormFontHeight, false, false);
  AddLabel(gb, "LKbdSuit", tr("(none)"), {80, 16}, 1, 13, false, false);
  auto* ok = new QPushButton(tr("OK"), gb);
  ok->setObjectName(QStringLiteral("btnKbdCard"));
  // Rank and suit both start as "(none)", so there is no card to confirm yet.
  ok->setEnabled(false);
  layout_->Add(ok, {156, 12, 33, 25}, kFormFontHeight);
  Register(ok);
  connect(ok, &QPushButton::clicked, this, [this] { btnKbdCardClick(); });
}

// Fills the status bar with three panels. They are placed by the bar itself and not by layout_, so
// they do not scale with the table.
void TMainForm::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(true);
  for (int i = 1; i <= 3; ++i) {
    auto* panel = new QLabel(i == 1 ? tr("Single-User Mode") : QString(), bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    // With a fixed width, a change of text in one panel does not push the others sideways.
    panel->setFixedWidth(200);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel);
    Register(panel);
  }
  // The second panel tells what the table waits for (View menu).
  statusPrompt_ = static_cast<QLabel*>(controls_.value(QStringLiteral("StatusPanel2")));
}

// Creates a menu entry and stores it in actions_ under its object name, through which later code
// finds it. The window owns the action, not the menu. An empty handler gives an entry that is
// visible but disabled.
QAction* TMainForm::AddAction(QMenu* menu, const char* name, const QString& caption,
                              const QKeySequence& shortcut, std::function<void()> handler) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  if (handler) {
    // The wrapper takes no argument, so the checked state that triggered sends is dropped and
    // handlers need no parameter for it.
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  } else {
    action->setEnabled(false);
  }
  menu->addAction(action);
  actions_.insert(action->objectName(), action);
  return action;
}

// Builds the menu bar from left to right in the order of the calls. It has to run before
// BuildPopupMenu, which looks up several of these actions by name.
void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  new TMenuBarKeys(bar);

  QMenu* file = bar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("File1"));
  AddAction(file, "New1", tr("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { New1Click(); });
  AddAction(file, "SelectGame1", tr("&Select Game ..."), {}, [this] { SelectGame1Click(); });
  file->addSeparator();
  AddAction(file, "ChangePlayer1", tr("&Change Player ..."), QKeySequence(Qt::CTRL | Qt::Key_C),
            [this] { ChangePlayer1Click(); });
  file->addSeparator();
  compactAction_ =
      AddAction(file, "Windows95Mode1", tr("640 x 480 Taskbar &Mode"), {}, [this] { Windows95Mode1Click(); });
  // Qt flips the check mark before triggered is sent, so the handler already finds the new state.
  compactAction_->setCheckable(true);
  AddAction(file, "ResetWindow", tr("Reset Main &Window"), {}, [this] { ResetWindowClick(); });
  file->addSeparator();
  // Closing the window, instead of ending the program directly, lets the window's close event run
  // first.
  AddAction(file, "Exit1", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { close(); });

  QMenu* play = bar->addMenu(tr("&Play"));
  play->setObjectName(QStringLiteral("Play1"));
  AddAction(play, "Undo1", tr("&Undo"), QKeySequence(Qt::Key_Delete), [this] { UndoClick(); });
  // The leading :: selects the free function at global scope, even if the class has a member of
  // the same name. Engine turns it into the handler that AddAction expects.
  AddAction(play, "PlayNext1", tr("Play &Next"), QKeySequence(Qt::CTRL | Qt::Key_N), Engine(::PlayNext));
  AddAction(play, "FinishAll1", tr("&Finish All"), QKeySequence(Qt::CTRL | Qt::Key_F),
            Engine(::FinishAllTricks));
  play->addSeparator();
  AddAction(play, "ShowLastTrick1", tr("Show &Last Trick ..."), QKeySequence(Qt::CTRL | Qt::Key_L),
            Engine(::ShowLastTrick));
  play->addSeparator();
  AddAction(play, "showrecord1", tr("Show &Record ..."), QKeySequence(Qt::CTRL | Qt::Key_R),
            [this] { showrecord1Click(); });
  AddAction(play, "ShowLastScore1", tr("Show &Score Box ..."), QKeySequence(Qt::CTRL | Qt::Key_S),
            [this] { ShowLastScore1Click(); });

  // The position of this call puts the View menu between Play and Options.
  BuildViewMenu(bar);

  QMenu* options = bar->addMenu(tr("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  AddAction(options, "Setupextended1", tr("&General Setup ..."), {}, [this] { Setupextended1Click(); });
  AddAction(options, "SetupPersonalities1", tr("&Personalities ..."), {},
            [this] { SetupPersonalities1Click(); });
  options->addSeparator();
  AddAction(options, "SetupMeldTable1", tr("Setup &Meld Table ..."), {}, [this] { SetupMeldTable1Click(); });

  // Network play is not offered in this version: the menu stays disabled.
  QMenu* network = bar->addMenu(tr("&Network"));
  network->setObjectName(QStringLiteral("Internet1"));
  // These must equal the names used in the calls below, because the loop that disables the items
  // finds them through actions_ and uses the result without a check.
  const QString networkItems[] = {QStringLiteral("ConnecttoServer1"), QStringLiteral("Disconnect1"),
                                  QStringLiteral("BeaGameServer1"), QStringLiteral("ShowServerWindow1"),
                                  QStringLiteral("EndGameServer1")};
  AddAction(network, "ConnecttoServer1", tr("&Join a Game Server ..."), QKeySequence(Qt::CTRL | Qt::Key_J),
            [this] { ConnecttoServer1Click(); });
  AddAction(network, "Disconnect1", tr("&Disconnect from Server"), QKeySequence(Qt::CTRL | Qt::Key_D),
            [this] { Disconnect1Click(); });
  network->addSeparator();
  AddAction(network, "BeaGameServer1", tr("Be a Game &Server ..."), {}, [this] { BeaGameServer1Click(); });
  AddAction(network, "ShowServerWindow1", tr("Show Server &Window"), {}, [this] {
    ShowServerWindow1Click();
  })->setCheckable(true);
  // The null handler alone already leaves this entry disabled.
  AddAction(network, "EndGameServer1", tr("&End Game Server ..."), {}, nullptr);
  // Each item is disabled as well as the menu, so the shortcuts Ctrl+J and Ctrl+D do nothing
  // either. Making the menu usable would mean enabling the items, the menu and its entry in the
  // bar.
  for (const QString& item : networkItems) actions_.value(item)->setEnabled(false);
  connect(network, &QMenu::aboutToShow, this, [this] { Internet1Click(); });
  network->menuAction()->setEnabled(false);
  network->setEnabled(false);

  QMenu* help = bar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  // The help entries share one function and differ in the topic number they pass to it.
  AddAction(help, "Contents1", tr("&Contents"), QKeySequence(Qt::CTRL | Qt::Key_H),
            [this] { ShowHelp(kHelpContents); });
  AddAction(help, "HowtoPlay1", tr("&How to Play"), {}, [this] { ShowHelp(20); });
  AddAction(help, "ShowMeldTable1", tr("Show &Meld Table"), QKeySequence(Qt::CTRL | Qt::Key_M),
            [this] { ShowHelp(10); });
  help->addSeparator();
  AddAction(help, "WhatsNewin211", tr("What's &New in 4.0"), {}, [this] { ShowHelp(30); });
  AddAction(help, "ShowTips1", tr("&Show Tips ..."), {}, [this] { ShowTips1Click(); });
  help->addSeparator();
  AddAction(help, "AboutBox", tr("&About..."), QKeySequence(Qt::CTRL | Qt::Key_A),
            [this] { AboutBoxClick(); });
}

// Builds the context menu from second actions that follow entries of the main menu, so both places
// run the same handler.
void TMainForm::BuildPopupMenu() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  auto mirror = [this](const char* name, const QString& caption, const char* of) {
    // The main action must already be in actions_, as the pointer is used at once.
    QAction* main = actions_.value(QString::fromLatin1(of));
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    // The signal connected below reports later changes only, so the present state has to be copied
    // first. The link runs one way: enabling or disabling must be done on the main action, or the
    // two drift apart.
    action->setEnabled(main->isEnabled());
    // Triggering the main action, not its handler, keeps one path for both menus, and Qt ignores
    // the trigger if the main action is disabled. The copy gets no shortcut, since the same key on
    // two actions would be ambiguous.
    connect(action, &QAction::triggered, main, &QAction::trigger);
    connect(main, &QAction::enabledChanged, action, &QAction::setEnabled);
    popup_->addAction(action);
    actions_.insert(action->objectName(), action);
  };
  mirror("Undo2", tr("Undo"), "Undo1");
  mirror("ShowLastTrick2", tr("Show Last Trick"), "ShowLastTrick1");
  popup_->addSeparator();
  mirror("PlayNext2", tr("Play Next"), "PlayNext1");
  mirror("FinishAll2", tr("Finish All"), "FinishAll1");
  popup_->addSeparator();
  mirror("ShowMeldTable2", tr("Show Meld Table"), "ShowMeldTable1");
  mirror("HelpContents1", tr("Help Contents"), "Contents1");
}
