<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>tq4::BoardAccessible</name>
    <message>
        <source>Colonna %1, riga %2: rosso</source>
        <translation>Columna %1, fila %2: roja</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: giallo</source>
        <translation>Columna %1, fila %2: amarilla</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: vuota</source>
        <translation>Columna %1, fila %2: vacía</translation>
    </message>
    <message>
        <source>Griglia di gioco</source>
        <translation>Tablero de juego</translation>
    </message>
    <message>
        <source>Colonna %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Riga %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>segnato con una croce</source>
        <translation>marcada con una cruz</translation>
    </message>
    <message>
        <source>segnato con un rombo</source>
        <translation>marcada con un rombo</translation>
    </message>
</context>
<context>
    <name>tq4::BoardAnnouncer</name>
    <message>
        <source>Nuova partita.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Ha vinto il rosso.</source>
        <translation>Rojo en la columna %1. Gana el rojo.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Ha vinto il giallo.</source>
        <translation>Amarillo en la columna %1. Gana el amarillo.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Pareggio.</source>
        <translation>Rojo en la columna %1. Empate.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Pareggio.</source>
        <translation>Amarillo en la columna %1. Empate.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1.</source>
        <translation>Rojo en la columna %1.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1.</source>
        <translation>Amarillo en la columna %1.</translation>
    </message>
    <message>
        <source>Tolto il gettone rosso dalla colonna %1.</source>
        <translation>Retirada la ficha roja de la columna %1.</translation>
    </message>
    <message>
        <source>Tolto il gettone giallo dalla colonna %1.</source>
        <translation>Retirada la ficha amarilla de la columna %1.</translation>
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
        <translation>Tablero de las partidas en este PC</translation>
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
        <translation>Mensaje a la sala</translation>
    </message>
</context>
<context>
    <name>tq4::ColumnAnalysisView</name>
    <message>
        <source>Analisi: %1.</source>
        <translation>Análisis: %1.</translation>
    </message>
    <message>
        <source>colonna %1 piena</source>
        <translation>columna %1 llena</translation>
    </message>
    <message>
        <source>colonna %1 da calcolare</source>
        <translation>columna %1 en cálculo</translation>
    </message>
    <message>
        <source>colonna %1 vince subito</source>
        <translation>columna %1 gana enseguida</translation>
    </message>
    <message>
        <source>colonna %1 vince in %2 mosse</source>
        <translation>columna %1 gana en %2 jugadas</translation>
    </message>
    <message>
        <source>colonna %1 vince</source>
        <translation>columna %1 gana</translation>
    </message>
    <message>
        <source>colonna %1 perde subito</source>
        <translation>columna %1 pierde enseguida</translation>
    </message>
    <message>
        <source>colonna %1 perde in %2 mosse</source>
        <translation>columna %1 pierde en %2 jugadas</translation>
    </message>
    <message>
        <source>colonna %1 perde</source>
        <translation>columna %1 pierde</translation>
    </message>
    <message>
        <source>colonna %1 patta</source>
        <translation>columna %1 empata</translation>
    </message>
    <message>
        <source>colonna %1 stimata %2</source>
        <translation>columna %1 estimada en %2</translation>
    </message>
</context>
<context>
    <name>tq4::ConnectFlow</name>
    <message>
        <source>Il portachiavi non ha una password per l&apos;account %1 su %2.</source>
        <extracomment>%1 the account, %2 the server</extracomment>
        <translation>El llavero no tiene contraseña para la cuenta %1 en %2.</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password va scritta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words</extracomment>
        <translation>El llavero del escritorio no responde (%1): tendrás que escribir la contraseña en cada conexión.</translation>
    </message>
    <message>
        <source>Password dell&apos;account</source>
        <translation>Contraseña de la cuenta</translation>
    </message>
    <message>
        <source>%1
Password dell&apos;account %2:</source>
        <extracomment>%1 why the password is asked, %2 the account</extracomment>
        <translation>%1
Contraseña de la cuenta %2:</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password non può essere conservata e verrà chiesta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words; shown in the network box under the account</extracomment>
        <translation>El llavero del escritorio no responde (%1): la contraseña no se puede guardar y se pedirá en cada conexión.</translation>
    </message>
    <message>
        <source>La password dell&apos;account %1 non è stata conservata: il portachiavi del desktop non risponde (%2). Il gioco la chiederà a ogni connessione.</source>
        <extracomment>%1 the account, %2 the keyring&apos;s own words</extracomment>
        <translation>La contraseña de la cuenta %1 no se ha guardado: el llavero del escritorio no responde (%2). El juego la pedirá en cada conexión.</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Puoi scrivere di nuovo la password, o connetterti ora senza account, come ospite.</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>No se pudo conectar: %1.

Puedes escribir de nuevo la contraseña, o conectarte ahora sin cuenta, como invitado.</translation>
    </message>
    <message>
        <source>Scrivi la password…</source>
        <translation>Escribir la contraseña…</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Vuoi connetterti ora senza account, come ospite?</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>No se pudo conectar: %1.

¿Quieres conectarte ahora sin cuenta, como invitado?</translation>
    </message>
    <message>
        <source>Connetti come ospite</source>
        <translation>Conectar como invitado</translation>
    </message>
    <message>
        <source>Non connettere</source>
        <translation>No conectar</translation>
    </message>
    <message>
        <source>Il server non ha accettato la password dell&apos;account %1.</source>
        <extracomment>%1 the account</extracomment>
        <translation>El servidor no ha aceptado la contraseña de la cuenta %1.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account. Vuoi usare un altro nick?</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>El apodo %1 está registrado a otra cuenta. ¿Quieres usar otro apodo?</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un account. Se è tuo, accedi all&apos;account; altrimenti usa un altro nick.</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>El apodo %1 está registrado a una cuenta. Si es tuya, accede a la cuenta; si no, usa otro apodo.</translation>
    </message>
    <message>
        <source>Accedi all&apos;account…</source>
        <translation>Acceder a la cuenta…</translation>
    </message>
    <message>
        <source>Cambia nick…</source>
        <translation>Cambiar de apodo…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tq4::Game</name>
    <message>
        <source>Ha vinto il rosso</source>
        <translation>Gana el rojo</translation>
    </message>
    <message>
        <source>Ha vinto il giallo</source>
        <translation>Gana el amarillo</translation>
    </message>
    <message>
        <source>Hai vinto</source>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>Hai perso</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Tu: %1 · Computer: %2</source>
        <translation>Tú: %1 · Ordenador: %2</translation>
    </message>
    <message>
        <source>Avversario</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Turno : Giallo</source>
        <translation>Turno: amarillo</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Turno: rojo</translation>
    </message>
    <message>
        <source>Turno : Avversario (Giallo)</source>
        <translation>Turno: rival (amarillo)</translation>
    </message>
    <message>
        <source>Turno : Tuo (Rosso)</source>
        <translation>Turno: tuyo (rojo)</translation>
    </message>
    <message>
        <source>Turno : Computer (sta pensando)</source>
        <translation>Turno: ordenador (pensando)</translation>
    </message>
    <message>
        <source>Pareggio</source>
        <translation>Empate</translation>
    </message>
