<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Auction</name>
    <message>
        <source>No bid yet</source>
        <translation>Noch kein Gebot</translation>
    </message>
    <message>
        <source>High bid: %1, %2</source>
        <translation>Höchstgebot: %1, %2</translation>
    </message>
    <message>
        <source>Contract: %1, %2</source>
        <translation>Reizwert: %1, %2</translation>
    </message>
    <message>
        <source>Trump: %1</source>
        <translation>Trumpf: %1</translation>
    </message>
    <message>
        <source>Trump: to be named</source>
        <translation>Trumpf: noch offen</translation>
    </message>
    <message>
        <source>Trump: none</source>
        <translation>Trumpf: keiner</translation>
    </message>
</context>
<context>
    <name>BidLost</name>
    <message>
        <source>Not enough meld (%1 required)</source>
        <translation>Zu wenig Meld (%1 nötig)</translation>
    </message>
    <message>
        <source>Bid too high (too many counters needed)</source>
        <translation>Gebot zu hoch (zu viele Zählpunkte nötig)</translation>
    </message>
    <message>
        <source>No marriage.  Cannot choose trumps.</source>
        <translation>Kein Paar. Trumpf kann nicht gewählt werden.</translation>
    </message>
    <message>
        <source>No marriage in trumps.</source>
        <translation>Kein Paar in Trumpf.</translation>
    </message>
</context>
<context>
    <name>BidRule</name>
    <message>
        <source>no signal yet</source>
        <translation>noch kein Signal</translation>
    </message>
    <message>
        <source>your partner passed</source>
        <translation>Ihr Partner hat gepasst</translation>
    </message>
    <message>
        <source>your partner bid without a jump</source>
        <translation>Ihr Partner hat ohne Sprung geboten</translation>
    </message>
    <message>
        <source>your partner claimed the bid</source>
        <translation>Ihr Partner hat das Spiel beansprucht</translation>
    </message>
    <message>
        <source>your partner jumped to ask for a raise</source>
        <translation>Ihr Partner ist gesprungen, um eine Erhöhung zu erbitten</translation>
    </message>
    <message>
        <source>your partner&apos;s jump showed about %1 meld</source>
        <translation>der Sprung Ihres Partners zeigte etwa %1 Meld</translation>
    </message>
    <message>
        <source>meld %1, play %2, %3</source>
        <translation>Meld %1, Stichspiel %2, %3</translation>
    </message>
    <message>
        <source>you hold no marriage, and a marriage is needed to take the bid: pass</source>
        <translation>Sie haben kein Paar, und ohne Paar kein Spiel: passen</translation>
    </message>
    <message>
        <source>You have passed: a seat that passes passes to the end of the auction</source>
        <translation>Sie haben gepasst: Wer passt, passt bis zum Ende des Reizens</translation>
    </message>
    <message>
        <source>South jumped to ask North for a raise: raise once</source>
        <translation>Süd ist gesprungen, um Nord um eine Erhöhung zu bitten: einmal erhöhen</translation>
    </message>
    <message>
        <source>South claimed the bid with a big jump: North leaves it to him</source>
        <translation>Süd hat das Spiel mit einem großen Sprung beansprucht: Nord überlässt es ihm</translation>
    </message>
    <message>
        <source>You hold no marriage, and a marriage is needed for any bid: pass</source>
        <translation>Sie haben kein Paar, und ohne Paar kein Gebot: passen</translation>
    </message>
    <message>
        <source>You hold a double run: open with a jump to the minimum + 15</source>
        <translation>Sie haben eine doppelte Familie: mit einem Sprung auf Minimum + 15 eröffnen</translation>
    </message>
    <message>
        <source>You hold a double run: keep raising</source>
        <translation>Sie haben eine doppelte Familie: weiter erhöhen</translation>
    </message>
    <message>
        <source>You hold a double run, but the auction has gone on long enough: pass</source>
        <translation>Sie haben eine doppelte Familie, aber das Reizen ging lange genug: passen</translation>
    </message>
    <message>
        <source>Open the bidding: you hold aces around</source>
        <translation>Das Reizen eröffnen: Sie haben Asse rundum</translation>
    </message>
    <message>
        <source>Open with a jump that tells your partner your meld (%1)</source>
        <translation>Mit einem Sprung eröffnen, der Ihrem Partner Ihr Meld zeigt (%1)</translation>
    </message>
    <message>
        <source>Open at the minimum: you hold a marriage to name trump</source>
        <translation>Zum Minimum eröffnen: Sie haben ein Paar, um Trumpf zu bestimmen</translation>
    </message>
    <message>
        <source>Open at the minimum: you have some meld, and the exchange brings more</source>
        <translation>Zum Minimum eröffnen: Sie haben etwas Meld, und der Tausch bringt mehr</translation>
    </message>
    <message>
        <source>Nothing to open with (no aces around, little meld, no marriage): pass</source>
        <translation>Nichts zum Eröffnen (keine Asse rundum, wenig Meld, kein Paar): passen</translation>
    </message>
    <message>
        <source>Jump to tell your partner your meld (%1)</source>
        <translation>Springen, um Ihrem Partner Ihr Meld zu zeigen (%1)</translation>
    </message>
    <message>
        <source>Raise: you hold a long suit with a marriage in it to name trump</source>
        <translation>Erhöhen: Sie haben eine lange Farbe mit einem Paar darin, um Trumpf zu bestimmen</translation>
    </message>
    <message>
        <source>South deals and you hold a marriage: raise so he can bid on</source>
        <translation>Süd gibt, und Sie haben ein Paar: erhöhen, damit er weiterreizen kann</translation>
    </message>
    <message>
        <source>South invited a raise and you hold a marriage: raise</source>
        <translation>Süd bat um eine Erhöhung, und Sie haben ein Paar: erhöhen</translation>
    </message>
    <message>
        <source>Your partner&apos;s jump showed meld and you hold a marriage: raise</source>
        <translation>Der Sprung Ihres Partners zeigte Meld, und Sie haben ein Paar: erhöhen</translation>
    </message>
    <message>
        <source>Your meld (%1) is worth a raise</source>
        <translation>Ihr Meld (%1) ist eine Erhöhung wert</translation>
    </message>
    <message>
        <source>No long suit, no marriage to back your partner, little meld: pass</source>
        <translation>Keine lange Farbe, kein Paar zur Stütze Ihres Partners, wenig Meld: passen</translation>
    </message>
    <message>
        <source>Your estimate falls well short of the bid of %1: pass</source>
        <translation>Ihre Schätzung bleibt weit unter dem Gebot von %1: passen</translation>
    </message>
    <message>
        <source>Your partner jumped, and your estimate backs him at %1: raise</source>
        <translation>Ihr Partner ist gesprungen, und Ihre Schätzung stützt ihn bei %1: erhöhen</translation>
    </message>
    <message>
        <source>Your partner jumped, but your hand cannot back him: pass</source>
        <translation>Ihr Partner ist gesprungen, aber Ihre Hand kann ihn nicht stützen: passen</translation>
    </message>
    <message>
        <source>Your partner passed, but your own estimate beats the bid of %1: raise</source>
        <translation>Ihr Partner hat gepasst, aber Ihre eigene Schätzung schlägt das Gebot von %1: erhöhen</translation>
    </message>
    <message>
        <source>Your partner passed and %1</source>
        <translation>Ihr Partner hat gepasst, und %1</translation>
    </message>
    <message>
        <source>Your partner passed and your estimate does not beat the bid of %1: pass</source>
        <translation>Ihr Partner hat gepasst, und Ihre Schätzung schlägt das Gebot von %1 nicht: passen</translation>
    </message>
    <message>
        <source>The bid is past the minimum + 10 and South is raising on his own: North passes</source>
        <translation>Das Gebot liegt über Minimum + 10, und Süd erhöht auf eigene Faust: Nord passt</translation>
    </message>
    <message>
        <source>East and West have raised each other three times on their own: stop and pass</source>
        <translation>Ost und West haben sich dreimal gegenseitig erhöht: aufhören und passen</translation>
    </message>
    <message>
        <source>South keeps raising on his own: North leaves the bid to him</source>
        <translation>Süd erhöht immer weiter auf eigene Faust: Nord überlässt ihm das Spiel</translation>
    </message>
    <message>
        <source>Your estimate beats the bid of %1: raise</source>
        <translation>Ihre Schätzung schlägt das Gebot von %1: erhöhen</translation>
    </message>
    <message>
        <source>Your estimate would do, but %1</source>
        <translation>Ihre Schätzung würde reichen, aber %1</translation>
    </message>
    <message>
        <source>Your estimate does not beat the bid of %1: pass</source>
        <translation>Ihre Schätzung schlägt das Gebot von %1 nicht: passen</translation>
    </message>
</context>
<context>
    <name>Call estimate</name>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>%1 bieten</translation>
    </message>
    <message>
        <source>%1: %2 points a hand for your side on average over %3 deals</source>
        <translation>%1: im Schnitt %2 Punkte je Spiel für Ihre Partei, über %3 Verteilungen</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <translation>%1 (%2: %3)</translation>
    </message>
    <message>
        <source>%1; your side takes the bid in %2 of them and makes it in %3 of those</source>
        <translation>%1; Ihre Partei bekommt das Spiel in %2 davon und erfüllt es in %3 dieser Fälle</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Kreuz-Zehn</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Kreuz-König</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Kreuz-Dame</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Kreuz-Bube</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Karo-Zehn</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Karo-König</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Karo-Dame</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Karo-Bube</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Herz-Zehn</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Herz-König</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Herz-Dame</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Herz-Bube</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Pik-Zehn</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Pik-König</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Pik-Dame</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Pik-Bube</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogView</name>
    <message>
        <source>Velmoran</source>
        <translation>Velmoran</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The rules make you beat the cards played when you can, so it is %1.</source>
        <translation>Die Regeln verlangen, die gespielten Karten zu schlagen, wenn Sie können; also %1.</translation>
    </message>
    <message>
        <source>The rules make you follow suit, so it is %1.</source>
        <translation>Die Regeln verlangen, Farbe zu bedienen; also %1.</translation>
    </message>
    <message>
        <source>The rules make you trump when you cannot follow, so it is %1.</source>
        <translation>Die Regeln verlangen Trumpf, wenn Sie nicht bedienen können; also %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 spielen</translation>
    </message>
    <message>
        <source> You hold no %1.</source>
        <translation> Sie haben kein %1.</translation>
    </message>
    <message>
        <source> You hold no such card in %1.</source>
        <translation> Sie haben keine solche Karte in %1.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>%1 bieten</translation>
    </message>
    <message>
        <source>%1 Your estimate: %2.</source>
        <translation>%1 Ihre Schätzung: %2.</translation>
    </message>
    <message>
        <source>Name %1 trump</source>
        <translation>%1 als Trumpf wählen</translation>
    </message>
    <message>
        <source>%1 You hold %2 %3.</source>
        <translation>%1 Sie haben %2 Karten in %3.</translation>
    </message>
    <message>
        <source> Your meld is small, so melded cards may go too.</source>
        <translation> Ihr Meld ist klein, daher dürfen auch gemeldete Karten gehen.</translation>
    </message>
    <message>
        <source>Pass %1, %2, %3 and %4</source>
        <translation>%1, %2, %3 und %4 abgeben</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing for you to decide now: ask when you are to bid, name trump, pass cards or play a card.</source>
        <translation>Jetzt gibt es nichts zu entscheiden: Fragen Sie, wenn Sie reizen, Trumpf wählen, Karten abgeben oder eine Karte spielen sollen.</translation>
    </message>
</context>
<context>
    <name>HintPanel</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Reset all meld values to defaults?</source>
        <translation>Alle Meldwerte auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Reset all options to defaults?</source>
        <translation>Alle Optionen auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset all personalities to defaults?</source>
        <translation>Alle Persönlichkeiten auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Duplicate Name in List</source>
        <translation>Der Name steht schon in der Liste</translation>
    </message>
    <message>
        <source>Too many user names.</source>
        <translation>Zu viele Spielernamen.</translation>
    </message>
    <message>
        <source>Select a name first</source>
        <translation>Wählen Sie zuerst einen Namen</translation>
    </message>
    <message>
        <source>Add Player:</source>
        <translation>Spieler anlegen:</translation>
    </message>
    <message>
        <source>Copy %1 to:</source>
        <translation>%1 kopieren nach:</translation>
    </message>
    <message>
        <source>Reset scores and record?</source>
        <translation>Stand und Bilanz zurücksetzen?</translation>
    </message>
    <message>
        <source>Can&apos;t bid after passing.</source>
        <translation>Nach dem Passen kein Gebot mehr.</translation>
    </message>
    <message>
        <source>Cannot bid without a marriage.</source>
        <translation>Ohne Paar kein Gebot.</translation>
    </message>
    <message>
        <source>Are you sure you want to pass?</source>
        <translation>Wollen Sie wirklich passen?</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Keine Partie im Gange.</translation>
    </message>
    <message>
        <source>Can&apos;t undo at this time.</source>
        <translation>Jetzt kann nichts zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Can&apos;t undo at the first trick.</source>
        <translation>Im ersten Stich kann nichts zurückgenommen werden.</translation>
    </message>
