#pragma once

// A whole copy of the game (both windows, the IRC client and the IRC side) for tests that
// play over a real IRC server. Waits take no time and boxes answer at once, so several
// players run in one process and a test drives them with real clicks.

#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

#include "IrcServers.h"
#include "Program.h"
#include "recorders.h"

namespace tq4::test {

inline constexpr int attesa_massima_ms = 10000;

// Runs the event loop until cond holds (true) or ms milliseconds have passed (false). Unlike
// QTest::qWaitFor it never sleeps between looks, so the sockets of every player in the
// process are read as soon as data arrives.
template <class Cond>
bool aspetta(Cond cond, int ms = attesa_massima_ms) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        const qint64 resto = ms - t.elapsed();
        if (resto <= 0) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(std::min<qint64>(resto, 20)));
    }
    return true;
}

class Giocatore {
public:
    // veri: the program's own waits and boxes (QtWaiter and QMessageBox) instead of the
    // recorder's; the test then answers the boxes itself.
    Giocatore(quint16 porta, const QString& nick, std::uint32_t seme, bool veri = false)
        : nick_(nick) {
        Program::Options o;
        o.irc.host = QStringLiteral("127.0.0.1");
        o.irc.port = porta;
        if (!veri) {
            o.sostituti.attese = &mondo;
            o.sostituti.dialoghi = &mondo;
        }
        o.seme = seme;
        irc::ConnectionSettings c;
        c.floodBurst = 1000;  // the test servers do not throttle; neither need we
        o.connessione = c;
        programma = std::make_unique<Program>(o);
        programma->irc.formato_ora = QStringLiteral("HH:mm:ss");
        programma->Form1.show();
    }

    Program& p() { return *programma; }
    Partita& partita() { return programma->partita(); }
    const QString& nick() const { return nick_; }
    // The turn label of the main window.
    std::string etichetta() const { return programma->Form1.Label1->text().toStdString(); }

    // Types the nickname, presses "Connetti" and waits until the lobby is joined.
    bool connetti() {
        p().Form1.Edit1->setText(nick_);
        QTest::mouseClick(p().Form1.Button7, Qt::LeftButton);
        return aspetta(
            [&] {
                return p().Form1.Label9->text() == QLatin1String(stato_connesso) &&
                       p().client.channel(QString::fromLatin1(canale_lobby)) != nullptr;
            },
            attesa_massima_ms);
    }

    // Waits until nick is a lobby member, refreshes the member list as the timer would and
    // selects nick in it.
    bool seleziona(const QString& altro) {
        const bool visto = aspetta(
            [&] {
                const auto* lobby = p().client.channel(QString::fromLatin1(canale_lobby));
                return lobby != nullptr && lobby->members().contains(altro);
            },
            attesa_massima_ms);
        if (!visto) return false;
        p().irc.Timer1Timer();
        const auto trovati = p().Form1.ListBox2->findItems(altro, Qt::MatchExactly);
        if (trovati.isEmpty()) return false;
        p().Form1.ListBox2->setCurrentItem(trovati.front());
        return true;
    }

    void sfida(const QString& altro) {
        ASSERT_TRUE(seleziona(altro)) << nick_.toStdString() << " does not see " << altro.toStdString();
        QTest::mouseClick(p().Form1.Button8, Qt::LeftButton);
    }
    void guarda(const QString& altro) {
        ASSERT_TRUE(seleziona(altro));
        QTest::mouseClick(p().Form1.Button13, Qt::LeftButton);
    }
    void abbandona() { QTest::mouseClick(p().Form1.Button9, Qt::LeftButton); }

    // A press on the board picture in the middle of a column.
    void clicca(int colonna) {
        QTest::mouseClick(p().Form1.Image1, Qt::LeftButton, {},
                          QPoint(colonna * lato_cella + 32, 300));
    }

    QString pannello_scelto() const { return programma->pannello.selectedMember(); }