</context>
<context>
    <name>tq4::GameRecord</name>
    <message>
        <source>Riga %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>il file è più grande di 64 KB: non è una partita</source>
        <translation>el archivo ocupa más de 64 KB: no es una partida</translation>
    </message>
    <message>
        <source>contiene caratteri che non sono testo</source>
        <translation>contiene caracteres que no son texto</translation>
    </message>
    <message>
        <source>è più lunga di 512 caratteri</source>
        <translation>tiene más de 512 caracteres</translation>
    </message>
    <message>
        <source>il file è vuoto</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>non è l&apos;inizio di una partita salvata di Tarvo Quinzo 4</source>
        <translation>no es el comienzo de una partida guardada por Tarvo Quinzo 4</translation>
    </message>
    <message>
        <source>la versione %1 non è conosciuta: questo programma legge la versione %2</source>
        <translation>la versión %1 es desconocida: este programa lee la versión %2</translation>
    </message>
    <message>
        <source>«%1» è già stata data alla riga %2</source>
        <translation>«%1» ya se dio en la línea %2</translation>
    </message>
    <message>
        <source>la griglia «%1» non si può giocare</source>
        <translation>en el tablero «%1» no se puede jugar</translation>
    </message>
    <message>
        <source>«%1» non è un giocatore: serve «persona» o «computer» con il livello</source>
        <translation>«%1» no es un jugador: hace falta «persona» o «computer» con el nivel</translation>
    </message>
    <message>
        <source>i due giocatori non possono essere entrambi il computer</source>
        <translation>los dos jugadores no pueden ser ambos el ordenador</translation>
    </message>
    <message>
        <source>«%1» non è un colore: serve «rosso» o «giallo»</source>
        <translation>«%1» no es un color: hace falta «rosso» o «giallo»</translation>
    </message>
    <message>
        <source>«%1» non è un numero di mosse</source>
        <translation>«%1» no es un número de jugadas</translation>
    </message>
    <message>
        <source>le mosse sono già state date alla riga %1</source>
        <translation>las jugadas ya se dieron en la línea %1</translation>
    </message>
    <message>
        <source>il file finisce prima della riga «%1»</source>
        <translation>el archivo termina antes de la línea «%1»</translation>
    </message>
    <message>
        <source>la mossa %1 («%2») non è una colonna</source>
        <translation>la jugada %1 («%2») no es una columna</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che una griglia di %3 colonne non ha</source>
        <translation>la jugada %1 está en la columna %2, que un tablero de %3 columnas no tiene</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che è già piena</source>
        <translation>la jugada %1 está en la columna %2, que ya está llena</translation>
    </message>
    <message>
        <source>la mossa %1 viene dopo la fine della partita, alla mossa %2</source>
        <translation>la jugada %1 viene después del final de la partida, en la jugada %2</translation>
    </message>
    <message>
        <source>ci sono %1 mosse, ma la riga %2 ne annuncia %3: il file è troncato?</source>
        <translation>hay %1 jugadas, pero la línea %2 anuncia %3: ¿está cortado el archivo?</translation>
    </message>