</context>
<context>
    <name>PassReason</name>
    <message>
        <source>a trump for the bidder</source>
        <translation>ein Trumpf für den Bieter</translation>
    </message>
    <message>
        <source>with Spades trump the Jack of Diamonds makes pinochle for the bidder</source>
        <translation>bei Pik Trumpf macht der Karo-Bube dem Bieter einen Binokel</translation>
    </message>
    <message>
        <source>with Diamonds trump the Queen of Spades makes pinochle for the bidder</source>
        <translation>bei Karo Trumpf macht die Pik-Dame dem Bieter einen Binokel</translation>
    </message>
    <message>
        <source>a side Ace takes a trick for the bidder</source>
        <translation>ein Ass einer Nebenfarbe macht dem Bieter einen Stich</translation>
    </message>
    <message>
        <source>a pinochle card may make pinochle for the bidder</source>
        <translation>eine Binokelkarte macht dem Bieter vielleicht einen Binokel</translation>
    </message>
    <message>
        <source>out of trumps and Aces to give: a King or a pinochle card</source>
        <translation>keine Trümpfe und Asse mehr zum Geben: ein König oder eine Binokelkarte</translation>
    </message>
    <message>
        <source>nothing better to give</source>
        <translation>nichts Besseres zum Geben</translation>
    </message>
    <message>
        <source>a spare pinochle card, not trump, that you do not meld</source>
        <translation>eine übrige Binokelkarte, kein Trumpf, die Sie nicht melden</translation>
    </message>
    <message>
        <source>a side-suit card outside your meld</source>
        <translation>eine Karte einer Nebenfarbe außerhalb Ihres Melds</translation>
    </message>
    <message>
        <source>a pinochle card outside your meld</source>
        <translation>eine Binokelkarte außerhalb Ihres Melds</translation>
    </message>
    <message>
        <source>a card outside your meld</source>
        <translation>eine Karte außerhalb Ihres Melds</translation>
    </message>
    <message>
        <source>a side Ace outside your meld</source>
        <translation>ein Ass einer Nebenfarbe außerhalb Ihres Melds</translation>
    </message>
    <message>
        <source>a side-suit card, even from your meld</source>
        <translation>eine Karte einer Nebenfarbe, auch aus Ihrem Meld</translation>
    </message>
    <message>
        <source>whatever is left, Aces last</source>
        <translation>was übrig ist, Asse zuletzt</translation>
    </message>
</context>
<context>
    <name>PlayRule</name>
    <message>
        <source>that suit</source>
        <translation>dieser Farbe</translation>
    </message>
    <message>
        <source>Playing by chance (the Randomness personality): try to win a trick in %1</source>
        <translation>Zufallsspiel (Persönlichkeit „Zufall“): versuchen, in %1 einen Stich zu machen</translation>
    </message>
    <message>
        <source>Playing by chance (the Randomness personality): give a counter in %1</source>
        <translation>Zufallsspiel (Persönlichkeit „Zufall“): in %1 einen Zählpunkt geben</translation>
    </message>
    <message>
        <source>Playing by chance (the Randomness personality): play low in %1</source>
        <translation>Zufallsspiel (Persönlichkeit „Zufall“): in %1 niedrig spielen</translation>
    </message>
    <message>
        <source>Playing by chance (the Randomness personality): play a low trump</source>
        <translation>Zufallsspiel (Persönlichkeit „Zufall“): einen niedrigen Trumpf spielen</translation>
    </message>
    <message>
        <source>Lead your Ace of a suit nobody has trumped</source>
        <translation>Ihr Ass einer Farbe ausspielen, die noch niemand gestochen hat</translation>
    </message>
    <message>
        <source>Your Aces are in suits the opponents have signalled: lead low from your longest suit instead</source>
        <translation>Ihre Asse sind in Farben, die die Gegner angezeigt haben: stattdessen niedrig aus Ihrer längsten Farbe ausspielen</translation>
    </message>
    <message>
        <source>Your partner is the bidder: lead your Ace of trump to draw the opponents&apos; trumps</source>
        <translation>Ihr Partner ist der Bieter: Ihr Trumpf-Ass ausspielen, um den Gegnern die Trümpfe zu ziehen</translation>
    </message>
    <message>
        <source>Your partner trumps %1: lead a counter there for him to trump</source>
        <translation>Ihr Partner sticht in %1: dort einen Zählpunkt ausspielen, den er stechen kann</translation>
    </message>
    <message>
        <source>Your partner signalled %1: lead him a counter there</source>
        <translation>Ihr Partner hat %1 angezeigt: ihm dort einen Zählpunkt ausspielen</translation>
    </message>
    <message>
        <source>You are the bidder: lead a low trump, once in the hand, to draw the opponents&apos; trumps</source>
        <translation>Sie sind der Bieter: einmal im Spiel einen niedrigen Trumpf ausspielen, um den Gegnern die Trümpfe zu ziehen</translation>
    </message>
    <message>
        <source>No Ace to cash: lead low from your longest suit</source>
        <translation>Kein Ass zum Abziehen: niedrig aus Ihrer längsten Farbe ausspielen</translation>
    </message>
    <message>
        <source>Holding back your Aces (the Sandbag personality): lead low in %1, picked at random</source>
        <translation>Ihre Asse zurückhalten (Persönlichkeit „Asse zurückhalten“): in %1 niedrig ausspielen, zufällig gewählt</translation>
    </message>
    <message>
        <source>Trumps are led: take the trick with your Ace of trump</source>
        <translation>Trumpf ist ausgespielt: den Stich mit Ihrem Trumpf-Ass machen</translation>
    </message>
    <message>
        <source>The Ace of trump was led: yours cannot beat it, play low</source>
        <translation>Das Trumpf-Ass wurde ausgespielt: Ihres schlägt es nicht, niedrig spielen</translation>
    </message>
    <message>
        <source>Trumps are led, an Ace is down and your partner is winning: give him a counter</source>
        <translation>Trumpf ist ausgespielt, ein Ass liegt, und Ihr Partner sticht: ihm einen Zählpunkt geben</translation>
    </message>
    <message>
        <source>Trumps are led and an Ace is already down: yours cannot beat it, play low</source>
        <translation>Trumpf ist ausgespielt, und ein Ass liegt schon: Ihres schlägt es nicht, niedrig spielen</translation>
    </message>
    <message>
        <source>You cannot follow suit and your partner&apos;s Ace is winning: trump in with a counter</source>
        <translation>Sie können nicht bedienen, und das Ass Ihres Partners sticht: mit einem Zählpunkt einstechen</translation>
    </message>
    <message>
        <source>You cannot follow suit and an Ace is winning: trump low</source>
        <translation>Sie können nicht bedienen, und ein Ass sticht: niedrig trumpfen</translation>
    </message>
    <message>
        <source>You cannot follow suit and the next player trumps it too: trump high, with an Ace or Ten</source>
        <translation>Sie können nicht bedienen, und der nächste Spieler sticht auch: hoch trumpfen, mit Ass oder Zehn</translation>
    </message>
    <message>
        <source>You cannot follow suit: trump it, with a King or Ten when that wins, else with your Ace</source>
        <translation>Sie können nicht bedienen: trumpfen, mit König oder Zehn, wenn das sticht, sonst mit Ihrem Ass</translation>
    </message>
    <message>
        <source>You can neither follow suit nor trump: throw off a card</source>
        <translation>Sie können weder bedienen noch trumpfen: eine Karte abwerfen</translation>
    </message>
    <message>
        <source>Partner is winning: give him a counter</source>
        <translation>Der Partner sticht: ihm einen Zählpunkt geben</translation>
    </message>
    <message>
        <source>The trick has been trumped: play low</source>
        <translation>Der Stich ist gestochen: niedrig spielen</translation>
    </message>
    <message>
        <source>An Ace is winning the trick: play low</source>
        <translation>Ein Ass sticht: niedrig spielen</translation>
    </message>
    <message>
        <source>You play last: take the trick with your Ace</source>
        <translation>Sie spielen zuletzt: den Stich mit Ihrem Ass machen</translation>
    </message>
    <message>
        <source>You play last and hold no Ace of the suit: play low</source>
        <translation>Sie spielen zuletzt und haben kein Ass der Farbe: niedrig spielen</translation>
    </message>
    <message>
        <source>The next player trumps this suit: play low</source>
        <translation>Der nächste Spieler sticht diese Farbe: niedrig spielen</translation>
    </message>
    <message>
        <source>Your partner led an Ace: give him a counter</source>
        <translation>Ihr Partner hat ein Ass ausgespielt: ihm einen Zählpunkt geben</translation>
    </message>
    <message>
        <source>Your partner is winning: make sure of the trick with your Ace</source>
        <translation>Ihr Partner sticht: den Stich mit Ihrem Ass sichern</translation>
    </message>
    <message>
        <source>Your partner is winning: play low</source>
        <translation>Ihr Partner sticht: niedrig spielen</translation>
    </message>
    <message>
        <source>An opponent has trumped: play low</source>
        <translation>Ein Gegner hat gestochen: niedrig spielen</translation>
    </message>
    <message>
        <source>An opponent is winning: take the trick with your Ace</source>
        <translation>Ein Gegner sticht: den Stich mit Ihrem Ass machen</translation>
    </message>
    <message>
        <source>An Ace was just played: yours cannot beat it, play low</source>
        <translation>Gerade fiel ein Ass: Ihres schlägt es nicht, niedrig spielen</translation>
    </message>
    <message>
        <source>Holding back your Ace (the Sandbag personality): play low</source>
        <translation>Ihr Ass zurückhalten (Persönlichkeit „Asse zurückhalten“): niedrig spielen</translation>
    </message>
    <message>
        <source>An opponent is winning and you hold no Ace of the suit: play low</source>
        <translation>Ein Gegner sticht, und Sie haben kein Ass der Farbe: niedrig spielen</translation>
    </message>
</context>
<context>
    <name>ProfileWindowAdapter</name>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Bidding Style Changed</source>
        <translation>Reizschritte geändert</translation>
    </message>
    <message>
        <source>Be sure to modify the Meld Table and winning score after changing the Bidding Style.

For example, if the beginning bid is set at 500, then you may wish to alter the default 350 points needed to win a game.

Changed during a hand, the bidding style, the minimum opening bid, the counters required for bidders and for non-bidders and the points for the last trick take effect with the next deal.</source>
        <translation>Passen Sie nach dem Ändern der Reizschritte auch die Meldtabelle und die Punkte zum Sieg an.

Ist das Mindestgebot zum Beispiel 500, sollten Sie wohl auch die üblichen 350 Punkte zum Sieg einer Partie ändern.

Während eines Spiels geändert, gelten Reizschritte, Mindestgebot, die Zählpunkte für Bieter und Gegner und die Punkte für den letzten Stich ab dem nächsten Geben.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>Error writing to VELMORAN.CFG</source>
        <translation>Fehler beim Schreiben von VELMORAN.CFG</translation>
    </message>
    <message>
        <source>Error reading VELMORAN.CFG</source>
        <translation>Fehler beim Lesen von VELMORAN.CFG</translation>
    </message>
    <message>
        <source>Error reading Velmoran40.cfg</source>
        <translation>Fehler beim Lesen von Velmoran40.cfg</translation>
    </message>
    <message>
        <source>Error: Player Not Found.  Using default.</source>
        <translation>Fehler: Spieler nicht gefunden. Standard wird verwendet.</translation>
    </message>
    <message>
        <source>Error writing configuration.</source>
        <translation>Fehler beim Schreiben der Einstellungen.</translation>
    </message>
    <message>
        <source>NOTICE: Velmoran 4.0 uses a new data file format.

All options have been reset to their default values; set them again with &quot;Options&quot; from the menu.

This only needs to be done this first time you run Velmoran 4.0.</source>
        <translation>HINWEIS: Velmoran 4.0 verwendet ein neues Dateiformat.

Alle Optionen wurden auf ihre Standardwerte zurückgesetzt; stellen Sie sie mit „Optionen“ im Menü neu ein.

Das ist nur beim ersten Start von Velmoran 4.0 nötig.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is damaged: at %2 bytes it is too large for a profile file.</source>
        <translation>%1 ist beschädigt: Mit %2 Bytes ist sie zu groß für eine Profildatei.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source> Records that read as profiles: %1. Records that do not: %2.</source>
        <translation> Als Profil lesbare Einträge: %1. Nicht lesbare: %2.</translation>
    </message>
    <message>
        <source>
Its last %1 bytes are not a whole profile (the file&apos;s tail is damaged).</source>
        <translation>
Ihre letzten %1 Bytes sind kein ganzes Profil (das Ende der Datei ist beschädigt).</translation>
    </message>
    <message>
        <source>
The file was left as it is: nothing is moved or written, and this session uses the default settings.</source>
        <translation>
Die Datei bleibt, wie sie ist: Nichts wird verschoben oder geschrieben, und diese Sitzung verwendet die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>
Nothing was saved.</source>
        <translation>
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 is damaged and %2: %3</source>
        <translation>%1 ist beschädigt, und %2: %3</translation>
    </message>
    <message>
        <source>
%1: %2.
The file was left as it is, and this session uses the default settings.</source>
        <translation>
%1: %2.
Die Datei bleibt, wie sie ist, und diese Sitzung verwendet die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>could not be kept aside</source>
        <translation>sie konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>die reparierte Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>
The damaged file is kept as %1.</source>
        <translation>
Die beschädigte Datei wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>
Profiles kept: %1. Profiles lost: %2.</source>
        <translation>
