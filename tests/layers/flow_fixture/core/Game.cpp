// The owner may write its fields.
void Game::endMatch() {
    nomeavversario_.clear();
    attesa_ = false;
}
