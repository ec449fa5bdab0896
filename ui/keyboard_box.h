#pragma once
// The keyboard-play box beyond what the table model holds: its OK button is
// enabled while both a rank and a suit are chosen, and the suit's name is
// drawn red for Hearts and Diamonds and black for the others (until a suit
// is first typed it keeps the colour of its colour class).

class QWidget;
struct TGame;

void ShowKeyboardChoice(const TGame& game, QWidget* btnKbdCard, QWidget* LKbdSuit);
