<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>tq4::BoardAccessible</name>
    <message>
        <source>Colonna %1, riga %2: rosso</source>
        <translation>Spalte %1, Zeile %2: rot</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: giallo</source>
        <translation>Spalte %1, Zeile %2: gelb</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: vuota</source>
        <translation>Spalte %1, Zeile %2: leer</translation>
    </message>
    <message>
        <source>Griglia di gioco</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Colonna %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Riga %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>segnato con una croce</source>
        <translation>mit einem Kreuz markiert</translation>
    </message>
    <message>
        <source>segnato con un rombo</source>
        <translation>mit einer Raute markiert</translation>
    </message>
</context>
<context>
    <name>tq4::BoardAnnouncer</name>
    <message>
        <source>Nuova partita.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Ha vinto il rosso.</source>
        <translation>Rot in Spalte %1. Rot gewinnt.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Ha vinto il giallo.</source>
        <translation>Gelb in Spalte %1. Gelb gewinnt.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Pareggio.</source>
        <translation>Rot in Spalte %1. Unentschieden.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Pareggio.</source>
        <translation>Gelb in Spalte %1. Unentschieden.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1.</source>
        <translation>Rot in Spalte %1.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1.</source>
        <translation>Gelb in Spalte %1.</translation>
    </message>
    <message>
        <source>Tolto il gettone rosso dalla colonna %1.</source>
        <translation>Roter Spielstein aus Spalte %1 zurückgenommen.</translation>
    </message>
    <message>
        <source>Tolto il gettone giallo dalla colonna %1.</source>
        <translation>Gelber Spielstein aus Spalte %1 zurückgenommen.</translation>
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
        <translation>Spielfeld für Spiele an diesem PC</translation>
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
        <translation>Nachricht an die Lobby</translation>
    </message>
</context>
<context>
    <name>tq4::ColumnAnalysisView</name>
    <message>
        <source>Analisi: %1.</source>
        <translation>Analyse: %1.</translation>
    </message>
    <message>
        <source>colonna %1 piena</source>
        <translation>Spalte %1 voll</translation>
    </message>
    <message>
        <source>colonna %1 da calcolare</source>
        <translation>Spalte %1 wird berechnet</translation>
    </message>
    <message>
        <source>colonna %1 vince subito</source>
        <translation>Spalte %1 gewinnt sofort</translation>
    </message>
    <message>
        <source>colonna %1 vince in %2 mosse</source>
        <translation>Spalte %1 gewinnt in %2 Zügen</translation>
    </message>
    <message>
        <source>colonna %1 vince</source>
        <translation>Spalte %1 gewinnt</translation>
    </message>
    <message>
        <source>colonna %1 perde subito</source>
        <translation>Spalte %1 verliert sofort</translation>
    </message>
    <message>
        <source>colonna %1 perde in %2 mosse</source>
        <translation>Spalte %1 verliert in %2 Zügen</translation>
    </message>
    <message>
        <source>colonna %1 perde</source>
        <translation>Spalte %1 verliert</translation>
    </message>
    <message>
        <source>colonna %1 patta</source>
        <translation>Spalte %1 unentschieden</translation>
    </message>
    <message>
        <source>colonna %1 stimata %2</source>
        <translation>Spalte %1 geschätzt %2</translation>
    </message>
</context>
<context>
    <name>tq4::ConnectFlow</name>
    <message>
        <source>Il portachiavi non ha una password per l&apos;account %1 su %2.</source>
        <extracomment>%1 the account, %2 the server</extracomment>
        <translation>Der Schlüsselbund hat kein Passwort für das Konto %1 auf %2.</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password va scritta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words</extracomment>
        <translation>Der Schlüsselbund des Desktops antwortet nicht (%1): Das Passwort muss bei jeder Verbindung eingegeben werden.</translation>
    </message>
    <message>
        <source>Password dell&apos;account</source>
        <translation>Passwort des Kontos</translation>
    </message>
    <message>
        <source>%1
Password dell&apos;account %2:</source>
        <extracomment>%1 why the password is asked, %2 the account</extracomment>
        <translation>%1
Passwort des Kontos %2:</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password non può essere conservata e verrà chiesta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words; shown in the network box under the account</extracomment>
        <translation>Der Schlüsselbund des Desktops antwortet nicht (%1): Das Passwort kann nicht aufbewahrt werden und wird bei jeder Verbindung abgefragt.</translation>
    </message>
    <message>
        <source>La password dell&apos;account %1 non è stata conservata: il portachiavi del desktop non risponde (%2). Il gioco la chiederà a ogni connessione.</source>
        <extracomment>%1 the account, %2 the keyring&apos;s own words</extracomment>
        <translation>Das Passwort des Kontos %1 wurde nicht aufbewahrt: Der Schlüsselbund des Desktops antwortet nicht (%2). Das Spiel fragt bei jeder Verbindung danach.</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Puoi scrivere di nuovo la password, o connetterti ora senza account, come ospite.</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>Verbindung fehlgeschlagen: %1.

Du kannst das Passwort erneut eingeben oder dich jetzt ohne Konto als Gast verbinden.</translation>
    </message>
    <message>
        <source>Scrivi la password…</source>
        <translation>Passwort eingeben…</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Vuoi connetterti ora senza account, come ospite?</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>Verbindung fehlgeschlagen: %1.

Möchtest du dich jetzt ohne Konto als Gast verbinden?</translation>
    </message>
    <message>
        <source>Connetti come ospite</source>
        <translation>Als Gast verbinden</translation>
    </message>
    <message>
        <source>Non connettere</source>
        <translation>Nicht verbinden</translation>
    </message>
    <message>
        <source>Il server non ha accettato la password dell&apos;account %1.</source>
        <extracomment>%1 the account</extracomment>
        <translation>Der Server hat das Passwort des Kontos %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account. Vuoi usare un altro nick?</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>Der Nick %1 ist für ein anderes Konto registriert. Möchtest du einen anderen Nick verwenden?</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un account. Se è tuo, accedi all&apos;account; altrimenti usa un altro nick.</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>Der Nick %1 ist für ein Konto registriert. Wenn es deines ist, melde dich an; sonst verwende einen anderen Nick.</translation>
    </message>
    <message>
        <source>Accedi all&apos;account…</source>
        <translation>Beim Konto anmelden…</translation>
    </message>
    <message>
        <source>Cambia nick…</source>
        <translation>Nick ändern…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tq4::Game</name>
    <message>
        <source>Ha vinto il rosso</source>
        <translation>Rot gewinnt</translation>
    </message>
    <message>
        <source>Ha vinto il giallo</source>
        <translation>Gelb gewinnt</translation>
    </message>
    <message>
        <source>Hai vinto</source>
        <translation>Du hast gewonnen</translation>
    </message>
    <message>
        <source>Hai perso</source>
        <translation>Du hast verloren</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Tu: %1 · Computer: %2</source>
        <translation>Du: %1 · Computer: %2</translation>
    </message>
    <message>
        <source>Avversario</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Turno : Giallo</source>
        <translation>Am Zug: Gelb</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Am Zug: Rot</translation>
    </message>
    <message>
        <source>Turno : Avversario (Giallo)</source>
        <translation>Am Zug: Gegner (Gelb)</translation>
    </message>
    <message>
        <source>Turno : Tuo (Rosso)</source>
        <translation>Am Zug: Du (Rot)</translation>
    </message>
    <message>
        <source>Turno : Computer (sta pensando)</source>
        <translation>Am Zug: Computer (denkt nach)</translation>
    </message>
    <message>
        <source>Pareggio</source>
        <translation>Unentschieden</translation>
    </message>
