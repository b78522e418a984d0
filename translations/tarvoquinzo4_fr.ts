<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>tq4::BoardAccessible</name>
    <message>
        <source>Colonna %1, riga %2: rosso</source>
        <translation>Colonne %1, rangée %2 : rouge</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: giallo</source>
        <translation>Colonne %1, rangée %2 : jaune</translation>
    </message>
    <message>
        <source>Colonna %1, riga %2: vuota</source>
        <translation>Colonne %1, rangée %2 : vide</translation>
    </message>
    <message>
        <source>Griglia di gioco</source>
        <translation>Grille de jeu</translation>
    </message>
    <message>
        <source>Colonna %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Riga %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>segnato con una croce</source>
        <translation>marqué d’une croix</translation>
    </message>
    <message>
        <source>segnato con un rombo</source>
        <translation>marqué d’un losange</translation>
    </message>
</context>
<context>
    <name>tq4::BoardAnnouncer</name>
    <message>
        <source>Nuova partita.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Ha vinto il rosso.</source>
        <translation>Rouge dans la colonne %1. Rouge gagne.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Ha vinto il giallo.</source>
        <translation>Jaune dans la colonne %1. Jaune gagne.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1. Pareggio.</source>
        <translation>Rouge dans la colonne %1. Match nul.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1. Pareggio.</source>
        <translation>Jaune dans la colonne %1. Match nul.</translation>
    </message>
    <message>
        <source>Rosso nella colonna %1.</source>
        <translation>Rouge dans la colonne %1.</translation>
    </message>
    <message>
        <source>Giallo nella colonna %1.</source>
        <translation>Jaune dans la colonne %1.</translation>
    </message>
    <message>
        <source>Tolto il gettone rosso dalla colonna %1.</source>
        <translation>Jeton rouge retiré de la colonne %1.</translation>
    </message>
    <message>
        <source>Tolto il gettone giallo dalla colonna %1.</source>
        <translation>Jeton jaune retiré de la colonne %1.</translation>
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
        <translation>Grille des parties sur ce PC</translation>
    </message>
</context>
<context>
    <name>tq4::ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Messaggio alla lobby</source>
        <translation>Message au salon</translation>
    </message>
</context>
<context>
    <name>tq4::ColumnAnalysisView</name>
    <message>
        <source>Analisi: %1.</source>
        <translation>Analyse : %1.</translation>
    </message>
    <message>
        <source>colonna %1 piena</source>
        <translation>colonne %1 pleine</translation>
    </message>
    <message>
        <source>colonna %1 da calcolare</source>
        <translation>colonne %1 en cours de calcul</translation>
    </message>
    <message>
        <source>colonna %1 vince subito</source>
        <translation>colonne %1 gagne tout de suite</translation>
    </message>
    <message>
        <source>colonna %1 vince in %2 mosse</source>
        <translation>colonne %1 gagne en %2 coups</translation>
    </message>
    <message>
        <source>colonna %1 vince</source>
        <translation>colonne %1 gagne</translation>
    </message>
    <message>
        <source>colonna %1 perde subito</source>
        <translation>colonne %1 perd tout de suite</translation>
    </message>
    <message>
        <source>colonna %1 perde in %2 mosse</source>
        <translation>colonne %1 perd en %2 coups</translation>
    </message>
    <message>
        <source>colonna %1 perde</source>
        <translation>colonne %1 perd</translation>
    </message>
    <message>
        <source>colonna %1 patta</source>
        <translation>colonne %1 nulle</translation>
    </message>
    <message>
        <source>colonna %1 stimata %2</source>
        <translation>colonne %1 estimée à %2</translation>
    </message>
</context>
<context>
    <name>tq4::ConnectFlow</name>
    <message>
        <source>Il portachiavi non ha una password per l&apos;account %1 su %2.</source>
        <extracomment>%1 the account, %2 the server</extracomment>
        <translation>Le trousseau de clés n’a pas de mot de passe pour le compte %1 sur %2.</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password va scritta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words</extracomment>
        <translation>Le trousseau de clés du bureau ne répond pas (%1) : le mot de passe doit être saisi à chaque connexion.</translation>
    </message>
    <message>
        <source>Password dell&apos;account</source>
        <translation>Mot de passe du compte</translation>
    </message>
    <message>
        <source>%1
Password dell&apos;account %2:</source>
        <extracomment>%1 why the password is asked, %2 the account</extracomment>
        <translation>%1
Mot de passe du compte %2 :</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Il portachiavi del desktop non risponde (%1): la password non può essere conservata e verrà chiesta a ogni connessione.</source>
        <extracomment>%1 the keyring&apos;s own words; shown in the network box under the account</extracomment>
        <translation>Le trousseau de clés du bureau ne répond pas (%1) : le mot de passe ne peut pas être conservé et sera demandé à chaque connexion.</translation>
    </message>
    <message>
        <source>La password dell&apos;account %1 non è stata conservata: il portachiavi del desktop non risponde (%2). Il gioco la chiederà a ogni connessione.</source>
        <extracomment>%1 the account, %2 the keyring&apos;s own words</extracomment>
        <translation>Le mot de passe du compte %1 n’a pas été conservé : le trousseau de clés du bureau ne répond pas (%2). Le jeu le demandera à chaque connexion.</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Puoi scrivere di nuovo la password, o connetterti ora senza account, come ospite.</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>Connexion impossible : %1.

Vous pouvez saisir de nouveau le mot de passe, ou vous connecter maintenant sans compte, en invité.</translation>
    </message>
    <message>
        <source>Scrivi la password…</source>
        <translation>Saisir le mot de passe…</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1.

Vuoi connetterti ora senza account, come ospite?</source>
        <extracomment>A box. %1 why the login failed</extracomment>
        <translation>Connexion impossible : %1.

Voulez-vous vous connecter maintenant sans compte, en invité ?</translation>
    </message>
    <message>
        <source>Connetti come ospite</source>
        <translation>Se connecter en invité</translation>
    </message>
    <message>
        <source>Non connettere</source>
        <translation>Ne pas se connecter</translation>
    </message>
    <message>
        <source>Il server non ha accettato la password dell&apos;account %1.</source>
        <extracomment>%1 the account</extracomment>
        <translation>Le serveur n’a pas accepté le mot de passe du compte %1.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account. Vuoi usare un altro nick?</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>Le pseudo %1 est enregistré pour un autre compte. Voulez-vous utiliser un autre pseudo ?</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un account. Se è tuo, accedi all&apos;account; altrimenti usa un altro nick.</source>
        <extracomment>A box. %1 the nickname in use</extracomment>
        <translation>Le pseudo %1 est enregistré pour un compte. S’il est à vous, identifiez-vous ; sinon, utilisez un autre pseudo.</translation>
    </message>
    <message>
        <source>Accedi all&apos;account…</source>
        <translation>S’identifier sur le compte…</translation>
    </message>
    <message>
        <source>Cambia nick…</source>
        <translation>Changer de pseudo…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tq4::Game</name>
    <message>
        <source>Ha vinto il rosso</source>
        <translation>Rouge gagne</translation>
    </message>
    <message>
        <source>Ha vinto il giallo</source>
        <translation>Jaune gagne</translation>
    </message>
    <message>
        <source>Hai vinto</source>
        <translation>Vous avez gagné</translation>
    </message>
    <message>
        <source>Hai perso</source>
        <translation>Vous avez perdu</translation>
    </message>
    <message>
        <source>Rosso</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Giallo</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Tu: %1 · Computer: %2</source>
        <translation>Vous : %1 · Ordinateur : %2</translation>
    </message>
    <message>
        <source>Avversario</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Turno : Giallo</source>
        <translation>Tour : jaune</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Tour : rouge</translation>
    </message>
    <message>
        <source>Turno : Avversario (Giallo)</source>
        <translation>Tour : adversaire (jaune)</translation>
    </message>
    <message>
        <source>Turno : Tuo (Rosso)</source>
        <translation>Tour : vous (rouge)</translation>
    </message>
    <message>
        <source>Turno : Computer (sta pensando)</source>
        <translation>Tour : ordinateur (réfléchit)</translation>
    </message>
    <message>
        <source>Pareggio</source>
        <translation>Match nul</translation>
    </message>
