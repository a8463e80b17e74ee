// Keeps a library valid while a layer has no sources of its own yet.
