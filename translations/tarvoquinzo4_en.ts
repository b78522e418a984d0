<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>tq4::BoardAccessible</name>
    <message>
        <source>Colonna %1, riga %2: rosso</source>
        <translation>Column %1, row %2: red</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: giallo</source>
        <translation>Column %1, row %2: yellow</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: vuota</source>
        <translation>Column %1, row %2: empty</translation>
    </message>
    <message>
        <source>Griglia di gioco</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Colonna %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Riga %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>segnato con una croce</source>
        <translation>marked with a cross</translation>
    </message>
    <message>
        <source>segnato con un rombo</source>
        <translation>marked with a diamond</translation>
    </message>
</context>
<context>
    <name>tq4::BoardAnnouncer</name>
    <message>
        <source>Nuova partita.</source>
        <translation>New game.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Ha vinto il rosso.</source>
        <translation>Red in column %1. Red wins.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Ha vinto il giallo.</source>
        <translation>Yellow in column %1. Yellow wins.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Pareggio.</source>
        <translation>Red in column %1. Draw.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Pareggio.</source>
        <translation>Yellow in column %1. Draw.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1.</source>
        <translation>Red in column %1.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1.</source>
        <translation>Yellow in column %1.</translation>
    </message>
    <message>
        <source>Tolto il gettone rosso dalla colonna %1.</source>
        <translation>Red token taken back from column %1.</translation>
    </message>
    <message>
        <source>Tolto il gettone giallo dalla colonna %1.</source>
        <translation>Yellow token taken back from column %1.</translation>
    </message>
</context>
<context>
    <name>tq4::BoardSizeBox</name>
    <message>
        <source>%1 × %2</source>
        <extracomment>The board sizes in the menu: columns × rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Griglia delle partite su questo PC</source>
        <translation>Board of the games at this PC</translation>
    </message>
</context>
<context>
    <name>tq4::ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Messaggio alla lobby</source>
        <translation>Message to the lobby</translation>
    </message>
</context>
<context>
    <name>tq4::ColumnAnalysisView</name>
    <message>
        <source>Analisi: %1.</source>
        <translation>Analysis: %1.</translation>
    </message>
    <message>
        <source>colonna %1 piena</source>
        <translation>column %1 full</translation>
    </message>
    <message>
        <source>colonna %1 da calcolare</source>
        <translation>column %1 being worked out</translation>
    </message>
    <message>
        <source>colonna %1 vince subito</source>
        <translation>column %1 wins at once</translation>
    </message>
    <message>
        <source>colonna %1 vince in %2 mosse</source>
        <translation>column %1 wins in %2 moves</translation>
    </message>
    <message>
        <source>colonna %1 vince</source>
        <translation>column %1 wins</translation>
    </message>
    <message>
        <source>colonna %1 perde subito</source>
        <translation>column %1 loses at once</translation>
    </message>
    <message>
        <source>colonna %1 perde in %2 mosse</source>
        <translation>column %1 loses in %2 moves</translation>
    </message>
    <message>
        <source>colonna %1 perde</source>
        <translation>column %1 loses</translation>
    </message>
    <message>
        <source>colonna %1 patta</source>
        <translation>column %1 draws</translation>
    </message>
    <message>
        <source>colonna %1 stimata %2</source>
        <translation>column %1 estimated %2</translation>
    </message>
</context>
<context>
    <name>tq4::ConnectFlow</name>
    <message>
        <source>Il portachiavi non ha una password per l&apos;account %1 su %2.</source>
        <extracomment>%1 the account, %2 the server</extracomment>
        <translation>The keyring has no password for the account %1 on %2.</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password va scritta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words</extracomment>
        <translation>The desktop&apos;s keyring does not answer (%1): the password has to be typed at each connect.</translation>
    </message>
    <message>
        <source>Password dell&apos;account</source>
        <translation>Account password</translation>
    </message>
    <message>
        <source>%1
Password dell&apos;account %2:</source>
        <extracomment>%1 why the password is asked, %2 the account</extracomment>
        <translation>%1
Password of the account %2:</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>La password dell&apos;account %1 non è stata conservata: il portachiavi del desktop non risponde (%2). Il gioco la chiederà a ogni connessione.</source>
        <extracomment>%1 the account, %2 the keyring&apos;s own words</extracomment>
        <translation>The password of the account %1 was not kept: the desktop&apos;s keyring does not answer (%2). The game will ask for it at each connect.</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password non può essere conservata e verrà chiesta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words; shown in the network box under the account</extracomment>
        <translation>The desktop&apos;s keyring does not answer (%1): the password cannot be kept and will be asked for at each connect.</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Puoi scrivere di nuovo la password, o connetterti ora senza account, come ospite.</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>Could not connect: %1.

You can type the password again, or connect now without the account, as a guest.</translation>
    </message>
    <message>
        <source>Scrivi la password…</source>
        <translation>Type the password…</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Vuoi connetterti ora senza account, come ospite?</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>Could not connect: %1.

Do you want to connect now without the account, as a guest?</translation>
    </message>
    <message>
        <source>Connetti come ospite</source>
        <translation>Connect as a guest</translation>
    </message>
    <message>
        <source>Non connettere</source>
        <translation>Do not connect</translation>
    </message>
    <message>
        <source>Il server non ha accettato la password dell&apos;account %1.</source>
        <extracomment>%1 the account</extracomment>
        <translation>The server did not accept the password of the account %1.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account. Vuoi usare un altro nick?</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>The nick %1 is registered to another account. Do you want to use another nick?</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un account. Se è tuo, accedi all&apos;account; altrimenti usa un altro nick.</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>The nick %1 is registered to an account. If it is yours, log in to the account; otherwise use another nick.</translation>
    </message>
    <message>
        <source>Accedi all&apos;account…</source>
        <translation>Log in to the account…</translation>
    </message>
    <message>
        <source>Cambia nick…</source>
        <translation>Change nick…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tq4::Game</name>
    <message>
        <source>Ha vinto il rosso</source>
        <translation>Red wins</translation>
    </message>
    <message>
        <source>Ha vinto il giallo</source>
        <translation>Yellow wins</translation>
    </message>
    <message>
        <source>Hai vinto</source>
        <translation>You won</translation>
    </message>
    <message>
        <source>Hai perso</source>
        <translation>You lost</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Tu: %1 · Computer: %2</source>
        <translation>You: %1 · Computer: %2</translation>
    </message>
    <message>
        <source>Avversario</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Turno : Giallo</source>
        <translation>Turn: Yellow</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Turn: Red</translation>
    </message>
    <message>
        <source>Turno : Avversario (Giallo)</source>
        <translation>Turn: Opponent (Yellow)</translation>
    </message>
    <message>
        <source>Turno : Tuo (Rosso)</source>
        <translation>Turn: Yours (Red)</translation>
    </message>
    <message>
        <source>Turno : Computer (sta pensando)</source>
        <translation>Turn: Computer (thinking)</translation>
    </message>
    <message>
        <source>Pareggio</source>
        <translation>Draw</translation>
    </message>