</context>
<context>
    <name>tq4::GameRecord</name>
    <message>
        <source>Riga %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>il file è più grande di 64 KB: non è una partita</source>
        <translation>le fichier fait plus de 64 Ko : ce n’est pas une partie</translation>
    </message>
    <message>
        <source>contiene caratteri che non sono testo</source>
        <translation>elle contient des caractères qui ne sont pas du texte</translation>
    </message>
    <message>
        <source>è più lunga di 512 caratteri</source>
        <translation>elle dépasse 512 caractères</translation>
    </message>
    <message>
        <source>il file è vuoto</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>non è l&apos;inizio di una partita salvata di Tarvo Quinzo 4</source>
        <translation>ce n’est pas le début d’une partie enregistrée par Tarvo Quinzo 4</translation>
    </message>
    <message>
        <source>la versione %1 non è conosciuta: questo programma legge la versione %2</source>
        <translation>la version %1 est inconnue : ce programme lit la version %2</translation>
    </message>
    <message>
        <source>«%1» è già stata data alla riga %2</source>
        <translation>« %1 » a déjà été donné à la ligne %2</translation>
    </message>
    <message>
        <source>la griglia «%1» non si può giocare</source>
        <translation>la grille « %1 » ne peut pas être jouée</translation>
    </message>
    <message>
        <source>«%1» non è un giocatore: serve «persona» o «computer» con il livello</source>
        <translation>« %1 » n’est pas un joueur : il faut « persona » ou « computer » avec le niveau</translation>
    </message>
    <message>
        <source>i due giocatori non possono essere entrambi il computer</source>
        <translation>les deux joueurs ne peuvent pas être tous deux l’ordinateur</translation>
    </message>
    <message>
        <source>«%1» non è un colore: serve «rosso» o «giallo»</source>
        <translation>« %1 » n’est pas une couleur : il faut « rosso » ou « giallo »</translation>
    </message>
    <message>
        <source>«%1» non è un numero di mosse</source>
        <translation>« %1 » n’est pas un nombre de coups</translation>
    </message>
    <message>
        <source>le mosse sono già state date alla riga %1</source>
        <translation>les coups ont déjà été donnés à la ligne %1</translation>
    </message>
    <message>
        <source>il file finisce prima della riga «%1»</source>
        <translation>le fichier se termine avant la ligne « %1 »</translation>
    </message>
    <message>
        <source>la mossa %1 («%2») non è una colonna</source>
        <translation>le coup %1 (« %2 ») n’est pas une colonne</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che una griglia di %3 colonne non ha</source>
        <translation>le coup %1 est dans la colonne %2, qu’une grille de %3 colonnes n’a pas</translation>
    </message>
    <message>
        <source>la mossa %1 è nella colonna %2, che è già piena</source>
        <translation>le coup %1 est dans la colonne %2, qui est déjà pleine</translation>
    </message>
    <message>
        <source>la mossa %1 viene dopo la fine della partita, alla mossa %2</source>
        <translation>le coup %1 vient après la fin de la partie, au coup %2</translation>
    </message>
    <message>
        <source>ci sono %1 mosse, ma la riga %2 ne annuncia %3: il file è troncato?</source>
        <translation>il y a %1 coups, mais la ligne %2 en annonce %3 : le fichier est-il tronqué ?</translation>
    </message>
