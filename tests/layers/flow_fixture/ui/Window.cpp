// Planted faults: four lines that run nested loops, three writes of the game's fields.
void wait() {
    QEventLoop loop;
    loop.exec();
}
void ask() {
    QMessageBox::question(nullptr, "t", "q");
}
void pump() {
    QCoreApplication::processEvents();
}
void lock() {
    game.awaitingOpponent = true;
}
void turn(Game* g) {
    g->sideToMove = 1;
}
void spectators(IrcLobby::MatchRecord& m) {
    m.spectators[0] = "x";
}
void fine() {
    const bool awaitingOpponent = game.awaitingOpponent;
}  // a read is no write