</context>
<context>
    <name>tq4::GameRecord</name>
    <message>
        <source>Riga %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>il file è più grande di 64 KB: non è una partita</source>
        <translation>the file is larger than 64 KB: it is not a game</translation>
    </message>
    <message>
        <source>contiene caratteri che non sono testo</source>
        <translation>it holds characters that are not text</translation>
    </message>
    <message>
        <source>è più lunga di 512 caratteri</source>
        <translation>it is longer than 512 characters</translation>
    </message>
    <message>
        <source>il file è vuoto</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>non è l&apos;inizio di una partita salvata di Tarvo Quinzo 4</source>
        <translation>it is not the start of a game saved by Tarvo Quinzo 4</translation>
    </message>
    <message>
        <source>la versione %1 non è conosciuta: questo programma legge la versione %2</source>
        <translation>version %1 is unknown: this program reads version %2</translation>
    </message>
    <message>
        <source>«%1» è già stata data alla riga %2</source>
        <translation>“%1” was already given on line %2</translation>
    </message>
    <message>
        <source>la griglia «%1» non si può giocare</source>
        <translation>the board “%1” cannot be played</translation>
    </message>
    <message>
        <source>«%1» non è un giocatore: serve «persona» o «computer» con il livello</source>
        <translation>“%1” is not a player: “persona” or “computer” with the level is needed</translation>
    </message>
    <message>
        <source>i due giocatori non possono essere entrambi il computer</source>
        <translation>the two players cannot both be the computer</translation>
    </message>
    <message>
        <source>«%1» non è un colore: serve «rosso» o «giallo»</source>
        <translation>“%1” is not a colour: “rosso” or “giallo” is needed</translation>
    </message>
    <message>
        <source>«%1» non è un numero di mosse</source>
        <translation>“%1” is not a number of moves</translation>
    </message>
    <message>
        <source>le mosse sono già state date alla riga %1</source>
        <translation>the moves were already given on line %1</translation>
    </message>
    <message>
        <source>il file finisce prima della riga «%1»</source>
        <translation>the file ends before the line “%1”</translation>
    </message>
    <message>
        <source>la mossa %1 («%2») non è una colonna</source>
        <translation>move %1 (“%2”) is not a column</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che una griglia di %3 colonne non ha</source>
        <translation>move %1 is in column %2, which a board of %3 columns does not have</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che è già piena</source>
        <translation>move %1 is in column %2, which is already full</translation>
    </message>
    <message>
        <source>la mossa %1 viene dopo la fine della partita, alla mossa %2</source>
        <translation>move %1 comes after the end of the game, at move %2</translation>
    </message>
    <message>
        <source>ci sono %1 mosse, ma la riga %2 ne annuncia %3: il file è troncato?</source>
        <translation>there are %1 moves, but line %2 announces %3: is the file cut short?</translation>
    </message>
