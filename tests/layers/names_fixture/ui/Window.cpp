// Planted faults: two lines with the names of a form's controls and handlers, and a file
// beside this one named after a form.
void TForm1::Button8Click() {}
void wire() {
    Memo2->clear();
}
void fine() {
    board->update();  // a name that says what it is
}
