// A file named after a form.