    bool ha_messaggio(const std::string& testo) const {
        return std::find(mondo.messaggi.begin(), mondo.messaggi.end(), testo) !=
               mondo.messaggi.end();
    }
    bool aspetta_messaggio_che_inizia(const std::string& inizio) {
        return aspetta([&] {
            for (const auto& m : mondo.messaggi)
                if (m.rfind(inizio, 0) == 0) return true;
            return false;
        });
    }
    bool aspetta_messaggio(const std::string& testo) {
        return aspetta([&] { return ha_messaggio(testo); }, attesa_massima_ms);
    }

    RecordingWorld mondo;
    std::unique_ptr<Program> programma;

private:
    QString nick_;
};

// A real server of the kind the test is instantiated with, started afresh for each test.
class SuOgniServer : public ::testing::TestWithParam<IrcServerProcess::Kind> {
protected:
    void SetUp() override {
        if (!IrcServerProcess::available(GetParam())) GTEST_SKIP() << "server not installed";
        server = IrcServerProcess::start(GetParam());
        ASSERT_NE(server, nullptr);
    }
    std::unique_ptr<IrcServerProcess> server;
};

// Names the instances of a SuOgniServer suite after the server.
inline std::string nome_server(const ::testing::TestParamInfo<IrcServerProcess::Kind>& caso) {
    return IrcServerProcess::name(caso.param).toStdString();
}

// The same board seen from the other side: red and yellow swapped.
inline Griglia scambia_colori(const Griglia& g) {
    Griglia r;
    for (int x = 0; x < colonne; ++x)
        for (int y = 0; y < righe; ++y) {
            const Byte c = g(x, y);
            r.imposta(x, y, c == rosso ? giallo : c == giallo ? rosso : vuoto);
        }
    return r;
}


// Connects every player (in parallel: InspIRCd holds each registration for a second).
inline bool connetti_tutti(std::initializer_list<Giocatore*> giocatori) {
    for (Giocatore* g : giocatori) {
        g->p().Form1.Edit1->setText(g->nick());
        QTest::mouseClick(g->p().Form1.Button7, Qt::LeftButton);
    }
    for (Giocatore* g : giocatori)
        if (!g->connetti()) return false;
    return true;
}

// True once g has joined the game channel canale and made it its own.
inline bool su_canale(Giocatore& g, const std::string& canale) {
    return aspetta(
        [&] {
            return g.partita().canalepartita == canale &&
                   g.p().client.channel(QString::fromStdString(canale)) != nullptr;
        },
        attesa_massima_ms);
}

// Challenger a, challenged b who accepts; returns when both are on the game channel with
// their boards shown, a to move and b waiting.
inline bool inizia(Giocatore& a, Giocatore& b) {
    b.mondo.risposta = true;
    a.mondo.messaggi.clear();
    a.sfida(b.nick());
    const bool pronti = aspetta(
        [&] {
            return a.ha_messaggio("L'avversario ha accettato la sfida") &&
                   !a.partita().partitainiziata && !a.partita().attesa && b.partita().attesa;
        },
        attesa_massima_ms);
    return pronti && su_canale(a, a.partita().canalepartita) &&
           su_canale(b, a.partita().canalepartita);
}

// chi plays colonna; returns when the other player and every spectator have applied it.
// Each spectator is paired with the player whose board (colours included) it shows.
inline bool gioca(Giocatore& chi, Giocatore& altro, int colonna,
                  std::initializer_list<std::pair<Giocatore*, Giocatore*>> spettatori = {}) {
    chi.clicca(colonna);
    return aspetta(
        [&] {
            if (altro.partita().griglia != scambia_colori(chi.partita().griglia)) return false;
            if (altro.partita().mossa_in_corso() || chi.partita().mossa_in_corso()) return false;
            for (auto [s, come] : spettatori)
                if (s->partita().griglia != come->partita().griglia) return false;
            return true;
        },
        attesa_massima_ms);
}

}  // namespace tq4::test