</context>
<context>
    <name>tq4::HelpDialog</name>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Le regole</source>
        <translation>The rules</translation>
    </message>
    <message>
        <source>Si gioca su una griglia di 10 colonne per 10 righe. A turno ogni giocatore lascia cadere un gettone del suo colore, rosso o giallo, in una colonna: il gettone scende fino alla prima casella libera.</source>
        <translation>The game is played on a board of 10 columns by 10 rows. The players take turns to drop a token of their colour, red or yellow, into a column: the token falls to the lowest empty cell.</translation>
    </message>
    <message>
        <source>Vince chi allinea per primo quattro gettoni del suo colore, in orizzontale, in verticale o in diagonale. La linea lampeggia e comincia una nuova partita.</source>
        <translation>The first to line up four tokens of their colour, across, down or along a diagonal, wins. The line flashes and a new game begins.</translation>
    </message>
    <message>
        <source>Se la griglia si riempie senza una linea di quattro, la partita è pari («Pareggio»): la prossima la apre chi non ha aperto questa.</source>
        <translation>If the board fills up without a line of four, the game is a draw (“Draw”): the next one is opened by the side that did not open this one.</translation>
    </message>
    <message>
        <source>I modi di gioco</source>
        <translation>The ways to play</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sfida il computer&lt;/b&gt;: tu apri la prima partita con il rosso; dopo una vittoria apre chi ha perso, con il giallo.</source>
        <translation>&lt;b&gt;Play the computer&lt;/b&gt;: you open the first game with red; after a win the side that lost opens, with yellow.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;: due giocatori a turno sullo stesso computer.</source>
        <translation>&lt;b&gt;Two players at one PC&lt;/b&gt;: two players taking turns at the same computer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer su IRC&lt;/b&gt;: contro un giocatore su un altro computer.</source>
        <translation>&lt;b&gt;Two players over IRC&lt;/b&gt;: against a player at another computer.</translation>
    </message>
    <message>
        <source>I tasti</source>
        <translation>The keys</translation>
    </message>
    <message>
        <source>gettone nelle colonne da 1 a 10</source>
        <translation>a token into columns 1 to 10</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sinistra&lt;/b&gt;, &lt;b&gt;Destra&lt;/b&gt;</source>
        <translation>&lt;b&gt;Left&lt;/b&gt;, &lt;b&gt;Right&lt;/b&gt;</translation>
    </message>
    <message>
        <source>sposta il cursore di colonna (il mouse lo nasconde)</source>
        <translation>move the column cursor (the mouse hides it)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Giù&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;, &lt;b&gt;Invio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Down&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Return&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gettone nella colonna del cursore</source>
        <translation>a token into the cursor’s column</translation>
    </message>
    <message>
        <source>nuova partita nello stesso modo</source>
        <translation>a new game in the same way of playing</translation>
    </message>
    <message>
        <source>annulla l&apos;ultima mossa (contro il computer anche la sua risposta)</source>
        <translation>undo the last move (against the computer, its reply too)</translation>
    </message>
    <message>
        <source>suggerimento: lampeggia la casella dove giocare</source>
        <translation>hint: the cell to play flashes</translation>
    </message>
    <message>
        <source>queste regole</source>
        <translation>these rules</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>the menu</translation>
    </message>
    <message>
        <source>esci dal gioco</source>
        <translation>quit the game</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;</translation>
    </message>
    <message>
        <source>nel menu: scegli e premi un pulsante</source>
        <translation>in the menu: choose and press a button</translation>
    </message>
    <message>
        <source>Il gioco su IRC</source>
        <translation>Playing over IRC</translation>
    </message>
    <message>
        <source>Premi &lt;b&gt;Multiplayer su IRC&lt;/b&gt;, scrivi il tuo nick e premi &lt;b&gt;Connetti&lt;/b&gt;: entri nella stanza comune, dove vedi chi c&apos;è e puoi scrivere a tutti.</source>
        <translation>Press &lt;b&gt;Two players over IRC&lt;/b&gt;, type your nickname and press &lt;b&gt;Connect&lt;/b&gt;: you enter the common room, where you see who is there and can write to everyone.</translation>
    </message>
    <message>
        <source>Scegli un giocatore nella lista e premi &lt;b&gt;Sfida&lt;/b&gt;; se accetta, apri tu la prima partita. Sul tuo schermo i tuoi gettoni sono sempre rossi e quelli dell&apos;avversario gialli. Dopo una vittoria apre chi ha perso; dopo un pareggio chi non ha aperto.</source>
        <translation>Choose a player in the list and press &lt;b&gt;Challenge&lt;/b&gt;; if they accept, you open the first game. On your screen your tokens are always red and your opponent’s yellow. After a win the side that lost opens; after a draw, the side that did not open.</translation>
    </message>
    <message>
        <source>Con &lt;b&gt;Spettatore&lt;/b&gt; guardi la partita del giocatore scelto; se è già iniziata, verrai chiamato all&apos;inizio della prossima.</source>
        <translation>With &lt;b&gt;Watch&lt;/b&gt; you watch the chosen player’s match; if it has already begun, you will be called at the start of the next game.</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quattro in fila su una griglia 10 × 10, contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Four in a row on a 10 × 10 board, against the computer, two players at one PC or over IRC.</translation>
    </message>
    <message>
        <source>Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).</source>
        <translation>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Questo programma è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, versione 3 della licenza o (a tua scelta) qualsiasi versione successiva. È distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, nemmeno quella implicita di COMMERCIABILITÀ o di IDONEITÀ A UNO SCOPO PARTICOLARE. Il testo completo della licenza è su https://www.gnu.org/licenses/gpl-3.0.txt e, sui sistemi Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version. It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. The full text of the licence is at https://www.gnu.org/licenses/gpl-3.0.txt and, on Debian systems, in /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>ripeti l&apos;ultima mossa annullata (contro il computer anche la sua risposta)</source>
        <translation>redo the last move undone (against the computer, its reply too)</translation>
    </message>
    <message>
        <source>In fondo alla finestra: di chi è il turno, contro il computer il tuo colore, e il punteggio della sessione, che riparte da zero quando cambi modo di gioco, livello o avversario.</source>
        <translation>At the foot of the window: whose turn it is, your colour against the computer, and the score of the session, which starts again from zero when you change the way of playing, the level or the opponent.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Abbandona partita&lt;/b&gt; chiude la sfida. Nelle partite su IRC le mosse non si annullano e non ci sono suggerimenti.</source>
        <translation>&lt;b&gt;Leave the match&lt;/b&gt; ends the challenge. In games over IRC moves cannot be undone and there are no hints.</translation>
    </message>
    <message>
        <source>Per le partite su questo PC il menu offre, accanto a &lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;, anche la griglia classica di 7 colonne per 6 righe, e quelle di 8 × 7 e 9 × 7; la scelta vale per entrambi i modi e resta per la volta successiva.</source>
        <translation>For the games at this PC the menu also offers, beside &lt;b&gt;Two players at one PC&lt;/b&gt;, the classic board of 7 columns by 6 rows, and those of 8 × 7 and 9 × 7; the choice holds for both modes and stays for the next time.</translation>
    </message>
    <message>
        <source>Su una griglia più stretta le cifre valgono per le colonne che ha (da 1 a 7 sulla 7 × 6); le frecce raggiungono ogni colonna, anche dove le cifre non arrivano.</source>
        <translation>On a narrower board the digits stand for the columns it has (1 to 7 on the 7 × 6); the arrows reach every column, also where the digits do not.</translation>
    </message>
    <message>
        <source>salva la partita in un file (quella in corso, o l&apos;ultima finita)</source>
        <translation>save the game to a file (the one under way, or the last one that ended)</translation>
    </message>
    <message>
        <source>apre una partita salvata, che continua da dove era rimasta</source>
        <translation>open a saved game, which goes on from where it stood</translation>
    </message>
    <message>
        <source>scorre la partita: prima mossa, precedente, successiva, ultima; si può giocare da qualsiasi punto (se tocca al computer, un clic lo fa giocare)</source>
        <translation>step through the game: first move, previous, next, last; play can go on from any point (when it is the computer&apos;s turn, a click makes it play)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Perfetto&lt;/b&gt;, sulla griglia di 7 colonne per 6 righe: il computer gioca dal suo libro di aperture e con il risolutore esatto; non perde mai da primo, vince appena può e perde il più tardi possibile.</source>
        <translation>&lt;b&gt;Perfect&lt;/b&gt;, on the board of 7 columns by 6 rows: the computer plays from its opening book and with the exact solver; it never loses when it opens, wins as soon as it can and loses as late as it can.</translation>
    </message>
    <message>
        <source>analisi: sopra ogni colonna quanto vale giocarci</source>
        <translation>analysis: over each column, what playing there is worth</translation>
    </message>
