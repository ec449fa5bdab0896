#pragma once
// Pieces shared by the small fixed dialogs that guard a game in progress and
// manage players: their window flags, the sunken bevel with its centred
// lines of text, bold headings and the row of buttons.

#include <QMargins>
#include <QString>
#include <initializer_list>

class QDialog;
class QFrame;
class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// A title bar with a close box and a size the player cannot change.
void SetFixedDialogFlags(QDialog* dialog);
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text);
QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text);
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);
// The sunken frame named "Bevel1" that holds a warning's lines.
QFrame* SunkenBevel(QWidget* parent);
// Lays the lines out one under the other, centred, inside the bevel.
QVBoxLayout* CentredLines(QFrame* bevel, std::initializer_list<QLabel*> lines, int spacing);
// The buttons side by side in the middle of the row, `gap` apart.
QHBoxLayout* CentredButtons(std::initializer_list<QPushButton*> buttons, int gap);
// The bevel above the buttons, with the platform's margins.
void BevelOverButtons(QDialog* dialog, QFrame* bevel, QHBoxLayout* buttons);

// The platform style's margins round a window's content, and its spacing
// between the controls of a layout.
QMargins PlatformMargins(const QWidget* window);
int PlatformSpacing(const QWidget* window);
// A window's outer layout with those margins and that spacing.
void UsePlatformMargins(QBoxLayout* layout, const QWidget* window);
// The row of buttons at the foot of a window's layout, set off from the
// content above it by a double space.
void AddButtonRow(QBoxLayout* layout, QLayout* buttons, const QWidget* window);
