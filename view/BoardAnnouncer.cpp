#include "BoardAnnouncer.h"

namespace tq4 {

namespace {

QString colore(Byte c) {
    return c == giallo ? QStringLiteral("giallo") : QStringLiteral("rosso");
}

QString maiuscola(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}

}  // namespace

BoardAnnouncer::BoardAnnouncer(BoardView& vista, QObject* parent) : QObject(parent), vista_(vista) {
    visto_.fill(vuoto);
}

void BoardAnnouncer::watch(const Griglia* griglia) {
    griglia_ = griglia;
    visto_.fill(vuoto);
    if (griglia_ == nullptr) return;
    for (int x = 0; x < colonne; ++x)
        for (int y = 0; y < righe; ++y) visto_[y * colonne + x] = (*griglia_)(x, y);
}

void BoardAnnouncer::dipingi_griglia_vuota() {
    vista_.dipingi_griglia_vuota();
    confronta(true);
}

void BoardAnnouncer::disegna_gettoni(int x, int y, Byte c) {
    vista_.disegna_gettoni(x, y, c);
    confronta(false);
}

void BoardAnnouncer::cancella_gettone(int x, int y) {
    vista_.cancella_gettone(x, y);
    confronta(false);
}

void BoardAnnouncer::aggiorna() {
    vista_.aggiorna();
}

void BoardAnnouncer::confronta(bool ripartita) {
    if (griglia_ == nullptr) return;
    const Griglia& g = *griglia_;
    int messi = 0, tolti = 0, colonna = 0;
    Byte gettone = vuoto;
    for (int x = 0; x < colonne; ++x) {
        for (int y = 0; y < righe; ++y) {
            Byte& prima = visto_[y * colonne + x];
            const Byte ora = g(x, y);
            if (ora == prima) continue;
            if (ora == vuoto) {
                ++tolti;
                gettone = prima;
            } else {
                ++messi;
                gettone = ora;
            }
            colonna = x;
            prima = ora;
            Q_EMIT cellChanged(x, y);
        }
    }
    QString testo;
    if (ripartita) {
        // A fresh board after a game, or one rebuilt to take moves back: only the first
        // is worth telling.
        bool vuota = true;
        for (const Byte c : visto_) vuota = vuota && c == vuoto;
        if (tolti > 0 && messi == 0 && vuota) testo = QStringLiteral("Nuova partita.");
    } else if (messi == 1 && tolti == 0) {
        testo =
            QStringLiteral("%1 nella colonna %2.").arg(maiuscola(colore(gettone))).arg(colonna + 1);
        if (g.ha_quattro(gettone))
            testo += QStringLiteral(" Ha vinto il %1.").arg(colore(gettone));
        else if (g.piena())
            testo += QStringLiteral(" Pareggio.");
    } else if (tolti == 1 && messi == 0) {
        testo = QStringLiteral("Tolto il gettone %1 dalla colonna %2.")
                    .arg(colore(gettone))
                    .arg(colonna + 1);
    }
    if (!testo.isEmpty()) announce(testo);
}

void BoardAnnouncer::announce(const QString& testo) {
    ultimo_ = testo;
    Q_EMIT announced(testo);
}

}  // namespace tq4