</context>
<context>
    <name>tq4::IrcClientNetwork</name>
    <message>
        <source>%1, accorciato dal server a %2, è già in uso</source>
        <extracomment>%1 the nickname sent, %2 what the server made of it</extracomment>
        <translation>%1, cut by the server to %2, is already in use</translation>
    </message>
    <message>
        <source>%1 è già in uso</source>
        <translation>%1 is already in use</translation>
    </message>
    <message numerus="yes">
        <source>%1 è troppo lungo (al massimo %n caratteri)</source>
        <extracomment>%1 the nickname, %n the server&apos;s longest</extracomment>
        <translation>
            <numerusform>%1 is too long (%n character at most)</numerusform>
            <numerusform>%1 is too long (%n characters at most)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 non è accettato, forse perché troppo lungo</source>
        <translation>%1 is not accepted, perhaps because it is too long</translation>
    </message>
    <message>
        <source>%1 non è accettato</source>
        <translation>%1 is not accepted</translation>
    </message>
    <message>
        <source>%1 è rifiutato</source>
        <translation>%1 is refused</translation>
    </message>
    <message>
        <source>il nick è già in uso, e anche il secondo</source>
        <translation>the nickname is already in use, and so is the second one</translation>
    </message>
    <message>
        <source>il server non accetta i nick provati: %1</source>
        <extracomment>%1 what became of each nickname (&quot;Anna è già in uso&quot;), one after the other, each followed by &quot;; &quot; but the last</extracomment>
        <translation>the server does not accept the nicknames tried: %1</translation>
    </message>
    <message>
        <source>server sconosciuto</source>
        <translation>unknown server</translation>
    </message>
    <message>
        <source>connessione rifiutata</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>nessuna risposta da %1:%2 entro %3 s</source>
        <extracomment>%1 the server, %2 its port, %3 the seconds waited</extracomment>
        <translation>no answer from %1:%2 within %3 s</translation>
    </message>
    <message>
        <source>nessuna risposta</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>rete non raggiungibile</source>
        <translation>network unreachable</translation>
    </message>
    <message>
        <source>connessione cifrata (TLS) non disponibile su questo sistema</source>
        <translation>encrypted connections (TLS) are not available on this system</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita</source>
        <translation>the encrypted connection failed</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il server non risponde in TLS su questa porta; per una connessione in chiaro, avvia il gioco con --no-tls</source>
        <translation>the encrypted connection failed: the server does not answer in TLS on this port; for a plain-text connection, start the game with --no-tls</translation>
    </message>
    <message>
        <source>errore di rete</source>
        <translation>network error</translation>
    </message>
    <message>
        <source>sei bandito da questo server</source>
        <translation>you are banned from this server</translation>
    </message>
    <message>
        <source>il server ha chiuso la connessione</source>
        <translation>the server closed the connection</translation>
    </message>
    <message numerus="yes">
        <source>il server non accetta il nick, che può avere al massimo %n caratteri</source>
        <translation>
            <numerusform>the server does not accept the nickname, which may be at most %n character long</numerusform>
            <numerusform>the server does not accept the nickname, which may be at most %n characters long</numerusform>
        </translation>
    </message>
    <message>
        <source>il server non accetta il nick</source>
        <translation>the server does not accept the nickname</translation>
    </message>
    <message>
        <source>la connessione si è interrotta</source>
        <translation>the connection was interrupted</translation>
    </message>
    <message>
        <source>il server non risponde più</source>
        <translation>the server has stopped answering</translation>
    </message>
    <message>
        <source>connessione chiusa</source>
        <translation>connection closed</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il certificato di %1 non è verificato (%2); impronta SHA-256 %3</source>
        <extracomment>%1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>the encrypted connection failed: the certificate of %1 is not verified (%2); SHA-256 fingerprint %3</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a folder, %2 where it was named (SSL_CERT_DIR)</extracomment>
        <translation>the certificate folder %1 (%2) cannot be read</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>the certificate folder %1 (%2) holds no certificate</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a file, %2 where it was named (SSL_CERT_FILE, or caFile in the settings file)</extracomment>
        <translation>the certificate file %1 (%2) cannot be read</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>the certificate file %1 (%2) holds no certificate</translation>
    </message>
    <message>
        <source>Attenzione: il certificato del server %1 è cambiato da quando ti sei fidato di quello di prima, e non è verificato: %2.

Impronta SHA-256 del nuovo certificato:
%3
(quella di prima: %4)

Ti fidi del nuovo certificato? Rispondi sì solo se sai perché è cambiato: il gioco lo accetterà per %1 al posto di quello di prima.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the new certificate&apos;s SHA-256 fingerprint, %4 the one trusted before</extracomment>
        <translation>Warning: the certificate of the server %1 has changed since you trusted the previous one, and it is not verified: %2.

SHA-256 fingerprint of the new certificate:
%3
(the previous one: %4)

Do you trust the new certificate? Answer yes only if you know why it changed: the game will accept it for %1 in place of the previous one.</translation>
    </message>
    <message>
        <source>Il certificato del server %1 non è verificato: %2.

Impronta SHA-256:
%3

Ti fidi di questo certificato? Se rispondi sì, il gioco lo accetterà da ora in poi per %1, e solo per questo server.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>The certificate of the server %1 is not verified: %2.

SHA-256 fingerprint:
%3

Do you trust this certificate? If you answer yes, the game will accept it from now on for %1, and for this server only.</translation>
    </message>
    <message>
        <source>i certificati delle autorità non si possono leggere</source>
        <translation>the certificate authorities cannot be read</translation>
    </message>
    <message>
        <source>certificato del server %1 non accettato</source>
        <translation>certificate of the server %1 not accepted</translation>
    </message>
    <message>
        <source>l&apos;account %1 non può usare questo nick</source>
        <extracomment>%1 the account</extracomment>
        <translation>the account %1 may not use this nick</translation>
    </message>
    <message>
        <source>il nome dell&apos;account o la password sono troppo lunghi</source>
        <translation>the account name or the password is too long</translation>
    </message>
    <message>
        <source>il server ha interrotto l&apos;accesso all&apos;account</source>
        <translation>the server broke off the login to the account</translation>
    </message>
    <message>
        <source>il server non accetta il certificato per l&apos;account %1</source>
        <translation>the server does not accept the certificate for the account %1</translation>
    </message>
    <message>
        <source>accesso all&apos;account %1 non riuscito: nome o password sbagliati, o account bloccato</source>
        <extracomment>%1 the account</extracomment>
        <translation>login to the account %1 failed: wrong name or password, or the account is locked</translation>
    </message>
    <message>
        <source>l&apos;accesso con il certificato (SASL EXTERNAL) chiede una connessione cifrata (TLS)</source>
        <translation>logging in with the certificate (SASL EXTERNAL) needs an encrypted connection (TLS)</translation>
    </message>
    <message>
        <source>il certificato o la chiave %1 non si possono leggere</source>
        <extracomment>%1 a file</extracomment>
        <translation>the certificate or the key %1 cannot be read</translation>
    </message>
    <message>
        <source>il server non offre questo modo di accedere all&apos;account (offre: %1)</source>
        <extracomment>%1 the methods the server offers (PLAIN,EXTERNAL)</extracomment>
        <translation>the server does not offer this way of logging in to the account (it offers: %1)</translation>
    </message>
    <message>
        <source>il server non permette di accedere a un account (SASL)</source>
        <translation>the server does not allow logging in to an account (SASL)</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account, non al tuo (%2): scegli un altro nick.</source>
        <extracomment>%1 the nickname in use, %2 the account this program is logged in to</extracomment>
        <translation>The nick %1 is registered to another account, not yours (%2): choose another nick.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato: se è tuo, accedi al suo account (nome e password nella connessione); altrimenti scegli un altro nick.</source>
        <extracomment>%1 the nickname in use</extracomment>
        <translation>The nick %1 is registered: if it is yours, log in to its account (name and password in the connection); otherwise choose another nick.</translation>
    </message>
