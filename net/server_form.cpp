/*
 * Shows which clients are connected and turns the lines they send into information messages.
 * TakeLines replaces the memo's content and runs the check at once; each resulting text goes to
 * announce_, which by default queues it. The queue and box_ together keep one message open at a
 * time: closing it schedules the next. Nothing here waits for a click, so the caller gets control
 * back straight away.
 */
#include "net/server_form.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "net/command_check.h"

// Zero-padded to a fixed width, so 255 gives "000000FF". RemoveClient reads this text back to find
// the entry.
QString ClientIdentifier(uint32_t identity) {
  return QStringLiteral("%1").arg(identity, 8, 16, QLatin1Char('0')).toUpper();
}

namespace {

// Leading blanks, then hexadecimal digits; false when there are none.
bool ReadHex(const QString& text, uint32_t& value) {
  int i = 0;
  while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
  uint64_t result = 0;
  int digits = 0;
  for (; i < text.size(); ++i, ++digits) {
    const int digit = QStringLiteral("0123456789abcdef").indexOf(text[i].toLower());
    // Stops at the first character that is no digit, or at a ninth digit, so the result always
    // fits 32 bits; what follows is ignored.
    if (digit < 0 || digits >= 8) break;
    // "1F" gives 1, then 1 * 16 + 15 = 31.
    result = result * 16 + static_cast<uint64_t>(digit);
  }
  value = static_cast<uint32_t>(result);
  return digits > 0;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr("Game Server Status"));
  setGeometry(0, 0, 1024, 768);
  // Left open, it must not keep the program running after the table closes.
  setAttribute(Qt::WA_QuitOnClose, false);

  clientListBox_ = new QListWidget(this);
  clientListBox_->setObjectName(QStringLiteral("ClientListBox"));
  clientListBox_->setGeometry(24, 49, 188, 228);

  auto* label1 = new QLabel(tr("Server IP Address:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->move(288, 72);

  myIp_ = new QLabel(tr("(none)"), this);
  myIp_->setObjectName(QStringLiteral("MyIP"));
  myIp_->move(412, 72);

  memo1_ = new QPlainTextEdit(this);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setGeometry(288, 104, 185, 89);
  memo1_->hide();

  btnExecute_ = new QPushButton(tr("Execute Command List"), this);
  btnExecute_->setObjectName(QStringLiteral("btnExecute"));
  btnExecute_->setGeometry(288, 232, 185, 25);
  btnExecute_->hide();
  connect(btnExecute_, &QPushButton::clicked, this, [this] { btnExecuteClick(); });

  // The default announcer; SetAnnouncer replaces it, and then the queue and the message box are
  // not used.
  announce_ = [this](const QString& text) { QueueAnnouncement(text); };
}

void TForm1::AddClient(uint32_t identity) { clientListBox_->addItem(ClientIdentifier(identity)); }

void TForm1::RemoveClient(uint32_t identity) {
  for (int row = 0; row < clientListBox_->count(); ++row) {
    uint32_t value = 0;
    if (ReadHex(clientListBox_->item(row)->text(), value) && value == identity) {
      // takeItem hands the item over to the caller, so it is deleted here. Returning at once also
      // matters because later rows have moved up.
      delete clientListBox_->takeItem(row);
      return;
    }
  }
}

void TForm1::SetAddresses(const QString& text) {
  myIp_->setText(text);
  myIp_->adjustSize();
}

// Empties the caller's list. Lines from an earlier call are replaced, not added to.
void TForm1::TakeLines(QStringList& lines) {
  memoLines_ = lines;
  memo1_->setPlainText(lines.join(QLatin1Char('\n')));
  lines.clear();
  btnExecuteClick();
}

void TForm1::btnExecuteClick() {
  for (const QString& text : CommandAnnouncements(memoLines_)) announce_(text);
  // Cleared after the check, so pressing the button again does not announce the same lines twice.
  memoLines_.clear();
  memo1_->clear();
}

void TForm1::QueueAnnouncement(const QString& text) {
  // A client sending commands faster than anyone can click must not make
  // the queue grow without end.
  if (waiting_.size() >= kMaxWaitingAnnouncements) return;
  waiting_.append(text);
  ShowNextAnnouncement();
}

void TForm1::ShowNextAnnouncement() {
  // box_ is set from opening until finished, so a call made meanwhile leaves the text in the
  // queue.
  if (box_ || waiting_.isEmpty()) return;
  auto* box =
      new QMessageBox(QMessageBox::Information, windowTitle(), waiting_.takeFirst(), QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("Announcement"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box_ = box;
  connect(box, &QMessageBox::finished, this, [this] {
    box_ = nullptr;
    // Once this one has gone, not from inside its closing.
    QTimer::singleShot(0, this, [this] { ShowNextAnnouncement(); });
  });
  // Modal to this window, without a loop of its own that would hold the caller.
  box->open();
}
