// Holds the compiled resources; the library needs one source of its own.
