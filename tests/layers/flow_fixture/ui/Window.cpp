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
    game.attesa = true;
}
void turn(Game* g) {
    g->turno = 1;
}
void spectators(IrcPlay::MatchRecord& m) {
    m.spettatori[0] = "x";
}
void fine() {
    const bool attesa = game.attesa;
}  // a read is no write
