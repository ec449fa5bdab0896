/*
 * Keeps a fixed table of help texts and hands it out by reference. The first call builds the whole
 * table; later calls return the same one without building anything. The texts are literals: the
 * figures they give, such as the 350 points of a new profile, and the menu paths, option captions
 * and shortcut keys they quote are not read from the settings or the menus. A change to a default,
 * a caption or a key therefore has to be carried into the wording here by hand.
 */
#include "ui/tips_text.h"

#include "rules/player_text.h"

// A tip is known only by its position, 0 to 47. Keyboard and mouse take 0 to 10, options and
// personalities 11 to 22, saving 23 to 26, undo and game numbers 27 to 31, rules 32 to 41, bidding
// conventions 42 to 44 and strategy 45 to 47. A tip put in or taken out in the middle shifts the
// position of each one after it, so a position stored before such a change would then name another
// tip. kTipCount is written by hand in the header, not derived from this list, so the two have to
// be changed together.
const std::vector<std::string>& VelmoranTips() {
  // A function-local static is initialised once, on the first call, even if several threads arrive
  // together. Its contents stay as they are from then on, whatever language is installed later.
  // Adjacent literals are joined with nothing between them, so the blank that ends a piece keeps
  // the words apart: "that card " and "in it" give "that card in it". The figures in the rules
  // tips hang together: 4 copies of 5 ranks in 4 suits make 80 cards, and 3 counting ranks of 16
  // cards each make 48 counters. That this equals the number of tips is chance.
  static const std::vector<std::string> tips = {
      // Keyboard and mouse.
      PLAYER_TEXT_NOOP(
          "Tips", "You can use the keyboard to bid.  You may use + , - , and <enter> to control your bid."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Clicking on the right-hand mouse button will show a pop-up menu of common options and commands."),
      PLAYER_TEXT_NOOP("Tips",
                       "You can play a card from the keyboard.  Type its rank (A, T, K, Q or J) and its suit "
                       "(S, H, D or C), "
                       "then press <enter>."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "When you type only the rank of a card, Velmoran guesses the suit: the suit led if you hold that "
          "card "
          "in it, else trumps, else the first of Spades, Hearts, Diamonds and Clubs that holds it."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "When the meld buttons are showing, press S, N, E or W to see that player's meld, and P to start "
          "playing the hand."),
      PLAYER_TEXT_NOOP("Tips",
                       "When you are not bidding or choosing a card, pressing <enter> does what a click on "
                       "the table does, "
                       "such as going on to the next trick."),
      PLAYER_TEXT_NOOP("Tips",
                       "When you choose trumps, you can press 1, 2, 3 or 4 to pick one of the cards shown, "
                       "or C, D, H or S "
                       "to pick a suit."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "When you pass four cards, you can pick each card by typing its rank and suit.  Typing / brings "
          "back every card you have chosen."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Ctrl+N (\"Play | Play Next\") lets the computer play your card for this trick.  Ctrl+F "
          "(\"Play | Finish All\") does it for every trick left in the hand."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Ctrl+L shows the last trick again, Ctrl+S shows the score box and Ctrl+R shows your win/loss "
          "record."),
      PLAYER_TEXT_NOOP("Tips",
                       "Ctrl+G starts a new game, and the Del key is a short way to \"Play | Undo\"."),
      // Options and personalities.
      PLAYER_TEXT_NOOP(
          "Tips",
          "If you would rather play a card with a double click, choose \"Double Click to Play Cards\" on "
          "the Playing page of \"Options | General Setup\"."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "You can give the other players names of your own on the General page of \"Options | General "
          "Setup\"."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "A game is won at 350 points in a new profile.  You can change the \"Score Needed to Win\" on "
          "the General page of \"Options | General Setup\"."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Choose \"Bid by 10's\" on the Bidding page of the options if you prefer bids and counters shown "
          "ten times larger.  Then adjust the meld table and the score needed to win to match."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "The table colour, the colours of the texts and the card back can all be chosen in \"Options | "
          "General Setup\", on the Colors and Card Backs pages."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Tick \"Bidders Pass 4 Cards Before Meld\" on the Playing page of the options, and the bidder and "
          "partner will exchange four cards after trumps are named."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "With \"Swap Best Hand to South\" on the Dealing page of the options, the strongest hand of each "
          "deal comes to you."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "\"Options | Personalities\" sets, for each computer player, how often it makes a random play "
          "and how likely it is to hold back its Aces."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "\"Options | Setup Meld Table\" lets you change the value of every meld, the minimum meld a side "
          "needs and a base added to a successful meld."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Tick \"Begin new game at start-up (if none is stored)\" on the General page of the options to "
          "have a hand dealt as soon as Velmoran starts, unless a saved game is waiting."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Several people can share Velmoran.  Choose \"File | Change Player\" (Ctrl+C) to pick or add a "
          "player; each player keeps their own options, meld table and record."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "\"File | 640 x 480 Taskbar Mode\" switches the table to a compact layout for small screens, and "
          "\"File | Reset Main Window\" puts the window back to its normal size."),
      // Saving and resuming games.
      PLAYER_TEXT_NOOP(
          "Tips",
          "You may save a game simply by exiting the program.  When you next start the program, it will ask "
          "if you wish to resume the game."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "A resumed game starts again from the deal of the hand you were playing, with the same cards and "
          "the same scores.  The bidding and play of that hand are done again."),
      PLAYER_TEXT_NOOP("Tips",
                       "If you change player during a game, you can save it for the player you are leaving.  "
                       "It is offered "
                       "again when that player is next chosen."),
      PLAYER_TEXT_NOOP("Tips",
                       "A saved game that you choose to forfeit counts as a lost game in your record."),
      // Undo and game numbers.
      PLAYER_TEXT_NOOP(
          "Tips",
          "You can replay any game starting from the first hand dealt, if you note the \"game number\" in "
          "the "
          "program title bar.  Choose \"File | Select Game\" and enter the game number to play the game "
          "again."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "To use the \"undo\" feature, it must be your turn to play a card.  If you wish to undo at the end "
          "of "
          "a trick, click to begin the next trick, then choose \"Play | Undo\" when it is your turn."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Each Undo goes back to the start of the trick before the one you are playing, so you can undo "
          "several tricks in a row.  The computer players may play differently the second time."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Tick \"Deal Game Numbers Sequentially\" on the Dealing page of the options to play games 1, 2, "
          "3 and so on in turn.  \"Current Game\" sets where the numbers go on."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "\"Rotate Deal\" on the Dealing page of the options changes the first dealer, so that you can play "
          "a game number you know from another seat."),
      // Rules.
      PLAYER_TEXT_NOOP(
          "Tips",
          "Velmoran is played with 80 cards: four each of the Ace, Ten, King, Queen and Jack in every "
          "suit.  There are no nines."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Aces, Tens and Kings are counters.  There are 48 counters in the deck, and the last trick "
          "earns extra points (2 in a new profile)."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Cards rank Ace, Ten, King, Queen, Jack.  When two identical cards fall in one trick, the one "
          "played first wins."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "You must play to beat the cards already played if you can, follow the suit led if you can, and "
          "play a trump if you cannot follow suit."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "With \"Allow Ruff Against Higher Trump\" on the Playing page of the options, you need not play a "
          "trump when you cannot beat a higher trump already played."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "A side whose meld is below the minimum (20 in a new profile) scores no meld.  If it is the "
          "bidding side, the bid is lost."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "The bidding side must take at least 20 counters to make its bid (in a new profile), however much "
          "meld it holds."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "In a new profile the bidder needs a marriage in the trump suit.  Without one the bid is lost "
          "before a card is played."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "A side that takes every counter, last trick included, scores at least the score needed to win "
          "for that hand."),
      PLAYER_TEXT_NOOP(
          "Tips", "A bidding side that is set loses the amount of its bid and scores no meld for the hand."),
      // Bidding conventions.
      PLAYER_TEXT_NOOP(
          "Tips",
          "The computer players use their first bid to show meld: a jump of several steps tells the partner "
          "about ten points of meld for each step."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "If you open the bidding at nine above the minimum bid, North raises once on its next turn to "
          "support you, unless it has already passed."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "A first-round jump to ten or more above the minimum bid tells North that you want the bid: North "
          "passes for the rest of the hand."),
      // Strategy.
      PLAYER_TEXT_NOOP(
          "Tips",
          "An Ace that is led can only be beaten by a trump, so lead your Aces before the opponents run out "
          "of the suit."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Watch the \"Counters to go\" figure while you play: it shows how many counters the bidding side "
          "still needs."),
      PLAYER_TEXT_NOOP(
          "Tips",
          "Count the trumps as they fall.  Once the opponents hold no trumps, your winners in the other "
          "suits are safe."),
  };
  // Returns the static itself, not a copy, so the reference outlives the call and names the same
  // object each time. The vector is const and never grows, so references to single tips stay valid
  // too, until static objects are destroyed at program exit. Indexing with [] does not check the
  // range: a caller that steps through the tips has to turn back to 0 after 47 itself.
  return tips;
}