</context>
<context>
    <name>tq4::HelpDialog</name>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Le regole</source>
        <translation>Las reglas</translation>
    </message>
    <message>
        <source>Si gioca su una griglia di 10 colonne per 10 righe. A turno ogni giocatore lascia cadere un gettone del suo colore, rosso o giallo, in una colonna: il gettone scende fino alla prima casella libera.</source>
        <translation>Se juega en un tablero de 10 columnas por 10 filas. Por turnos, cada jugador deja caer una ficha de su color, rojo o amarillo, en una columna: la ficha baja hasta la primera casilla libre.</translation>
    </message>
    <message>
        <source>Vince chi allinea per primo quattro gettoni del suo colore, in orizzontale, in verticale o in diagonale. La linea lampeggia e comincia una nuova partita.</source>
        <translation>Gana quien alinea primero cuatro fichas de su color, en horizontal, en vertical o en diagonal. La línea parpadea y empieza una nueva partida.</translation>
    </message>
    <message>
        <source>Se la griglia si riempie senza una linea di quattro, la partita è pari («Pareggio»): la prossima la apre chi non ha aperto questa.</source>
        <translation>Si el tablero se llena sin una línea de cuatro, la partida queda en tablas («Empate»): la siguiente la abre quien no abrió esta.</translation>
    </message>
    <message>
        <source>In fondo alla finestra: di chi è il turno, contro il computer il tuo colore, e il punteggio della sessione, che riparte da zero quando cambi modo di gioco, livello o avversario.</source>
        <translation>Al pie de la ventana: de quién es el turno, contra el ordenador tu color, y el marcador de la sesión, que vuelve a cero cuando cambias de modo de juego, de nivel o de rival.</translation>
    </message>
    <message>
        <source>I modi di gioco</source>
        <translation>Los modos de juego</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sfida il computer&lt;/b&gt;: tu apri la prima partita con il rosso; dopo una vittoria apre chi ha perso, con il giallo.</source>
        <translation>&lt;b&gt;Contra el ordenador&lt;/b&gt;: abres tú la primera partida con el rojo; tras una victoria abre quien ha perdido, con el amarillo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;: due giocatori a turno sullo stesso computer.</source>
        <translation>&lt;b&gt;Dos en el mismo PC&lt;/b&gt;: dos jugadores por turnos en el mismo ordenador.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer su IRC&lt;/b&gt;: contro un giocatore su un altro computer.</source>
        <translation>&lt;b&gt;Dos por IRC&lt;/b&gt;: contra un jugador en otro ordenador.</translation>
    </message>
    <message>
        <source>I tasti</source>
        <translation>Las teclas</translation>
    </message>
    <message>
        <source>gettone nelle colonne da 1 a 10</source>
        <translation>ficha en las columnas 1 a 10</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sinistra&lt;/b&gt;, &lt;b&gt;Destra&lt;/b&gt;</source>
        <translation>&lt;b&gt;Izquierda&lt;/b&gt;, &lt;b&gt;Derecha&lt;/b&gt;</translation>
    </message>
    <message>
        <source>sposta il cursore di colonna (il mouse lo nasconde)</source>
        <translation>mueve el cursor de columna (el ratón lo oculta)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Giù&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;, &lt;b&gt;Invio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Abajo&lt;/b&gt;, &lt;b&gt;Espacio&lt;/b&gt;, &lt;b&gt;Intro&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gettone nella colonna del cursore</source>
        <translation>ficha en la columna del cursor</translation>
    </message>
    <message>
        <source>nuova partita nello stesso modo</source>
        <translation>nueva partida en el mismo modo</translation>
    </message>
    <message>
        <source>annulla l&apos;ultima mossa (contro il computer anche la sua risposta)</source>
        <translation>deshace la última jugada (contra el ordenador, también su respuesta)</translation>
    </message>
    <message>
        <source>ripeti l&apos;ultima mossa annullata (contro il computer anche la sua risposta)</source>
        <translation>rehace la última jugada deshecha (contra el ordenador, también su respuesta)</translation>
    </message>
    <message>
        <source>suggerimento: lampeggia la casella dove giocare</source>
        <translation>pista: parpadea la casilla donde jugar</translation>
    </message>
    <message>
        <source>queste regole</source>
        <translation>estas reglas</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>el menú</translation>
    </message>
    <message>
        <source>esci dal gioco</source>
        <translation>sale del juego</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Espacio&lt;/b&gt;</translation>
    </message>
    <message>
        <source>nel menu: scegli e premi un pulsante</source>
        <translation>en el menú: elige y pulsa un botón</translation>
    </message>
    <message>
        <source>Il gioco su IRC</source>
        <translation>El juego por IRC</translation>
    </message>
    <message>
        <source>Premi &lt;b&gt;Multiplayer su IRC&lt;/b&gt;, scrivi il tuo nick e premi &lt;b&gt;Connetti&lt;/b&gt;: entri nella stanza comune, dove vedi chi c&apos;è e puoi scrivere a tutti.</source>
        <translation>Pulsa &lt;b&gt;Dos por IRC&lt;/b&gt;, escribe tu apodo y pulsa &lt;b&gt;Conectar&lt;/b&gt;: entras en la sala común, donde ves quién hay y puedes escribir a todos.</translation>
    </message>
    <message>
        <source>Scegli un giocatore nella lista e premi &lt;b&gt;Sfida&lt;/b&gt;; se accetta, apri tu la prima partita. Sul tuo schermo i tuoi gettoni sono sempre rossi e quelli dell&apos;avversario gialli. Dopo una vittoria apre chi ha perso; dopo un pareggio chi non ha aperto.</source>
        <translation>Elige un jugador de la lista y pulsa &lt;b&gt;Desafiar&lt;/b&gt;; si acepta, abres tú la primera partida. En tu pantalla tus fichas son siempre rojas y las del rival amarillas. Tras una victoria abre quien ha perdido; tras un empate, quien no abrió.</translation>
    </message>
    <message>
        <source>Con &lt;b&gt;Spettatore&lt;/b&gt; guardi la partita del giocatore scelto; se è già iniziata, verrai chiamato all&apos;inizio della prossima.</source>
        <translation>Con &lt;b&gt;Mirar&lt;/b&gt; sigues la partida del jugador elegido; si ya ha empezado, se te llamará al comienzo de la siguiente.</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Quattro in fila su una griglia 10 × 10, contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Cuatro en línea en un tablero de 10 × 10, contra el ordenador, dos en el mismo PC o por IRC.</translation>
    </message>
    <message>
        <source>Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).</source>
        <translation>Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Questo programma è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, versione 3 della licenza o (a tua scelta) qualsiasi versione successiva. È distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, nemmeno quella implicita di COMMERCIABILITÀ o di IDONEITÀ A UNO SCOPO PARTICOLARE. Il testo completo della licenza è su https://www.gnu.org/licenses/gpl-3.0.txt e, sui sistemi Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Este programa es software libre: puedes redistribuirlo y modificarlo según los términos de la GNU General Public License publicada por la Free Software Foundation, versión 3 de la licencia o (a tu elección) cualquier versión posterior. Se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA, ni siquiera la garantía implícita de COMERCIABILIDAD o de IDONEIDAD PARA UN PROPÓSITO PARTICULAR. El texto completo de la licencia está en https://www.gnu.org/licenses/gpl-3.0.txt y, en los sistemas Debian, en /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Abbandona partita&lt;/b&gt; chiude la sfida. Nelle partite su IRC le mosse non si annullano e non ci sono suggerimenti.</source>
        <translation>&lt;b&gt;Abandonar partida&lt;/b&gt; termina el desafío. En las partidas por IRC las jugadas no se deshacen y no hay pistas.</translation>
    </message>
    <message>
        <source>Per le partite su questo PC il menu offre, accanto a &lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;, anche la griglia classica di 7 colonne per 6 righe, e quelle di 8 × 7 e 9 × 7; la scelta vale per entrambi i modi e resta per la volta successiva.</source>
        <translation>Para las partidas en este PC el menú ofrece también, junto a &lt;b&gt;Dos en el mismo PC&lt;/b&gt;, el tablero clásico de 7 columnas por 6 filas, y los de 8 × 7 y 9 × 7; la elección vale para ambos modos y se mantiene para la próxima vez.</translation>
    </message>
    <message>
        <source>salva la partita in un file (quella in corso, o l&apos;ultima finita)</source>
        <translation>guarda la partida en un archivo (la que está en curso, o la última terminada)</translation>
    </message>
    <message>
        <source>apre una partita salvata, che continua da dove era rimasta</source>
        <translation>abre una partida guardada, que continúa donde se quedó</translation>
    </message>
    <message>
        <source>scorre la partita: prima mossa, precedente, successiva, ultima; si può giocare da qualsiasi punto (se tocca al computer, un clic lo fa giocare)</source>
        <translation>recorre la partida: primera jugada, anterior, siguiente, última; se puede seguir jugando desde cualquier punto (si le toca al ordenador, un clic lo hace jugar)</translation>
    </message>
    <message>
        <source>Su una griglia più stretta le cifre valgono per le colonne che ha (da 1 a 7 sulla 7 × 6); le frecce raggiungono ogni colonna, anche dove le cifre non arrivano.</source>
        <translation>En un tablero más estrecho las cifras valen para las columnas que tiene (de 1 a 7 en el 7 × 6); las flechas llegan a todas las columnas, también donde no llegan las cifras.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Perfetto&lt;/b&gt;, sulla griglia di 7 colonne per 6 righe: il computer gioca dal suo libro di aperture e con il risolutore esatto; non perde mai da primo, vince appena può e perde il più tardi possibile.</source>
        <translation>&lt;b&gt;Perfecto&lt;/b&gt;, en el tablero de 7 columnas por 6 filas: el ordenador juega con su libro de aperturas y con el solucionador exacto; nunca pierde cuando sale, gana en cuanto puede y pierde lo más tarde posible.</translation>
    </message>
    <message>
        <source>analisi: sopra ogni colonna quanto vale giocarci</source>
        <translation>análisis: sobre cada columna, lo que vale jugar en ella</translation>
    </message>