Erhaltene Profile: %1. Verlorene Profile: %2.</translation>
    </message>
    <message>
        <source>
A new file was started with the profile &quot;South&quot;.</source>
        <translation>
Eine neue Datei wurde mit dem Profil „South“ begonnen.</translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <source>Choose New Game (Ctrl+G) to begin</source>
        <translation>Neue Partie (Strg+G) wählen, um zu beginnen</translation>
    </message>
    <message>
        <source>Press Begin Bidding</source>
        <translation>„Reizen beginnen“ drücken</translation>
    </message>
    <message>
        <source>Your bid</source>
        <translation>Ihr Gebot</translation>
    </message>
    <message>
        <source>Choose trump</source>
        <translation>Trumpf wählen</translation>
    </message>
    <message>
        <source>Choose 4 cards to pass</source>
        <translation>4 Karten zum Abgeben wählen</translation>
    </message>
    <message>
        <source>Press Play</source>
        <translation>„Spielen“ drücken</translation>
    </message>
    <message>
        <source>Your turn: play a card</source>
        <translation>Sie sind dran: Karte spielen</translation>
    </message>
    <message>
        <source>Click for the next trick</source>
        <translation>Klicken für den nächsten Stich</translation>
    </message>
    <message>
        <source>Press Score</source>
        <translation>„Abrechnen“ drücken</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>You must beat %1: %2 will do</source>
        <translation>Sie müssen %1 schlagen: %2 geht</translation>
    </message>
    <message>
        <source>You must follow %1: %2 will do</source>
        <translation>Sie müssen %1 bedienen: %2 geht</translation>
    </message>
    <message>
        <source>You must trump: %1 will do</source>
        <translation>Sie müssen trumpfen: %1 geht</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>%1 lost the bid of %2 in the meld</source>
        <translation>%1 verloren das Gebot von %2 schon beim Melden</translation>
    </message>
    <message>
        <source>%1 took %2 counters, %3 needed: the meld of %4 does not count; set by %5</source>
        <translation>%1 machten %2 Zählpunkte, %3 nötig: Das Meld von %4 zählt nicht; um %5 gescheitert</translation>
    </message>
    <message>
        <source>%1: the meld of %2 is short of the minimum of %3; set by %4</source>
        <translation>%1: Das Meld von %2 liegt unter dem Minimum von %3; um %4 gescheitert</translation>
    </message>
    <message>
        <source>%1 set: meld %2 and %3 counters make %4, short of %5</source>
        <translation>%1 gescheitert: Meld %2 und %3 Zählpunkte ergeben %4, weniger als %5</translation>
    </message>
    <message>
        <source>%1 made %2: meld %3 and %4 counters make %5</source>
        <translation>%1 erfüllten %2: Meld %3 und %4 Zählpunkte ergeben %5</translation>
    </message>
    <message>
        <source>%1 took %2 counters: with the meld of %3 they score %4</source>
        <translation>%1 machten %2 Zählpunkte: Mit dem Meld von %3 schreiben sie %4</translation>
    </message>
    <message>
        <source>%1 took %2 counters; the meld of %3 is short of the minimum of %4</source>
        <translation>%1 machten %2 Zählpunkte; das Meld von %3 liegt unter dem Minimum von %4</translation>
    </message>
    <message>
        <source>%1 took %2 counters, %3 needed: the bid lost, they keep the meld of %4</source>
        <translation>%1 machten %2 Zählpunkte, %3 nötig: Da das Gebot verloren ist, behalten sie das Meld von %4</translation>
    </message>
    <message>
        <source>%1 took %2 counters, %3 needed: neither they nor the meld of %4 count</source>
        <translation>%1 machten %2 Zählpunkte, %3 nötig: Weder sie noch das Meld von %4 zählen</translation>
    </message>
    <message>
        <source>%1 took every counter: lifted to the winning score</source>
        <translation>%1 machten alle Zählpunkte: auf die Punkte zum Sieg angehoben</translation>
    </message>
    <message>
        <source>Last trick: %1 points to %2</source>
        <translation>Letzter Stich: %1 Punkte für %2</translation>
    </message>
    <message>
        <source>North - South won</source>
        <translation>Nord - Süd hat gewonnen</translation>
    </message>
    <message>
        <source>East - West won</source>
        <translation>Ost - West hat gewonnen</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Press OK for next hand</source>
        <translation>OK drücken für das nächste Spiel</translation>
    </message>
    <message>
        <source>Congratulatons!  You won!</source>
        <translation>Glückwunsch! Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>Sorry, East-West won.</source>
        <translation>Schade, Ost-West hat gewonnen.</translation>
    </message>
    <message>
        <source>Hmmm, you tied!</source>
        <translation>Hmm, unentschieden!</translation>
    </message>
    <message>
        <source>Bidder was set on this hand.</source>
        <translation>Der Bieter ist in diesem Spiel gescheitert.</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Velmoran cannot keep its profiles.</source>
        <translation>Velmoran kann seine Profile nicht speichern.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Velmoran</source>
        <translation>Über Velmoran</translation>
    </message>
    <message>
        <source>Velmoran</source>
        <translation>Velmoran</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;More Info</source>
        <translation>&amp;Mehr Infos</translation>
    </message>
</context>
<context>
    <name>TAboutMoreDlg</name>
    <message>
        <source>More about Velmoran</source>
        <translation>Mehr über Velmoran</translation>
    </message>
    <message>
        <source>Velmoran plays four-handed partnership pinochle with the double deck: eighty cards, four each of Ace, Ten, King, Queen and Jack in every suit, and no nines.

The rules follow the double-deck game as it is commonly played at home and in clubs: an auction for the right to name trump, an optional exchange of four cards with the partner, meld counted from a table of values, and twenty tricks in which Aces, Tens and Kings count. Most of the house rules are options.

For the complete rules see the help: Help, Contents.</source>
        <translation>Velmoran spielt Pinochle zu viert in zwei Parteien mit doppeltem Blatt: achtzig Karten, in jeder Farbe je vier Asse, Zehnen, Könige, Damen und Buben, keine Neunen.

Die Regeln folgen dem Spiel mit doppeltem Blatt, wie es zu Hause und in Vereinen üblich ist: Reizen um das Recht, Trumpf zu bestimmen, ein wahlweiser Tausch von vier Karten mit dem Partner, Meld nach einer Wertetabelle und zwanzig Stiche, in denen Asse, Zehnen und Könige zählen. Die meisten Hausregeln sind Optionen.

Die vollständigen Regeln stehen in der Hilfe: Hilfe, Inhalt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAuctionLogView</name>
    <message>
        <source>No calls yet</source>
        <translation>Noch keine Gebote</translation>
    </message>
</context>
<context>
    <name>TBidAdvisor</name>
    <message>
        <source>With %1 as trump, %2 is made in %3% of them.</source>
        <extracomment>%1 a suit, %2 a contract level, %3 a percentage of the deals played out.</extracomment>
        <translation>Mit %1 als Trumpf wird %2 in %3 % der Verteilungen erfüllt.</translation>
    </message>
    <message>
        <source>%1 of %2 deals</source>
        <extracomment>%1 deals played out so far, %2 the deals the advisor plays out in all.</extracomment>
        <translation>%1 von %2 Verteilungen</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 Verteilungen</translation>
    </message>
    <message>
        <source>The advisor prefers it: over %1 it is worth %2 points a hand to your side, %3 more than %4.</source>
        <extracomment>After the call the advisor prefers: %1 the deals played out (&quot;64 of 120 deals&quot;), %2 points a hand, %3 points more than the call %4.</extracomment>
        <translation>Der Berater zieht es vor: Über %1 bringt es Ihrer Partei im Schnitt %2 Punkte je Spiel, %3 mehr als %4.</translation>
    </message>
    <message>
        <source>It is your only call: over %1 it is worth %2 points a hand to your side.</source>
        <extracomment>After the only call there is: %1 the deals played out (&quot;120 deals&quot;), %2 points a hand.</extracomment>
        <translation>Sie haben keine andere Wahl: Über %1 bringt es Ihrer Partei im Schnitt %2 Punkte je Spiel.</translation>
    </message>
    <message>
        <source>%1 with %2 as trump is made in %3% of them.</source>
        <extracomment>%1 a call, %2 a suit, %3 a percentage of the deals played out.</extracomment>
        <translation>%1 mit %2 als Trumpf wird in %3 % der Verteilungen erfüllt.</translation>
    </message>
    <message>
        <source>Bid Advisor</source>
        <translation>Reizberater</translation>
    </message>
    <message>
        <source>Bid Advisor: %1</source>
        <extracomment>The chart&apos;s title: %1 how far the advisor has come (&quot;64 of 120 deals&quot;).</extracomment>
        <translation>Reizberater: %1</translation>
    </message>
    <message>
        <source>Made at (%):</source>
        <extracomment>Before the contract levels of the chart; the shares under them are percentages.</extracomment>
        <translation>Erfüllt (%):</translation>
    </message>
    <message>
        <source>No suit you may name as trump</source>
        <translation>Keine Farbe, die Sie als Trumpf wählen dürfen</translation>
    </message>
</context>
<context>
    <name>TBidLostDlg</name>
    <message>
        <source>Velmoran Message</source>
        <translation>Velmoran-Hinweis</translation>
    </message>
    <message>
        <source>Bid is Lost</source>
        <translation>Gebot verloren</translation>
    </message>
    <message>
        <source>This bid cannot be won.</source>
        <translation>Dieses Gebot ist nicht zu gewinnen.</translation>
    </message>
    <message>
        <source>Bidder:</source>
        <translation>Bieter:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Press OK to score this hand.</source>
        <translation>OK drücken, um dieses Spiel zu werten.</translation>
    </message>
</context>
<context>
    <name>TCardBackNames</name>
    <message>
        <source>red checks</source>
        <translation>rote Karos</translation>
    </message>
    <message>
        <source>blue checks</source>
        <translation>blaue Karos</translation>
    </message>
    <message>
        <source>red lattice</source>
        <translation>rotes Gitter</translation>
    </message>
    <message>
        <source>blue lattice</source>
        <translation>blaues Gitter</translation>
    </message>
    <message>
        <source>robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>red rose</source>
        <translation>rote Rose</translation>
    </message>
    <message>
        <source>holly on green</source>
        <translation>Stechpalme auf Grün</translation>
    </message>
    <message>
        <source>holly on blue</source>
        <translation>Stechpalme auf Blau</translation>
    </message>
    <message>
        <source>red fish</source>
        <translation>rote Fische</translation>
    </message>
    <message>
        <source>rainbow and shell</source>
        <translation>Regenbogen und Muschel</translation>
    </message>
    <message>
        <source>castle by moonlight</source>
        <translation>Burg im Mondschein</translation>
    </message>
    <message>
        <source>palm on the beach</source>
        <translation>Palme am Strand</translation>
    </message>
    <message>
        <source>a hand of cards</source>
        <translation>ein Blatt Karten</translation>
    </message>
</context>
<context>
    <name>TCardNames</name>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
</context>
<context>
    <name>TExchangeDlg</name>
    <message>
        <source>Exchange Cards</source>
        <translation>Karten tauschen</translation>
    </message>
    <message>
        <source>Select 4 Cards to Give to Partner</source>
        <translation>4 Karten für den Partner wählen</translation>
    </message>
    <message>
        <source>Trump Suit</source>
        <translation>Trumpffarbe</translation>
    </message>
    <message>
        <source>(if using the keyboard, &apos;/&apos; will clear all selected cards)</source>
        <translation>(mit der Tastatur hebt „/“ die Wahl aller Karten auf)</translation>
    </message>
    <message>
        <source>Framed: the cards your partner passed you</source>
        <translation>Eingerahmt: die Karten von Ihrem Partner</translation>
    </message>
    <message>
        <source>Card to pass %1: empty</source>
        <translation>Karte zum Abgeben %1: leer</translation>
    </message>
    <message>
        <source>Card to pass %1: %2</source>
        <translation>Karte zum Abgeben %1: %2</translation>
    </message>