</context>
<context>
    <name>tq4::GameRecord</name>
    <message>
        <source>Riga %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>il file è più grande di 64 KB: non è una partita</source>
        <translation>die Datei ist größer als 64 KB: Sie ist kein Spiel</translation>
    </message>
    <message>
        <source>contiene caratteri che non sono testo</source>
        <translation>sie enthält Zeichen, die kein Text sind</translation>
    </message>
    <message>
        <source>è più lunga di 512 caratteri</source>
        <translation>sie ist länger als 512 Zeichen</translation>
    </message>
    <message>
        <source>il file è vuoto</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>non è l&apos;inizio di una partita salvata di Tarvo Quinzo 4</source>
        <translation>sie ist nicht der Anfang eines von Tarvo Quinzo 4 gespeicherten Spiels</translation>
    </message>
    <message>
        <source>la versione %1 non è conosciuta: questo programma legge la versione %2</source>
        <translation>die Version %1 ist unbekannt: Dieses Programm liest Version %2</translation>
    </message>
    <message>
        <source>«%1» è già stata data alla riga %2</source>
        <translation>„%1“ wurde schon in Zeile %2 angegeben</translation>
    </message>
    <message>
        <source>la griglia «%1» non si può giocare</source>
        <translation>auf dem Spielfeld „%1“ kann nicht gespielt werden</translation>
    </message>
    <message>
        <source>«%1» non è un giocatore: serve «persona» o «computer» con il livello</source>
        <translation>„%1“ ist kein Spieler: nötig ist „persona“ oder „computer“ mit der Stufe</translation>
    </message>
    <message>
        <source>i due giocatori non possono essere entrambi il computer</source>
        <translation>die beiden Spieler können nicht beide der Computer sein</translation>
    </message>
    <message>
        <source>«%1» non è un colore: serve «rosso» o «giallo»</source>
        <translation>„%1“ ist keine Farbe: nötig ist „rosso“ oder „giallo“</translation>
    </message>
    <message>
        <source>«%1» non è un numero di mosse</source>
        <translation>„%1“ ist keine Anzahl von Zügen</translation>
    </message>
    <message>
        <source>le mosse sono già state date alla riga %1</source>
        <translation>die Züge wurden schon in Zeile %1 angegeben</translation>
    </message>
    <message>
        <source>il file finisce prima della riga «%1»</source>
        <translation>die Datei endet vor der Zeile „%1“</translation>
    </message>
    <message>
        <source>la mossa %1 («%2») non è una colonna</source>
        <translation>Zug %1 („%2“) ist keine Spalte</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che una griglia di %3 colonne non ha</source>
        <translation>Zug %1 ist in Spalte %2, die ein Spielfeld mit %3 Spalten nicht hat</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che è già piena</source>
        <translation>Zug %1 ist in Spalte %2, die schon voll ist</translation>
    </message>
    <message>
        <source>la mossa %1 viene dopo la fine della partita, alla mossa %2</source>
        <translation>Zug %1 kommt nach dem Ende des Spiels bei Zug %2</translation>
    </message>
    <message>
        <source>ci sono %1 mosse, ma la riga %2 ne annuncia %3: il file è troncato?</source>
        <translation>es gibt %1 Züge, aber Zeile %2 kündigt %3 an: Ist die Datei abgeschnitten?</translation>
    </message>
