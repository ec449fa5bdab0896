#pragma once
// The server status window: the identifiers of the connected clients, this
// machine's addresses, and the command check over the lines clients send
// (net/command_check.h). Each announcement is an information message on this
// window. The messages are shown one after another and none is waited for,
// so an open message holds up no client; at most kMaxWaitingAnnouncements
// wait behind the one shown, and further ones are dropped.

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr qsizetype kMaxWaitingAnnouncements = 1000;

  explicit TForm1(QWidget* parent = nullptr);

  // Shows a command announcement; by default queued for a message box on
  // this window.
  void SetAnnouncer(std::function<void(const QString&)> announce) { announce_ = std::move(announce); }

  void AddClient(uint32_t identity);
  // Removes the first entry whose text reads as this identity.
  void RemoveClient(uint32_t identity);
  void SetAddresses(const QString& text);
  // The client thread's lines become Memo1's content, and are checked.
  void TakeLines(QStringList& lines);
  void btnExecuteClick();

  QListWidget* ClientListBox() const { return clientListBox_; }
  QLabel* MyIP() const { return myIp_; }
  // The announcement shown now, if any, and how many wait behind it.
  QMessageBox* AnnouncementBox() const { return box_; }
  qsizetype WaitingAnnouncements() const { return waiting_.size(); }

 private:
  void QueueAnnouncement(const QString& text);
  void ShowNextAnnouncement();

  QListWidget* clientListBox_;
  QLabel* myIp_;
  QPlainTextEdit* memo1_;
  QPushButton* btnExecute_;
  QStringList memoLines_;
  std::function<void(const QString&)> announce_;
  QStringList waiting_;
  QPointer<QMessageBox> box_;
};

// The identity as the list shows it: 8 upper-case hexadecimal digits.
QString ClientIdentifier(uint32_t identity);