</context>
<context>
    <name>tq4::IrcClientNetwork</name>
    <message>
        <source>%1, accorciato dal server a %2, è già in uso</source>
        <extracomment>%1 the nickname sent, %2 what the server made of it</extracomment>
        <translation>%1, acortado por el servidor a %2, ya está en uso</translation>
    </message>
    <message>
        <source>%1 è già in uso</source>
        <translation>%1 ya está en uso</translation>
    </message>
    <message numerus="yes">
        <source>%1 è troppo lungo (al massimo %n caratteri)</source>
        <extracomment>%1 the nickname, %n the server&apos;s longest</extracomment>
        <translation>
            <numerusform>%1 es demasiado largo (%n carácter como máximo)</numerusform>
            <numerusform>%1 es demasiado largo (%n caracteres como máximo)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 non è accettato, forse perché troppo lungo</source>
        <translation>%1 no se acepta, quizá por ser demasiado largo</translation>
    </message>
    <message>
        <source>%1 non è accettato</source>
        <translation>%1 no se acepta</translation>
    </message>
    <message>
        <source>%1 è rifiutato</source>
        <translation>%1 se rechaza</translation>
    </message>
    <message>
        <source>il nick è già in uso, e anche il secondo</source>
        <translation>el apodo ya está en uso, y también el segundo</translation>
    </message>
    <message>
        <source>il server non accetta i nick provati: %1</source>
        <extracomment>%1 what became of each nickname (&quot;Anna è già in uso&quot;), one after the other, each followed by &quot;; &quot; but the last</extracomment>
        <translation>el servidor no acepta los apodos probados: %1</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il certificato di %1 non è verificato (%2); impronta SHA-256 %3</source>
        <extracomment>%1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>la conexión cifrada ha fallado: el certificado de %1 no está verificado (%2); huella SHA-256 %3</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a folder, %2 where it was named (SSL_CERT_DIR)</extracomment>
        <translation>la carpeta de certificados %1 (%2) no se puede leer</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>la carpeta de certificados %1 (%2) no contiene ningún certificado</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a file, %2 where it was named (SSL_CERT_FILE, or caFile in the settings file)</extracomment>
        <translation>el archivo de certificados %1 (%2) no se puede leer</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>el archivo de certificados %1 (%2) no contiene ningún certificado</translation>
    </message>
    <message>
        <source>Attenzione: il certificato del server %1 è cambiato da quando ti sei fidato di quello di prima, e non è verificato: %2.

Impronta SHA-256 del nuovo certificato:
%3
(quella di prima: %4)

Ti fidi del nuovo certificato? Rispondi sì solo se sai perché è cambiato: il gioco lo accetterà per %1 al posto di quello di prima.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the new certificate&apos;s SHA-256 fingerprint, %4 the one trusted before</extracomment>
        <translation>Atención: el certificado del servidor %1 ha cambiado desde que confiaste en el anterior, y no está verificado: %2.

Huella SHA-256 del nuevo certificado:
%3
(la del anterior: %4)

¿Confías en el nuevo certificado? Responde sí solo si sabes por qué ha cambiado: el juego lo aceptará para %1 en lugar del anterior.</translation>
    </message>
    <message>
        <source>Il certificato del server %1 non è verificato: %2.

Impronta SHA-256:
%3

Ti fidi di questo certificato? Se rispondi sì, il gioco lo accetterà da ora in poi per %1, e solo per questo server.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>El certificado del servidor %1 no está verificado: %2.

Huella SHA-256:
%3

¿Confías en este certificado? Si respondes sí, el juego lo aceptará de ahora en adelante para %1, y solo para este servidor.</translation>
    </message>
    <message>
        <source>server sconosciuto</source>
        <translation>servidor desconocido</translation>
    </message>
    <message>
        <source>connessione rifiutata</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>nessuna risposta da %1:%2 entro %3 s</source>
        <extracomment>%1 the server, %2 its port, %3 the seconds waited</extracomment>
        <translation>sin respuesta de %1:%2 en %3 s</translation>
    </message>
    <message>
        <source>nessuna risposta</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>rete non raggiungibile</source>
        <translation>red inalcanzable</translation>
    </message>
    <message>
        <source>connessione cifrata (TLS) non disponibile su questo sistema</source>
        <translation>las conexiones cifradas (TLS) no están disponibles en este sistema</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita</source>
        <translation>la conexión cifrada ha fallado</translation>
    </message>
    <message>
        <source>i certificati delle autorità non si possono leggere</source>
        <translation>los certificados de las autoridades no se pueden leer</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il server non risponde in TLS su questa porta; per una connessione in chiaro, avvia il gioco con --no-tls</source>
        <translation>la conexión cifrada ha fallado: el servidor no responde en TLS en este puerto; para una conexión sin cifrar, inicia el juego con --no-tls</translation>
    </message>
    <message>
        <source>errore di rete</source>
        <translation>error de red</translation>
    </message>
    <message>
        <source>sei bandito da questo server</source>
        <translation>estás vetado en este servidor</translation>
    </message>
    <message>
        <source>il server ha chiuso la connessione</source>
        <translation>el servidor ha cerrado la conexión</translation>
    </message>
    <message numerus="yes">
        <source>il server non accetta il nick, che può avere al massimo %n caratteri</source>
        <translation>
            <numerusform>el servidor no acepta el apodo, que puede tener como máximo %n carácter</numerusform>
            <numerusform>el servidor no acepta el apodo, que puede tener como máximo %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>il server non accetta il nick</source>
        <translation>el servidor no acepta el apodo</translation>
    </message>
    <message>
        <source>la connessione si è interrotta</source>
        <translation>la conexión se ha interrumpido</translation>
    </message>
    <message>
        <source>il server non risponde più</source>
        <translation>el servidor ya no responde</translation>
    </message>
    <message>
        <source>connessione chiusa</source>
        <translation>conexión cerrada</translation>
    </message>
    <message>
        <source>certificato del server %1 non accettato</source>
        <translation>certificado del servidor %1 no aceptado</translation>
    </message>
    <message>
        <source>l&apos;account %1 non può usare questo nick</source>
        <extracomment>%1 the account</extracomment>
        <translation>la cuenta %1 no puede usar este apodo</translation>
    </message>
    <message>
        <source>il nome dell&apos;account o la password sono troppo lunghi</source>
        <translation>el nombre de la cuenta o la contraseña son demasiado largos</translation>
    </message>
    <message>
        <source>il server ha interrotto l&apos;accesso all&apos;account</source>
        <translation>el servidor ha interrumpido el acceso a la cuenta</translation>
    </message>
    <message>
        <source>il server non accetta il certificato per l&apos;account %1</source>
        <translation>el servidor no acepta el certificado para la cuenta %1</translation>
    </message>
    <message>
        <source>accesso all&apos;account %1 non riuscito: nome o password sbagliati, o account bloccato</source>
        <extracomment>%1 the account</extracomment>
        <translation>no se ha podido acceder a la cuenta %1: nombre o contraseña incorrectos, o cuenta bloqueada</translation>
    </message>
    <message>
        <source>l&apos;accesso con il certificato (SASL EXTERNAL) chiede una connessione cifrata (TLS)</source>
        <translation>el acceso con el certificado (SASL EXTERNAL) requiere una conexión cifrada (TLS)</translation>
    </message>
    <message>
        <source>il certificato o la chiave %1 non si possono leggere</source>
        <extracomment>%1 a file</extracomment>
        <translation>el certificado o la clave %1 no se pueden leer</translation>
    </message>
    <message>
        <source>il server non offre questo modo di accedere all&apos;account (offre: %1)</source>
        <extracomment>%1 the methods the server offers (PLAIN,EXTERNAL)</extracomment>
        <translation>el servidor no ofrece este modo de acceder a la cuenta (ofrece: %1)</translation>
    </message>
    <message>
        <source>il server non permette di accedere a un account (SASL)</source>
        <translation>el servidor no permite acceder a una cuenta (SASL)</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account, non al tuo (%2): scegli un altro nick.</source>
        <extracomment>%1 the nickname in use, %2 the account this program is logged in to</extracomment>
        <translation>El apodo %1 está registrado a otra cuenta, no a la tuya (%2): elige otro apodo.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato: se è tuo, accedi al suo account (nome e password nella connessione); altrimenti scegli un altro nick.</source>
        <extracomment>%1 the nickname in use</extracomment>
        <translation>El apodo %1 está registrado: si es tuyo, accede a su cuenta (nombre y contraseña en la conexión); si no, elige otro apodo.</translation>
    </message>