</context>
<context>
    <name>tq4::HelpDialog</name>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Le regole</source>
        <translation>Die Regeln</translation>
    </message>
    <message>
        <source>Si gioca su una griglia di 10 colonne per 10 righe. A turno ogni giocatore lascia cadere un gettone del suo colore, rosso o giallo, in una colonna: il gettone scende fino alla prima casella libera.</source>
        <translation>Gespielt wird auf einem Spielfeld mit 10 Spalten und 10 Zeilen. Abwechselnd lässt jeder Spieler einen Spielstein seiner Farbe, Rot oder Gelb, in eine Spalte fallen: Der Stein fällt bis auf das unterste freie Feld.</translation>
    </message>
    <message>
        <source>Vince chi allinea per primo quattro gettoni del suo colore, in orizzontale, in verticale o in diagonale. La linea lampeggia e comincia una nuova partita.</source>
        <translation>Wer als Erster vier Steine seiner Farbe in eine Reihe bringt, waagerecht, senkrecht oder diagonal, gewinnt. Die Reihe blinkt, und ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Se la griglia si riempie senza una linea di quattro, la partita è pari («Pareggio»): la prossima la apre chi non ha aperto questa.</source>
        <translation>Ist das Spielfeld voll, ohne dass jemand vier in einer Reihe hat, endet das Spiel unentschieden („Unentschieden“): Das nächste eröffnet, wer dieses nicht eröffnet hat.</translation>
    </message>
    <message>
        <source>In fondo alla finestra: di chi è il turno, contro il computer il tuo colore, e il punteggio della sessione, che riparte da zero quando cambi modo di gioco, livello o avversario.</source>
        <translation>Unten im Fenster: wer am Zug ist, gegen den Computer deine Farbe, und der Spielstand der Sitzung, der wieder bei null beginnt, wenn du Spielart, Stufe oder Gegner wechselst.</translation>
    </message>
    <message>
        <source>I modi di gioco</source>
        <translation>Die Spielarten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sfida il computer&lt;/b&gt;: tu apri la prima partita con il rosso; dopo una vittoria apre chi ha perso, con il giallo.</source>
        <translation>&lt;b&gt;Gegen den Computer&lt;/b&gt;: Du eröffnest das erste Spiel mit Rot; nach einem Sieg eröffnet, wer verloren hat, mit Gelb.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;: due giocatori a turno sullo stesso computer.</source>
        <translation>&lt;b&gt;Zu zweit an einem PC&lt;/b&gt;: zwei Spieler abwechselnd am selben Computer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer su IRC&lt;/b&gt;: contro un giocatore su un altro computer.</source>
        <translation>&lt;b&gt;Zu zweit über IRC&lt;/b&gt;: gegen einen Spieler an einem anderen Computer.</translation>
    </message>
    <message>
        <source>I tasti</source>
        <translation>Die Tasten</translation>
    </message>
    <message>
        <source>gettone nelle colonne da 1 a 10</source>
        <translation>Spielstein in die Spalten 1 bis 10</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sinistra&lt;/b&gt;, &lt;b&gt;Destra&lt;/b&gt;</source>
        <translation>&lt;b&gt;Links&lt;/b&gt;, &lt;b&gt;Rechts&lt;/b&gt;</translation>
    </message>
    <message>
        <source>sposta il cursore di colonna (il mouse lo nasconde)</source>
        <translation>bewegt den Spaltenzeiger (die Maus blendet ihn aus)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Giù&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;, &lt;b&gt;Invio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nach unten&lt;/b&gt;, &lt;b&gt;Leertaste&lt;/b&gt;, &lt;b&gt;Eingabe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gettone nella colonna del cursore</source>
        <translation>Spielstein in die Spalte des Zeigers</translation>
    </message>
    <message>
        <source>nuova partita nello stesso modo</source>
        <translation>neues Spiel in derselben Spielart</translation>
    </message>
    <message>
        <source>annulla l&apos;ultima mossa (contro il computer anche la sua risposta)</source>
        <translation>letzten Zug zurücknehmen (gegen den Computer auch seine Antwort)</translation>
    </message>
    <message>
        <source>ripeti l&apos;ultima mossa annullata (contro il computer anche la sua risposta)</source>
        <translation>den zuletzt zurückgenommenen Zug wiederholen (gegen den Computer auch seine Antwort)</translation>
    </message>
    <message>
        <source>suggerimento: lampeggia la casella dove giocare</source>
        <translation>Tipp: Das Feld, auf das du spielen solltest, blinkt</translation>
    </message>
    <message>
        <source>queste regole</source>
        <translation>diese Regeln</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>das Menü</translation>
    </message>
    <message>
        <source>esci dal gioco</source>
        <translation>das Spiel beenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Leertaste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>nel menu: scegli e premi un pulsante</source>
        <translation>im Menü: eine Schaltfläche wählen und drücken</translation>
    </message>
    <message>
        <source>Il gioco su IRC</source>
        <translation>Spielen über IRC</translation>
    </message>
    <message>
        <source>Premi &lt;b&gt;Multiplayer su IRC&lt;/b&gt;, scrivi il tuo nick e premi &lt;b&gt;Connetti&lt;/b&gt;: entri nella stanza comune, dove vedi chi c&apos;è e puoi scrivere a tutti.</source>
        <translation>Drücke &lt;b&gt;Zu zweit über IRC&lt;/b&gt;, gib deinen Nicknamen ein und drücke &lt;b&gt;Verbinden&lt;/b&gt;: Du betrittst den gemeinsamen Raum, siehst, wer da ist, und kannst allen schreiben.</translation>
    </message>
    <message>
        <source>Scegli un giocatore nella lista e premi &lt;b&gt;Sfida&lt;/b&gt;; se accetta, apri tu la prima partita. Sul tuo schermo i tuoi gettoni sono sempre rossi e quelli dell&apos;avversario gialli. Dopo una vittoria apre chi ha perso; dopo un pareggio chi non ha aperto.</source>
        <translation>Wähle einen Spieler in der Liste und drücke &lt;b&gt;Herausfordern&lt;/b&gt;; nimmt er an, eröffnest du das erste Spiel. Auf deinem Bildschirm sind deine Steine immer rot und die des Gegners gelb. Nach einem Sieg eröffnet, wer verloren hat; nach einem Unentschieden, wer nicht eröffnet hat.</translation>
    </message>
    <message>
        <source>Con &lt;b&gt;Spettatore&lt;/b&gt; guardi la partita del giocatore scelto; se è già iniziata, verrai chiamato all&apos;inizio della prossima.</source>
        <translation>Mit &lt;b&gt;Zuschauen&lt;/b&gt; siehst du der Partie des gewählten Spielers zu; hat sie schon begonnen, wirst du zu Beginn des nächsten Spiels gerufen.</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quattro in fila su una griglia 10 × 10, contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Vier in einer Reihe auf einem Spielfeld von 10 × 10, gegen den Computer, zu zweit an einem PC oder über IRC.</translation>
    </message>
    <message>
        <source>Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Questo programma è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, versione 3 della licenza o (a tua scelta) qualsiasi versione successiva. È distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, nemmeno quella implicita di COMMERCIABILITÀ o di IDONEITÀ A UNO SCOPO PARTICOLARE. Il testo completo della licenza è su https://www.gnu.org/licenses/gpl-3.0.txt e, sui sistemi Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Dieses Programm ist freie Software: Du kannst es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder ändern, entweder gemäß Version 3 der Lizenz oder (nach deiner Wahl) jeder späteren Version. Es wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG, sogar ohne die implizite Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Der vollständige Text der Lizenz steht unter https://www.gnu.org/licenses/gpl-3.0.txt und auf Debian-Systemen in /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Abbandona partita&lt;/b&gt; chiude la sfida. Nelle partite su IRC le mosse non si annullano e non ci sono suggerimenti.</source>
        <translation>&lt;b&gt;Partie verlassen&lt;/b&gt; beendet die Herausforderung. In Partien über IRC können Züge nicht zurückgenommen werden, und es gibt keine Tipps.</translation>
    </message>
    <message>
        <source>Per le partite su questo PC il menu offre, accanto a &lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;, anche la griglia classica di 7 colonne per 6 righe, e quelle di 8 × 7 e 9 × 7; la scelta vale per entrambi i modi e resta per la volta successiva.</source>
        <translation>Für Spiele an diesem PC bietet das Menü neben &lt;b&gt;Zu zweit an einem PC&lt;/b&gt; auch das klassische Spielfeld mit 7 Spalten und 6 Zeilen sowie die mit 8 × 7 und 9 × 7; die Wahl gilt für beide Spielarten und bleibt für das nächste Mal.</translation>
    </message>
    <message>
        <source>salva la partita in un file (quella in corso, o l&apos;ultima finita)</source>
        <translation>das Spiel in einer Datei speichern (das laufende oder das zuletzt beendete)</translation>
    </message>
    <message>
        <source>apre una partita salvata, che continua da dove era rimasta</source>
        <translation>ein gespeichertes Spiel öffnen, das dort weitergeht, wo es stand</translation>
    </message>
    <message>
        <source>scorre la partita: prima mossa, precedente, successiva, ultima; si può giocare da qualsiasi punto (se tocca al computer, un clic lo fa giocare)</source>
        <translation>durch das Spiel blättern: erster Zug, vorheriger, nächster, letzter; von jeder Stelle aus kann weitergespielt werden (ist der Computer am Zug, lässt ihn ein Klick spielen)</translation>
    </message>
    <message>
        <source>Su una griglia più stretta le cifre valgono per le colonne che ha (da 1 a 7 sulla 7 × 6); le frecce raggiungono ogni colonna, anche dove le cifre non arrivano.</source>
        <translation>Auf einem schmaleren Spielfeld gelten die Ziffern für die Spalten, die es hat (1 bis 7 auf dem 7 × 6); die Pfeile erreichen jede Spalte, auch dort, wo die Ziffern nicht hinreichen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Perfetto&lt;/b&gt;, sulla griglia di 7 colonne per 6 righe: il computer gioca dal suo libro di aperture e con il risolutore esatto; non perde mai da primo, vince appena può e perde il più tardi possibile.</source>
        <translation>&lt;b&gt;Perfekt&lt;/b&gt;, auf dem Spielfeld mit 7 Spalten und 6 Reihen: Der Computer spielt aus seinem Eröffnungsbuch und mit dem exakten Löser; er verliert nie, wenn er beginnt, gewinnt, sobald er kann, und verliert so spät wie möglich.</translation>
    </message>
    <message>
        <source>analisi: sopra ogni colonna quanto vale giocarci</source>
        <translation>Analyse: über jeder Spalte, was ein Zug dorthin wert ist</translation>
    </message>