</context>
<context>
    <name>TForfExitDlg</name>
    <message>
        <source>Save or Forfeit Game</source>
        <translation>Partie speichern oder aufgeben</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Your action will end the current game.</source>
        <translation>Damit endet die laufende Partie.</translation>
    </message>
    <message>
        <source>Do you wish to save this game or forfeit?</source>
        <translation>Wollen Sie die Partie speichern oder aufgeben?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Forfeit</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>TForfeitDlg</name>
    <message>
        <source>Cancel Current Game</source>
        <translation>Laufende Partie abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Your action will forfeit the current game.</source>
        <translation>Damit geben Sie die laufende Partie auf.</translation>
    </message>
    <message>
        <source>Do you wish to forfeit?</source>
        <translation>Wollen Sie aufgeben?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Game Server Status</source>
        <translation>Status des Spielservers</translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation>IP-Adresse des Servers:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Execute Command List</source>
        <translation>Befehlsliste ausführen</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Velmoran Help</source>
        <translation>Velmoran-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Meld Table</source>
        <translation>Meldtabelle</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>What&apos;s New in 4.0</source>
        <translation>Neu in 4.0</translation>
    </message>
    <message>
        <source>Options: General</source>
        <translation>Optionen: Allgemein</translation>
    </message>
    <message>
        <source>Options: Dealing</source>
        <translation>Optionen: Geben</translation>
    </message>
    <message>
        <source>Options: Bidding</source>
        <translation>Optionen: Reizen</translation>
    </message>
    <message>
        <source>Options: Playing</source>
        <translation>Optionen: Spielen</translation>
    </message>
    <message>
        <source>Options: Scoring</source>
        <translation>Optionen: Wertung</translation>
    </message>
    <message>
        <source>Options: Card Backs</source>
        <translation>Optionen: Kartenrücken</translation>
    </message>
    <message>
        <source>Options: Colors</source>
        <translation>Optionen: Farben</translation>
    </message>
    <message>
        <source>Meld Values: Arounds</source>
        <translation>Meldwerte: Rundum</translation>
    </message>
    <message>
        <source>Meld Values: Runs and Marriages</source>
        <translation>Meldwerte: Familien und Paare</translation>
    </message>
    <message>
        <source>Meld Values: Miscellaneous</source>
        <translation>Meldwerte: Sonstiges</translation>
    </message>
    <message>
        <source>Computer Personalities</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Topic %1</source>
        <translation>Thema %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;No help text is installed yet.&lt;/p&gt;&lt;p&gt;The help document (%2) was not found beside the program.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Es ist noch kein Hilfetext installiert.&lt;/p&gt;&lt;p&gt;Das Hilfedokument (%2) wurde neben dem Programm nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLastTrckDlg</name>
    <message>
        <source>Last Trick</source>
        <translation>Letzter Stich</translation>
    </message>
    <message>
        <source>Cards Played in Last Trick</source>
        <translation>Karten im letzten Stich</translation>
    </message>
    <message>
        <source>Cannot show last trick after Undo or at first trick</source>
        <translation>Nach Rückgängig oder im ersten Stich gibt es keinen letzten Stich</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
</context>
<context>
    <name>TLoadGameDlg</name>
    <message>
        <source>Velmoran Game Saved</source>
        <translation>Velmoran-Partie gespeichert</translation>
    </message>
    <message>
        <source>Game Saved in Previous Session</source>
        <translation>Partie aus der letzten Sitzung gespeichert</translation>
    </message>
    <message>
        <source>Your previous game was saved to disk</source>
        <translation>Ihre letzte Partie wurde gespeichert,</translation>
    </message>
    <message>
        <source>while in progress.</source>
        <translation>während sie lief.</translation>
    </message>
    <message>
        <source>Do you wish to load and restart that game, or</source>
        <translation>Wollen Sie diese Partie laden und fortsetzen oder</translation>
    </message>
    <message>
        <source>forfeit it to begin a new game?</source>
        <translation>sie aufgeben und eine neue beginnen?</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Partie laden</translation>
    </message>
    <message>
        <source>Forfeit Game</source>
        <translation>Partie aufgeben</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Velmoran 4.0</source>
        <translation>Velmoran 4.0</translation>
    </message>
    <message>
        <source>Undone: %1 cards taken back; trick %2 is played again</source>
        <translation>Zurückgenommen: %1 Karten; Stich %2 wird neu gespielt</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <translation>Geber: </translation>
    </message>
    <message>
        <source>Yours:</source>
        <translation>Ihre:</translation>
    </message>
    <message>
        <source>Meld for South:</source>
        <translation>Meld für Süd:</translation>
    </message>
    <message>
        <source>Begin Bidding ...</source>
        <translation>Reizen beginnen ...</translation>
    </message>
    <message>
        <source>Your Bid</source>
        <translation>Ihr Gebot</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue ...</source>
        <translation>Weiter ...</translation>
    </message>
    <message>
        <source>&amp;Play ...</source>
        <translation>S&amp;pielen ...</translation>
    </message>
    <message>
        <source>Click anywhere for next trick</source>
        <translation>Klicken für den nächsten Stich</translation>
    </message>
    <message>
        <source>Score ...</source>
        <translation>Abrechnen ...</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Bid Information</source>
        <translation>Spielinfo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Meld Summary</source>
        <translation>Meldübersicht</translation>
    </message>
    <message>
        <source>Single-User Mode</source>
        <translation>Einzelspieler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neue Partie</translation>
    </message>
    <message>
        <source>&amp;Select Game ...</source>
        <translation>Partie &amp;wählen ...</translation>
    </message>
    <message>
        <source>&amp;Change Player ...</source>
        <translation>Spieler wechs&amp;eln ...</translation>
    </message>
    <message>
        <source>640 x 480 Taskbar &amp;Mode</source>
        <translation>640 x 480 Taskleisten-&amp;Modus</translation>
    </message>
    <message>
        <source>Reset Main &amp;Window</source>
        <translation>&amp;Hauptfenster zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Play &amp;Next</source>
        <translation>&amp;Karte spielen lassen</translation>
    </message>
    <message>
        <source>&amp;Finish All</source>
        <translation>&amp;Zu Ende spielen</translation>
    </message>
    <message>
        <source>Show &amp;Last Trick ...</source>
        <translation>&amp;Letzten Stich zeigen ...</translation>
    </message>
    <message>
        <source>Show &amp;Record ...</source>
        <translation>&amp;Bilanz zeigen ...</translation>
    </message>
    <message>
        <source>Show &amp;Score Box ...</source>
        <translation>&amp;Abrechnung zeigen ...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;General Setup ...</source>
        <translation>&amp;Allgemeine Einstellungen ...</translation>
    </message>
    <message>
        <source>&amp;Personalities ...</source>
        <translation>&amp;Persönlichkeiten ...</translation>
    </message>
    <message>
        <source>Setup &amp;Meld Table ...</source>
        <translation>&amp;Meldtabelle einrichten ...</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Join a Game Server ...</source>
        <translation>An Spielserver &amp;anmelden ...</translation>
    </message>
    <message>
        <source>&amp;Disconnect from Server</source>
        <translation>Vom Server &amp;trennen</translation>
    </message>
    <message>
        <source>Be a Game &amp;Server ...</source>
        <translation>&amp;Spielserver sein ...</translation>
    </message>
    <message>
        <source>Show Server &amp;Window</source>
        <translation>Server&amp;fenster zeigen</translation>
    </message>
    <message>
        <source>&amp;End Game Server ...</source>
        <translation>Spielserver &amp;beenden ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Show &amp;Meld Table</source>
        <translation>&amp;Meldtabelle zeigen</translation>
    </message>
    <message>
        <source>What&apos;s &amp;New in 4.0</source>
        <translation>&amp;Neu in 4.0</translation>
    </message>
    <message>
        <source>&amp;Show Tips ...</source>
        <translation>&amp;Tipps zeigen ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Velmoran ...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Show Last Trick</source>
        <translation>Letzten Stich zeigen</translation>
    </message>
    <message>
        <source>Play Next</source>
        <translation>Karte spielen lassen</translation>
    </message>
    <message>
        <source>Finish All</source>
        <translation>Zu Ende spielen</translation>
    </message>
    <message>
        <source>Show Meld Table</source>
        <translation>Meldtabelle zeigen</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe: Inhalt</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>&amp;Review Last Hand ...</source>
        <translation>Letztes Spiel &amp;ansehen ...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Hint: %1. %2</source>
        <translation>Hinweis: %1. %2</translation>
    </message>
    <message>
        <source>Server Mode</source>
        <translation>Servermodus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Classic Table</source>
        <translation>&amp;Klassischer Tisch</translation>
    </message>
    <message>
        <source>&amp;Whose Turn and What Next</source>
        <translation>&amp;Wer ist dran und was kommt</translation>
    </message>
    <message>
        <source>&amp;Auction Log</source>
        <translation>&amp;Reizprotokoll</translation>
    </message>
    <message>
        <source>Live Table &amp;Facts</source>
        <translation>&amp;Live-Infos am Tisch</translation>
    </message>
    <message>
        <source>&amp;Playable Cards</source>
        <translation>S&amp;pielbare Karten</translation>
    </message>
    <message>
        <source>Close &amp;Up the Hand</source>
        <translation>&amp;Hand zusammenschieben</translation>
    </message>
    <message>
        <source>Say &amp;Why a Card Is Refused</source>
        <translation>Sagen, warum eine Karte &amp;nicht geht</translation>
    </message>
    <message>
        <source>Undo with Ctrl+&amp;Z</source>
        <translation>Rückgängig mit Strg+&amp;Z</translation>
    </message>
    <message>
        <source>A &amp;Pass Stands for the Auction</source>
        <translation>Pa&amp;sse gilt fürs ganze Reizen</translation>
    </message>
    <message>
        <source>Tricks &amp;Gather Themselves</source>
        <translation>Stiche selbst einsa&amp;mmeln</translation>
    </message>
    <message>
        <source>&amp;Explain the Score</source>
        <translation>Wertung &amp;erklären</translation>
    </message>
    <message>
        <source>&amp;Desktop Keys (F1, Ctrl+Q)</source>
        <translation>&amp;Desktop-Tasten (F1, Strg+Q)</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>Expert Par&amp;tner</source>
        <translation>E&amp;xperte als Partner</translation>
    </message>
    <message>
        <source>Expert &amp;Opponents</source>
        <translation>Experten als &amp;Gegner</translation>
    </message>
    <message>
        <source>Experts &amp;In Every Decision</source>
        <translation>Experten be&amp;i jeder Entscheidung</translation>
    </message>
    <message>
        <source>Score S&amp;heet ...</source>
        <translation>P&amp;unkteliste ...</translation>
    </message>
    <message>
        <source>Auction</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>*Leads*</source>
        <translation>*Spielt aus*</translation>
    </message>
    <message>
        <source>*Wins*</source>
        <translation>*Sticht*</translation>
    </message>
    <message>
        <source>Meld &amp;South</source>
        <translation>Meld &amp;Süd</translation>
    </message>
    <message>
        <source>Meld &amp;North</source>
        <translation>Meld &amp;Nord</translation>
    </message>
    <message>
        <source>Meld &amp;West</source>
        <translation>Meld &amp;West</translation>
    </message>
    <message>
        <source>Meld &amp;East</source>
        <translation>M&amp;eld Ost</translation>
    </message>
    <message>
        <source>Bidder: </source>
        <translation>Bieter: </translation>
    </message>
    <message>
        <source>Trump suit:</source>
        <translation>Trumpf:</translation>
    </message>
    <message>
        <source>Bid Amount:</source>
        <translation>Gebot:</translation>
    </message>
    <message>
        <source>Counters to go:</source>
        <translation>Noch nötig:</translation>
    </message>
    <message>
        <source>Score N-S:</source>
        <translation>Stand N-S:</translation>
    </message>
    <message>
        <source>Score E-W:</source>
        <translation>Stand O-W:</translation>
    </message>
    <message>
        <source>Counters N-S:</source>
        <translation>Zählpunkte N-S:</translation>
    </message>
    <message>
        <source>Counters E-W:</source>
        <translation>Zählpunkte O-W:</translation>
    </message>
    <message>
        <source>North - South:</source>
        <translation>Nord - Süd:</translation>
    </message>
    <message>
        <source>East - West:</source>
        <translation>Ost - West:</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <translation>S&amp;ofort</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>Velmoran could not finish what it was doing: %1.</source>
        <translation>Velmoran konnte nicht beenden, was es gerade tat: %1.</translation>
    </message>
    <message>
        <source>No hand has been finished yet.</source>
        <translation>Es ist noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>&amp;Bid Advisor</source>
        <translation>Reiz&amp;berater</translation>
    </message>
</context>
<context>
    <name>TNotLegalDlg</name>
    <message>
        <source>Velmoran Error</source>
        <translation>Velmoran-Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The card you selected was not a valid play.</source>
        <translation>Die gewählte Karte darf nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Do not repeat this message</source>
        <translation>Diesen Hinweis nicht wiederholen</translation>
    </message>
    <message>
        <source>Rules reminder (for default rules):</source>
        <translation>Zur Erinnerung (Standardregeln):</translation>
    </message>
    <message>
        <source>1. You must always play to beat the previous cards played.</source>
        <translation>1. Sie müssen immer die zuvor gespielten Karten schlagen.</translation>
    </message>
    <message>
        <source>2. You must follow the suit that was led, if possible.</source>
        <translation>2. Sie müssen die ausgespielte Farbe bedienen, wenn möglich.</translation>
    </message>
    <message>
        <source>3. If you cannot follow suit, you must play a trump, if possible.</source>
        <translation>3. Können Sie nicht bedienen, müssen Sie Trumpf spielen, wenn möglich.</translation>
    </message>
    <message>
        <source>4. If you cannot follow rule 3, you may play any card.</source>
        <translation>4. Geht auch Regel 3 nicht, dürfen Sie jede Karte spielen.</translation>
    </message>
</context>
<context>
    <name>TPersonalityDlg</name>
    <message>
        <source>Setup Personalities</source>
        <translation>Computerspieler einrichten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>North-South</source>
        <translation>Nord-Süd</translation>
    </message>
    <message>
        <source>North Computer Player</source>
        <translation>Computerspieler Nord</translation>
    </message>
    <message>
        <source>South (in automatic play)</source>
        <translation>Süd (automatisches Spiel)</translation>
    </message>
    <message>
        <source>East-West</source>
        <translation>Ost-West</translation>
    </message>
    <message>
        <source>West Computer Player</source>
        <translation>Computerspieler West</translation>
    </message>
    <message>
        <source>East Computer Player</source>
        <translation>Computerspieler Ost</translation>
    </message>
    <message>
        <source>Level of Play</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Skill Level for Computer Players in Bidding</source>
        <translation>Spielstärke der Computer beim Reizen</translation>
    </message>
    <message>
        <source>Skill Level for Computer in Playing the Hand</source>
        <translation>Spielstärke der Computer beim Spielen</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Aggressiveness</source>
        <translation>Angriffslust</translation>
    </message>
    <message>
        <source>(more)</source>
        <translation>(mehr)</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Sandbag Aces</source>
        <translation>Asse zurückhalten</translation>
    </message>
    <message>
        <source>(most likely)</source>
        <translation>(am ehesten)</translation>
    </message>
