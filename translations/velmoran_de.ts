<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogView</name>
    <message>
        <source>Velmoran</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileWindowAdapter</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidding Style Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be sure to modify the Meld Table and winning score after changing the Bidding Style.

For example, if the beginning bid is set at 500, then you may wish to alter the default 350 points needed to win a game.

Changed during a hand, the bidding style, the minimum opening bid, the counters required for bidders and for non-bidders and the points for the last trick take effect with the next deal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Velmoran cannot keep its profiles.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Velmoran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmoran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutMoreDlg</name>
    <message>
        <source>More about Velmoran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmoran plays four-handed partnership pinochle with the double deck: eighty cards, four each of Ace, Ten, King, Queen and Jack in every suit, and no nines.

The rules follow the double-deck game as it is commonly played at home and in clubs: an auction for the right to name trump, an optional exchange of four cards with the partner, meld counted from a table of values, and twenty tricks in which Aces, Tens and Kings count. Most of the house rules are options.

For the complete rules see the help: Help, Contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuctionLogView</name>
    <message>
        <source>No calls yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBidLostDlg</name>
    <message>
        <source>Velmoran Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid is Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bid cannot be won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to score this hand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCardNames</name>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank, %2 its suit (&quot;Queen of Diamonds&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExchangeDlg</name>
    <message>
        <source>Exchange Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select 4 Cards to Give to Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trump Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(if using the keyboard, &apos;/&apos; will clear all selected cards)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framed: the cards your partner passed you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForfExitDlg</name>
    <message>
        <source>Save or Forfeit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your action will end the current game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to save this game or forfeit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forfeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForfeitDlg</name>
    <message>
        <source>Cancel Current Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your action will forfeit the current game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to forfeit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Velmoran Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New in 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: Dealing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: Bidding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: Card Backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Values: Arounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Values: Runs and Marriages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Values: Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Personalities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;No help text is installed yet.&lt;/p&gt;&lt;p&gt;The help document (%2) was not found beside the program.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLastTrckDlg</name>
    <message>
        <source>Last Trick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards Played in Last Trick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show last trick after Undo or at first trick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoadGameDlg</name>
    <message>
        <source>Velmoran Game Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Saved in Previous Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your previous game was saved to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>while in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to load and restart that game, or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forfeit it to begin a new game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forfeit Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velmoran 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1 cards taken back; trick %2 is played again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld for South:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Bidding ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click anywhere for next trick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-User Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Game ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Player ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>640 x 480 Taskbar &amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Main &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Last Trick ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Record ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Score Box ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General Setup ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Personalities ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup &amp;Meld Table ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join a Game Server ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be a Game &amp;Server ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Server &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Game Server ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Meld Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s &amp;New in 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Tips ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Last Trick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Meld Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Last Hand ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whose Turn and What Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auction Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Table &amp;Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Playable Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close &amp;Up the Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say &amp;Why a Card Is Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo with Ctrl+&amp;Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &amp;Pass Stands for the Auction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricks &amp;Gather Themselves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Explain the Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desktop Keys (F1, Ctrl+Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Par&amp;tner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert &amp;Opponents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score S&amp;heet ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Leads*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Wins*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld &amp;South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld &amp;North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld &amp;West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld &amp;East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trump suit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters to go:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score N-S:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score E-W:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters N-S:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters E-W:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North - South:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East - West:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNotLegalDlg</name>
    <message>
        <source>Velmoran Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card you selected was not a valid play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not repeat this message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules reminder (for default rules):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. You must always play to beat the previous cards played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. You must follow the suit that was led, if possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. If you cannot follow suit, you must play a trump, if possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. If you cannot follow rule 3, you may play any card.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPersonalityDlg</name>
    <message>
        <source>Setup Personalities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North-South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Computer Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South (in automatic play)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East-West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West Computer Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East Computer Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level of Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill Level for Computer Players in Bidding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill Level for Computer in Playing the Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggressiveness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandbag Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(most likely)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPickTrumpDlg</name>
    <message>
        <source>Pick Trump Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a card to set your trump suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProfileDDlg</name>
    <message>
        <source>Delete Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a Player from Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click OK to delete this player, or Cancel to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep this player in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProfileDlg</name>
    <message>
        <source>Velmoran Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProfileNDlg</name>
    <message>
        <source>New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReceiveDlg</name>
    <message>
        <source>Receive Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive Cards from Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These cards were passed to you by your partner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They will appear in your hand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordDlg</name>
    <message>
        <source>Velmoran Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmoran Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Games Won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Losses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Tied Games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins in Current Session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses in Current Session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative N-S points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative E-W points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Percentage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points Margin per Game:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReviewDlg</name>
    <message>
        <source>Review of the Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|&lt; &amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last &gt;|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could We Have Made It?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> trump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no trump named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1, hand %2: %3 dealt; %4 took the bid at %5, %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td colspan=&quot;4&quot;&gt;No calls: the bid went to the dealer.&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2:&lt;br&gt;%3&lt;br&gt;&lt;br&gt;%2 to %1:&lt;br&gt;%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, not counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sides: North - South %1, East - West %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;The bid was lost before play.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;1&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;th align=&quot;right&quot;&gt;Your Team&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;&amp;nbsp;Opponents&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Previous Score&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Meld in Hand&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Counters Pulled&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%5&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;New Totals&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%8&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As dealt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As play began: cards of earlier tricks greyed, this trick&apos;s marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tricks were played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tricks; %2 leads the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trick %1 of %2: %3 leads, %4 wins %5 counter%6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters so far: North - South %1, East - West %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could They Have Made It?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bid was lost before play: there is no play to look at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer played South&apos;s cards: the hand is not looked at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hand was not played to the end: it is not looked at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of the play does not fit the hands: it is not looked at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play, trick %1: %v of %m positions (each given up after 10 s or so)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play: %v of %m positions (each given up after 10 s or so)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North - South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East - West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the bidders need %1 counters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (their meld is below the minimum of %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Earlier tricks are still being worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Earlier tricks are too long to work out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not have made the bid with any play: no number of counters makes it%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every seat playing perfectly %1, %2 %3 the bid: they take %4 the %5 counters it needs (they took %6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could have made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not have made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fewer than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out perfect play, from the last trick back ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play could not be worked out for any trick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every seat playing perfectly %1: %2 take %3 counters (they took %4). With meld %5 that is %6 against the bid of %7: %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trick %1 %2 cost %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your costly cards: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every card you played was a best card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of your cards rated so far cost a counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of your rated cards cost a counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of your %2 cards %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not rated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too long to rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1: not rated yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1: too long to rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 was a best card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 cost %2 counter%3 against your best card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the first lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from trick 2 on, trick 1 as played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from trick %1 on, tricks 1 to %2 as played</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScoreGraph</name>
    <message>
        <source>No game yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To win: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North - South %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East - West %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScoreSheetDlg</name>
    <message>
        <source>Score Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld
N-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld
E-W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters
N-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters
E-W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score
N-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score
E-W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid
went</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectGameDlg</name>
    <message>
        <source>Select Game Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Game Number to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid game numbers are 1 - 99,999,999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When playing, game number appears in title bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game number you choose will be started when you select the OK button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetupExtDlg</name>
    <message>
        <source>Velmoran Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin new game at start-up (if none is stored)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Needed to Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealing Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal Game Numbers Sequentially</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Game Numbers to 999,999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Best Hand to South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &quot;Begin Bid&quot; Button Before Bidding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Cards from Right to Left (reverse order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Opening Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marriages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require a marriage to take the bid and choose trumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require a marriage to make any bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm first &quot;pass&quot; when bidding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid more aggressively if behind; less if ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidders Pass 4 Cards Before Meld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trump Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points and Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow a click anywhere to advance to scoring screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement to Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a card to choose the back of the cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Top Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*Leads*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the table: %2:1, drawn %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>darker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard to read (below 4.5:1):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;South:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;North:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;East:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;West:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Ver 4.0 Dealing Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Ver 2.1 Dealing Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid by 1&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid by 10&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Click to Play Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click to Play Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Always Follow Trumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Ruff Against Higher Trump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters Required for Bidders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters for Non-Bidders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points for Last Trick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points added if Bidder Saves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater Score Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Both Teams Exceed Winning Score, Bidder Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the Bidding Team May Win</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetupMldDlg</name>
    <message>
        <source>Setup Meld Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aces:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Queens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jacks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Value of Cards Around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Around&quot; = one of same rank (e.g., Ace) in every suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs &amp;&amp; Marriages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;uns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trumps Marriage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other Marriage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Value of Runs and Marriages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Run&quot; = A-10-K-Q-J of trumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A marriage = King and Queen of one suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pinochle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in &amp;Trumps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;non-Trumps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a kind is all four in one suit (e.g., 4 Spade Aces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Meld Required </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Added to Successful Meld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Pinochle&quot; = Queen of Spades and Jack of Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TShowScoreDlg</name>
    <message>
        <source>Velmoran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK for next hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores from saved game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No score yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld in Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters Pulled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Totals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplash</name>
    <message>
        <source>Velmoran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmoran is loading ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTableAccessibility</name>
    <message>
        <source>playable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not playable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whose turn it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A seat&apos;s call or mark: %1 the seat, %2 what its label shows (&quot;East: Bid 57&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auction log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTableAids</name>
    <message>
        <source>%1 (H for a hint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The auction is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing the trick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is bidding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter or click %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTipForm</name>
    <message>
        <source>&amp;Show this dialog on next Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show this dialog on next Start of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tips available !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTrickCross</name>
    <message>
        <source>leads, wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deal.
Step forward to the first trick.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTrickNames</name>
    <message>
        <source>%1 led the %2, winning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 led the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, winning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTrmpDlgBox</name>
    <message>
        <source>Trump Suit Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Velmoran Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Velmoran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know ... ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use the keyboard to bid.  You may use + , - , and &lt;enter&gt; to control your bid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking on the right-hand mouse button will show a pop-up menu of common options and commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can play a card from the keyboard.  Type its rank (A, T, K, Q or J) and its suit (S, H, D or C), then press &lt;enter&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you type only the rank of a card, Velmoran guesses the suit: the suit led if you hold that card in it, else trumps, else the first of Spades, Hearts, Diamonds and Clubs that holds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the meld buttons are showing, press S, N, E or W to see that player&apos;s meld, and P to start playing the hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you are not bidding or choosing a card, pressing &lt;enter&gt; does what a click on the table does, such as going on to the next trick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you choose trumps, you can press 1, 2, 3 or 4 to pick one of the cards shown, or C, D, H or S to pick a suit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you pass four cards, you can pick each card by typing its rank and suit.  Typing / brings back every card you have chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N (&quot;Play | Play Next&quot;) lets the computer play your card for this trick.  Ctrl+F (&quot;Play | Finish All&quot;) does it for every trick left in the hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L shows the last trick again, Ctrl+S shows the score box and Ctrl+R shows your win/loss record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G starts a new game, and the Del key is a short way to &quot;Play | Undo&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would rather play a card with a double click, choose &quot;Double Click to Play Cards&quot; on the Playing page of &quot;Options | General Setup&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can give the other players names of your own on the General page of &quot;Options | General Setup&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game is won at 350 points in a new profile.  You can change the &quot;Score Needed to Win&quot; on the General page of &quot;Options | General Setup&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &quot;Bid by 10&apos;s&quot; on the Bidding page of the options if you prefer bids and counters shown ten times larger.  Then adjust the meld table and the score needed to win to match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table colour, the colours of the texts and the card back can all be chosen in &quot;Options | General Setup&quot;, on the Colors and Card Backs pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick &quot;Bidders Pass 4 Cards Before Meld&quot; on the Playing page of the options, and the bidder and partner will exchange four cards after trumps are named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With &quot;Swap Best Hand to South&quot; on the Dealing page of the options, the strongest hand of each deal comes to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Options | Personalities&quot; sets, for each computer player, how often it makes a random play and how likely it is to hold back its Aces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Options | Setup Meld Table&quot; lets you change the value of every meld, the minimum meld a side needs and a base added to a successful meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick &quot;Begin new game at start-up (if none is stored)&quot; on the General page of the options to have a hand dealt as soon as Velmoran starts, unless a saved game is waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several people can share Velmoran.  Choose &quot;File | Change Player&quot; (Ctrl+C) to pick or add a player; each player keeps their own options, meld table and record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;File | 640 x 480 Taskbar Mode&quot; switches the table to a compact layout for small screens, and &quot;File | Reset Main Window&quot; puts the window back to its normal size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may save a game simply by exiting the program.  When you next start the program, it will ask if you wish to resume the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resumed game starts again from the deal of the hand you were playing, with the same cards and the same scores.  The bidding and play of that hand are done again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you change player during a game, you can save it for the player you are leaving.  It is offered again when that player is next chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved game that you choose to forfeit counts as a lost game in your record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can replay any game starting from the first hand dealt, if you note the &quot;game number&quot; in the program title bar.  Choose &quot;File | Select Game&quot; and enter the game number to play the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use the &quot;undo&quot; feature, it must be your turn to play a card.  If you wish to undo at the end of a trick, click to begin the next trick, then choose &quot;Play | Undo&quot; when it is your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each Undo goes back to the start of the trick before the one you are playing, so you can undo several tricks in a row.  The computer players may play differently the second time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick &quot;Deal Game Numbers Sequentially&quot; on the Dealing page of the options to play games 1, 2, 3 and so on in turn.  &quot;Current Game&quot; sets where the numbers go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Rotate Deal&quot; on the Dealing page of the options changes the first dealer, so that you can play a game number you know from another seat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmoran is played with 80 cards: four each of the Ace, Ten, King, Queen and Jack in every suit.  There are no nines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aces, Tens and Kings are counters.  There are 48 counters in the deck, and the last trick earns extra points (2 in a new profile).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards rank Ace, Ten, King, Queen, Jack.  When two identical cards fall in one trick, the one played first wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must play to beat the cards already played if you can, follow the suit led if you can, and play a trump if you cannot follow suit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With &quot;Allow Ruff Against Higher Trump&quot; on the Playing page of the options, you need not play a trump when you cannot beat a higher trump already played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A side whose meld is below the minimum (20 in a new profile) scores no meld.  If it is the bidding side, the bid is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bidding side must take at least 20 counters to make its bid (in a new profile), however much meld it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a new profile the bidder needs a marriage in the trump suit.  Without one the bid is lost before a card is played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A side that takes every counter, last trick included, scores at least the score needed to win for that hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bidding side that is set loses the amount of its bid and scores no meld for the hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer players use their first bid to show meld: a jump of several steps tells the partner about ten points of meld for each step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you open the bidding at nine above the minimum bid, North raises once on its next turn to support you, unless it has already passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A first-round jump to ten or more above the minimum bid tells North that you want the bid: North passes for the rest of the hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Ace that is led can only be beaten by a trump, so lead your Aces before the opponents run out of the suit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch the &quot;Counters to go&quot; figure while you play: it shows how many counters the bidding side still needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count the trumps as they fall.  Once the opponents hold no trumps, your winners in the other suits are safe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