</context>
<context>
    <name>tq4::IrcLobby</name>
    <message>
        <source>Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, e non iniziare con $ : # &amp; o con una cifra</source>
        <translation>Invalid nickname: use 1 to 30 characters, without blanks or , * ? ! @, and do not begin with $ : # &amp; or a digit</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1</source>
        <translation>Could not connect: %1</translation>
    </message>
    <message>
        <source>connesso a IRC</source>
        <translation>connected to IRC</translation>
    </message>
    <message>
        <source>%1 è entrato</source>
        <translation>%1 has joined</translation>
    </message>
    <message>
        <source>L&apos;avversario ha abbandonato la partita</source>
        <translation>Your opponent has left the match</translation>
    </message>
    <message>
        <source>%1 ha lasciato il canale</source>
        <translation>%1 has left the channel</translation>
    </message>
    <message>
        <source>%1 si è disconnesso</source>
        <translation>%1 has disconnected</translation>
    </message>
    <message>
        <source>%1 ora si chiama %2</source>
        <translation>%1 is now known as %2</translation>
    </message>
    <message>
        <source>Connessione persa: %1</source>
        <translation>Connection lost: %1</translation>
    </message>
    <message>
        <source>è piena</source>
        <translation>it is full</translation>
    </message>
    <message>
        <source>è solo su invito</source>
        <translation>it is invitation only</translation>
    </message>
    <message>
        <source>ti ha bandito</source>
        <translation>it has banned you</translation>
    </message>
    <message>
        <source>chiede un&apos;altra chiave</source>
        <translation>it asks for another key</translation>
    </message>
    <message>
        <source>Non sei entrato nella lobby %1: %2 (%3)</source>
        <extracomment>%1 the lobby&apos;s name, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>You did not get into the lobby %1: %2 (%3)</translation>
    </message>
    <message>
        <source>(non consegnato: %1)</source>
        <translation>(not delivered: %1)</translation>
    </message>
    <message>
        <source>Il server ti ha bandito (%1)</source>
        <translation>The server has banned you (%1)</translation>
    </message>
    <message>
        <source>Prima seleziona una persona da sfidare</source>
        <translation>First select a person to challenge</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila: accetti la sfida?</source>
        <translation>%1 challenges you to a game of four in a row: do you accept?</translation>
    </message>
    <message>
        <source>L&apos;avversario ha accettato la sfida</source>
        <translation>Your opponent has accepted the challenge</translation>
    </message>
    <message>
        <source>L&apos;avversario ha rifiutato la sfida</source>
        <translation>Your opponent has declined the challenge</translation>
    </message>
    <message>
        <source>%1 partecipa alla partita come spettatore</source>
        <translation>%1 is watching the match</translation>
    </message>
    <message>
        <source>La partita è già iniziata, verrai chiamato all&apos;inizio della prossima</source>
        <translation>The match has already begun; you will be called at the start of the next game</translation>
    </message>
    <message>
        <source>In attesa di %1… (%2)</source>
        <translation>Waiting for %1… (%2)</translation>
    </message>
    <message>
        <source>%1 è tornato</source>
        <translation>%1 is back</translation>
    </message>
    <message>
        <source>Nuovo tentativo di connessione fra %1 s</source>
        <translation>Trying to connect again in %1 s</translation>
    </message>
    <message>
        <source>In attesa della connessione… (%1)</source>
        <translation>Waiting for the connection… (%1)</translation>
    </message>
    <message>
        <source>%1 è tornato: la partita continua</source>
        <translation>%1 is back: the match goes on</translation>
    </message>
    <message>
        <source>Connessione persa: la partita è finita</source>
        <translation>Connection lost: the match is over</translation>
    </message>
    <message>
        <source>La partita non può continuare: le due griglie non coincidono</source>
        <translation>The match cannot go on: the two boards differ</translation>
    </message>
    <message>
        <source>%1 ha lasciato la partita</source>
        <translation>%1 has left the match</translation>
    </message>
    <message>
        <source>Non sei entrato nel canale della partita %1: %2 (%3)</source>
        <extracomment>%1 the game channel, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>You did not get into the match&apos;s channel %1: %2 (%3)</translation>
    </message>
    <message>
        <source>La partita continua con i messaggi privati, senza spettatori.</source>
        <translation>The match goes on by private messages, without spectators.</translation>
    </message>
    <message>
        <source>La connessione non è tornata in tempo</source>
        <translation>The connection did not come back in time</translation>
    </message>
    <message>
        <source>%1 non è tornato in tempo</source>
        <translation>%1 did not come back in time</translation>
    </message>
    <message>
        <source>Il server non ha consegnato un messaggio a %1 (%2): nuovo invio fra poco</source>
        <translation>The server did not deliver a message to %1 (%2): sending again shortly</translation>
    </message>
    <message>
        <source>(non consegnato sul canale della partita: %1)</source>
        <translation>(not delivered on the game channel: %1)</translation>
    </message>
    <message>
        <source>%1 è uscito da IRC: la sfida non vale più</source>
        <translation>%1 has left IRC: the challenge no longer stands</translation>
    </message>
    <message>
        <source>%1 ha ritirato la sfida</source>
        <translation>%1 has withdrawn the challenge</translation>
    </message>
    <message>
        <source>Il nick %1 non era disponibile: sei connesso come %2</source>
        <extracomment>%1 the nickname typed, %2 the one the server took instead</extracomment>
        <translation>The nick %1 was not available: you are connected as %2</translation>
    </message>
    <message>
        <source>Stai giocando con %1: sfidare %2 chiude questa partita. Continuare?</source>
        <extracomment>%1 the current opponent, %2 the member the player would challenge</extracomment>
        <translation>You are playing with %1: challenging %2 ends this match. Go on?</translation>
    </message>
    <message>
        <source>%1 (%2) non è l&apos;avversario di questa partita: i suoi messaggi sono ignorati</source>
        <extracomment>%1 a nickname, %2 the user@host his lines come from</extracomment>
        <translation>%1 (%2) is not the opponent of this match: his messages are ignored</translation>
    </message>
    <message>
        <source>Il posto di %1 in questa partita è di un altro giocatore: i tuoi messaggi non valgono</source>
        <translation>The seat of %1 in this match belongs to another player: your messages do not count</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>Status: not connected</translation>
    </message>
    <message>
        <source>Stato: connessione in corso</source>
        <translation>Status: connecting</translation>
    </message>
    <message>
        <source>Stato: connesso</source>
        <translation>Status: connected</translation>
    </message>
    <message>
        <source>Stato: nuovo tentativo fra %1 s</source>
        <translation>Status: trying again in %1 s</translation>
    </message>
    <message>
        <source>Stato: connesso come %1</source>
        <translation>Status: connected as %1</translation>
    </message>
    <message>
        <source>è solo per chi ha fatto l&apos;accesso a un account registrato</source>
        <translation>is only for those logged in to a registered account</translation>
    </message>
    <message>
        <source>%1 ti sfida sulla griglia %2 × %3, che questo programma non offre: la sfida è rifiutata.</source>
        <translation>%1 challenges you on the %2 × %3 board, which this program does not offer: the challenge is refused.</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila sulla griglia %2 × %3: accetti la sfida?</source>
        <extracomment>%1 the challenger, %2 x %3 the board he names</extracomment>
        <translation>%1 wants to challenge you to four in a row on the %2 × %3 board: do you accept?</translation>
    </message>
    <message>
        <source>%1 non ha risposto alla sfida sulla griglia %2 × %3: forse il suo programma gioca solo sulla 10 × 10. La sfida è ritirata.</source>
        <extracomment>%1 the member challenged, %2 x %3 the board</extracomment>
        <translation>%1 did not answer the challenge on the %2 × %3 board: perhaps their program plays only on 10 × 10. The challenge is withdrawn.</translation>
    </message>
    <message>
        <source>La partita osservata è andata avanti mentre eri separato dai giocatori: la chiedi di nuovo a %1</source>
        <translation>The match you were watching went on while you were cut off from its players: asking %1 again</translation>
    </message>