</context>
<context>
    <name>TPickTrumpDlg</name>
    <message>
        <source>Pick Trump Suit</source>
        <translation>Trumpf wählen</translation>
    </message>
    <message>
        <source>Select a card to set your trump suit</source>
        <translation>Wählen Sie eine Karte für Ihre Trumpffarbe</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Selected: none</source>
        <translation>Gewählt: keine</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
</context>
<context>
    <name>TProfileDDlg</name>
    <message>
        <source>Delete Player</source>
        <translation>Spieler löschen</translation>
    </message>
    <message>
        <source>Delete a Player from Database</source>
        <translation>Einen Spieler aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Click OK to delete this player, or Cancel to</source>
        <translation>Klicken Sie OK, um diesen Spieler zu löschen, oder</translation>
    </message>
    <message>
        <source>keep this player in the database.</source>
        <translation>Abbrechen, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TProfileDlg</name>
    <message>
        <source>Velmoran Users</source>
        <translation>Velmoran-Spieler</translation>
    </message>
    <message>
        <source>Select a Player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>New ...</source>
        <translation>Neu ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy ...</source>
        <translation>Kopieren ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chosen player</source>
        <translation>Gewählter Spieler</translation>
    </message>
</context>
<context>
    <name>TProfileNDlg</name>
    <message>
        <source>New User</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TReceiveDlg</name>
    <message>
        <source>Receive Cards</source>
        <translation>Karten erhalten</translation>
    </message>
    <message>
        <source>Receive Cards from Partner</source>
        <translation>Karten vom Partner</translation>
    </message>
    <message>
        <source>These cards were passed to you by your partner.</source>
        <translation>Diese Karten hat Ihnen Ihr Partner gegeben.</translation>
    </message>
    <message>
        <source>They will appear in your hand.</source>
        <translation>Sie kommen in Ihre Hand.</translation>
    </message>
</context>
<context>
    <name>TRecordDlg</name>
    <message>
        <source>Velmoran Record</source>
        <translation>Velmoran-Bilanz</translation>
    </message>
    <message>
        <source>Velmoran Record:</source>
        <translation>Velmoran-Bilanz:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Number of Games Won:</source>
        <translation>Gewonnene Partien:</translation>
    </message>
    <message>
        <source>Number of Losses:</source>
        <translation>Verlorene Partien:</translation>
    </message>
    <message>
        <source>Number of Tied Games:</source>
        <translation>Unentschiedene Partien:</translation>
    </message>
    <message>
        <source>Total Number of Games:</source>
        <translation>Partien insgesamt:</translation>
    </message>
    <message>
        <source>Wins in Current Session:</source>
        <translation>Siege in dieser Sitzung:</translation>
    </message>
    <message>
        <source>Losses in Current Session:</source>
        <translation>Niederlagen in dieser Sitzung:</translation>
    </message>
    <message>
        <source>Cumulative N-S points:</source>
        <translation>Punkte N-S insgesamt:</translation>
    </message>
    <message>
        <source>Cumulative E-W points:</source>
        <translation>Punkte O-W insgesamt:</translation>
    </message>
    <message>
        <source>Win Percentage:</source>
        <translation>Siegquote:</translation>
    </message>
    <message>
        <source>Points Margin per Game:</source>
        <translation>Punktvorsprung je Partie:</translation>
    </message>
</context>
<context>
    <name>TReviewDlg</name>
    <message>
        <source>Review of the Hand</source>
        <translation>Das Spiel im Rückblick</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>|&lt; &amp;First</source>
        <translation>|&lt; &amp;Anfang</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vor &gt;</translation>
    </message>
    <message>
        <source>&amp;Last &gt;|</source>
        <translation>&amp;Ende &gt;|</translation>
    </message>
    <message>
        <source>Auction</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Tausch</translation>
    </message>
    <message>
        <source>Meld</source>
        <translation>Meld</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Abrechnung</translation>
    </message>
    <message>
        <source>Could We Have Made It?</source>
        <translation>Hätten wir es schaffen können?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> trump</source>
        <translation> als Trumpf</translation>
    </message>
    <message>
        <source>no trump named</source>
        <translation>kein Trumpf gewählt</translation>
    </message>
    <message>
        <source>Game %1, hand %2: %3 dealt; %4 took the bid at %5, %6</source>
        <translation>Partie %1, Spiel %2: %3 gab; %4 bekam das Spiel mit %5, %6</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>&lt;td colspan=&quot;4&quot;&gt;No calls: the bid went to the dealer.&lt;/td&gt;</source>
        <translation>&lt;td colspan=&quot;4&quot;&gt;Keine Gebote: Das Spiel ging an den Geber.&lt;/td&gt;</translation>
    </message>
    <message>
        <source>No cards passed.</source>
        <translation>Keine Karten getauscht.</translation>
    </message>
    <message>
        <source>%1 to %2:&lt;br&gt;%3&lt;br&gt;&lt;br&gt;%2 to %1:&lt;br&gt;%4</source>
        <translation>%1 an %2:&lt;br&gt;%3&lt;br&gt;&lt;br&gt;%2 an %1:&lt;br&gt;%4</translation>
    </message>
    <message>
        <source>, not counted</source>
        <translation>, zählt nicht</translation>
    </message>
    <message>
        <source>Sides: North - South %1, East - West %2</source>
        <translation>Parteien: Nord - Süd %1, Ost - West %2</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;The bid was lost before play.&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;Das Gebot war vor dem Stichspiel verloren.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;1&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;th align=&quot;right&quot;&gt;Your Team&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;&amp;nbsp;Opponents&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Previous Score&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Meld in Hand&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Counters Pulled&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%5&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;New Totals&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%8&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;1&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;th align=&quot;right&quot;&gt;Ihre Partei&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;&amp;nbsp;Gegner&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Bisheriger Stand&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%1&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Meld&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%3&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Zählpunkte&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%5&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%6&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Neuer Stand&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%7&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%8&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>As dealt.</source>
        <translation>Wie gegeben.</translation>
    </message>
    <message>
        <source>As play began: cards of earlier tricks greyed, this trick&apos;s marked.</source>
        <translation>Zu Beginn des Stichspiels: Karten früherer Stiche grau, die dieses Stichs markiert.</translation>
    </message>
    <message>
        <source>No tricks were played.</source>
        <translation>Es wurden keine Stiche gespielt.</translation>
    </message>
    <message>
        <source>%1 tricks; %2 leads the first.</source>
        <translation>%1 Stiche; %2 spielt zum ersten aus.</translation>
    </message>
    <message>
        <source>Counters so far: North - South %1, East - West %2</source>
        <translation>Zählpunkte bisher: Nord - Süd %1, Ost - West %2</translation>
    </message>
    <message>
        <source>Could They Have Made It?</source>
        <translation>Hätten sie es schaffen können?</translation>
    </message>
    <message>
        <source>The bid was lost before play: there is no play to look at.</source>
        <translation>Das Gebot war vor dem Stichspiel verloren: Es gibt kein Spiel anzusehen.</translation>
    </message>
    <message>
        <source>The computer played South&apos;s cards: the hand is not looked at.</source>
        <translation>Der Computer hat die Karten von Süd gespielt: Das Spiel wird nicht untersucht.</translation>
    </message>
    <message>
        <source>The hand was not played to the end: it is not looked at.</source>
        <translation>Das Spiel wurde nicht zu Ende gespielt: Es wird nicht untersucht.</translation>
    </message>
    <message>
        <source>The record of the play does not fit the hands: it is not looked at.</source>
        <translation>Der Spielverlauf passt nicht zu den Händen: Das Spiel wird nicht untersucht.</translation>
    </message>
    <message>
        <source>Perfect play, trick %1: %v of %m positions (each given up after 10 s or so)</source>
        <translation>Fehlerfreies Spiel, Stich %1: %v von %m Stellungen (jede nach etwa 10 s aufgegeben)</translation>
    </message>
    <message>
        <source>Perfect play: %v of %m positions (each given up after 10 s or so)</source>
        <translation>Fehlerfreies Spiel: %v von %m Stellungen (jede nach etwa 10 s aufgegeben)</translation>
    </message>
    <message>
        <source>North - South</source>
        <translation>Nord - Süd</translation>
    </message>
    <message>
        <source>East - West</source>
        <translation>Ost - West</translation>
    </message>
    <message>
        <source> (the bidders need %1 counters)</source>
        <translation> (die Bieter brauchen %1 Zählpunkte)</translation>
    </message>
    <message>
        <source> (their meld is below the minimum of %1)</source>
        <translation> (ihr Meld liegt unter dem Minimum von %1)</translation>
    </message>
    <message>
        <source> Earlier tricks are still being worked out.</source>
        <translation> Frühere Stiche werden noch berechnet.</translation>
    </message>
    <message>
        <source> Earlier tricks are too long to work out.</source>
        <translation> Frühere Stiche sind zu lang zum Berechnen.</translation>
    </message>
    <message>
        <source>%1 could not have made the bid with any play: no number of counters makes it%2.</source>
        <translation>%1 hätten das Gebot mit keinem Spiel erfüllen können: Keine Zahl von Zählpunkten reicht%2.</translation>
    </message>
    <message>
        <source>Every seat playing perfectly %1, %2 %3 the bid: they take %4 the %5 counters it needs (they took %6).</source>
        <translation>Spielt jeder Platz fehlerfrei %1, hätten %2 das Gebot %3: Sie machen %4 die %5 Zählpunkte, die es braucht (gemacht: %6).</translation>
    </message>
    <message>
        <source>could have made</source>
        <translation>erfüllen können</translation>
    </message>
    <message>
        <source>could not have made</source>
        <translation>nicht erfüllen können</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>mindestens</translation>
    </message>
    <message>
        <source>fewer than</source>
        <translation>weniger als</translation>
    </message>
    <message>
        <source>Working out perfect play, from the last trick back ...</source>
        <translation>Fehlerfreies Spiel wird berechnet, vom letzten Stich an rückwärts ...</translation>
    </message>
    <message>
        <source>Perfect play could not be worked out for any trick.</source>
        <translation>Für keinen Stich ließ sich das fehlerfreie Spiel berechnen.</translation>
    </message>
    <message>
        <source>made</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>set</source>
        <translation>gescheitert</translation>
    </message>
    <message>
        <source>Every seat playing perfectly %1: %2 take %3 counters (they took %4). With meld %5 that is %6 against the bid of %7: %8.</source>
        <translation>Spielt jeder Platz fehlerfrei %1: %2 machen %3 Zählpunkte (gemacht: %4). Mit Meld %5 sind das %6 gegen das Gebot von %7: %8.</translation>
    </message>
    <message>
        <source>trick %1 %2 cost %3</source>
        <translation>Stich %1 %2 kostete %3</translation>
    </message>
    <message>
        <source>Your costly cards: </source>
        <translation>Ihre teuren Karten: </translation>
    </message>
    <message>
        <source>Every card you played was a best card.</source>
        <translation>Jede Ihrer Karten war eine beste Karte.</translation>
    </message>
    <message>
        <source>None of your cards rated so far cost a counter.</source>
        <translation>Keine Ihrer bisher bewerteten Karten hat einen Zählpunkt gekostet.</translation>
    </message>
    <message>
        <source>None of your rated cards cost a counter.</source>
        <translation>Keine Ihrer bewerteten Karten hat einen Zählpunkt gekostet.</translation>
    </message>
    <message>
        <source>%1 of your %2 cards %3.</source>
        <translation>%1 Ihrer %2 Karten: %3.</translation>
    </message>
    <message>
        <source>not rated yet</source>
        <translation>noch nicht bewertet</translation>
    </message>
    <message>
        <source>too long to rate</source>
        <translation>zu lang zum Bewerten</translation>
    </message>
    <message>
        <source>Your %1: not rated yet.</source>
        <translation>Ihre Karte %1: noch nicht bewertet.</translation>
    </message>
    <message>
        <source>Your %1: too long to rate.</source>
        <translation>Ihre Karte %1: zu lang zum Bewerten.</translation>
    </message>
    <message>
        <source>Your %1 was a best card.</source>
        <translation>Ihre Karte %1 war eine beste Karte.</translation>
    </message>
    <message>
        <source>from the first lead</source>
        <translation>ab dem ersten Ausspielen</translation>
    </message>
    <message>
        <source>from trick 2 on, trick 1 as played</source>
        <translation>ab Stich 2, Stich 1 wie gespielt</translation>
    </message>
    <message>
        <source>from trick %1 on, tricks 1 to %2 as played</source>
        <translation>ab Stich %1, Stiche 1 bis %2 wie gespielt</translation>
    </message>
    <message>
        <source>Trick %1 of %2: %3 leads, %4 wins %5 counter.</source>
        <translation>Stich %1 von %2: %3 spielt aus, %4 sticht, %5 Zählpunkt.</translation>
    </message>
    <message>
        <source>Trick %1 of %2: %3 leads, %4 wins %5 counters.</source>
        <translation>Stich %1 von %2: %3 spielt aus, %4 sticht, %5 Zählpunkte.</translation>
    </message>
    <message>
        <source>Your %1 cost %2 counter against your best card.</source>
        <translation>Ihre Karte %1 kostete %2 Zählpunkt gegenüber Ihrer besten Karte.</translation>
    </message>
    <message>
        <source>Your %1 cost %2 counters against your best card.</source>
        <translation>Ihre Karte %1 kostete %2 Zählpunkte gegenüber Ihrer besten Karte.</translation>
    </message>
