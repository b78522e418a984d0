// The owner may write its fields.
void Game::endMatch() {
    opponentName_.clear();
    awaitingOpponent_ = false;
}