</context>
<context>
    <name>tq4::IrcPanel</name>
    <message>
        <source>ha fatto l&apos;accesso a un account</source>
        <translation>logged in to an account</translation>
    </message>
    <message>
        <source>è assente</source>
        <translation>away</translation>
    </message>
</context>
<context>
    <name>tq4::IrcSettings</name>
    <message>
        <source>Server IRC a cui connettersi (predefinito: irc.libera.chat).</source>
        <translation>IRC server to connect to (default: irc.libera.chat).</translation>
    </message>
    <message>
        <source>host</source>
        <extracomment>the value&apos;s name in the help: --server &lt;host&gt;</extracomment>
        <translation>host</translation>
    </message>
    <message>
        <source>Porta del server IRC (predefinita: 6697, cifrata; 6667 con --no-tls). La porta 6667 senza --tls è in chiaro.</source>
        <translation>Port of the IRC server (default: 6697, encrypted; 6667 with --no-tls). Port 6667 without --tls means plain text.</translation>
    </message>
    <message>
        <source>porta</source>
        <extracomment>the value&apos;s name in the help: --port &lt;porta&gt;</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>Chiave del canale della lobby (predefinita: zd7).</source>
        <translation>Key of the lobby channel (default: zd7).</translation>
    </message>
    <message>
        <source>chiave</source>
        <extracomment>the value&apos;s name in the help: --lobby-key &lt;chiave&gt;</extracomment>
        <translation>key</translation>
    </message>
    <message>
        <source>Connessione cifrata (TLS), con verifica del certificato del server (predefinita), anche sulla porta 6667.</source>
        <translation>Encrypted connection (TLS), with the server’s certificate verified (the default), also on port 6667.</translation>
    </message>
    <message>
        <source>Connessione in chiaro, senza TLS: nick e chat viaggiano leggibili in rete.</source>
        <translation>Plain-text connection, without TLS: nicknames and chat travel over the network unencrypted.</translation>
    </message>
    <message>
        <source>Server non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Invalid server in the settings file: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Invalid lobby key in the settings file: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Porta non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Invalid port in the settings file: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot;</source>
        <translation>Invalid server: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot;</source>
        <translation>Invalid lobby key: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--tls e --no-tls insieme: vale --tls</source>
        <translation>--tls and --no-tls together: --tls applies</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot;</source>
        <translation>Invalid port: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot; (serve un nome o un indirizzo, senza spazi)</source>
        <translation>Invalid server: &quot;%1&quot; (a name or an address without blanks is needed)</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot; (serve un numero da 1 a 65535)</source>
        <translation>Invalid port: &quot;%1&quot; (a number from 1 to 65535 is needed)</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot; (non vuota, senza spazi né virgole)</source>
        <translation>Invalid lobby key: &quot;%1&quot; (not empty, without blanks or commas)</translation>
    </message>
    <message>
        <source>--tls e --no-tls non vanno insieme: scegline una</source>
        <translation>--tls and --no-tls do not go together: choose one</translation>
    </message>
    <message>
        <source>File dei certificati vuoto nel file delle impostazioni (caFile)</source>
        <translation>Empty certificate file in the settings file (caFile)</translation>
    </message>
    <message>
        <source>Account del network con cui entrare (SASL); la password è quella del portachiavi, o viene chiesta.</source>
        <translation>The network account to log in to (SASL); the password is the keyring&apos;s, or is asked for.</translation>
    </message>
    <message>
        <source>account</source>
        <extracomment>the value&apos;s name in the help: --account &lt;account&gt;</extracomment>
        <translation>account</translation>
    </message>
    <message>
        <source>Accesso all&apos;account: plain (account e password), external (certificato del client) o none (nessun accesso).</source>
        <translation>How to log in to the account: plain (account and password), external (client certificate) or none (no login).</translation>
    </message>
    <message>
        <source>metodo</source>
        <extracomment>the value&apos;s name in the help: --sasl &lt;metodo&gt;</extracomment>
        <translation>method</translation>
    </message>
    <message>
        <source>File PEM del certificato del client, per l&apos;accesso con --sasl external.</source>
        <translation>PEM file of the client certificate, to log in with --sasl external.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>the value&apos;s name in the help: --client-cert &lt;file&gt;