</context>
<context>
    <name>TScoreGraph</name>
    <message>
        <source>No game yet.</source>
        <translation>Noch keine Partie.</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>To win: %1</source>
        <translation>Zum Sieg: %1</translation>
    </message>
    <message>
        <source>North - South %1</source>
        <translation>Nord - Süd %1</translation>
    </message>
    <message>
        <source>East - West %1</source>
        <translation>Ost - West %1</translation>
    </message>
</context>
<context>
    <name>TScoreSheetDlg</name>
    <message>
        <source>Score Sheet</source>
        <translation>Punkteliste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation>Noch keine Partie</translation>
    </message>
    <message>
        <source>Saved game</source>
        <translation>Gespeicherte Partie</translation>
    </message>
    <message>
        <source> set</source>
        <translation> gescheitert</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Geber</translation>
    </message>
    <message>
        <source>Bidder</source>
        <translation>Bieter</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>Trump</source>
        <translation>Trumpf</translation>
    </message>
    <message>
        <source>Meld
N-S</source>
        <translation>Meld
N-S</translation>
    </message>
    <message>
        <source>Meld
E-W</source>
        <translation>Meld
O-W</translation>
    </message>
    <message>
        <source>Counters
N-S</source>
        <translation>Zählp.
N-S</translation>
    </message>
    <message>
        <source>Counters
E-W</source>
        <translation>Zählp.
O-W</translation>
    </message>
    <message>
        <source>Score
N-S</source>
        <translation>Stand
N-S</translation>
    </message>
    <message>
        <source>Score
E-W</source>
        <translation>Stand
O-W</translation>
    </message>
    <message>
        <source>Bid
went</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>made</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>set</source>
        <translation>gescheitert</translation>
    </message>
    <message>
        <source>short</source>
        <translation>zu knapp</translation>
    </message>
</context>
<context>
    <name>TSelectGameDlg</name>
    <message>
        <source>Select Game Number</source>
        <translation>Partienummer wählen</translation>
    </message>
    <message>
        <source>Select a Game Number to Play</source>
        <translation>Wählen Sie die Nummer der Partie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Valid game numbers are 1 - 99,999,999.</source>
        <translation>Gültige Partienummern: 1 - 99.999.999.</translation>
    </message>
    <message>
        <source>When playing, game number appears in title bar.</source>
        <translation>Die Partienummer steht beim Spielen in der Titelleiste.</translation>
    </message>
    <message>
        <source>The game number you choose will be started when you select the OK button.</source>
        <translation>Die gewählte Partie beginnt, wenn Sie OK drücken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSetupExtDlg</name>
    <message>
        <source>Velmoran Options</source>
        <translation>Velmoran-Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Player Names</source>
        <translation>Spielernamen</translation>
    </message>
    <message>
        <source>Begin new game at start-up (if none is stored)</source>
        <translation>Beim Start neue Partie beginnen (wenn keine gespeichert ist)</translation>
    </message>
    <message>
        <source>Score Needed to Win</source>
        <translation>Punkte zum Sieg</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Dealing Method</source>
        <translation>Gebeverfahren</translation>
    </message>
    <message>
        <source>Rotate Deal</source>
        <translation>Geber drehen</translation>
    </message>
    <message>
        <source>Deal Game Numbers Sequentially</source>
        <translation>Partienummern der Reihe nach</translation>
    </message>
    <message>
        <source>Current Game</source>
        <translation>Aktuelle Partie</translation>
    </message>
    <message>
        <source>Limit Game Numbers to 999,999</source>
        <translation>Partienummern bis 999.999</translation>
    </message>
    <message>
        <source>Swap Best Hand to South</source>
        <translation>Bestes Blatt an Süd</translation>
    </message>
    <message>
        <source>Show &quot;Begin Bid&quot; Button Before Bidding</source>
        <translation>Schaltfläche „Reizen beginnen“ vor dem Reizen zeigen</translation>
    </message>
    <message>
        <source>Display Cards from Right to Left (reverse order)</source>
        <translation>Karten von rechts nach links zeigen (umgekehrt)</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Bid Style</source>
        <translation>Reizschritte</translation>
    </message>
    <message>
        <source>Start Bid</source>
        <translation>Eröffnung</translation>
    </message>
    <message>
        <source>Minimum Opening Bid</source>
        <translation>Mindestgebot</translation>
    </message>
    <message>
        <source>Marriages</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Require a marriage to take the bid and choose trumps</source>
        <translation>Paar nötig, um das Spiel zu übernehmen und Trumpf zu wählen</translation>
    </message>
    <message>
        <source>Require a marriage to make any bid</source>
        <translation>Paar nötig, um überhaupt zu reizen</translation>
    </message>
    <message>
        <source>Bid Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Confirm first &quot;pass&quot; when bidding</source>
        <translation>Erstes „Passe“ beim Reizen bestätigen</translation>
    </message>
    <message>
        <source>Bid more aggressively if behind; less if ahead</source>
        <translation>Bei Rückstand mutiger reizen, bei Vorsprung vorsichtiger</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Bidders Pass 4 Cards Before Meld</source>
        <translation>Bieter tauschen vor dem Melden 4 Karten</translation>
    </message>
    <message>
        <source>Card Selection</source>
        <translation>Kartenwahl</translation>
    </message>
    <message>
        <source>Trump Play</source>
        <translation>Trumpfspiel</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Points and Saving</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Allow a click anywhere to advance to scoring screen</source>
        <translation>Klick auf den Tisch öffnet die Abrechnung</translation>
    </message>
    <message>
        <source>Requirement to Win</source>
        <translation>Siegbedingung</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Click a card to choose the back of the cards.</source>
        <translation>Klicken Sie auf eine Karte, um den Kartenrücken zu wählen.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Table Top Color</source>
        <translation>Tischfarbe</translation>
    </message>
    <message>
        <source>Other ...</source>
        <translation>Andere ...</translation>
    </message>
    <message>
        <source>Font Colors</source>
        <translation>Schriftfarben</translation>
    </message>
    <message>
        <source>Screen Sample</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Bidder:</source>
        <translation>Bieter:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Counters:</source>
        <translation>Zählpunkte:</translation>
    </message>
    <message>
        <source>*Leads*</source>
        <translation>*Spielt aus*</translation>
    </message>
    <message>
        <source>%1 on the table: %2:1, drawn %3</source>
        <translation>%1 auf dem Tisch: %2:1, %3 gezeichnet</translation>
    </message>
    <message>
        <source>lighter</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>darker</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>Hard to read (below 4.5:1):
</source>
        <translation>Schwer lesbar (unter 4,5:1):
</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>&amp;South:</source>
        <translation>&amp;Süd:</translation>
    </message>
    <message>
        <source>&amp;North:</source>
        <translation>&amp;Nord:</translation>
    </message>
    <message>
        <source>&amp;East:</source>
        <translation>&amp;Ost:</translation>
    </message>
    <message>
        <source>&amp;West:</source>
        <translation>&amp;West:</translation>
    </message>
    <message>
        <source>Use Ver 4.0 Dealing Method</source>
        <translation>Gebeverfahren von Version 4.0</translation>
    </message>
    <message>
        <source>Use Ver 2.1 Dealing Method</source>
        <translation>Gebeverfahren von Version 2.1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nicht</translation>
    </message>
    <message>
        <source>90 degrees</source>
        <translation>90 Grad</translation>
    </message>
    <message>
        <source>180 degrees</source>
        <translation>180 Grad</translation>
    </message>
    <message>
        <source>270 degrees</source>
        <translation>270 Grad</translation>
    </message>
    <message>
        <source>Bid by 1&apos;s</source>
        <translation>In Einern reizen</translation>
    </message>
    <message>
        <source>Bid by 10&apos;s</source>
        <translation>In Zehnern reizen</translation>
    </message>
    <message>
        <source>Single Click to Play Cards</source>
        <translation>Karten mit einem Klick spielen</translation>
    </message>
    <message>
        <source>Double Click to Play Cards</source>
        <translation>Karten mit Doppelklick spielen</translation>
    </message>
    <message>
        <source>Must Always Follow Trumps</source>
        <translation>Immer Trumpf spielen</translation>
    </message>
    <message>
        <source>Allow Ruff Against Higher Trump</source>
        <translation>Abwerfen gegen höheren Trumpf erlaubt</translation>
    </message>
    <message>
        <source>Counters Required for Bidders</source>
        <translation>Zählpunkte für die Bieter</translation>
    </message>
    <message>
        <source>Counters for Non-Bidders</source>
        <translation>Zählpunkte für die Gegner</translation>
    </message>
    <message>
        <source>Points for Last Trick</source>
        <translation>Punkte für den letzten Stich</translation>
    </message>
    <message>
        <source>Points added if Bidder Saves</source>
        <translation>Zusatzpunkte beim Sieg</translation>
    </message>
    <message>
        <source>Greater Score Wins</source>
        <translation>Höherer Stand gewinnt</translation>
    </message>
    <message>
        <source>If Both Teams Exceed Winning Score, Bidder Wins</source>
        <translation>Liegen beide Parteien über den Siegpunkten, gewinnen die Bieter</translation>
    </message>
    <message>
        <source>Only the Bidding Team May Win</source>
        <translation>Nur die Bieterpartei kann gewinnen</translation>
    </message>
    <message>
        <source>Determination</source>
        <translation>Reizverhalten</translation>
    </message>
    <message>
        <source>button face</source>
        <translation>Schaltflächenfarbe</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>General text</source>
        <translation>Text Allgemein</translation>
    </message>
    <message>
        <source>Scoring text</source>
        <translation>Text Wertung</translation>
    </message>
    <message>
        <source>Data text</source>
        <translation>Text Daten</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Text Sonstige</translation>
    </message>
    <message>
        <source>Card back %1: %2</source>
        <translation>Kartenrücken %1: %2</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Table top: %1</source>
        <translation>Tischfarbe: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TSetupMldDlg</name>
    <message>
        <source>Setup Meld Table</source>
        <translation>Meldtabelle einrichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Arounds</source>
        <translation>Rundum</translation>
    </message>
    <message>
        <source>&amp;Aces:</source>
        <translation>&amp;Asse:</translation>
    </message>
    <message>
        <source>&amp;Tens:</source>
        <translation>&amp;Zehnen:</translation>
    </message>
    <message>
        <source>&amp;Kings:</source>
        <translation>&amp;Könige:</translation>
    </message>
    <message>
        <source>&amp;Queens:</source>
        <translation>&amp;Damen:</translation>
    </message>
    <message>
        <source>&amp;Jacks:</source>
        <translation>&amp;Buben:</translation>
    </message>
    <message>
        <source>Meld Value of Cards Around</source>
        <translation>Meldwert rundum</translation>
    </message>
    <message>
        <source>&quot;Around&quot; = one of same rank (e.g., Ace) in every suit</source>
        <translation>„Rundum“ = ein Rang (z. B. Ass) in jeder Farbe</translation>
    </message>
    <message>
        <source>Runs &amp;&amp; Marriages</source>
        <translation>Familien &amp;&amp; Paare</translation>
    </message>
    <message>
        <source>R&amp;uns:</source>
        <translation>&amp;Familien:</translation>
    </message>
    <message>
        <source>&amp;Trumps Marriage:</source>
        <translation>T&amp;rumpfpaar:</translation>
    </message>
    <message>
        <source>&amp;Other Marriage:</source>
        <translation>&amp;Anderes Paar:</translation>
    </message>
    <message>
        <source>Meld Value of Runs and Marriages</source>
        <translation>Meldwert von Familien und Paaren</translation>
    </message>
    <message>
        <source>A &quot;Run&quot; = A-10-K-Q-J of trumps</source>
        <translation>Eine „Familie“ = A-10-K-D-B in Trumpf</translation>
    </message>
    <message>
        <source>A marriage = King and Queen of one suit</source>
        <translation>Ein Paar = König und Dame einer Farbe</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>&amp;Pinochle:</source>
        <translation>&amp;Binokel:</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>in &amp;Trumps:</source>
        <translation>in T&amp;rumpf:</translation>
    </message>
    <message>
        <source>&amp;non-Trumps:</source>
        <translation>andere &amp;Farben:</translation>
    </message>
    <message>
        <source>Four of a kind is all four in one suit (e.g., 4 Spade Aces)</source>
        <translation>Ein Vierling sind alle vier einer Karte (z. B. 4 Pik-Asse)</translation>
    </message>
    <message>
        <source>Minimum Meld Required </source>
        <translation>Mindestmeld </translation>
    </message>
    <message>
        <source>Base Added to Successful Meld</source>
        <translation>Grundwert für gültiges Meld</translation>
    </message>
    <message>
        <source>A &quot;Pinochle&quot; = Queen of Spades and Jack of Diamonds</source>
        <translation>Ein „Binokel“ = Pik-Dame und Karo-Bube</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreifach</translation>
    </message>
    <message>
        <source>Quadruple</source>
        <translation>Vierfach</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