</context>
<context>
    <name>tq4::IrcLobby</name>
    <message>
        <source>%1 è uscito da IRC: la sfida non vale più</source>
        <translation>%1 ha salido de IRC: el desafío ya no vale</translation>
    </message>
    <message>
        <source>%1 ha ritirato la sfida</source>
        <translation>%1 ha retirado el desafío</translation>
    </message>
    <message>
        <source>Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, e non iniziare con $ : # &amp; o con una cifra</source>
        <translation>Apodo no válido: usa de 1 a 30 caracteres, sin espacios ni , * ? ! @, y no empieces con $ : # &amp; ni con una cifra</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1</source>
        <translation>No se ha podido conectar: %1</translation>
    </message>
    <message>
        <source>connesso a IRC</source>
        <translation>conectado a IRC</translation>
    </message>
    <message>
        <source>Il nick %1 non era disponibile: sei connesso come %2</source>
        <extracomment>%1 the nickname typed, %2 the one the server took instead</extracomment>
        <translation>El apodo %1 no estaba disponible: estás conectado como %2</translation>
    </message>
    <message>
        <source>%1 è entrato</source>
        <translation>%1 ha entrado</translation>
    </message>
    <message>
        <source>%1 ha lasciato il canale</source>
        <translation>%1 ha salido del canal</translation>
    </message>
    <message>
        <source>%1 si è disconnesso</source>
        <translation>%1 se ha desconectado</translation>
    </message>
    <message>
        <source>Connessione persa: %1</source>
        <translation>Conexión perdida: %1</translation>
    </message>
    <message>
        <source>Nuovo tentativo di connessione fra %1 s</source>
        <translation>Nuevo intento de conexión en %1 s</translation>
    </message>
    <message>
        <source>è piena</source>
        <translation>el canal está lleno</translation>
    </message>
    <message>
        <source>è solo su invito</source>
        <translation>el canal es solo por invitación</translation>
    </message>
    <message>
        <source>ti ha bandito</source>
        <translation>el canal te ha vetado</translation>
    </message>
    <message>
        <source>chiede un&apos;altra chiave</source>
        <translation>el canal pide otra clave</translation>
    </message>
    <message>
        <source>Non sei entrato nella lobby %1: %2 (%3)</source>
        <extracomment>%1 the lobby&apos;s name, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>No has entrado en la sala %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Non sei entrato nel canale della partita %1: %2 (%3)</source>
        <extracomment>%1 the game channel, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>No has entrado en el canal de la partida %1: %2 (%3)</translation>
    </message>
    <message>
        <source>La partita continua con i messaggi privati, senza spettatori.</source>
        <translation>La partida continúa por mensajes privados, sin espectadores.</translation>
    </message>
    <message>
        <source>(non consegnato: %1)</source>
        <translation>(no entregado: %1)</translation>
    </message>
    <message>
        <source>(non consegnato sul canale della partita: %1)</source>
        <translation>(no entregado en el canal de la partida: %1)</translation>
    </message>
    <message>
        <source>Il server ti ha bandito (%1)</source>
        <translation>El servidor te ha vetado (%1)</translation>
    </message>
    <message>
        <source>Prima seleziona una persona da sfidare</source>
        <translation>Primero selecciona a alguien a quien desafiar</translation>
    </message>
    <message>
        <source>Stai giocando con %1: sfidare %2 chiude questa partita. Continuare?</source>
        <extracomment>%1 the current opponent, %2 the member the player would challenge</extracomment>
        <translation>Estás jugando con %1: desafiar a %2 cierra esta partida. ¿Continuar?</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila: accetti la sfida?</source>
        <translation>%1 quiere desafiarte a cuatro en línea: ¿aceptas el desafío?</translation>
    </message>
    <message>
        <source>%1 (%2) non è l&apos;avversario di questa partita: i suoi messaggi sono ignorati</source>
        <extracomment>%1 a nickname, %2 the user@host his lines come from</extracomment>
        <translation>%1 (%2) no es el rival de esta partida: sus mensajes se ignoran</translation>
    </message>
    <message>
        <source>Il posto di %1 in questa partita è di un altro giocatore: i tuoi messaggi non valgono</source>
        <translation>El puesto de %1 en esta partida es de otro jugador: tus mensajes no cuentan</translation>
    </message>
    <message>
        <source>L&apos;avversario ha accettato la sfida</source>
        <translation>Tu rival ha aceptado el desafío</translation>
    </message>
    <message>
        <source>L&apos;avversario ha rifiutato la sfida</source>
        <translation>Tu rival ha rechazado el desafío</translation>
    </message>
    <message>
        <source>L&apos;avversario ha abbandonato la partita</source>
        <translation>Tu rival ha abandonado la partida</translation>
    </message>
    <message>
        <source>%1 ora si chiama %2</source>
        <translation>%1 ahora se llama %2</translation>
    </message>
    <message>
        <source>In attesa di %1… (%2)</source>
        <translation>Esperando a %1… (%2)</translation>
    </message>
    <message>
        <source>In attesa della connessione… (%1)</source>
        <translation>Esperando la conexión… (%1)</translation>
    </message>
    <message>
        <source>%1 è tornato: la partita continua</source>
        <translation>%1 ha vuelto: la partida continúa</translation>
    </message>
    <message>
        <source>Il server non ha consegnato un messaggio a %1 (%2): nuovo invio fra poco</source>
        <translation>El servidor no ha entregado un mensaje a %1 (%2): se reenviará en breve</translation>
    </message>
    <message>
        <source>La connessione non è tornata in tempo</source>
        <translation>La conexión no ha vuelto a tiempo</translation>
    </message>
    <message>
        <source>%1 non è tornato in tempo</source>
        <translation>%1 no ha vuelto a tiempo</translation>
    </message>
    <message>
        <source>Connessione persa: la partita è finita</source>
        <translation>Conexión perdida: la partida ha terminado</translation>
    </message>
    <message>
        <source>La partita non può continuare: le due griglie non coincidono</source>
        <translation>La partida no puede continuar: los dos tableros no coinciden</translation>
    </message>
    <message>
        <source>%1 partecipa alla partita come spettatore</source>
        <translation>%1 sigue la partida como espectador</translation>
    </message>
    <message>
        <source>La partita è già iniziata, verrai chiamato all&apos;inizio della prossima</source>
        <translation>La partida ya ha empezado; se te llamará al comienzo de la siguiente</translation>
    </message>
    <message>
        <source>%1 ha lasciato la partita</source>
        <translation>%1 ha dejado la partida</translation>
    </message>
    <message>
        <source>%1 è tornato</source>
        <translation>%1 ha vuelto</translation>
    </message>
    <message>
        <source>Stato: connesso come %1</source>
        <translation>Estado: conectado como %1</translation>
    </message>
    <message>
        <source>Stato: nuovo tentativo fra %1 s</source>
        <translation>Estado: nuevo intento en %1 s</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>Estado: sin conexión</translation>
    </message>
    <message>
        <source>Stato: connessione in corso</source>
        <translation>Estado: conectando</translation>
    </message>
    <message>
        <source>Stato: connesso</source>
        <translation>Estado: conectado</translation>
    </message>
    <message>
        <source>è solo per chi ha fatto l&apos;accesso a un account registrato</source>
        <translation>es solo para quien ha accedido a una cuenta registrada</translation>
    </message>
    <message>
        <source>%1 ti sfida sulla griglia %2 × %3, che questo programma non offre: la sfida è rifiutata.</source>
        <translation>%1 te desafía en el tablero %2 × %3, que este programa no ofrece: el desafío queda rechazado.</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila sulla griglia %2 × %3: accetti la sfida?</source>
        <extracomment>%1 the challenger, %2 x %3 the board he names</extracomment>
        <translation>%1 quiere desafiarte a cuatro en línea en el tablero %2 × %3: ¿aceptas el desafío?</translation>
    </message>
    <message>
        <source>%1 non ha risposto alla sfida sulla griglia %2 × %3: forse il suo programma gioca solo sulla 10 × 10. La sfida è ritirata.</source>
        <extracomment>%1 the member challenged, %2 x %3 the board</extracomment>
        <translation>%1 no ha respondido al desafío en el tablero %2 × %3: quizá su programa solo juega en 10 × 10. El desafío queda retirado.</translation>
    </message>
    <message>
        <source>La partita osservata è andata avanti mentre eri separato dai giocatori: la chiedi di nuovo a %1</source>
        <translation>La partida observada siguió mientras estabas separado de los jugadores: se la vuelves a pedir a %1</translation>
    </message>
