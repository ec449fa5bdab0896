#pragma once
// "New User": asks for a player's name under a message line ("Add Player:",
// or "Copy <name> to:"). The name box takes at most 20 characters, and only
// characters that the profile file's single-byte names can hold: others are
// refused as they are typed, so a stored name always reads back as typed.
//
// Use: construct once; Run(message) clears the box, shows the dialog
// modally and returns the typed name (UTF-8, possibly empty) on OK, nothing
// on Cancel, Esc or the close box.

#include <QDialog>
#include <QValidator>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// Accepts a text only when every character can be stored in a name.
class TStorableNameValidator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

class TProfileNDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kNameLength = 20;

  explicit TProfileNDlg(QWidget* parent = nullptr);

  std::optional<std::string> Run(const std::string& message);

  QLabel* LMessage = nullptr;
  QLineEdit* ebAdd = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
};