</context>
<context>
    <name>TShowScoreDlg</name>
    <message>
        <source>Velmoran</source>
        <translation>Velmoran</translation>
    </message>
    <message>
        <source>Current Scores</source>
        <translation>Aktueller Stand</translation>
    </message>
    <message>
        <source>Your Team</source>
        <translation>Ihre Partei</translation>
    </message>
    <message>
        <source>Press OK for next hand</source>
        <translation>OK drücken für das nächste Spiel</translation>
    </message>
    <message>
        <source>&amp;Review ...</source>
        <translation>An&amp;sehen ...</translation>
    </message>
    <message>
        <source>Press OK to continue</source>
        <translation>OK drücken, um weiterzuspielen</translation>
    </message>
    <message>
        <source>Scores from saved game.</source>
        <translation>Stand aus der gespeicherten Partie.</translation>
    </message>
    <message>
        <source>No score yet.</source>
        <translation>Noch kein Stand.</translation>
    </message>
    <message>
        <source>Previous Score</source>
        <translation>Bisheriger Stand</translation>
    </message>
    <message>
        <source>Meld in Hand</source>
        <translation>Meld</translation>
    </message>
    <message>
        <source>Counters Pulled</source>
        <translation>Zählpunkte</translation>
    </message>
    <message>
        <source>New Totals</source>
        <translation>Neuer Stand</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>TSplash</name>
    <message>
        <source>Velmoran</source>
        <translation>Velmoran</translation>
    </message>
    <message>
        <source>Velmoran is loading ...</source>
        <translation>Velmoran wird geladen ...</translation>
    </message>