</context>
<context>
    <name>tq4::IrcPanel</name>
    <message>
        <source>ha fatto l&apos;accesso a un account</source>
        <translation>ha accedido a una cuenta</translation>
    </message>
    <message>
        <source>è assente</source>
        <translation>está ausente</translation>
    </message>
</context>
<context>
    <name>tq4::IrcSettings</name>
    <message>
        <source>Server IRC a cui connettersi (predefinito: irc.libera.chat).</source>
        <translation>Servidor IRC al que conectarse (predeterminado: irc.libera.chat).</translation>
    </message>
    <message>
        <source>host</source>
        <extracomment>the value&apos;s name in the help: --server &lt;host&gt;</extracomment>
        <translation>servidor</translation>
    </message>
    <message>
        <source>Porta del server IRC (predefinita: 6697, cifrata; 6667 con --no-tls). La porta 6667 senza --tls è in chiaro.</source>
        <translation>Puerto del servidor IRC (predeterminado: 6697, cifrado; 6667 con --no-tls). El puerto 6667 sin --tls va sin cifrar.</translation>
    </message>
    <message>
        <source>porta</source>
        <extracomment>the value&apos;s name in the help: --port &lt;porta&gt;</extracomment>
        <translation>puerto</translation>
    </message>
    <message>
        <source>Chiave del canale della lobby (predefinita: zd7).</source>
        <translation>Clave del canal de la sala (predeterminada: zd7).</translation>
    </message>
    <message>
        <source>chiave</source>
        <extracomment>the value&apos;s name in the help: --lobby-key &lt;chiave&gt;</extracomment>
        <translation>clave</translation>
    </message>
    <message>
        <source>Connessione cifrata (TLS), con verifica del certificato del server (predefinita), anche sulla porta 6667.</source>
        <translation>Conexión cifrada (TLS), con verificación del certificado del servidor (predeterminada), también en el puerto 6667.</translation>
    </message>
    <message>
        <source>Connessione in chiaro, senza TLS: nick e chat viaggiano leggibili in rete.</source>
        <translation>Conexión sin cifrar, sin TLS: apodos y chat viajan legibles por la red.</translation>
    </message>
    <message>
        <source>Server non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Servidor no válido en el archivo de configuración: «%1»</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Clave de la sala no válida en el archivo de configuración: «%1»</translation>
    </message>
    <message>
        <source>File dei certificati vuoto nel file delle impostazioni (caFile)</source>
        <translation>Archivo de certificados vacío en el archivo de configuración (caFile)</translation>
    </message>
    <message>
        <source>Porta non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Puerto no válido en el archivo de configuración: «%1»</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot;</source>
        <translation>Servidor no válido: «%1»</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot;</source>
        <translation>Clave de la sala no válida: «%1»</translation>
    </message>
    <message>
        <source>--tls e --no-tls insieme: vale --tls</source>
        <translation>--tls y --no-tls juntos: vale --tls</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot;</source>
        <translation>Puerto no válido: «%1»</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot; (serve un nome o un indirizzo, senza spazi)</source>
        <translation>Servidor no válido: «%1» (hace falta un nombre o una dirección, sin espacios)</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot; (serve un numero da 1 a 65535)</source>
        <translation>Puerto no válido: «%1» (hace falta un número de 1 a 65535)</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot; (non vuota, senza spazi né virgole)</source>
        <translation>Clave de la sala no válida: «%1» (no vacía, sin espacios ni comas)</translation>
    </message>
    <message>
        <source>--tls e --no-tls non vanno insieme: scegline una</source>
        <translation>--tls y --no-tls no van juntas: elige una</translation>
    </message>
    <message>
        <source>Account del network con cui entrare (SASL); la password è quella del portachiavi, o viene chiesta.</source>
        <translation>Cuenta de la red con la que entrar (SASL); la contraseña es la del llavero, o se pide.</translation>
    </message>
    <message>
        <source>account</source>
        <extracomment>the value&apos;s name in the help: --account &lt;account&gt;</extracomment>
        <translation>cuenta</translation>
    </message>
    <message>
        <source>Accesso all&apos;account: plain (account e password), external (certificato del client) o none (nessun accesso).</source>
        <translation>Acceso a la cuenta: plain (cuenta y contraseña), external (certificado del cliente) o none (sin acceso).</translation>
    </message>
    <message>
        <source>metodo</source>
        <extracomment>the value&apos;s name in the help: --sasl &lt;metodo&gt;</extracomment>
        <translation>método</translation>
    </message>
    <message>
        <source>File PEM del certificato del client, per l&apos;accesso con --sasl external.</source>
        <translation>Archivo PEM del certificado del cliente, para el acceso con --sasl external.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>the value&apos;s name in the help: --client-cert &lt;file&gt;
