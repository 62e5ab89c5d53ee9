// ovoGraphics: the picture-and-sound library.
