#pragma once
// The server status window: the identifiers of the connected clients, this
// machine's addresses, and the command check over the lines clients send.
// A line announces a command when, from its first "$", it reads "$_" and
// three digits; the announcement is an information message on this window.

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
  explicit TForm1(QWidget* parent = nullptr);

  // Shows a command announcement; a modal message box unless replaced.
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

 private:
  QListWidget* clientListBox_;
  QLabel* myIp_;
  QPlainTextEdit* memo1_;
  QPushButton* btnExecute_;
  std::function<void(const QString&)> announce_;
};

// The identity as the list shows it: 8 upper-case hexadecimal digits.
QString ClientIdentifier(uint32_t identity);