----------
the value&apos;s name in the help: --client-key &lt;file&gt;</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>File PEM della chiave del certificato (predefinito: lo stesso file del certificato).</source>
        <translation>Archivo PEM de la clave del certificado (predeterminado: el mismo archivo del certificado).</translation>
    </message>
    <message>
        <source>Account non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Cuenta no válida en el archivo de configuración: «%1»</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Método de acceso no válido en el archivo de configuración: «%1»</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot;</source>
        <translation>Cuenta no válida: «%1»</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot;</source>
        <translation>Método de acceso no válido: «%1»</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve un account (--account): il gioco entra senza accesso</source>
        <translation>El acceso con contraseña requiere una cuenta (--account): el juego entra sin acceso</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file (--client-cert): il gioco entra senza accesso</source>
        <translation>El acceso con certificado requiere su archivo (--client-cert): el juego entra sin acceso</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot; (non vuoto, senza spazi)</source>
        <translation>Cuenta no válida: «%1» (no vacía, sin espacios)</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot; (serve plain, external o none)</source>
        <translation>Método de acceso no válido: «%1» (hace falta plain, external o none)</translation>
    </message>
    <message>
        <source>--%1 vuoto: serve il nome di un file</source>
        <translation>--%1 vacío: hace falta el nombre de un archivo</translation>
    </message>
</context>
<context>
    <name>tq4::LevelBox</name>
    <message>
        <source>Facile</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Perfetto</source>
        <translation>Perfecto</translation>
    </message>
</context>
<context>
    <name>tq4::MainWindow</name>
    <message>
        <source>Suggerimento: colonna %1.</source>
        <translation>Pista: columna %1.</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Turno: rojo</translation>
    </message>
    <message>
        <source>Apri Chat</source>
        <translation>Abrir chat</translation>
    </message>
    <message>
        <source>Sfida il computer</source>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>Multiplayer sullo stesso PC</source>
        <translation>Dos en el mismo PC</translation>
    </message>
    <message>
        <source>Multiplayer su IRC</source>
        <translation>Dos por IRC</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Regole</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Connessione</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Nick : </source>
        <translation>Nick: </translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Finestra di chat</source>
        <translation>Ventana de chat</translation>
    </message>
    <message>
        <source>Torna alla partita</source>
        <translation>A la partida</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Spettatore</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Sfida</source>
        <translation>Desafiar</translation>
    </message>
    <message>
        <source>Torna indietro</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Giocatori nella lobby</source>
        <translation>Jugadores en la sala</translation>
    </message>
    <message>
        <source>Messaggio alla lobby</source>
        <translation>Mensaje a la sala</translation>
    </message>
    <message>
        <source>Rete…</source>
        <translation>Red…</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>Estado: sin conexión</translation>
    </message>
    <message>
        <source>Abbandona partita</source>
        <translation>Abandonar partida</translation>
    </message>
    <message>
        <source>Rivincita</source>
        <translation>Revancha</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Torna alla lobby</source>
        <translation>Volver a la sala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Il livello %1 non gioca ancora sulla griglia %2 × %3: scegli un altro livello o un&apos;altra griglia.</source>
        <translation>El nivel %1 aún no juega en el tablero %2 × %3: elige otro nivel u otro tablero.</translation>
    </message>
    <message>
        <source>Analisi delle colonne</source>
        <translation>Análisis de columnas</translation>
    </message>
</context>
<context>
    <name>tq4::NetworkDialog</name>
    <message>
        <source>Connessione a IRC</source>
        <translation>Conexión a IRC</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Scegli una rete…</source>
        <extracomment>the first entry of the list of networks, before one is chosen from it</extracomment>
        <translation>Elige una red…</translation>
    </message>
    <message>
        <source>%1, porta %2, cifrata</source>
        <translation>%1, puerto %2, cifrada</translation>
    </message>
    <message>
        <source>%1, porta %2, in chiaro</source>
        <translation>%1, puerto %2, sin cifrar</translation>
    </message>
    <message>
        <source>Usata di recente: %1</source>
        <extracomment>a network of the last connections in the list of networks</extracomment>
        <translation>Usada recientemente: %1</translation>
    </message>
    <message>
        <source>Cifrata (TLS), con verifica del certificato del server</source>
        <translation>Cifrada (TLS), con verificación del certificado del servidor</translation>
    </message>
    <message>
        <source>Reti note:</source>
        <translation>Redes conocidas:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Giocatore</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Nessun accesso</source>
        <translation>Sin acceso</translation>
    </message>
    <message>
        <source>SASL PLAIN: account e password</source>
        <translation>SASL PLAIN: cuenta y contraseña</translation>
    </message>
    <message>
        <source>SASL EXTERNAL: certificato del client</source>
        <translation>SASL EXTERNAL: certificado del cliente</translation>
    </message>
    <message>
        <source>vuota: quella del portachiavi</source>
        <translation>vacía: la del llavero</translation>
    </message>
    <message>
        <source>Conserva la password nel portachiavi del desktop</source>
        <translation>Guardar la contraseña en el llavero del escritorio</translation>
    </message>
    <message>
        <source>vuoto: nello stesso file del certificato</source>
        <translation>vacío: en el mismo archivo del certificado</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>Accesso:</source>
        <translation>Acceso:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Certificato (PEM):</source>
        <translation>Certificado (PEM):</translation>
    </message>
    <message>
        <source>Chiave (PEM):</source>
        <translation>Clave (PEM):</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Serve il nome o l&apos;indirizzo del server, senza spazi.</source>
        <translation>Hace falta el nombre o la dirección del servidor, sin espacios.</translation>
    </message>
    <message>
        <source>Il nick &quot;%1&quot; non è valido su IRC.</source>
        <translation>El apodo «%1» no es válido en IRC.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve il nome dell&apos;account, senza spazi.</source>
        <translation>El acceso con contraseña requiere el nombre de la cuenta, sin espacios.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file.</source>
        <translation>El acceso con certificado requiere su archivo.</translation>
    </message>
