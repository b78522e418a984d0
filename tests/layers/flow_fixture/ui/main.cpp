int main() {
    return app.exec();
}  // the application's own loop: allowed