</context>
<context>
    <name>TTableAccessibility</name>
    <message>
        <source>playable</source>
        <translation>spielbar</translation>
    </message>
    <message>
        <source>not playable</source>
        <translation>nicht spielbar</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Ihre Hand</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>whose turn it is</source>
        <translation>wer am Zug ist</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A seat&apos;s call or mark: %1 the seat, %2 what its label shows (&quot;East: Bid 57&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Auction log</source>
        <translation>Reizprotokoll</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>Noch keine Gebote</translation>
    </message>
</context>
<context>
    <name>TTableAids</name>
    <message>
        <source>%1 (H for a hint)</source>
        <translation>%1 (H für einen Hinweis)</translation>
    </message>
    <message>
        <source>The auction is over</source>
        <translation>Das Reizen ist vorbei</translation>
    </message>
    <message>
        <source>Playing the trick</source>
        <translation>Der Stich wird gespielt</translation>
    </message>
    <message>
        <source>%1 is bidding</source>
        <translation>%1 reizt</translation>
    </message>
    <message>
        <source>%1 is playing</source>
        <translation>%1 spielt</translation>
    </message>
    <message>
        <source>Press Enter or click %1</source>
        <translation>Eingabetaste oder „%1“ drücken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TTipForm</name>
    <message>
        <source>&amp;Show this dialog on next Start</source>
        <translation>&amp;Dieses Dialogfeld beim nächsten Start zeigen</translation>
    </message>
    <message>
        <source>&amp;Show this dialog on next Start of %1</source>
        <translation>&amp;Beim nächsten Start von %1 zeigen</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Nächster &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No tips available !</source>
        <translation>Keine Tipps vorhanden!</translation>
    </message>
</context>
<context>
    <name>TTrickCross</name>
    <message>
        <source>leads, wins</source>
        <translation>spielt aus, sticht</translation>
    </message>
    <message>
        <source>leads</source>
        <translation>spielt aus</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>sticht</translation>
    </message>
    <message>
        <source>The deal.
Step forward to the first trick.</source>
        <translation>Das Geben.
Vor geht zum ersten Stich.</translation>
    </message>
</context>
<context>
    <name>TTrickNames</name>
    <message>
        <source>%1 led the %2, winning</source>
        <translation>%1 spielte %2 aus, sticht</translation>
    </message>
    <message>
        <source>%1 led the %2</source>
        <translation>%1 spielte %2 aus</translation>
    </message>
    <message>
        <source>%1: %2, winning</source>
        <translation>%1: %2, sticht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: no card</source>
        <translation>%1: keine Karte</translation>
    </message>
</context>
<context>
    <name>TTrmpDlgBox</name>
    <message>
        <source>Trump Suit Selected</source>
        <translation>Trumpf gewählt</translation>
    </message>
    <message>
        <source>Bidder:</source>
        <translation>Bieter:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>TVelClientForm</name>
    <message>
        <source>Velmoran Chat Window</source>
        <translation>Velmoran-Chatfenster</translation>
    </message>
    <message>
        <source>Chat messages are broadcast to all players in game</source>
        <translation>Chatnachrichten gehen an alle Spieler der Partie</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;IP address</source>
        <translation>&amp;IP-Adresse</translation>
    </message>
    <message>
        <source>&amp;Read line</source>
        <translation>Zeile &amp;lesen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Socket is not connected</source>
        <translation>Keine Verbindung</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>%1 Wins Bid</source>
        <translation>Gewinnt mit %1</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>Gebot %1</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Loading Saved Game ...</source>
        <translation>Gespeicherte Partie wird geladen ...</translation>
    </message>
    <message>
        <source>Dealer: %1</source>
        <translation>Geber: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>East - West</source>
        <translation>Ost - West</translation>
    </message>
    <message>
        <source>North - South</source>
        <translation>Nord - Süd</translation>
    </message>
    <message>
        <source>Meld for %1 (%2 points)</source>
        <translation>Meld für %1 (%2 Punkte)</translation>
    </message>
    <message>
        <source>*Leads*</source>
        <translation>*Spielt aus*</translation>
    </message>
    <message>
        <source>*Wins*</source>
        <translation>*Sticht*</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>Dealer: </source>
        <translation>Geber: </translation>
    </message>
    <message>
        <source>Yours:</source>
        <translation>Ihre:</translation>
    </message>
    <message>
        <source>Meld for South:</source>
        <translation>Meld für Süd:</translation>
    </message>
    <message>
        <source>Begin Bidding ...</source>
        <translation>Reizen beginnen ...</translation>
    </message>
    <message>
        <source>Your Bid</source>
        <translation>Ihr Gebot</translation>
    </message>
    <message>
        <source>Continue ...</source>
        <translation>Weiter ...</translation>
    </message>
    <message>
        <source>Meld &amp;South</source>
        <translation>Meld &amp;Süd</translation>
    </message>
    <message>
        <source>Meld &amp;North</source>
        <translation>Meld &amp;Nord</translation>
    </message>
    <message>
        <source>Meld &amp;West</source>
        <translation>Meld &amp;West</translation>
    </message>
    <message>
        <source>Meld &amp;East</source>
        <translation>M&amp;eld Ost</translation>
    </message>
    <message>
        <source>&amp;Play ...</source>
        <translation>S&amp;pielen ...</translation>
    </message>
    <message>
        <source>Click anywhere for next trick</source>
        <translation>Klicken für den nächsten Stich</translation>
    </message>
    <message>
        <source>Score ...</source>
        <translation>Abrechnen ...</translation>
    </message>
    <message>
        <source>Bid Information</source>
        <translation>Spielinfo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Meld Summary</source>
        <translation>Meldübersicht</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Velmoran Tips</source>
        <translation>Velmoran-Tipps</translation>
    </message>
    <message>
        <source>Welcome to Velmoran</source>
        <translation>Willkommen bei Velmoran</translation>
    </message>
    <message>
        <source>Did you know ... ?</source>
        <translation>Wussten Sie schon ...?</translation>
    </message>
    <message>
        <source>You can use the keyboard to bid.  You may use + , - , and &lt;enter&gt; to control your bid.</source>
        <translation>Sie können mit der Tastatur reizen: Mit +, - und &lt;Eingabetaste&gt; steuern Sie Ihr Gebot.</translation>
    </message>
    <message>
        <source>Clicking on the right-hand mouse button will show a pop-up menu of common options and commands.</source>
        <translation>Ein Klick mit der rechten Maustaste öffnet ein Menü mit häufigen Optionen und Befehlen.</translation>
    </message>
    <message>
        <source>You can play a card from the keyboard.  Type its rank (A, T, K, Q or J) and its suit (S, H, D or C), then press &lt;enter&gt;.</source>
        <translation>Sie können eine Karte mit der Tastatur spielen: Tippen Sie ihren Rang (A, T, K, Q oder J für Ass, Zehn, König, Dame, Bube) und ihre Farbe (S, H, D oder C für Pik, Herz, Karo, Kreuz) und dann die &lt;Eingabetaste&gt;.</translation>
    </message>
    <message>
        <source>When you type only the rank of a card, Velmoran guesses the suit: the suit led if you hold that card in it, else trumps, else the first of Spades, Hearts, Diamonds and Clubs that holds it.</source>
        <translation>Tippen Sie nur den Rang einer Karte, rät Velmoran die Farbe: die ausgespielte Farbe, wenn Sie die Karte darin haben, sonst Trumpf, sonst die erste von Pik, Herz, Karo und Kreuz, in der Sie sie haben.</translation>
    </message>
    <message>
        <source>When the meld buttons are showing, press S, N, E or W to see that player&apos;s meld, and P to start playing the hand.</source>
        <translation>Solange die Meld-Schaltflächen zu sehen sind, zeigen S, N, E und W das Meld von Süd, Nord, Ost und West, und P beginnt das Stichspiel.</translation>
    </message>
    <message>
        <source>When you are not bidding or choosing a card, pressing &lt;enter&gt; does what a click on the table does, such as going on to the next trick.</source>
        <translation>Wenn Sie gerade weder reizen noch eine Karte wählen, tut die &lt;Eingabetaste&gt; dasselbe wie ein Klick auf den Tisch, etwa weiter zum nächsten Stich.</translation>
    </message>
    <message>
        <source>When you choose trumps, you can press 1, 2, 3 or 4 to pick one of the cards shown, or C, D, H or S to pick a suit.</source>
        <translation>Beim Trumpfwählen wählen 1, 2, 3 oder 4 eine der gezeigten Karten, C, D, H oder S eine Farbe (Kreuz, Karo, Herz, Pik).</translation>
    </message>
    <message>
        <source>When you pass four cards, you can pick each card by typing its rank and suit.  Typing / brings back every card you have chosen.</source>
        <translation>Beim Abgeben von vier Karten können Sie jede Karte durch Tippen von Rang und Farbe wählen. „/“ holt alle gewählten Karten zurück.</translation>
    </message>
    <message>
        <source>Ctrl+N (&quot;Play | Play Next&quot;) lets the computer play your card for this trick.  Ctrl+F (&quot;Play | Finish All&quot;) does it for every trick left in the hand.</source>
        <translation>Strg+N („Spiel | Karte spielen lassen“) lässt den Computer Ihre Karte zu diesem Stich spielen. Strg+F („Spiel | Zu Ende spielen“) tut das für alle restlichen Stiche des Spiels.</translation>
    </message>
    <message>
        <source>Ctrl+L shows the last trick again, Ctrl+S shows the score box and Ctrl+R shows your win/loss record.</source>
        <translation>Strg+L zeigt den letzten Stich noch einmal, Strg+S die Abrechnung und Strg+R Ihre Bilanz.</translation>
    </message>
    <message>
        <source>Ctrl+G starts a new game, and the Del key is a short way to &quot;Play | Undo&quot;.</source>
        <translation>Strg+G beginnt eine neue Partie, und die Taste Entf ist ein kurzer Weg zu „Spiel | Rückgängig“.</translation>
    </message>
    <message>
        <source>If you would rather play a card with a double click, choose &quot;Double Click to Play Cards&quot; on the Playing page of &quot;Options | General Setup&quot;.</source>
        <translation>Wollen Sie Karten lieber mit einem Doppelklick spielen, wählen Sie „Karten mit Doppelklick spielen“ auf der Seite „Spielen“ unter „Optionen | Allgemeine Einstellungen“.</translation>
    </message>
    <message>
        <source>You can give the other players names of your own on the General page of &quot;Options | General Setup&quot;.</source>
        <translation>Eigene Namen für die anderen Spieler vergeben Sie auf der Seite „Allgemein“ unter „Optionen | Allgemeine Einstellungen“.</translation>
    </message>
    <message>
        <source>A game is won at 350 points in a new profile.  You can change the &quot;Score Needed to Win&quot; on the General page of &quot;Options | General Setup&quot;.</source>
        <translation>In einem neuen Profil gewinnt eine Partie mit 350 Punkten. Die „Punkte zum Sieg“ ändern Sie auf der Seite „Allgemein“ unter „Optionen | Allgemeine Einstellungen“.</translation>
    </message>
    <message>
        <source>Choose &quot;Bid by 10&apos;s&quot; on the Bidding page of the options if you prefer bids and counters shown ten times larger.  Then adjust the meld table and the score needed to win to match.</source>
        <translation>Wählen Sie „In Zehnern reizen“ auf der Seite „Reizen“ der Optionen, wenn Sie Gebote und Zählpunkte lieber zehnmal so groß sehen. Passen Sie dann Meldtabelle und Punkte zum Sieg an.</translation>
    </message>
    <message>
        <source>The table colour, the colours of the texts and the card back can all be chosen in &quot;Options | General Setup&quot;, on the Colors and Card Backs pages.</source>
        <translation>Tischfarbe, Schriftfarben und Kartenrücken wählen Sie unter „Optionen | Allgemeine Einstellungen“ auf den Seiten „Farben“ und „Kartenrücken“.</translation>
    </message>
    <message>
        <source>Tick &quot;Bidders Pass 4 Cards Before Meld&quot; on the Playing page of the options, and the bidder and partner will exchange four cards after trumps are named.</source>
        <translation>Kreuzen Sie „Bieter tauschen vor dem Melden 4 Karten“ auf der Seite „Spielen“ der Optionen an, dann tauschen Bieter und Partner vier Karten, nachdem Trumpf gewählt ist.</translation>
    </message>
    <message>
        <source>With &quot;Swap Best Hand to South&quot; on the Dealing page of the options, the strongest hand of each deal comes to you.</source>
        <translation>Mit „Bestes Blatt an Süd“ auf der Seite „Geben“ der Optionen bekommen Sie bei jedem Geben die stärkste Hand.</translation>
    </message>
    <message>
        <source>&quot;Options | Personalities&quot; sets, for each computer player, how often it makes a random play and how likely it is to hold back its Aces.</source>
        <translation>„Optionen | Persönlichkeiten“ stellt für jeden Computerspieler ein, wie oft er zufällig spielt und wie wahrscheinlich er seine Asse zurückhält.</translation>
    </message>
    <message>
        <source>&quot;Options | Setup Meld Table&quot; lets you change the value of every meld, the minimum meld a side needs and a base added to a successful meld.</source>
        <translation>Unter „Optionen | Meldtabelle einrichten“ ändern Sie den Wert jedes Melds, das Mindestmeld einer Partei und einen Grundwert für gültiges Meld.</translation>
    </message>
    <message>
        <source>Tick &quot;Begin new game at start-up (if none is stored)&quot; on the General page of the options to have a hand dealt as soon as Velmoran starts, unless a saved game is waiting.</source>
        <translation>Kreuzen Sie „Beim Start neue Partie beginnen (wenn keine gespeichert ist)“ auf der Seite „Allgemein“ der Optionen an, damit gleich beim Start von Velmoran gegeben wird, außer es wartet eine gespeicherte Partie.</translation>
    </message>
    <message>
        <source>Several people can share Velmoran.  Choose &quot;File | Change Player&quot; (Ctrl+C) to pick or add a player; each player keeps their own options, meld table and record.</source>
        <translation>Mehrere Personen können Velmoran teilen. Mit „Datei | Spieler wechseln“ (Strg+C) wählen Sie einen Spieler oder legen einen an; jeder Spieler hat eigene Optionen, eine eigene Meldtabelle und eine eigene Bilanz.</translation>
    </message>
    <message>
        <source>&quot;File | 640 x 480 Taskbar Mode&quot; switches the table to a compact layout for small screens, and &quot;File | Reset Main Window&quot; puts the window back to its normal size.</source>
        <translation>„Datei | 640 x 480 Taskleisten-Modus“ schaltet den Tisch auf eine kompakte Anordnung für kleine Bildschirme, und „Datei | Hauptfenster zurücksetzen“ gibt dem Fenster seine normale Größe zurück.</translation>
    </message>
    <message>
        <source>You may save a game simply by exiting the program.  When you next start the program, it will ask if you wish to resume the game.</source>
        <translation>Sie können eine Partie einfach durch Beenden des Programms speichern. Beim nächsten Start fragt das Programm, ob Sie die Partie fortsetzen wollen.</translation>
    </message>
    <message>
        <source>A resumed game starts again from the deal of the hand you were playing, with the same cards and the same scores.  The bidding and play of that hand are done again.</source>
        <translation>Eine fortgesetzte Partie beginnt noch einmal beim Geben des Spiels, das Sie gerade spielten, mit denselben Karten und demselben Stand. Reizen und Stichspiel dieses Spiels werden wiederholt.</translation>
    </message>
    <message>
        <source>If you change player during a game, you can save it for the player you are leaving.  It is offered again when that player is next chosen.</source>
        <translation>Wechseln Sie während einer Partie den Spieler, können Sie die Partie für den bisherigen Spieler speichern. Sie wird wieder angeboten, wenn dieser Spieler das nächste Mal gewählt wird.</translation>
    </message>
    <message>
        <source>A saved game that you choose to forfeit counts as a lost game in your record.</source>
        <translation>Eine gespeicherte Partie, die Sie aufgeben, zählt in Ihrer Bilanz als verloren.</translation>
    </message>
    <message>
        <source>You can replay any game starting from the first hand dealt, if you note the &quot;game number&quot; in the program title bar.  Choose &quot;File | Select Game&quot; and enter the game number to play the game again.</source>
        <translation>Sie können jede Partie vom ersten Geben an wiederholen, wenn Sie sich die „Partienummer“ in der Titelleiste merken. Wählen Sie „Datei | Partie wählen“ und geben Sie die Partienummer ein, um die Partie noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>To use the &quot;undo&quot; feature, it must be your turn to play a card.  If you wish to undo at the end of a trick, click to begin the next trick, then choose &quot;Play | Undo&quot; when it is your turn.</source>
        <translation>„Rückgängig“ geht nur, wenn Sie mit Spielen an der Reihe sind. Wollen Sie am Ende eines Stichs zurücknehmen, klicken Sie für den nächsten Stich und wählen Sie dann in Ihrem Zug „Spiel | Rückgängig“.</translation>
    </message>
    <message>
        <source>Each Undo goes back to the start of the trick before the one you are playing, so you can undo several tricks in a row.  The computer players may play differently the second time.</source>
        <translation>Jedes Rückgängig geht zum Beginn des Stichs vor dem, den Sie gerade spielen; so können Sie mehrere Stiche hintereinander zurücknehmen. Die Computerspieler spielen beim zweiten Mal vielleicht anders.</translation>
    </message>
    <message>
        <source>Tick &quot;Deal Game Numbers Sequentially&quot; on the Dealing page of the options to play games 1, 2, 3 and so on in turn.  &quot;Current Game&quot; sets where the numbers go on.</source>
        <translation>Kreuzen Sie „Partienummern der Reihe nach“ auf der Seite „Geben“ der Optionen an, um die Partien 1, 2, 3 und so weiter der Reihe nach zu spielen. „Aktuelle Partie“ legt fest, wo die Zählung weitergeht.</translation>
    </message>
    <message>
        <source>&quot;Rotate Deal&quot; on the Dealing page of the options changes the first dealer, so that you can play a game number you know from another seat.</source>
        <translation>„Geber drehen“ auf der Seite „Geben“ der Optionen ändert den ersten Geber, sodass Sie eine bekannte Partienummer von einem anderen Platz aus spielen können.</translation>
    </message>
    <message>
        <source>Velmoran is played with 80 cards: four each of the Ace, Ten, King, Queen and Jack in every suit.  There are no nines.</source>
        <translation>Velmoran wird mit 80 Karten gespielt: in jeder Farbe je vier Asse, Zehnen, Könige, Damen und Buben. Neunen gibt es nicht.</translation>
    </message>
    <message>
        <source>Aces, Tens and Kings are counters.  There are 48 counters in the deck, and the last trick earns extra points (2 in a new profile).</source>
        <translation>Asse, Zehnen und Könige sind Zählpunkte. Im Blatt stecken 48 Zählpunkte, und der letzte Stich bringt Extrapunkte (2 in einem neuen Profil).</translation>
    </message>
    <message>
        <source>Cards rank Ace, Ten, King, Queen, Jack.  When two identical cards fall in one trick, the one played first wins.</source>
        <translation>Die Rangfolge der Karten: Ass, Zehn, König, Dame, Bube. Fallen zwei gleiche Karten in einen Stich, gewinnt die zuerst gespielte.</translation>
    </message>
    <message>
        <source>You must play to beat the cards already played if you can, follow the suit led if you can, and play a trump if you cannot follow suit.</source>
        <translation>Sie müssen die gespielten Karten schlagen, wenn Sie können, die ausgespielte Farbe bedienen, wenn Sie können, und Trumpf spielen, wenn Sie nicht bedienen können.</translation>
    </message>
    <message>
        <source>With &quot;Allow Ruff Against Higher Trump&quot; on the Playing page of the options, you need not play a trump when you cannot beat a higher trump already played.</source>
        <translation>Mit „Abwerfen gegen höheren Trumpf erlaubt“ auf der Seite „Spielen“ der Optionen müssen Sie keinen Trumpf spielen, wenn Sie einen schon gespielten höheren Trumpf nicht schlagen können.</translation>
    </message>
    <message>
        <source>A side whose meld is below the minimum (20 in a new profile) scores no meld.  If it is the bidding side, the bid is lost.</source>
        <translation>Eine Partei, deren Meld unter dem Minimum liegt (20 in einem neuen Profil), schreibt kein Meld. Ist es die Bieterpartei, ist das Gebot verloren.</translation>
    </message>
    <message>
        <source>The bidding side must take at least 20 counters to make its bid (in a new profile), however much meld it holds.</source>
        <translation>Die Bieterpartei muss mindestens 20 Zählpunkte machen, um ihr Gebot zu erfüllen (in einem neuen Profil), ganz gleich, wie viel Meld sie hat.</translation>
    </message>
    <message>
        <source>In a new profile the bidder needs a marriage in the trump suit.  Without one the bid is lost before a card is played.</source>
        <translation>In einem neuen Profil braucht der Bieter ein Paar in der Trumpffarbe. Ohne Paar ist das Gebot verloren, bevor eine Karte gespielt ist.</translation>
    </message>
    <message>
        <source>A side that takes every counter, last trick included, scores at least the score needed to win for that hand.</source>
        <translation>Eine Partei, die alle Zählpunkte macht, den letzten Stich eingeschlossen, schreibt für dieses Spiel mindestens die Punkte zum Sieg.</translation>
    </message>
    <message>
        <source>A bidding side that is set loses the amount of its bid and scores no meld for the hand.</source>
        <translation>Eine gescheiterte Bieterpartei verliert die Höhe ihres Gebots und schreibt in diesem Spiel kein Meld.</translation>
    </message>
    <message>
        <source>The computer players use their first bid to show meld: a jump of several steps tells the partner about ten points of meld for each step.</source>
        <translation>Die Computerspieler zeigen mit ihrem ersten Gebot ihr Meld: Ein Sprung um mehrere Stufen sagt dem Partner etwa zehn Punkte Meld je Stufe.</translation>
    </message>
    <message>
        <source>If you open the bidding at nine above the minimum bid, North raises once on its next turn to support you, unless it has already passed.</source>
        <translation>Eröffnen Sie das Reizen neun über dem Mindestgebot, erhöht Nord in seinem nächsten Zug einmal, um Sie zu stützen, außer er hat schon gepasst.</translation>
    </message>
    <message>
        <source>A first-round jump to ten or more above the minimum bid tells North that you want the bid: North passes for the rest of the hand.</source>
        <translation>Ein Sprung in der ersten Runde auf zehn oder mehr über dem Mindestgebot sagt Nord, dass Sie das Spiel wollen: Nord passt für den Rest des Reizens.</translation>
    </message>
    <message>
        <source>An Ace that is led can only be beaten by a trump, so lead your Aces before the opponents run out of the suit.</source>
        <translation>Ein ausgespieltes Ass schlägt nur ein Trumpf; spielen Sie Ihre Asse also aus, bevor die Gegner die Farbe nicht mehr haben.</translation>
    </message>
    <message>
        <source>Watch the &quot;Counters to go&quot; figure while you play: it shows how many counters the bidding side still needs.</source>
        <translation>Achten Sie beim Spielen auf die Zahl bei „Noch nötig“: Sie zeigt, wie viele Zählpunkte die Bieterpartei noch braucht.</translation>
    </message>
    <message>
        <source>Count the trumps as they fall.  Once the opponents hold no trumps, your winners in the other suits are safe.</source>
        <translation>Zählen Sie die Trümpfe mit, wenn sie fallen. Haben die Gegner keinen Trumpf mehr, sind Ihre hohen Karten in den anderen Farben sicher.</translation>
    </message>
</context>
<context>
    <name>TrumpRule</name>
    <message>
        <source>The marriage rules leave no suit you may name: your longest suit, or Spades</source>
        <translation>Die Paar-Regeln lassen keine Farbe zu: Ihre längste Farbe oder Pik</translation>
    </message>
    <message>
        <source>Your longest suit, with a marriage in it</source>
        <translation>Ihre längste Farbe, mit einem Paar darin</translation>
    </message>
    <message>
        <source>A suit with a run, at most two cards shorter than your longest suit</source>
        <translation>Eine Farbe mit Familie, höchstens zwei Karten kürzer als Ihre längste Farbe</translation>
    </message>
    <message>
        <source>No long suit with a marriage: the suit with the most length and strength</source>
        <translation>Keine lange Farbe mit Paar: die Farbe mit der meisten Länge und Stärke</translation>
    </message>
    <message>
        <source>A suit in which you hold a run</source>
        <translation>Eine Farbe, in der Sie eine Familie haben</translation>
    </message>
    <message>
        <source>The last suit the rules let you name</source>
        <translation>Die letzte Farbe, die die Regeln zulassen</translation>
    </message>
</context>
</TS>