</context>
<context>
    <name>tq4::NewsBanner</name>
    <message>
        <source>Notizie</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>fra %1 s</source>
        <extracomment>Beside a piece of news: its first action runs by itself in this many seconds.</extracomment>
        <translation>en %1 s</translation>
    </message>
</context>
<context>
    <name>tq4::OpenerBox</name>
    <message>
        <source>Inizi tu</source>
        <translation>Sales tú</translation>
    </message>
    <message>
        <source>Inizia il computer</source>
        <translation>Sale el ordenador</translation>
    </message>
    <message>
        <source>A turno</source>
        <translation>Por turnos</translation>
    </message>
    <message>
        <source>Chi inizia</source>
        <extracomment>The menu&apos;s choice of who makes the first move against the computer.</extracomment>
        <translation>Quién sale</translation>
    </message>
</context>
<context>
    <name>tq4::SavedGames</name>
    <message>
        <source>Salva partita…</source>
        <translation>Guardar partida…</translation>
    </message>
    <message>
        <source>Apri partita…</source>
        <translation>Abrir partida…</translation>
    </message>
    <message>
        <source>Prima mossa</source>
        <translation>Primera jugada</translation>
    </message>
    <message>
        <source>Mossa precedente</source>
        <translation>Jugada anterior</translation>
    </message>
    <message>
        <source>Mossa successiva</source>
        <translation>Jugada siguiente</translation>
    </message>
    <message>
        <source>Ultima mossa</source>
        <translation>Última jugada</translation>
    </message>
    <message>
        <source>Una partita salvata si apre solo fuori da una partita su IRC.</source>
        <translation>Una partida guardada solo se abre fuera de una partida por IRC.</translation>
    </message>
    <message>
        <source>Impossibile aprire %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 non è una partita da giocare qui. %2</source>
        <translation>%1 no es una partida que se pueda jugar aquí. %2</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Partite di Tarvo Quinzo 4 (*.%1)</source>
        <translation>Partidas de Tarvo Quinzo 4 (*.%1)</translation>
    </message>
    <message>
        <source>Impossibile salvare %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Apri partita</source>
        <translation>Abrir partida</translation>
    </message>
</context>
<context>
    <name>tq4::SessionScore</name>
    <message>
        <source>%1 %2 · %3 %4 · Pari %5</source>
        <translation>%1 %2 · %3 %4 · Empates %5</translation>
    </message>
</context>
<context>
    <name>tq4::Startup</name>
    <message>
        <source>Quattro in fila su una griglia 10 x 10: contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Cuatro en línea en un tablero de 10 x 10: contra el ordenador, dos en el mismo PC o por IRC.</translation>
    </message>
    <message>
        <source>Lingua dell&apos;interfaccia: it (italiano), en (inglese), de (tedesco), fr (francese) o es (spagnolo); predefinita: quella delle impostazioni del sistema.</source>
        <translation>Idioma de la interfaz: it (italiano), en (inglés), de (alemán), fr (francés) o es (español); predeterminado: el de la configuración del sistema.</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Per l&apos;elenco delle opzioni: tarvoquinzo4 --help</source>
        <translation>Para la lista de opciones: tarvoquinzo4 --help</translation>
    </message>
    <message>
        <source>Argomento inatteso: &quot;%1&quot;.</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
    <message>
        <source>Lingua non valida: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Idioma no válido: «%1» (hace falta it, en, de, fr o es)</translation>
    </message>
    <message>
        <source>Lingua non valida nel file delle impostazioni: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Idioma no válido en el archivo de configuración: «%1» (hace falta it, en, de, fr o es)</translation>
    </message>
    <message>
        <source>nessuno schermo disponibile: il gioco va avviato in una sessione grafica.</source>
        <translation>no hay ninguna pantalla disponible: el juego debe iniciarse en una sesión gráfica.</translation>
    </message>
    <message>
        <source>impossibile aprire lo schermo &quot;%1&quot;: il gioco va avviato in una sessione grafica.</source>
        <translation>no se puede abrir la pantalla «%1»: el juego debe iniciarse en una sesión gráfica.</translation>
    </message>
    <message>
        <source>Griglia delle partite su questo PC: 10x10 (predefinita), 7x6, 8x7 o 9x7.</source>
        <translation>Tablero de las partidas en este PC: 10x10 (predeterminado), 7x6, 8x7 o 9x7.</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>AnxAl</translation>
    </message>
    <message>
        <source>partita</source>
        <translation>partida</translation>
    </message>
    <message>
        <source>Una partita salvata da aprire (un file .tq4).</source>
        <translation>Una partida guardada que abrir (un archivo .tq4).</translation>
    </message>
    <message>
        <source>[partita]</source>
        <translation>[partida]</translation>
    </message>
    <message>
        <source>Griglia non valida: &quot;%1&quot; (serve 10x10, 7x6, 8x7 o 9x7)</source>
        <translation>Tablero no válido: «%1» (hace falta 10x10, 7x6, 8x7 o 9x7)</translation>
    </message>
</context>
<context>
    <name>tq4::StatisticsBox</name>
    <message>
        <source>Statistiche</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Contro il computer</source>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>Vinte</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Perse</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Sullo stesso PC</source>
        <translation>En el mismo PC</translation>
    </message>
    <message>
        <source>Vince il rosso</source>
        <translation>Gana el rojo</translation>
    </message>
    <message>
        <source>Vince il giallo</source>
        <translation>Gana el amarillo</translation>
    </message>
    <message>
        <source>Su IRC, per avversario</source>
        <translation>Por IRC, por rival</translation>
    </message>
    <message>
        <source>Abbandonate</source>
        <translation>Abandonadas</translation>
    </message>
    <message>
        <source>Azzera le statistiche…</source>
        <translation>Borrar las estadísticas…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Azzerare tutte le statistiche? Le partite contate finora non si potranno recuperare.</source>
        <translation>¿Borrar todas las estadísticas? Las partidas contadas hasta ahora no se podrán recuperar.</translation>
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
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Moderno</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Alto contrasto</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Aspetto</source>
        <extracomment>The menu&apos;s choice of how the board is drawn.</extracomment>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Forme sui gettoni</source>
        <extracomment>Marks the two colours with shapes: a cross on red, a diamond on yellow.</extracomment>
        <translation>Formas en las fichas</translation>
    </message>
</context>
</TS>