</context>
<context>
    <name>tq4::IrcClientNetwork</name>
    <message>
        <source>%1, accorciato dal server a %2, è già in uso</source>
        <extracomment>%1 the nickname sent, %2 what the server made of it</extracomment>
        <translation>%1, vom Server auf %2 gekürzt, ist schon vergeben</translation>
    </message>
    <message>
        <source>%1 è già in uso</source>
        <translation>%1 ist schon vergeben</translation>
    </message>
    <message numerus="yes">
        <source>%1 è troppo lungo (al massimo %n caratteri)</source>
        <extracomment>%1 the nickname, %n the server&apos;s longest</extracomment>
        <translation>
            <numerusform>%1 ist zu lang (höchstens %n Zeichen)</numerusform>
            <numerusform>%1 ist zu lang (höchstens %n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 non è accettato, forse perché troppo lungo</source>
        <translation>%1 wird nicht angenommen, vielleicht weil er zu lang ist</translation>
    </message>
    <message>
        <source>%1 non è accettato</source>
        <translation>%1 wird nicht angenommen</translation>
    </message>
    <message>
        <source>%1 è rifiutato</source>
        <translation>%1 wird abgelehnt</translation>
    </message>
    <message>
        <source>il nick è già in uso, e anche il secondo</source>
        <translation>der Nickname ist schon vergeben, und der zweite auch</translation>
    </message>
    <message>
        <source>il server non accetta i nick provati: %1</source>
        <extracomment>%1 what became of each nickname (&quot;Anna è già in uso&quot;), one after the other, each followed by &quot;; &quot; but the last</extracomment>
        <translation>der Server nimmt die versuchten Nicknamen nicht an: %1</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il certificato di %1 non è verificato (%2); impronta SHA-256 %3</source>
        <extracomment>%1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>die verschlüsselte Verbindung ist fehlgeschlagen: Das Zertifikat von %1 ist nicht bestätigt (%2); SHA-256-Fingerabdruck %3</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a folder, %2 where it was named (SSL_CERT_DIR)</extracomment>
        <translation>der Zertifikatsordner %1 (%2) kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>der Zertifikatsordner %1 (%2) enthält kein Zertifikat</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a file, %2 where it was named (SSL_CERT_FILE, or caFile in the settings file)</extracomment>
        <translation>die Zertifikatsdatei %1 (%2) kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>die Zertifikatsdatei %1 (%2) enthält kein Zertifikat</translation>
    </message>
    <message>
        <source>Attenzione: il certificato del server %1 è cambiato da quando ti sei fidato di quello di prima, e non è verificato: %2.

Impronta SHA-256 del nuovo certificato:
%3
(quella di prima: %4)

Ti fidi del nuovo certificato? Rispondi sì solo se sai perché è cambiato: il gioco lo accetterà per %1 al posto di quello di prima.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the new certificate&apos;s SHA-256 fingerprint, %4 the one trusted before</extracomment>
        <translation>Achtung: Das Zertifikat des Servers %1 hat sich geändert, seit du dem vorigen vertraut hast, und es ist nicht bestätigt: %2.

SHA-256-Fingerabdruck des neuen Zertifikats:
%3
(der vorige: %4)

Vertraust du dem neuen Zertifikat? Antworte nur mit Ja, wenn du weißt, warum es sich geändert hat: Das Spiel nimmt es dann für %1 anstelle des vorigen an.</translation>
    </message>
    <message>
        <source>Il certificato del server %1 non è verificato: %2.

Impronta SHA-256:
%3

Ti fidi di questo certificato? Se rispondi sì, il gioco lo accetterà da ora in poi per %1, e solo per questo server.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>Das Zertifikat des Servers %1 ist nicht bestätigt: %2.

SHA-256-Fingerabdruck:
%3

Vertraust du diesem Zertifikat? Wenn du mit Ja antwortest, nimmt das Spiel es von nun an für %1 an, und nur für diesen Server.</translation>
    </message>
    <message>
        <source>server sconosciuto</source>
        <translation>unbekannter Server</translation>
    </message>
    <message>
        <source>connessione rifiutata</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>nessuna risposta da %1:%2 entro %3 s</source>
        <extracomment>%1 the server, %2 its port, %3 the seconds waited</extracomment>
        <translation>keine Antwort von %1:%2 innerhalb von %3 s</translation>
    </message>
    <message>
        <source>nessuna risposta</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>rete non raggiungibile</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
    <message>
        <source>connessione cifrata (TLS) non disponibile su questo sistema</source>
        <translation>verschlüsselte Verbindungen (TLS) sind auf diesem System nicht verfügbar</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita</source>
        <translation>die verschlüsselte Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>i certificati delle autorità non si possono leggere</source>
        <translation>die Zertifikate der Zertifizierungsstellen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il server non risponde in TLS su questa porta; per una connessione in chiaro, avvia il gioco con --no-tls</source>
        <translation>die verschlüsselte Verbindung ist fehlgeschlagen: Der Server antwortet auf diesem Port nicht mit TLS; für eine unverschlüsselte Verbindung starte das Spiel mit --no-tls</translation>
    </message>
    <message>
        <source>errore di rete</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>sei bandito da questo server</source>
        <translation>du bist auf diesem Server gesperrt</translation>
    </message>
    <message>
        <source>il server ha chiuso la connessione</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message numerus="yes">
        <source>il server non accetta il nick, che può avere al massimo %n caratteri</source>
        <translation>
            <numerusform>der Server nimmt den Nicknamen nicht an; er darf höchstens %n Zeichen lang sein</numerusform>
            <numerusform>der Server nimmt den Nicknamen nicht an; er darf höchstens %n Zeichen lang sein</numerusform>
        </translation>
    </message>
    <message>
        <source>il server non accetta il nick</source>
        <translation>der Server nimmt den Nicknamen nicht an</translation>
    </message>
    <message>
        <source>la connessione si è interrotta</source>
        <translation>die Verbindung wurde unterbrochen</translation>
    </message>
    <message>
        <source>il server non risponde più</source>
        <translation>der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>connessione chiusa</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>certificato del server %1 non accettato</source>
        <translation>Zertifikat des Servers %1 nicht angenommen</translation>
    </message>
    <message>
        <source>l&apos;account %1 non può usare questo nick</source>
        <extracomment>%1 the account</extracomment>
        <translation>das Konto %1 darf diesen Nicknamen nicht verwenden</translation>
    </message>
    <message>
        <source>il nome dell&apos;account o la password sono troppo lunghi</source>
        <translation>der Kontoname oder das Passwort ist zu lang</translation>
    </message>
    <message>
        <source>il server ha interrotto l&apos;accesso all&apos;account</source>
        <translation>der Server hat die Anmeldung am Konto abgebrochen</translation>
    </message>
    <message>
        <source>il server non accetta il certificato per l&apos;account %1</source>
        <translation>der Server nimmt das Zertifikat für das Konto %1 nicht an</translation>
    </message>
    <message>
        <source>accesso all&apos;account %1 non riuscito: nome o password sbagliati, o account bloccato</source>
        <extracomment>%1 the account</extracomment>
        <translation>die Anmeldung am Konto %1 ist fehlgeschlagen: falscher Name oder falsches Passwort, oder das Konto ist gesperrt</translation>
    </message>
    <message>
        <source>l&apos;accesso con il certificato (SASL EXTERNAL) chiede una connessione cifrata (TLS)</source>
        <translation>die Anmeldung mit dem Zertifikat (SASL EXTERNAL) verlangt eine verschlüsselte Verbindung (TLS)</translation>
    </message>
    <message>
        <source>il certificato o la chiave %1 non si possono leggere</source>
        <extracomment>%1 a file</extracomment>
        <translation>das Zertifikat oder der Schlüssel %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>il server non offre questo modo di accedere all&apos;account (offre: %1)</source>
        <extracomment>%1 the methods the server offers (PLAIN,EXTERNAL)</extracomment>
        <translation>der Server bietet diese Art der Anmeldung am Konto nicht an (er bietet: %1)</translation>
    </message>
    <message>
        <source>il server non permette di accedere a un account (SASL)</source>
        <translation>der Server erlaubt keine Anmeldung an einem Konto (SASL)</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account, non al tuo (%2): scegli un altro nick.</source>
        <extracomment>%1 the nickname in use, %2 the account this program is logged in to</extracomment>
        <translation>Der Nickname %1 ist für ein anderes Konto registriert, nicht für deins (%2): Wähle einen anderen Nicknamen.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato: se è tuo, accedi al suo account (nome e password nella connessione); altrimenti scegli un altro nick.</source>
        <extracomment>%1 the nickname in use</extracomment>
        <translation>Der Nickname %1 ist registriert: Wenn er dir gehört, melde dich an seinem Konto an (Name und Passwort in der Verbindung); sonst wähle einen anderen Nicknamen.</translation>
    </message>
</context>
<context>
    <name>tq4::IrcLobby</name>
    <message>
        <source>%1 è uscito da IRC: la sfida non vale più</source>
        <translation>%1 hat IRC verlassen: Die Herausforderung gilt nicht mehr</translation>
    </message>
    <message>
        <source>%1 ha ritirato la sfida</source>
        <translation>%1 hat die Herausforderung zurückgezogen</translation>
    </message>
    <message>
        <source>Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, e non iniziare con $ : # &amp; o con una cifra</source>
        <translation>Ungültiger Nickname: 1 bis 30 Zeichen, ohne Leerzeichen und ohne , * ? ! @, und nicht mit $ : # &amp; oder einer Ziffer am Anfang</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1</source>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>connesso a IRC</source>
        <translation>mit IRC verbunden</translation>
    </message>
    <message>
        <source>Il nick %1 non era disponibile: sei connesso come %2</source>
        <extracomment>%1 the nickname typed, %2 the one the server took instead</extracomment>
        <translation>Der Nickname %1 war nicht frei: Du bist als %2 verbunden</translation>
    </message>
    <message>
        <source>%1 è entrato</source>
        <translation>%1 ist beigetreten</translation>
    </message>
    <message>
        <source>%1 ha lasciato il canale</source>
        <translation>%1 hat den Kanal verlassen</translation>
    </message>
    <message>
        <source>%1 si è disconnesso</source>
        <translation>%1 hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>Connessione persa: %1</source>
        <translation>Verbindung verloren: %1</translation>
    </message>
    <message>
        <source>Nuovo tentativo di connessione fra %1 s</source>
        <translation>Neuer Verbindungsversuch in %1 s</translation>
    </message>
    <message>
        <source>è piena</source>
        <translation>der Kanal ist voll</translation>
    </message>
    <message>
        <source>è solo su invito</source>
        <translation>der Kanal ist nur auf Einladung zugänglich</translation>
    </message>
    <message>
        <source>ti ha bandito</source>
        <translation>der Kanal hat dich gesperrt</translation>
    </message>
    <message>
        <source>chiede un&apos;altra chiave</source>
        <translation>der Kanal verlangt einen anderen Schlüssel</translation>
    </message>
    <message>
        <source>Non sei entrato nella lobby %1: %2 (%3)</source>
        <extracomment>%1 the lobby&apos;s name, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>Du bist nicht in die Lobby %1 gekommen: %2 (%3)</translation>
    </message>
    <message>
        <source>Non sei entrato nel canale della partita %1: %2 (%3)</source>
        <extracomment>%1 the game channel, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>Du bist nicht in den Kanal der Partie %1 gekommen: %2 (%3)</translation>
    </message>
    <message>
        <source>La partita continua con i messaggi privati, senza spettatori.</source>
        <translation>Die Partie geht über private Nachrichten weiter, ohne Zuschauer.</translation>
    </message>
    <message>
        <source>(non consegnato: %1)</source>
        <translation>(nicht zugestellt: %1)</translation>
    </message>
    <message>
        <source>(non consegnato sul canale della partita: %1)</source>
        <translation>(nicht im Kanal der Partie zugestellt: %1)</translation>
    </message>
    <message>
        <source>Il server ti ha bandito (%1)</source>
        <translation>Der Server hat dich gesperrt (%1)</translation>
    </message>
    <message>
        <source>Prima seleziona una persona da sfidare</source>
        <translation>Wähle zuerst jemanden zum Herausfordern aus</translation>
    </message>
    <message>
        <source>Stai giocando con %1: sfidare %2 chiude questa partita. Continuare?</source>
        <extracomment>%1 the current opponent, %2 the member the player would challenge</extracomment>
        <translation>Du spielst gerade mit %1: %2 herauszufordern beendet diese Partie. Fortfahren?</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila: accetti la sfida?</source>
        <translation>%1 fordert dich zu einer Partie Vier in einer Reihe heraus: Nimmst du an?</translation>
    </message>
    <message>
        <source>%1 (%2) non è l&apos;avversario di questa partita: i suoi messaggi sono ignorati</source>
        <extracomment>%1 a nickname, %2 the user@host his lines come from</extracomment>
        <translation>%1 (%2) ist nicht der Gegner dieser Partie: Seine Nachrichten werden ignoriert</translation>
    </message>
    <message>
        <source>Il posto di %1 in questa partita è di un altro giocatore: i tuoi messaggi non valgono</source>
        <translation>Der Platz von %1 in dieser Partie gehört einem anderen Spieler: Deine Nachrichten zählen nicht</translation>
    </message>
    <message>
        <source>L&apos;avversario ha accettato la sfida</source>
        <translation>Dein Gegner hat die Herausforderung angenommen</translation>
    </message>
    <message>
        <source>L&apos;avversario ha rifiutato la sfida</source>
        <translation>Dein Gegner hat die Herausforderung abgelehnt</translation>
    </message>
    <message>
        <source>L&apos;avversario ha abbandonato la partita</source>
        <translation>Dein Gegner hat die Partie verlassen</translation>
    </message>
    <message>
        <source>%1 ora si chiama %2</source>
        <translation>%1 heißt jetzt %2</translation>
    </message>
    <message>
        <source>In attesa di %1… (%2)</source>
        <translation>Warte auf %1 … (%2)</translation>
    </message>
    <message>
        <source>In attesa della connessione… (%1)</source>
        <translation>Warte auf die Verbindung … (%1)</translation>
    </message>
    <message>
        <source>%1 è tornato: la partita continua</source>
        <translation>%1 ist zurück: Die Partie geht weiter</translation>
    </message>
    <message>
        <source>Il server non ha consegnato un messaggio a %1 (%2): nuovo invio fra poco</source>
        <translation>Der Server hat eine Nachricht an %1 nicht zugestellt (%2): Sie wird gleich erneut gesendet</translation>
    </message>
    <message>
        <source>La connessione non è tornata in tempo</source>
        <translation>Die Verbindung ist nicht rechtzeitig zurückgekommen</translation>
    </message>
    <message>
        <source>%1 non è tornato in tempo</source>
        <translation>%1 ist nicht rechtzeitig zurückgekommen</translation>
    </message>
    <message>
        <source>Connessione persa: la partita è finita</source>
        <translation>Verbindung verloren: Die Partie ist zu Ende</translation>
    </message>
    <message>
        <source>La partita non può continuare: le due griglie non coincidono</source>
        <translation>Die Partie kann nicht weitergehen: Die beiden Spielfelder stimmen nicht überein</translation>
    </message>
    <message>
        <source>%1 partecipa alla partita come spettatore</source>
        <translation>%1 schaut der Partie zu</translation>
    </message>
    <message>
        <source>La partita è già iniziata, verrai chiamato all&apos;inizio della prossima</source>
        <translation>Die Partie hat schon begonnen; du wirst zu Beginn des nächsten Spiels gerufen</translation>
    </message>
    <message>
        <source>%1 ha lasciato la partita</source>
        <translation>%1 hat die Partie verlassen</translation>
    </message>
    <message>
        <source>%1 è tornato</source>
        <translation>%1 ist zurück</translation>
    </message>
    <message>
        <source>Stato: connesso come %1</source>
        <translation>Status: verbunden als %1</translation>
    </message>
    <message>
        <source>Stato: nuovo tentativo fra %1 s</source>
        <translation>Status: neuer Versuch in %1 s</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>Status: nicht verbunden</translation>
    </message>
    <message>
        <source>Stato: connessione in corso</source>
        <translation>Status: Verbindung wird aufgebaut</translation>
    </message>
    <message>
        <source>Stato: connesso</source>
        <translation>Status: verbunden</translation>
    </message>
    <message>
        <source>è solo per chi ha fatto l&apos;accesso a un account registrato</source>
        <translation>ist nur für Spieler, die an einem registrierten Konto angemeldet sind</translation>
    </message>
    <message>
        <source>%1 ti sfida sulla griglia %2 × %3, che questo programma non offre: la sfida è rifiutata.</source>
        <translation>%1 fordert dich auf dem Spielfeld %2 × %3 heraus, das dieses Programm nicht anbietet: Die Herausforderung wird abgelehnt.</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila sulla griglia %2 × %3: accetti la sfida?</source>
        <extracomment>%1 the challenger, %2 x %3 the board he names</extracomment>
        <translation>%1 fordert dich zu einer Partie Vier in einer Reihe auf dem Spielfeld %2 × %3 heraus: Nimmst du an?</translation>
    </message>
    <message>
        <source>%1 non ha risposto alla sfida sulla griglia %2 × %3: forse il suo programma gioca solo sulla 10 × 10. La sfida è ritirata.</source>
        <extracomment>%1 the member challenged, %2 x %3 the board</extracomment>
        <translation>%1 hat auf die Herausforderung auf dem Spielfeld %2 × %3 nicht geantwortet: Vielleicht spielt sein Programm nur auf 10 × 10. Die Herausforderung wird zurückgezogen.</translation>
    </message>
    <message>
        <source>La partita osservata è andata avanti mentre eri separato dai giocatori: la chiedi di nuovo a %1</source>
        <translation>Die beobachtete Partie ging weiter, während du von den Spielern getrennt warst: %1 wird erneut gefragt</translation>
    </message>
</context>
<context>
    <name>tq4::IrcPanel</name>
    <message>
        <source>ha fatto l&apos;accesso a un account</source>
        <translation>ist an einem Konto angemeldet</translation>
    </message>
    <message>
        <source>è assente</source>
        <translation>ist abwesend</translation>
    </message>
</context>
<context>
    <name>tq4::IrcSettings</name>
    <message>
        <source>Server IRC a cui connettersi (predefinito: irc.libera.chat).</source>
        <translation>IRC-Server, mit dem verbunden wird (Vorgabe: irc.libera.chat).</translation>
    </message>
    <message>
        <source>host</source>
        <extracomment>the value&apos;s name in the help: --server &lt;host&gt;</extracomment>
        <translation>Host</translation>
    </message>
    <message>
        <source>Porta del server IRC (predefinita: 6697, cifrata; 6667 con --no-tls). La porta 6667 senza --tls è in chiaro.</source>
        <translation>Port des IRC-Servers (Vorgabe: 6697, verschlüsselt; 6667 mit --no-tls). Port 6667 ohne --tls ist unverschlüsselt.</translation>
    </message>
    <message>
        <source>porta</source>
        <extracomment>the value&apos;s name in the help: --port &lt;porta&gt;</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Chiave del canale della lobby (predefinita: zd7).</source>
        <translation>Schlüssel des Lobby-Kanals (Vorgabe: zd7).</translation>
    </message>
    <message>
        <source>chiave</source>
        <extracomment>the value&apos;s name in the help: --lobby-key &lt;chiave&gt;</extracomment>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Connessione cifrata (TLS), con verifica del certificato del server (predefinita), anche sulla porta 6667.</source>
        <translation>Verschlüsselte Verbindung (TLS) mit Prüfung des Serverzertifikats (Vorgabe), auch auf Port 6667.</translation>
    </message>
    <message>
        <source>Connessione in chiaro, senza TLS: nick e chat viaggiano leggibili in rete.</source>
        <translation>Unverschlüsselte Verbindung ohne TLS: Nicknamen und Chat gehen lesbar durchs Netz.</translation>
    </message>
    <message>
        <source>Server non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Ungültiger Server in der Einstellungsdatei: „%1“</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Ungültiger Lobby-Schlüssel in der Einstellungsdatei: „%1“</translation>
    </message>
    <message>
        <source>File dei certificati vuoto nel file delle impostazioni (caFile)</source>
        <translation>Leere Zertifikatsdatei in der Einstellungsdatei (caFile)</translation>
    </message>
    <message>
        <source>Porta non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Ungültiger Port in der Einstellungsdatei: „%1“</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot;</source>
        <translation>Ungültiger Server: „%1“</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot;</source>
        <translation>Ungültiger Lobby-Schlüssel: „%1“</translation>
    </message>
    <message>
        <source>--tls e --no-tls insieme: vale --tls</source>
        <translation>--tls und --no-tls zusammen: --tls gilt</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot;</source>
        <translation>Ungültiger Port: „%1“</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot; (serve un nome o un indirizzo, senza spazi)</source>
        <translation>Ungültiger Server: „%1“ (nötig ist ein Name oder eine Adresse ohne Leerzeichen)</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot; (serve un numero da 1 a 65535)</source>
        <translation>Ungültiger Port: „%1“ (nötig ist eine Zahl von 1 bis 65535)</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot; (non vuota, senza spazi né virgole)</source>
        <translation>Ungültiger Lobby-Schlüssel: „%1“ (nicht leer, ohne Leerzeichen und Kommas)</translation>
    </message>
    <message>
        <source>--tls e --no-tls non vanno insieme: scegline una</source>
        <translation>--tls und --no-tls passen nicht zusammen: Wähle eine davon</translation>
    </message>
    <message>
        <source>Account del network con cui entrare (SASL); la password è quella del portachiavi, o viene chiesta.</source>
        <translation>Konto im Netzwerk, an dem angemeldet wird (SASL); das Passwort ist das aus dem Schlüsselbund oder wird abgefragt.</translation>
    </message>
    <message>
        <source>account</source>
        <extracomment>the value&apos;s name in the help: --account &lt;account&gt;</extracomment>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Accesso all&apos;account: plain (account e password), external (certificato del client) o none (nessun accesso).</source>
        <translation>Anmeldung am Konto: plain (Konto und Passwort), external (Client-Zertifikat) oder none (keine Anmeldung).</translation>
    </message>
    <message>
        <source>metodo</source>
        <extracomment>the value&apos;s name in the help: --sasl &lt;metodo&gt;</extracomment>
        <translation>Methode</translation>
    </message>
    <message>
        <source>File PEM del certificato del client, per l&apos;accesso con --sasl external.</source>
        <translation>PEM-Datei des Client-Zertifikats, für die Anmeldung mit --sasl external.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>the value&apos;s name in the help: --client-cert &lt;file&gt;
----------
the value&apos;s name in the help: --client-key &lt;file&gt;</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File PEM della chiave del certificato (predefinito: lo stesso file del certificato).</source>
        <translation>PEM-Datei des Zertifikatsschlüssels (Vorgabe: dieselbe Datei wie das Zertifikat).</translation>
    </message>
    <message>
        <source>Account non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Ungültiges Konto in der Einstellungsdatei: „%1“</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Ungültige Anmeldemethode in der Einstellungsdatei: „%1“</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot;</source>
        <translation>Ungültiges Konto: „%1“</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot;</source>
        <translation>Ungültige Anmeldemethode: „%1“</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve un account (--account): il gioco entra senza accesso</source>
        <translation>Die Anmeldung mit Passwort braucht ein Konto (--account): Das Spiel verbindet sich ohne Anmeldung</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file (--client-cert): il gioco entra senza accesso</source>
        <translation>Die Anmeldung mit Zertifikat braucht dessen Datei (--client-cert): Das Spiel verbindet sich ohne Anmeldung</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot; (non vuoto, senza spazi)</source>
        <translation>Ungültiges Konto: „%1“ (nicht leer, ohne Leerzeichen)</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot; (serve plain, external o none)</source>
        <translation>Ungültige Anmeldemethode: „%1“ (nötig ist plain, external oder none)</translation>
    </message>
    <message>
        <source>--%1 vuoto: serve il nome di un file</source>
        <translation>--%1 ist leer: nötig ist ein Dateiname</translation>
    </message>
</context>
<context>
    <name>tq4::LevelBox</name>
    <message>
        <source>Facile</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Perfetto</source>
        <translation>Perfekt</translation>
    </message>
</context>
<context>
    <name>tq4::MainWindow</name>
    <message>
        <source>Suggerimento: colonna %1.</source>
        <translation>Tipp: Spalte %1.</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Am Zug: Rot</translation>
    </message>
    <message>
        <source>Apri Chat</source>
        <translation>Chat öffnen</translation>
    </message>
    <message>
        <source>Sfida il computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>Multiplayer sullo stesso PC</source>
        <translation>Zu zweit an einem PC</translation>
    </message>
    <message>
        <source>Multiplayer su IRC</source>
        <translation>Zu zweit über IRC</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Regole</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Connessione</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Nick : </source>
        <translation>Nick: </translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Finestra di chat</source>
        <translation>Chatfenster</translation>
    </message>
    <message>
        <source>Torna alla partita</source>
        <translation>Zurück zur Partie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Spettatore</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>Sfida</source>
        <translation>Herausfordern</translation>
    </message>
    <message>
        <source>Torna indietro</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Giocatori nella lobby</source>
        <translation>Spieler in der Lobby</translation>
    </message>
    <message>
        <source>Messaggio alla lobby</source>
        <translation>Nachricht an die Lobby</translation>
    </message>
    <message>
        <source>Rete…</source>
        <translation>Netzwerk…</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>Status: nicht verbunden</translation>
    </message>
    <message>
        <source>Abbandona partita</source>
        <translation>Partie verlassen</translation>
    </message>
    <message>
        <source>Rivincita</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Torna alla lobby</source>
        <translation>Zurück zur Lobby</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Il livello %1 non gioca ancora sulla griglia %2 × %3: scegli un altro livello o un&apos;altra griglia.</source>
        <translation>Die Stufe %1 spielt noch nicht auf dem Spielfeld %2 × %3: Wähle eine andere Stufe oder ein anderes Spielfeld.</translation>
    </message>
    <message>
        <source>Analisi delle colonne</source>
        <translation>Spaltenanalyse</translation>
    </message>
</context>
<context>
    <name>tq4::NetworkDialog</name>
    <message>
        <source>Connessione a IRC</source>
        <translation>Verbindung mit IRC</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Scegli una rete…</source>
        <extracomment>the first entry of the list of networks, before one is chosen from it</extracomment>
        <translation>Wähle ein Netzwerk…</translation>
    </message>
    <message>
        <source>%1, porta %2, cifrata</source>
        <translation>%1, Port %2, verschlüsselt</translation>
    </message>
    <message>
        <source>%1, porta %2, in chiaro</source>
        <translation>%1, Port %2, unverschlüsselt</translation>
    </message>
    <message>
        <source>Usata di recente: %1</source>
        <extracomment>a network of the last connections in the list of networks</extracomment>
        <translation>Zuletzt verwendet: %1</translation>
    </message>
    <message>
        <source>Cifrata (TLS), con verifica del certificato del server</source>
        <translation>Verschlüsselt (TLS), mit Prüfung des Serverzertifikats</translation>
    </message>
    <message>
        <source>Reti note:</source>
        <translation>Bekannte Netzwerke:</translation>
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
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Nessun accesso</source>
        <translation>Keine Anmeldung</translation>
    </message>
    <message>
        <source>SASL PLAIN: account e password</source>
        <translation>SASL PLAIN: Konto und Passwort</translation>
    </message>
    <message>
        <source>SASL EXTERNAL: certificato del client</source>
        <translation>SASL EXTERNAL: Client-Zertifikat</translation>
    </message>
    <message>
        <source>vuota: quella del portachiavi</source>
        <translation>leer: das aus dem Schlüsselbund</translation>
    </message>
    <message>
        <source>Conserva la password nel portachiavi del desktop</source>
        <translation>Passwort im Schlüsselbund des Desktops aufbewahren</translation>
    </message>
    <message>
        <source>vuoto: nello stesso file del certificato</source>
        <translation>leer: in derselben Datei wie das Zertifikat</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Accesso:</source>
        <translation>Anmeldung:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Certificato (PEM):</source>
        <translation>Zertifikat (PEM):</translation>
    </message>
    <message>
        <source>Chiave (PEM):</source>
        <translation>Schlüssel (PEM):</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Serve il nome o l&apos;indirizzo del server, senza spazi.</source>
        <translation>Nötig ist der Name oder die Adresse des Servers, ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>Il nick &quot;%1&quot; non è valido su IRC.</source>
        <translation>Der Nickname „%1“ ist auf IRC nicht gültig.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve il nome dell&apos;account, senza spazi.</source>
        <translation>Die Anmeldung mit Passwort braucht den Namen des Kontos, ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file.</source>
        <translation>Die Anmeldung mit Zertifikat braucht dessen Datei.</translation>
    </message>
</context>
<context>
    <name>tq4::NewsBanner</name>
    <message>
        <source>Notizie</source>
        <translation>Neuigkeiten</translation>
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
        <source>Inizi tu</source>
        <translation>Du beginnst</translation>
    </message>
    <message>
        <source>Inizia il computer</source>
        <translation>Computer beginnt</translation>
    </message>
    <message>
        <source>A turno</source>
        <translation>Abwechselnd</translation>
    </message>
    <message>
        <source>Chi inizia</source>
        <extracomment>The menu&apos;s choice of who makes the first move against the computer.</extracomment>
        <translation>Wer beginnt</translation>
    </message>
</context>
<context>
    <name>tq4::SavedGames</name>
    <message>
        <source>Salva partita…</source>
        <translation>Spiel speichern…</translation>
    </message>
    <message>
        <source>Apri partita…</source>
        <translation>Spiel öffnen…</translation>
    </message>
    <message>
        <source>Prima mossa</source>
        <translation>Erster Zug</translation>
    </message>
    <message>
        <source>Mossa precedente</source>
        <translation>Vorheriger Zug</translation>
    </message>
    <message>
        <source>Mossa successiva</source>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>Ultima mossa</source>
        <translation>Letzter Zug</translation>
    </message>
    <message>
        <source>Una partita salvata si apre solo fuori da una partita su IRC.</source>
        <translation>Ein gespeichertes Spiel lässt sich nur außerhalb einer Partie über IRC öffnen.</translation>
    </message>
    <message>
        <source>Impossibile aprire %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 non è una partita da giocare qui. %2</source>
        <translation>%1 ist kein Spiel, das hier gespielt werden kann. %2</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Partite di Tarvo Quinzo 4 (*.%1)</source>
        <translation>Spiele von Tarvo Quinzo 4 (*.%1)</translation>
    </message>
    <message>
        <source>Impossibile salvare %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Apri partita</source>
        <translation>Spiel öffnen</translation>
    </message>
</context>
<context>
    <name>tq4::SessionScore</name>
    <message>
        <source>%1 %2 · %3 %4 · Pari %5</source>
        <translation>%1 %2 · %3 %4 · Unentschieden %5</translation>
    </message>
</context>
<context>
    <name>tq4::Startup</name>
    <message>
        <source>Quattro in fila su una griglia 10 x 10: contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Vier in einer Reihe auf einem Spielfeld von 10 x 10: gegen den Computer, zu zweit an einem PC oder über IRC.</translation>
    </message>
    <message>
        <source>Lingua dell&apos;interfaccia: it (italiano), en (inglese), de (tedesco), fr (francese) o es (spagnolo); predefinita: quella delle impostazioni del sistema.</source>
        <translation>Sprache der Oberfläche: it (Italienisch), en (Englisch), de (Deutsch), fr (Französisch) oder es (Spanisch); Vorgabe: die der Systemeinstellungen.</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Per l&apos;elenco delle opzioni: tarvoquinzo4 --help</source>
        <translation>Für die Liste der Optionen: tarvoquinzo4 --help</translation>
    </message>
    <message>
        <source>Argomento inatteso: &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument: „%1“.</translation>
    </message>
    <message>
        <source>Lingua non valida: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Ungültige Sprache: „%1“ (nötig ist it, en, de, fr oder es)</translation>
    </message>
    <message>
        <source>Lingua non valida nel file delle impostazioni: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Ungültige Sprache in der Einstellungsdatei: „%1“ (nötig ist it, en, de, fr oder es)</translation>
    </message>
    <message>
        <source>nessuno schermo disponibile: il gioco va avviato in una sessione grafica.</source>
        <translation>kein Bildschirm verfügbar: Das Spiel muss in einer grafischen Sitzung gestartet werden.</translation>
    </message>
    <message>
        <source>impossibile aprire lo schermo &quot;%1&quot;: il gioco va avviato in una sessione grafica.</source>
        <translation>der Bildschirm „%1“ kann nicht geöffnet werden: Das Spiel muss in einer grafischen Sitzung gestartet werden.</translation>
    </message>
    <message>
        <source>Griglia delle partite su questo PC: 10x10 (predefinita), 7x6, 8x7 o 9x7.</source>
        <translation>Spielfeld für Spiele an diesem PC: 10x10 (Vorgabe), 7x6, 8x7 oder 9x7.</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>partita</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Una partita salvata da aprire (un file .tq4).</source>
        <translation>Ein gespeichertes Spiel zum Öffnen (eine .tq4-Datei).</translation>
    </message>
    <message>
        <source>[partita]</source>
        <translation>[Spiel]</translation>
    </message>
    <message>
        <source>Griglia non valida: &quot;%1&quot; (serve 10x10, 7x6, 8x7 o 9x7)</source>
        <translation>Ungültiges Spielfeld: „%1“ (nötig ist 10x10, 7x6, 8x7 oder 9x7)</translation>
    </message>
</context>
<context>
    <name>tq4::StatisticsBox</name>
    <message>
        <source>Statistiche</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Contro il computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>Vinte</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Perse</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Sullo stesso PC</source>
        <translation>An einem PC</translation>
    </message>
    <message>
        <source>Vince il rosso</source>
        <translation>Rot gewinnt</translation>
    </message>
    <message>
        <source>Vince il giallo</source>
        <translation>Gelb gewinnt</translation>
    </message>
    <message>
        <source>Su IRC, per avversario</source>
        <translation>Über IRC, nach Gegner</translation>
    </message>
    <message>
        <source>Abbandonate</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Azzera le statistiche…</source>
        <translation>Statistik zurücksetzen …</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Azzerare tutte le statistiche? Le partite contate finora non si potranno recuperare.</source>
        <translation>Die ganze Statistik zurücksetzen? Die bisher gezählten Spiele lassen sich nicht wiederherstellen.</translation>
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
        <source>Classico</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Moderno</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Alto contrasto</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Aspetto</source>
        <extracomment>The menu&apos;s choice of how the board is drawn.</extracomment>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Forme sui gettoni</source>
        <extracomment>Marks the two colours with shapes: a cross on red, a diamond on yellow.</extracomment>
        <translation>Formen auf Spielsteinen</translation>
    </message>
</context>
</TS>