----------
the value&apos;s name in the help: --client-key &lt;file&gt;</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>File PEM della chiave del certificato (predefinito: lo stesso file del certificato).</source>
        <translation>PEM file of the certificate&apos;s key (default: the certificate&apos;s own file).</translation>
    </message>
    <message>
        <source>Account non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Unusable account in the settings file: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Unusable login method in the settings file: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot;</source>
        <translation>Unusable account: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot;</source>
        <translation>Unusable login method: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve un account (--account): il gioco entra senza accesso</source>
        <translation>Logging in with a password needs an account (--account): the game connects without logging in</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file (--client-cert): il gioco entra senza accesso</source>
        <translation>Logging in with a certificate needs its file (--client-cert): the game connects without logging in</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot; (non vuoto, senza spazi)</source>
        <translation>Unusable account: &quot;%1&quot; (not empty, without blanks)</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot; (serve plain, external o none)</source>
        <translation>Unusable login method: &quot;%1&quot; (plain, external or none)</translation>
    </message>
    <message>
        <source>--%1 vuoto: serve il nome di un file</source>
        <translation>--%1 is empty: it needs a file&apos;s name</translation>
    </message>
</context>
<context>
    <name>tq4::LevelBox</name>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Perfetto</source>
        <translation>Perfect</translation>
    </message>
</context>
<context>
    <name>tq4::MainWindow</name>
    <message>
        <source>Suggerimento: colonna %1.</source>
        <translation>Hint: column %1.</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Turn: Red</translation>
    </message>
    <message>
        <source>Apri Chat</source>
        <translation>Open chat</translation>
    </message>
    <message>
        <source>Sfida il computer</source>
        <translation>Play the computer</translation>
    </message>
    <message>
        <source>Multiplayer sullo stesso PC</source>
        <translation>Two players at one PC</translation>
    </message>
    <message>
        <source>Multiplayer su IRC</source>
        <translation>Two players over IRC</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>Regole</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Connessione</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Nick : </source>
        <translation>Nick: </translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Finestra di chat</source>
        <translation>Chat window</translation>
    </message>
    <message>
        <source>Torna alla partita</source>
        <translation>Back to match</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Spettatore</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Sfida</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <source>Torna indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Giocatori nella lobby</source>
        <translation>Players in the lobby</translation>
    </message>
    <message>
        <source>Messaggio alla lobby</source>
        <translation>Message to the lobby</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Rete…</source>
        <translation>Network…</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>Status: not connected</translation>
    </message>
    <message>
        <source>Abbandona partita</source>
        <translation>Leave the match</translation>
    </message>
    <message>
        <source>Rivincita</source>
        <translation>Rematch</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Torna alla lobby</source>
        <translation>Back to the lobby</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Il livello %1 non gioca ancora sulla griglia %2 × %3: scegli un altro livello o un&apos;altra griglia.</source>
        <translation>Level %1 does not play on the %2 × %3 board yet: choose another level or another board.</translation>
    </message>
    <message>
        <source>Analisi delle colonne</source>
        <translation>Column analysis</translation>
    </message>
</context>
<context>
    <name>tq4::NetworkDialog</name>
    <message>
        <source>Connessione a IRC</source>
        <translation>Connecting to IRC</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Scegli una rete…</source>
        <extracomment>the first entry of the list of networks, before one is chosen from it</extracomment>
        <translation>Choose a network…</translation>
    </message>
    <message>
        <source>%1, porta %2, cifrata</source>
        <translation>%1, port %2, encrypted</translation>
    </message>
    <message>
        <source>%1, porta %2, in chiaro</source>
        <translation>%1, port %2, plain text</translation>
    </message>
    <message>
        <source>Usata di recente: %1</source>
        <extracomment>a network of the last connections in the list of networks</extracomment>
        <translation>Used recently: %1</translation>
    </message>
    <message>
        <source>Cifrata (TLS), con verifica del certificato del server</source>
        <translation>Encrypted (TLS), the server&apos;s certificate verified</translation>
    </message>
    <message>
        <source>Reti note:</source>
        <translation>Well-known networks:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Giocatore</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Nessun accesso</source>
        <translation>No login</translation>
    </message>
    <message>
        <source>SASL PLAIN: account e password</source>
        <translation>SASL PLAIN: account and password</translation>
    </message>
    <message>
        <source>SASL EXTERNAL: certificato del client</source>
        <translation>SASL EXTERNAL: client certificate</translation>
    </message>
    <message>
        <source>vuota: quella del portachiavi</source>
        <translation>empty: the keyring&apos;s</translation>
    </message>
    <message>
        <source>Conserva la password nel portachiavi del desktop</source>
        <translation>Keep the password in the desktop&apos;s keyring</translation>
    </message>
    <message>
        <source>vuoto: nello stesso file del certificato</source>
        <translation>empty: in the certificate&apos;s own file</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Accesso:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Certificato (PEM):</source>
        <translation>Certificate (PEM):</translation>
    </message>
    <message>
        <source>Chiave (PEM):</source>
        <translation>Key (PEM):</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Serve il nome o l&apos;indirizzo del server, senza spazi.</source>
        <translation>The server&apos;s name or address is needed, without blanks.</translation>
    </message>
    <message>
        <source>Il nick &quot;%1&quot; non è valido su IRC.</source>
        <translation>The nickname &quot;%1&quot; is not valid on IRC.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve il nome dell&apos;account, senza spazi.</source>
        <translation>Logging in with a password needs the account&apos;s name, without blanks.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file.</source>
        <translation>Logging in with a certificate needs its file.</translation>
    </message>