</context>
<context>
    <name>tq4::HelpDialog</name>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Le regole</source>
        <translation>Les règles</translation>
    </message>
    <message>
        <source>Si gioca su una griglia di 10 colonne per 10 righe. A turno ogni giocatore lascia cadere un gettone del suo colore, rosso o giallo, in una colonna: il gettone scende fino alla prima casella libera.</source>
        <translation>On joue sur une grille de 10 colonnes et 10 rangées. Chacun à son tour, les joueurs laissent tomber un jeton de leur couleur, rouge ou jaune, dans une colonne : le jeton descend jusqu’à la première case libre.</translation>
    </message>
    <message>
        <source>Vince chi allinea per primo quattro gettoni del suo colore, in orizzontale, in verticale o in diagonale. La linea lampeggia e comincia una nuova partita.</source>
        <translation>Le premier qui aligne quatre jetons de sa couleur, à l’horizontale, à la verticale ou en diagonale, gagne. L’alignement clignote et une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>Se la griglia si riempie senza una linea di quattro, la partita è pari («Pareggio»): la prossima la apre chi non ha aperto questa.</source>
        <translation>Si la grille se remplit sans alignement de quatre, la partie est nulle (« Match nul ») : la suivante est ouverte par celui qui n’a pas ouvert celle-ci.</translation>
    </message>
    <message>
        <source>In fondo alla finestra: di chi è il turno, contro il computer il tuo colore, e il punteggio della sessione, che riparte da zero quando cambi modo di gioco, livello o avversario.</source>
        <translation>En bas de la fenêtre : à qui c’est le tour, contre l’ordinateur votre couleur, et le score de la session, qui repart de zéro quand vous changez de façon de jouer, de niveau ou d’adversaire.</translation>
    </message>
    <message>
        <source>I modi di gioco</source>
        <translation>Les façons de jouer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sfida il computer&lt;/b&gt;: tu apri la prima partita con il rosso; dopo una vittoria apre chi ha perso, con il giallo.</source>
        <translation>&lt;b&gt;Défier l’ordinateur&lt;/b&gt; : vous ouvrez la première partie avec le rouge ; après une victoire, celui qui a perdu ouvre, avec le jaune.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;: due giocatori a turno sullo stesso computer.</source>
        <translation>&lt;b&gt;À deux sur un PC&lt;/b&gt; : deux joueurs chacun à son tour sur le même ordinateur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiplayer su IRC&lt;/b&gt;: contro un giocatore su un altro computer.</source>
        <translation>&lt;b&gt;À deux sur IRC&lt;/b&gt; : contre un joueur sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>I tasti</source>
        <translation>Les touches</translation>
    </message>
    <message>
        <source>gettone nelle colonne da 1 a 10</source>
        <translation>un jeton dans les colonnes 1 à 10</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sinistra&lt;/b&gt;, &lt;b&gt;Destra&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gauche&lt;/b&gt;, &lt;b&gt;Droite&lt;/b&gt;</translation>
    </message>
    <message>
        <source>sposta il cursore di colonna (il mouse lo nasconde)</source>
        <translation>déplace le curseur de colonne (la souris le masque)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Giù&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;, &lt;b&gt;Invio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bas&lt;/b&gt;, &lt;b&gt;Espace&lt;/b&gt;, &lt;b&gt;Entrée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>gettone nella colonna del cursore</source>
        <translation>un jeton dans la colonne du curseur</translation>
    </message>
    <message>
        <source>nuova partita nello stesso modo</source>
        <translation>nouvelle partie de la même façon</translation>
    </message>
    <message>
        <source>annulla l&apos;ultima mossa (contro il computer anche la sua risposta)</source>
        <translation>annule le dernier coup (contre l’ordinateur, sa réponse aussi)</translation>
    </message>
    <message>
        <source>ripeti l&apos;ultima mossa annullata (contro il computer anche la sua risposta)</source>
        <translation>rejoue le dernier coup annulé (contre l’ordinateur, sa réponse aussi)</translation>
    </message>
    <message>
        <source>suggerimento: lampeggia la casella dove giocare</source>
        <translation>conseil : la case où jouer clignote</translation>
    </message>
    <message>
        <source>queste regole</source>
        <translation>ces règles</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>le menu</translation>
    </message>
    <message>
        <source>esci dal gioco</source>
        <translation>quitte le jeu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Espace&lt;/b&gt;</translation>
    </message>
    <message>
        <source>nel menu: scegli e premi un pulsante</source>
        <translation>dans le menu : choisir et appuyer sur un bouton</translation>
    </message>
    <message>
        <source>Il gioco su IRC</source>
        <translation>Jouer sur IRC</translation>
    </message>
    <message>
        <source>Premi &lt;b&gt;Multiplayer su IRC&lt;/b&gt;, scrivi il tuo nick e premi &lt;b&gt;Connetti&lt;/b&gt;: entri nella stanza comune, dove vedi chi c&apos;è e puoi scrivere a tutti.</source>
        <translation>Appuyez sur &lt;b&gt;À deux sur IRC&lt;/b&gt;, saisissez votre pseudo et appuyez sur &lt;b&gt;Connecter&lt;/b&gt; : vous entrez dans le salon commun, où vous voyez qui est là et pouvez écrire à tous.</translation>
    </message>
    <message>
        <source>Scegli un giocatore nella lista e premi &lt;b&gt;Sfida&lt;/b&gt;; se accetta, apri tu la prima partita. Sul tuo schermo i tuoi gettoni sono sempre rossi e quelli dell&apos;avversario gialli. Dopo una vittoria apre chi ha perso; dopo un pareggio chi non ha aperto.</source>
        <translation>Choisissez un joueur dans la liste et appuyez sur &lt;b&gt;Défier&lt;/b&gt; ; s’il accepte, c’est vous qui ouvrez la première partie. Sur votre écran, vos jetons sont toujours rouges et ceux de l’adversaire jaunes. Après une victoire, celui qui a perdu ouvre ; après un match nul, celui qui n’a pas ouvert.</translation>
    </message>
    <message>
        <source>Con &lt;b&gt;Spettatore&lt;/b&gt; guardi la partita del giocatore scelto; se è già iniziata, verrai chiamato all&apos;inizio della prossima.</source>
        <translation>Avec &lt;b&gt;Regarder&lt;/b&gt;, vous suivez la partie du joueur choisi ; si elle a déjà commencé, vous serez appelé au début de la suivante.</translation>
    </message>
    <message>
        <source>Versione %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quattro in fila su una griglia 10 × 10, contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Quatre à la suite sur une grille de 10 × 10, contre l’ordinateur, à deux sur un PC ou sur IRC.</translation>
    </message>
    <message>
        <source>Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).</source>
        <translation>Licence : GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Questo programma è software libero: puoi ridistribuirlo e modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, versione 3 della licenza o (a tua scelta) qualsiasi versione successiva. È distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA, nemmeno quella implicita di COMMERCIABILITÀ o di IDONEITÀ A UNO SCOPO PARTICOLARE. Il testo completo della licenza è su https://www.gnu.org/licenses/gpl-3.0.txt e, sui sistemi Debian, in /usr/share/common-licenses/GPL-3.</source>
        <translation>Ce programme est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la GNU General Public License publiée par la Free Software Foundation, version 3 de la licence ou (à votre choix) toute version ultérieure. Il est distribué dans l’espoir qu’il sera utile, mais SANS AUCUNE GARANTIE, pas même la garantie implicite de QUALITÉ MARCHANDE ou d’ADÉQUATION À UN USAGE PARTICULIER. Le texte complet de la licence se trouve sur https://www.gnu.org/licenses/gpl-3.0.txt et, sur les systèmes Debian, dans /usr/share/common-licenses/GPL-3.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Abbandona partita&lt;/b&gt; chiude la sfida. Nelle partite su IRC le mosse non si annullano e non ci sono suggerimenti.</source>
        <translation>&lt;b&gt;Quitter la partie&lt;/b&gt; met fin au défi. Dans les parties sur IRC, les coups ne s’annulent pas et il n’y a pas de conseils.</translation>
    </message>
    <message>
        <source>Per le partite su questo PC il menu offre, accanto a &lt;b&gt;Multiplayer sullo stesso PC&lt;/b&gt;, anche la griglia classica di 7 colonne per 6 righe, e quelle di 8 × 7 e 9 × 7; la scelta vale per entrambi i modi e resta per la volta successiva.</source>
        <translation>Pour les parties sur ce PC, le menu propose aussi, à côté de &lt;b&gt;À deux sur un PC&lt;/b&gt;, la grille classique de 7 colonnes sur 6 lignes, et celles de 8 × 7 et 9 × 7 ; le choix vaut pour les deux modes et reste pour la fois suivante.</translation>
    </message>
    <message>
        <source>salva la partita in un file (quella in corso, o l&apos;ultima finita)</source>
        <translation>enregistre la partie dans un fichier (celle en cours, ou la dernière terminée)</translation>
    </message>
    <message>
        <source>apre una partita salvata, che continua da dove era rimasta</source>
        <translation>ouvre une partie enregistrée, qui reprend là où elle en était</translation>
    </message>
    <message>
        <source>scorre la partita: prima mossa, precedente, successiva, ultima; si può giocare da qualsiasi punto (se tocca al computer, un clic lo fa giocare)</source>
        <translation>parcourt la partie : premier coup, précédent, suivant, dernier ; on peut reprendre le jeu à partir de n’importe quel point (si c’est au tour de l’ordinateur, un clic le fait jouer)</translation>
    </message>
    <message>
        <source>Su una griglia più stretta le cifre valgono per le colonne che ha (da 1 a 7 sulla 7 × 6); le frecce raggiungono ogni colonna, anche dove le cifre non arrivano.</source>
        <translation>Sur une grille plus étroite, les chiffres valent pour les colonnes qu’elle a (de 1 à 7 sur la 7 × 6) ; les flèches atteignent chaque colonne, même là où les chiffres n’arrivent pas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Perfetto&lt;/b&gt;, sulla griglia di 7 colonne per 6 righe: il computer gioca dal suo libro di aperture e con il risolutore esatto; non perde mai da primo, vince appena può e perde il più tardi possibile.</source>
        <translation>&lt;b&gt;Parfait&lt;/b&gt;, sur la grille de 7 colonnes sur 6 rangées : l’ordinateur joue d’après son livre d’ouvertures et avec le solveur exact ; il ne perd jamais quand il commence, gagne dès qu’il le peut et perd le plus tard possible.</translation>
    </message>
    <message>
        <source>analisi: sopra ogni colonna quanto vale giocarci</source>
        <translation>analyse : au-dessus de chaque colonne, ce que vaut d’y jouer</translation>
    </message>
