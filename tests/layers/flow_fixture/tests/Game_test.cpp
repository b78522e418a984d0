// Planted: a test that sets up its state by writing a field.
TEST(Fixture, WritesAField) {
    p.grid.reset();
}