</context>
<context>
    <name>tq4::NewsBanner</name>
    <message>
        <source>Notizie</source>
        <translation>News</translation>
    </message>
    <message>
        <source>fra %1 s</source>
        <extracomment>Beside a piece of news: its first action runs by itself in this many seconds.</extracomment>
        <translation>in %1 s</translation>
    </message>
</context>
<context>
    <name>tq4::OpenerBox</name>
    <message>
        <source>Chi inizia</source>
        <extracomment>The menu&apos;s choice of who makes the first move against the computer.</extracomment>
        <translation>Who starts</translation>
    </message>
    <message>
        <source>Inizi tu</source>
        <translation>You start</translation>
    </message>
    <message>
        <source>Inizia il computer</source>
        <translation>Computer starts</translation>
    </message>
    <message>
        <source>A turno</source>
        <translation>By turns</translation>
    </message>
</context>
<context>
    <name>tq4::SavedGames</name>
    <message>
        <source>Salva partita…</source>
        <translation>Save game…</translation>
    </message>
    <message>
        <source>Apri partita…</source>
        <translation>Open game…</translation>
    </message>
    <message>
        <source>Prima mossa</source>
        <translation>First move</translation>
    </message>
    <message>
        <source>Mossa precedente</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>Mossa successiva</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>Ultima mossa</source>
        <translation>Last move</translation>
    </message>
    <message>
        <source>Una partita salvata si apre solo fuori da una partita su IRC.</source>
        <translation>A saved game opens only outside an IRC game.</translation>
    </message>
    <message>
        <source>Impossibile aprire %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 non è una partita da giocare qui. %2</source>
        <translation>%1 is not a game to play here. %2</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Partite di Tarvo Quinzo 4 (*.%1)</source>
        <translation>Tarvo Quinzo 4 games (*.%1)</translation>
    </message>
    <message>
        <source>Impossibile salvare %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>Apri partita</source>
        <translation>Open game</translation>
    </message>
</context>
<context>
    <name>tq4::SessionScore</name>
    <message>
        <source>%1 %2 · %3 %4 · Pari %5</source>
        <translation>%1 %2 · %3 %4 · Draws %5</translation>
    </message>
</context>
<context>
    <name>tq4::Startup</name>
    <message>
        <source>Quattro in fila su una griglia 10 x 10: contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Four in a row on a 10 x 10 board: against the computer, two players at one PC or over IRC.</translation>
    </message>
    <message>
        <source>Lingua dell&apos;interfaccia: it (italiano), en (inglese), de (tedesco), fr (francese) o es (spagnolo); predefinita: quella delle impostazioni del sistema.</source>
        <translation>Language of the interface: it (Italian), en (English), de (German), fr (French) or es (Spanish); default: the one of the system’s settings.</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Per l&apos;elenco delle opzioni: tarvoquinzo4 --help</source>
        <translation>For the list of options: tarvoquinzo4 --help</translation>
    </message>
    <message>
        <source>Argomento inatteso: &quot;%1&quot;.</source>
        <translation>Unexpected argument: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Lingua non valida: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Invalid language: &quot;%1&quot; (it, en, de, fr or es is needed)</translation>
    </message>
    <message>
        <source>Lingua non valida nel file delle impostazioni: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Invalid language in the settings file: &quot;%1&quot; (it, en, de, fr or es is needed)</translation>
    </message>
    <message>
        <source>nessuno schermo disponibile: il gioco va avviato in una sessione grafica.</source>
        <translation>no display available: the game must be started in a graphical session.</translation>
    </message>
    <message>
        <source>impossibile aprire lo schermo &quot;%1&quot;: il gioco va avviato in una sessione grafica.</source>
        <translation>cannot open the display &quot;%1&quot;: the game must be started in a graphical session.</translation>
    </message>
    <message>
        <source>Griglia delle partite su questo PC: 10x10 (predefinita), 7x6, 8x7 o 9x7.</source>
        <translation>Board of the games at this PC: 10x10 (the default), 7x6, 8x7 or 9x7.</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Griglia non valida: &quot;%1&quot; (serve 10x10, 7x6, 8x7 o 9x7)</source>
        <translation>Invalid board: &quot;%1&quot; (10x10, 7x6, 8x7 or 9x7 is needed)</translation>
    </message>
    <message>
        <source>partita</source>
        <translation>game</translation>
    </message>
    <message>
        <source>Una partita salvata da aprire (un file .tq4).</source>
        <translation>A saved game to open (a .tq4 file).</translation>
    </message>
    <message>
        <source>[partita]</source>
        <translation>[game]</translation>
    </message>
</context>
<context>
    <name>tq4::StatisticsBox</name>
    <message>
        <source>Statistiche</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Contro il computer</source>
        <translation>Against the computer</translation>
    </message>
    <message>
        <source>Vinte</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Perse</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Sullo stesso PC</source>
        <translation>At one PC</translation>
    </message>
    <message>
        <source>Vince il rosso</source>
        <translation>Red wins</translation>
    </message>
    <message>
        <source>Vince il giallo</source>
        <translation>Yellow wins</translation>
    </message>
    <message>
        <source>Su IRC, per avversario</source>
        <translation>Over IRC, by opponent</translation>
    </message>
    <message>
        <source>Abbandonate</source>
        <translation>Abandoned</translation>
    </message>
    <message>
        <source>Azzera le statistiche…</source>
        <translation>Reset the statistics…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Azzerare tutte le statistiche? Le partite contate finora non si potranno recuperare.</source>
        <translation>Reset all the statistics? The games counted so far cannot be recovered.</translation>
    </message>
    <message>
        <source>%1, %2 × %3</source>
        <extracomment>A row of the statistics for a board other than 10 × 10: &quot;Facile, 7 × 6&quot;.</extracomment>
        <translation>%1, %2 × %3</translation>
    </message>
</context>
<context>
    <name>tq4::ThemeChoice</name>
    <message>
        <source>Aspetto</source>
        <extracomment>The menu&apos;s choice of how the board is drawn.</extracomment>
        <translation>Look</translation>
    </message>
    <message>
        <source>Forme sui gettoni</source>
        <extracomment>Marks the two colours with shapes: a cross on red, a diamond on yellow.</extracomment>
        <translation>Shapes on tokens</translation>
    </message>
    <message>
        <source>Classico</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Moderno</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Alto contrasto</source>
        <translation>High contrast</translation>
    </message>
</context>
</TS>