</context>
<context>
    <name>tq4::IrcClientNetwork</name>
    <message>
        <source>%1, accorciato dal server a %2, è già in uso</source>
        <extracomment>%1 the nickname sent, %2 what the server made of it</extracomment>
        <translation>%1, raccourci par le serveur en %2, est déjà pris</translation>
    </message>
    <message>
        <source>%1 è già in uso</source>
        <translation>%1 est déjà pris</translation>
    </message>
    <message numerus="yes">
        <source>%1 è troppo lungo (al massimo %n caratteri)</source>
        <extracomment>%1 the nickname, %n the server&apos;s longest</extracomment>
        <translation>
            <numerusform>%1 est trop long (%n caractère au plus)</numerusform>
            <numerusform>%1 est trop long (%n caractères au plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 non è accettato, forse perché troppo lungo</source>
        <translation>%1 n’est pas accepté, peut-être parce qu’il est trop long</translation>
    </message>
    <message>
        <source>%1 non è accettato</source>
        <translation>%1 n’est pas accepté</translation>
    </message>
    <message>
        <source>%1 è rifiutato</source>
        <translation>%1 est refusé</translation>
    </message>
    <message>
        <source>il nick è già in uso, e anche il secondo</source>
        <translation>le pseudo est déjà pris, et le deuxième aussi</translation>
    </message>
    <message>
        <source>il server non accetta i nick provati: %1</source>
        <extracomment>%1 what became of each nickname (&quot;Anna è già in uso&quot;), one after the other, each followed by &quot;; &quot; but the last</extracomment>
        <translation>le serveur n’accepte pas les pseudos essayés : %1</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il certificato di %1 non è verificato (%2); impronta SHA-256 %3</source>
        <extracomment>%1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>la connexion chiffrée a échoué : le certificat de %1 n’est pas vérifié (%2) ; empreinte SHA-256 %3</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a folder, %2 where it was named (SSL_CERT_DIR)</extracomment>
        <translation>le dossier de certificats %1 (%2) ne peut pas être lu</translation>
    </message>
    <message>
        <source>la cartella dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>le dossier de certificats %1 (%2) ne contient aucun certificat</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non si può leggere</source>
        <extracomment>%1 a file, %2 where it was named (SSL_CERT_FILE, or caFile in the settings file)</extracomment>
        <translation>le fichier de certificats %1 (%2) ne peut pas être lu</translation>
    </message>
    <message>
        <source>il file dei certificati %1 (%2) non contiene nessun certificato</source>
        <translation>le fichier de certificats %1 (%2) ne contient aucun certificat</translation>
    </message>
    <message>
        <source>Attenzione: il certificato del server %1 è cambiato da quando ti sei fidato di quello di prima, e non è verificato: %2.

Impronta SHA-256 del nuovo certificato:
%3
(quella di prima: %4)

Ti fidi del nuovo certificato? Rispondi sì solo se sai perché è cambiato: il gioco lo accetterà per %1 al posto di quello di prima.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the new certificate&apos;s SHA-256 fingerprint, %4 the one trusted before</extracomment>
        <translation>Attention : le certificat du serveur %1 a changé depuis que vous avez fait confiance au précédent, et il n’est pas vérifié : %2.

Empreinte SHA-256 du nouveau certificat :
%3
(celle du précédent : %4)

Faites-vous confiance au nouveau certificat ? Répondez oui seulement si vous savez pourquoi il a changé : le jeu l’acceptera pour %1 à la place du précédent.</translation>
    </message>
    <message>
        <source>Il certificato del server %1 non è verificato: %2.

Impronta SHA-256:
%3

Ti fidi di questo certificato? Se rispondi sì, il gioco lo accetterà da ora in poi per %1, e solo per questo server.</source>
        <extracomment>A box. %1 the server and its port, %2 why its certificate failed (the system&apos;s words), %3 the certificate&apos;s SHA-256 fingerprint</extracomment>
        <translation>Le certificat du serveur %1 n’est pas vérifié : %2.

Empreinte SHA-256 :
%3

Faites-vous confiance à ce certificat ? Si vous répondez oui, le jeu l’acceptera désormais pour %1, et pour ce serveur seulement.</translation>
    </message>
    <message>
        <source>server sconosciuto</source>
        <translation>serveur inconnu</translation>
    </message>
    <message>
        <source>connessione rifiutata</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>nessuna risposta da %1:%2 entro %3 s</source>
        <extracomment>%1 the server, %2 its port, %3 the seconds waited</extracomment>
        <translation>pas de réponse de %1:%2 en %3 s</translation>
    </message>
    <message>
        <source>nessuna risposta</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>rete non raggiungibile</source>
        <translation>réseau injoignable</translation>
    </message>
    <message>
        <source>connessione cifrata (TLS) non disponibile su questo sistema</source>
        <translation>les connexions chiffrées (TLS) ne sont pas disponibles sur ce système</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita</source>
        <translation>la connexion chiffrée a échoué</translation>
    </message>
    <message>
        <source>i certificati delle autorità non si possono leggere</source>
        <translation>les certificats des autorités ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>connessione cifrata non riuscita: il server non risponde in TLS su questa porta; per una connessione in chiaro, avvia il gioco con --no-tls</source>
        <translation>la connexion chiffrée a échoué : le serveur ne répond pas en TLS sur ce port ; pour une connexion en clair, lancez le jeu avec --no-tls</translation>
    </message>
    <message>
        <source>errore di rete</source>
        <translation>erreur réseau</translation>
    </message>
    <message>
        <source>sei bandito da questo server</source>
        <translation>vous êtes banni de ce serveur</translation>
    </message>
    <message>
        <source>il server ha chiuso la connessione</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message numerus="yes">
        <source>il server non accetta il nick, che può avere al massimo %n caratteri</source>
        <translation>
            <numerusform>le serveur n’accepte pas le pseudo, qui peut compter au plus %n caractère</numerusform>
            <numerusform>le serveur n’accepte pas le pseudo, qui peut compter au plus %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>il server non accetta il nick</source>
        <translation>le serveur n’accepte pas le pseudo</translation>
    </message>
    <message>
        <source>la connessione si è interrotta</source>
        <translation>la connexion a été interrompue</translation>
    </message>
    <message>
        <source>il server non risponde più</source>
        <translation>le serveur ne répond plus</translation>
    </message>
    <message>
        <source>connessione chiusa</source>
        <translation>connexion fermée</translation>
    </message>
    <message>
        <source>certificato del server %1 non accettato</source>
        <translation>certificat du serveur %1 refusé</translation>
    </message>
    <message>
        <source>l&apos;account %1 non può usare questo nick</source>
        <extracomment>%1 the account</extracomment>
        <translation>le compte %1 ne peut pas utiliser ce pseudo</translation>
    </message>
    <message>
        <source>il nome dell&apos;account o la password sono troppo lunghi</source>
        <translation>le nom du compte ou le mot de passe est trop long</translation>
    </message>
    <message>
        <source>il server ha interrotto l&apos;accesso all&apos;account</source>
        <translation>le serveur a interrompu la connexion au compte</translation>
    </message>
    <message>
        <source>il server non accetta il certificato per l&apos;account %1</source>
        <translation>le serveur n’accepte pas le certificat pour le compte %1</translation>
    </message>
    <message>
        <source>accesso all&apos;account %1 non riuscito: nome o password sbagliati, o account bloccato</source>
        <extracomment>%1 the account</extracomment>
        <translation>la connexion au compte %1 a échoué : nom ou mot de passe erroné, ou compte bloqué</translation>
    </message>
    <message>
        <source>l&apos;accesso con il certificato (SASL EXTERNAL) chiede una connessione cifrata (TLS)</source>
        <translation>la connexion avec le certificat (SASL EXTERNAL) demande une connexion chiffrée (TLS)</translation>
    </message>
    <message>
        <source>il certificato o la chiave %1 non si possono leggere</source>
        <extracomment>%1 a file</extracomment>
        <translation>le certificat ou la clé %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>il server non offre questo modo di accedere all&apos;account (offre: %1)</source>
        <extracomment>%1 the methods the server offers (PLAIN,EXTERNAL)</extracomment>
        <translation>le serveur ne propose pas cette façon de se connecter au compte (il propose : %1)</translation>
    </message>
    <message>
        <source>il server non permette di accedere a un account (SASL)</source>
        <translation>le serveur ne permet pas de se connecter à un compte (SASL)</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato a un altro account, non al tuo (%2): scegli un altro nick.</source>
        <extracomment>%1 the nickname in use, %2 the account this program is logged in to</extracomment>
        <translation>Le pseudo %1 est enregistré pour un autre compte que le vôtre (%2) : choisissez un autre pseudo.</translation>
    </message>
    <message>
        <source>Il nick %1 è registrato: se è tuo, accedi al suo account (nome e password nella connessione); altrimenti scegli un altro nick.</source>
        <extracomment>%1 the nickname in use</extracomment>
        <translation>Le pseudo %1 est enregistré : s’il est à vous, connectez-vous à son compte (nom et mot de passe dans la connexion) ; sinon, choisissez un autre pseudo.</translation>
    </message>
</context>
<context>
    <name>tq4::IrcLobby</name>
    <message>
        <source>%1 è uscito da IRC: la sfida non vale più</source>
        <translation>%1 a quitté IRC : le défi ne tient plus</translation>
    </message>
    <message>
        <source>%1 ha ritirato la sfida</source>
        <translation>%1 a retiré son défi</translation>
    </message>
    <message>
        <source>Nick non valido: usa da 1 a 30 caratteri, senza spazi né , * ? ! @, e non iniziare con $ : # &amp; o con una cifra</source>
        <translation>Pseudo non valable : de 1 à 30 caractères, sans espaces ni , * ? ! @, et sans commencer par $ : # &amp; ou un chiffre</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1</source>
        <translation>Connexion impossible : %1</translation>
    </message>
    <message>
        <source>connesso a IRC</source>
        <translation>connecté à IRC</translation>
    </message>
    <message>
        <source>Il nick %1 non era disponibile: sei connesso come %2</source>
        <extracomment>%1 the nickname typed, %2 the one the server took instead</extracomment>
        <translation>Le pseudo %1 n’était pas libre : vous êtes connecté en tant que %2</translation>
    </message>
    <message>
        <source>%1 è entrato</source>
        <translation>%1 est arrivé</translation>
    </message>
    <message>
        <source>%1 ha lasciato il canale</source>
        <translation>%1 a quitté le canal</translation>
    </message>
    <message>
        <source>%1 si è disconnesso</source>
        <translation>%1 s’est déconnecté</translation>
    </message>
    <message>
        <source>Connessione persa: %1</source>
        <translation>Connexion perdue : %1</translation>
    </message>
    <message>
        <source>Nuovo tentativo di connessione fra %1 s</source>
        <translation>Nouvel essai de connexion dans %1 s</translation>
    </message>
    <message>
        <source>è piena</source>
        <translation>le canal est plein</translation>
    </message>
    <message>
        <source>è solo su invito</source>
        <translation>le canal est sur invitation seulement</translation>
    </message>
    <message>
        <source>ti ha bandito</source>
        <translation>le canal vous a banni</translation>
    </message>
    <message>
        <source>chiede un&apos;altra chiave</source>
        <translation>le canal demande une autre clé</translation>
    </message>
    <message>
        <source>Non sei entrato nella lobby %1: %2 (%3)</source>
        <extracomment>%1 the lobby&apos;s name, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>Vous n’êtes pas entré dans le salon %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>Non sei entrato nel canale della partita %1: %2 (%3)</source>
        <extracomment>%1 the game channel, %2 why (è piena, ...), %3 the server&apos;s own words</extracomment>
        <translation>Vous n’êtes pas entré dans le canal de la partie %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>La partita continua con i messaggi privati, senza spettatori.</source>
        <translation>La partie continue par messages privés, sans spectateurs.</translation>
    </message>
    <message>
        <source>(non consegnato: %1)</source>
        <translation>(non remis : %1)</translation>
    </message>
    <message>
        <source>(non consegnato sul canale della partita: %1)</source>
        <translation>(non remis sur le canal de la partie : %1)</translation>
    </message>
    <message>
        <source>Il server ti ha bandito (%1)</source>
        <translation>Le serveur vous a banni (%1)</translation>
    </message>
    <message>
        <source>Prima seleziona una persona da sfidare</source>
        <translation>Sélectionnez d’abord une personne à défier</translation>
    </message>
    <message>
        <source>Stai giocando con %1: sfidare %2 chiude questa partita. Continuare?</source>
        <extracomment>%1 the current opponent, %2 the member the player would challenge</extracomment>
        <translation>Vous jouez avec %1 : défier %2 met fin à cette partie. Continuer ?</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila: accetti la sfida?</source>
        <translation>%1 vous défie à une partie de quatre à la suite : acceptez-vous ?</translation>
    </message>
    <message>
        <source>%1 (%2) non è l&apos;avversario di questa partita: i suoi messaggi sono ignorati</source>
        <extracomment>%1 a nickname, %2 the user@host his lines come from</extracomment>
        <translation>%1 (%2) n’est pas l’adversaire de cette partie : ses messages sont ignorés</translation>
    </message>
    <message>
        <source>Il posto di %1 in questa partita è di un altro giocatore: i tuoi messaggi non valgono</source>
        <translation>La place de %1 dans cette partie revient à un autre joueur : vos messages ne comptent pas</translation>
    </message>
    <message>
        <source>L&apos;avversario ha accettato la sfida</source>
        <translation>Votre adversaire a accepté le défi</translation>
    </message>
    <message>
        <source>L&apos;avversario ha rifiutato la sfida</source>
        <translation>Votre adversaire a refusé le défi</translation>
    </message>
    <message>
        <source>L&apos;avversario ha abbandonato la partita</source>
        <translation>Votre adversaire a abandonné la partie</translation>
    </message>
    <message>
        <source>%1 ora si chiama %2</source>
        <translation>%1 s’appelle maintenant %2</translation>
    </message>
    <message>
        <source>In attesa di %1… (%2)</source>
        <translation>En attente de %1… (%2)</translation>
    </message>
    <message>
        <source>In attesa della connessione… (%1)</source>
        <translation>En attente de la connexion… (%1)</translation>
    </message>
    <message>
        <source>%1 è tornato: la partita continua</source>
        <translation>%1 est revenu : la partie continue</translation>
    </message>
    <message>
        <source>Il server non ha consegnato un messaggio a %1 (%2): nuovo invio fra poco</source>
        <translation>Le serveur n’a pas remis un message à %1 (%2) : nouvel envoi sous peu</translation>
    </message>
    <message>
        <source>La connessione non è tornata in tempo</source>
        <translation>La connexion n’est pas revenue à temps</translation>
    </message>
    <message>
        <source>%1 non è tornato in tempo</source>
        <translation>%1 n’est pas revenu à temps</translation>
    </message>
    <message>
        <source>Connessione persa: la partita è finita</source>
        <translation>Connexion perdue : la partie est terminée</translation>
    </message>
    <message>
        <source>La partita non può continuare: le due griglie non coincidono</source>
        <translation>La partie ne peut pas continuer : les deux grilles ne concordent pas</translation>
    </message>
    <message>
        <source>%1 partecipa alla partita come spettatore</source>
        <translation>%1 regarde la partie</translation>
    </message>
    <message>
        <source>La partita è già iniziata, verrai chiamato all&apos;inizio della prossima</source>
        <translation>La partie a déjà commencé ; vous serez appelé au début de la suivante</translation>
    </message>
    <message>
        <source>%1 ha lasciato la partita</source>
        <translation>%1 a quitté la partie</translation>
    </message>
    <message>
        <source>%1 è tornato</source>
        <translation>%1 est revenu</translation>
    </message>
    <message>
        <source>Stato: connesso come %1</source>
        <translation>État : connecté en tant que %1</translation>
    </message>
    <message>
        <source>Stato: nuovo tentativo fra %1 s</source>
        <translation>État : nouvel essai dans %1 s</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>État : non connecté</translation>
    </message>
    <message>
        <source>Stato: connessione in corso</source>
        <translation>État : connexion en cours</translation>
    </message>
    <message>
        <source>Stato: connesso</source>
        <translation>État : connecté</translation>
    </message>
    <message>
        <source>è solo per chi ha fatto l&apos;accesso a un account registrato</source>
        <translation>est réservé à ceux qui sont connectés à un compte enregistré</translation>
    </message>
    <message>
        <source>%1 ti sfida sulla griglia %2 × %3, che questo programma non offre: la sfida è rifiutata.</source>
        <translation>%1 vous défie sur la grille %2 × %3, que ce programme ne propose pas : le défi est refusé.</translation>
    </message>
    <message>
        <source>%1 vuole sfidarti a quattro in fila sulla griglia %2 × %3: accetti la sfida?</source>
        <extracomment>%1 the challenger, %2 x %3 the board he names</extracomment>
        <translation>%1 vous défie à une partie de quatre à la suite sur la grille %2 × %3 : acceptez-vous ?</translation>
    </message>
    <message>
        <source>%1 non ha risposto alla sfida sulla griglia %2 × %3: forse il suo programma gioca solo sulla 10 × 10. La sfida è ritirata.</source>
        <extracomment>%1 the member challenged, %2 x %3 the board</extracomment>
        <translation>%1 n’a pas répondu au défi sur la grille %2 × %3 : son programme ne joue peut-être que sur 10 × 10. Le défi est retiré.</translation>
    </message>
    <message>
        <source>La partita osservata è andata avanti mentre eri separato dai giocatori: la chiedi di nuovo a %1</source>
        <translation>La partie observée a continué pendant que vous étiez coupé des joueurs : nouvelle demande à %1</translation>
    </message>
</context>
<context>
    <name>tq4::IrcPanel</name>
    <message>
        <source>ha fatto l&apos;accesso a un account</source>
        <translation>est connecté à un compte</translation>
    </message>
    <message>
        <source>è assente</source>
        <translation>est absent</translation>
    </message>
</context>
<context>
    <name>tq4::IrcSettings</name>
    <message>
        <source>Server IRC a cui connettersi (predefinito: irc.libera.chat).</source>
        <translation>Serveur IRC auquel se connecter (par défaut : irc.libera.chat).</translation>
    </message>
    <message>
        <source>host</source>
        <extracomment>the value&apos;s name in the help: --server &lt;host&gt;</extracomment>
        <translation>hôte</translation>
    </message>
    <message>
        <source>Porta del server IRC (predefinita: 6697, cifrata; 6667 con --no-tls). La porta 6667 senza --tls è in chiaro.</source>
        <translation>Port du serveur IRC (par défaut : 6697, chiffré ; 6667 avec --no-tls). Le port 6667 sans --tls est en clair.</translation>
    </message>
    <message>
        <source>porta</source>
        <extracomment>the value&apos;s name in the help: --port &lt;porta&gt;</extracomment>
        <translation>port</translation>
    </message>
    <message>
        <source>Chiave del canale della lobby (predefinita: zd7).</source>
        <translation>Clé du canal du salon (par défaut : zd7).</translation>
    </message>
    <message>
        <source>chiave</source>
        <extracomment>the value&apos;s name in the help: --lobby-key &lt;chiave&gt;</extracomment>
        <translation>clé</translation>
    </message>
    <message>
        <source>Connessione cifrata (TLS), con verifica del certificato del server (predefinita), anche sulla porta 6667.</source>
        <translation>Connexion chiffrée (TLS), avec vérification du certificat du serveur (par défaut), même sur le port 6667.</translation>
    </message>
    <message>
        <source>Connessione in chiaro, senza TLS: nick e chat viaggiano leggibili in rete.</source>
        <translation>Connexion en clair, sans TLS : pseudos et discussion circulent lisibles sur le réseau.</translation>
    </message>
    <message>
        <source>Server non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Serveur non valable dans le fichier de réglages : « %1 »</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Clé du salon non valable dans le fichier de réglages : « %1 »</translation>
    </message>
    <message>
        <source>File dei certificati vuoto nel file delle impostazioni (caFile)</source>
        <translation>Fichier de certificats vide dans le fichier de réglages (caFile)</translation>
    </message>
    <message>
        <source>Porta non valida nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Port non valable dans le fichier de réglages : « %1 »</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot;</source>
        <translation>Serveur non valable : « %1 »</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot;</source>
        <translation>Clé du salon non valable : « %1 »</translation>
    </message>
    <message>
        <source>--tls e --no-tls insieme: vale --tls</source>
        <translation>--tls et --no-tls ensemble : --tls s’applique</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot;</source>
        <translation>Port non valable : « %1 »</translation>
    </message>
    <message>
        <source>Server non valido: &quot;%1&quot; (serve un nome o un indirizzo, senza spazi)</source>
        <translation>Serveur non valable : « %1 » (il faut un nom ou une adresse, sans espaces)</translation>
    </message>
    <message>
        <source>Porta non valida: &quot;%1&quot; (serve un numero da 1 a 65535)</source>
        <translation>Port non valable : « %1 » (il faut un nombre de 1 à 65535)</translation>
    </message>
    <message>
        <source>Chiave della lobby non valida: &quot;%1&quot; (non vuota, senza spazi né virgole)</source>
        <translation>Clé du salon non valable : « %1 » (non vide, sans espaces ni virgules)</translation>
    </message>
    <message>
        <source>--tls e --no-tls non vanno insieme: scegline una</source>
        <translation>--tls et --no-tls ne vont pas ensemble : choisissez-en une</translation>
    </message>
    <message>
        <source>Account del network con cui entrare (SASL); la password è quella del portachiavi, o viene chiesta.</source>
        <translation>Compte du réseau auquel se connecter (SASL) ; le mot de passe est celui du trousseau de clés, ou il est demandé.</translation>
    </message>
    <message>
        <source>account</source>
        <extracomment>the value&apos;s name in the help: --account &lt;account&gt;</extracomment>
        <translation>compte</translation>
    </message>
    <message>
        <source>Accesso all&apos;account: plain (account e password), external (certificato del client) o none (nessun accesso).</source>
        <translation>Connexion au compte : plain (compte et mot de passe), external (certificat du client) ou none (sans identification).</translation>
    </message>
    <message>
        <source>metodo</source>
        <extracomment>the value&apos;s name in the help: --sasl &lt;metodo&gt;</extracomment>
        <translation>méthode</translation>
    </message>
    <message>
        <source>File PEM del certificato del client, per l&apos;accesso con --sasl external.</source>
        <translation>Fichier PEM du certificat du client, pour la connexion avec --sasl external.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>the value&apos;s name in the help: --client-cert &lt;file&gt;
----------
the value&apos;s name in the help: --client-key &lt;file&gt;</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>File PEM della chiave del certificato (predefinito: lo stesso file del certificato).</source>
        <translation>Fichier PEM de la clé du certificat (par défaut : le fichier même du certificat).</translation>
    </message>
    <message>
        <source>Account non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Compte non valide dans le fichier de réglages : « %1 »</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido nel file delle impostazioni: &quot;%1&quot;</source>
        <translation>Méthode de connexion non valide dans le fichier de réglages : « %1 »</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot;</source>
        <translation>Compte non valide : « %1 »</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot;</source>
        <translation>Méthode de connexion non valide : « %1 »</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve un account (--account): il gioco entra senza accesso</source>
        <translation>La connexion avec mot de passe demande un compte (--account) : le jeu se connecte sans identification</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file (--client-cert): il gioco entra senza accesso</source>
        <translation>La connexion avec certificat demande son fichier (--client-cert) : le jeu se connecte sans identification</translation>
    </message>
    <message>
        <source>Account non valido: &quot;%1&quot; (non vuoto, senza spazi)</source>
        <translation>Compte non valide : « %1 » (non vide, sans espaces)</translation>
    </message>
    <message>
        <source>Metodo di accesso non valido: &quot;%1&quot; (serve plain, external o none)</source>
        <translation>Méthode de connexion non valide : « %1 » (il faut plain, external ou none)</translation>
    </message>
    <message>
        <source>--%1 vuoto: serve il nome di un file</source>
        <translation>--%1 est vide : il faut un nom de fichier</translation>
    </message>
</context>
<context>
    <name>tq4::LevelBox</name>
    <message>
        <source>Facile</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Perfetto</source>
        <translation>Parfait</translation>
    </message>
</context>
<context>
    <name>tq4::MainWindow</name>
    <message>
        <source>Suggerimento: colonna %1.</source>
        <translation>Conseil : colonne %1.</translation>
    </message>
    <message>
        <source>Turno : Rosso</source>
        <translation>Tour : rouge</translation>
    </message>
    <message>
        <source>Apri Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Sfida il computer</source>
        <translation>Défier l’ordinateur</translation>
    </message>
    <message>
        <source>Multiplayer sullo stesso PC</source>
        <translation>À deux sur un PC</translation>
    </message>
    <message>
        <source>Multiplayer su IRC</source>
        <translation>À deux sur IRC</translation>
    </message>
    <message>
        <source>Torna al gioco</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Statistiche</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Regole</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Connessione</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Nick : </source>
        <translation>Nick : </translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Finestra di chat</source>
        <translation>Fenêtre de chat</translation>
    </message>
    <message>
        <source>Torna alla partita</source>
        <translation>Retour à la partie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Spettatore</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Sfida</source>
        <translation>Défier</translation>
    </message>
    <message>
        <source>Torna indietro</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Nuova partita</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Suggerimento</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Giocatori nella lobby</source>
        <translation>Joueurs dans le salon</translation>
    </message>
    <message>
        <source>Messaggio alla lobby</source>
        <translation>Message au salon</translation>
    </message>
    <message>
        <source>Rete…</source>
        <translation>Réseau…</translation>
    </message>
    <message>
        <source>Stato: non connesso</source>
        <translation>État : non connecté</translation>
    </message>
    <message>
        <source>Abbandona partita</source>
        <translation>Quitter la partie</translation>
    </message>
    <message>
        <source>Rivincita</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Gioca</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Torna alla lobby</source>
        <translation>Retour au salon</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Il livello %1 non gioca ancora sulla griglia %2 × %3: scegli un altro livello o un&apos;altra griglia.</source>
        <translation>Le niveau %1 ne joue pas encore sur la grille %2 × %3 : choisissez un autre niveau ou une autre grille.</translation>
    </message>
    <message>
        <source>Analisi delle colonne</source>
        <translation>Analyse des colonnes</translation>
    </message>
</context>
<context>
    <name>tq4::NetworkDialog</name>
    <message>
        <source>Connessione a IRC</source>
        <translation>Connexion à IRC</translation>
    </message>
    <message>
        <source>Rete</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Scegli una rete…</source>
        <extracomment>the first entry of the list of networks, before one is chosen from it</extracomment>
        <translation>Choisissez un réseau…</translation>
    </message>
    <message>
        <source>%1, porta %2, cifrata</source>
        <translation>%1, port %2, chiffré</translation>
    </message>
    <message>
        <source>%1, porta %2, in chiaro</source>
        <translation>%1, port %2, en clair</translation>
    </message>
    <message>
        <source>Usata di recente: %1</source>
        <extracomment>a network of the last connections in the list of networks</extracomment>
        <translation>Utilisé récemment : %1</translation>
    </message>
    <message>
        <source>Cifrata (TLS), con verifica del certificato del server</source>
        <translation>Chiffrée (TLS), avec vérification du certificat du serveur</translation>
    </message>
    <message>
        <source>Reti note:</source>
        <translation>Réseaux connus :</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Giocatore</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Nessun accesso</source>
        <translation>Sans identification</translation>
    </message>
    <message>
        <source>SASL PLAIN: account e password</source>
        <translation>SASL PLAIN : compte et mot de passe</translation>
    </message>
    <message>
        <source>SASL EXTERNAL: certificato del client</source>
        <translation>SASL EXTERNAL : certificat du client</translation>
    </message>
    <message>
        <source>vuota: quella del portachiavi</source>
        <translation>vide : celui du trousseau de clés</translation>
    </message>
    <message>
        <source>Conserva la password nel portachiavi del desktop</source>
        <translation>Conserver le mot de passe dans le trousseau de clés du bureau</translation>
    </message>
    <message>
        <source>vuoto: nello stesso file del certificato</source>
        <translation>vide : dans le fichier même du certificat</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Pseudo :</translation>
    </message>
    <message>
        <source>Accesso:</source>
        <translation>Identification :</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Certificato (PEM):</source>
        <translation>Certificat (PEM) :</translation>
    </message>
    <message>
        <source>Chiave (PEM):</source>
        <translation>Clé (PEM) :</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Serve il nome o l&apos;indirizzo del server, senza spazi.</source>
        <translation>Il faut le nom ou l’adresse du serveur, sans espaces.</translation>
    </message>
    <message>
        <source>Il nick &quot;%1&quot; non è valido su IRC.</source>
        <translation>Le pseudo « %1 » n’est pas valide sur IRC.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con la password serve il nome dell&apos;account, senza spazi.</source>
        <translation>La connexion avec mot de passe demande le nom du compte, sans espaces.</translation>
    </message>
    <message>
        <source>Per l&apos;accesso con il certificato serve il suo file.</source>
        <translation>La connexion avec certificat demande son fichier.</translation>
    </message>
</context>
<context>
    <name>tq4::NewsBanner</name>
    <message>
        <source>Notizie</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>fra %1 s</source>
        <extracomment>Beside a piece of news: its first action runs by itself in this many seconds.</extracomment>
        <translation>dans %1 s</translation>
    </message>
</context>
<context>
    <name>tq4::OpenerBox</name>
    <message>
        <source>Inizi tu</source>
        <translation>Vous d’abord</translation>
    </message>
    <message>
        <source>Inizia il computer</source>
        <translation>L’ordinateur d’abord</translation>
    </message>
    <message>
        <source>A turno</source>
        <translation>À tour de rôle</translation>
    </message>
    <message>
        <source>Chi inizia</source>
        <extracomment>The menu&apos;s choice of who makes the first move against the computer.</extracomment>
        <translation>Qui commence</translation>
    </message>
</context>
<context>
    <name>tq4::SavedGames</name>
    <message>
        <source>Salva partita…</source>
        <translation>Enregistrer la partie…</translation>
    </message>
    <message>
        <source>Apri partita…</source>
        <translation>Ouvrir une partie…</translation>
    </message>
    <message>
        <source>Prima mossa</source>
        <translation>Premier coup</translation>
    </message>
    <message>
        <source>Mossa precedente</source>
        <translation>Coup précédent</translation>
    </message>
    <message>
        <source>Mossa successiva</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Ultima mossa</source>
        <translation>Dernier coup</translation>
    </message>
    <message>
        <source>Una partita salvata si apre solo fuori da una partita su IRC.</source>
        <translation>Une partie enregistrée ne s’ouvre qu’en dehors d’une partie sur IRC.</translation>
    </message>
    <message>
        <source>Impossibile aprire %1: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 non è una partita da giocare qui. %2</source>
        <translation>%1 n’est pas une partie à jouer ici. %2</translation>
    </message>
    <message>
        <source>Salva partita</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Partite di Tarvo Quinzo 4 (*.%1)</source>
        <translation>Parties de Tarvo Quinzo 4 (*.%1)</translation>
    </message>
    <message>
        <source>Impossibile salvare %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Apri partita</source>
        <translation>Ouvrir une partie</translation>
    </message>
</context>
<context>
    <name>tq4::SessionScore</name>
    <message>
        <source>%1 %2 · %3 %4 · Pari %5</source>
        <translation>%1 %2 · %3 %4 · Nuls %5</translation>
    </message>
</context>
<context>
    <name>tq4::Startup</name>
    <message>
        <source>Quattro in fila su una griglia 10 x 10: contro il computer, in due sullo stesso PC o su IRC.</source>
        <translation>Quatre à la suite sur une grille de 10 x 10 : contre l’ordinateur, à deux sur un PC ou sur IRC.</translation>
    </message>
    <message>
        <source>Lingua dell&apos;interfaccia: it (italiano), en (inglese), de (tedesco), fr (francese) o es (spagnolo); predefinita: quella delle impostazioni del sistema.</source>
        <translation>Langue de l’interface : it (italien), en (anglais), de (allemand), fr (français) ou es (espagnol) ; par défaut : celle des réglages du système.</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Per l&apos;elenco delle opzioni: tarvoquinzo4 --help</source>
        <translation>Pour la liste des options : tarvoquinzo4 --help</translation>
    </message>
    <message>
        <source>Argomento inatteso: &quot;%1&quot;.</source>
        <translation>Argument inattendu : « %1 ».</translation>
    </message>
    <message>
        <source>Lingua non valida: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Langue non valable : « %1 » (il faut it, en, de, fr ou es)</translation>
    </message>
    <message>
        <source>Lingua non valida nel file delle impostazioni: &quot;%1&quot; (serve it, en, de, fr o es)</source>
        <translation>Langue non valable dans le fichier de réglages : « %1 » (il faut it, en, de, fr ou es)</translation>
    </message>
    <message>
        <source>nessuno schermo disponibile: il gioco va avviato in una sessione grafica.</source>
        <translation>aucun écran disponible : le jeu doit être lancé dans une session graphique.</translation>
    </message>
    <message>
        <source>impossibile aprire lo schermo &quot;%1&quot;: il gioco va avviato in una sessione grafica.</source>
        <translation>impossible d’ouvrir l’écran « %1 » : le jeu doit être lancé dans une session graphique.</translation>
    </message>
    <message>
        <source>Griglia delle partite su questo PC: 10x10 (predefinita), 7x6, 8x7 o 9x7.</source>
        <translation>Grille des parties sur ce PC : 10x10 (par défaut), 7x6, 8x7 ou 9x7.</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>LxH</translation>
    </message>
    <message>
        <source>partita</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>Una partita salvata da aprire (un file .tq4).</source>
        <translation>Une partie enregistrée à ouvrir (un fichier .tq4).</translation>
    </message>
    <message>
        <source>[partita]</source>
        <translation>[partie]</translation>
    </message>
    <message>
        <source>Griglia non valida: &quot;%1&quot; (serve 10x10, 7x6, 8x7 o 9x7)</source>
        <translation>Grille non valide : « %1 » (il faut 10x10, 7x6, 8x7 ou 9x7)</translation>
    </message>
</context>
<context>
    <name>tq4::StatisticsBox</name>
    <message>
        <source>Statistiche</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Contro il computer</source>
        <translation>Contre l’ordinateur</translation>
    </message>
    <message>
        <source>Vinte</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Perse</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Pari</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>Sullo stesso PC</source>
        <translation>Sur un même PC</translation>
    </message>
    <message>
        <source>Vince il rosso</source>
        <translation>Rouge gagne</translation>
    </message>
    <message>
        <source>Vince il giallo</source>
        <translation>Jaune gagne</translation>
    </message>
    <message>
        <source>Su IRC, per avversario</source>
        <translation>Sur IRC, par adversaire</translation>
    </message>
    <message>
        <source>Abbandonate</source>
        <translation>Abandonnées</translation>
    </message>
    <message>
        <source>Azzera le statistiche…</source>
        <translation>Remettre à zéro…</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Partite</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Azzerare tutte le statistiche? Le partite contate finora non si potranno recuperare.</source>
        <translation>Remettre toutes les statistiques à zéro ? Les parties comptées jusqu’ici ne pourront pas être récupérées.</translation>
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
        <translation>Classique</translation>
    </message>
    <message>
        <source>Moderno</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Alto contrasto</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Aspetto</source>
        <extracomment>The menu&apos;s choice of how the board is drawn.</extracomment>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Forme sui gettoni</source>
        <extracomment>Marks the two colours with shapes: a cross on red, a diamond on yellow.</extracomment>
        <translation>Formes sur les jetons</translation>
    </message>
</context>
</TS>
